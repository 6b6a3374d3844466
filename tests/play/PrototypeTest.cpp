/*
 * Plays the first-person cable scene with mouse and keys, at 15 and at 120 frames per second, so
 * that the outcome may not hang on the length of a frame. WalkTowards steers in small steps and
 * looks again after each, until a condition holds. The tests build on it to pick up a cable by its
 * end, plug it in or pull it apart, and the last one checks who holds the mouse.
 */
#include "Content/Templates/PrototypePieces.h"
#include "Engine/Input/Input.h"
#include "Prototype/FirstPerson/PlayerController.h"
#include "Prototype/FirstPerson/PlayerInteractions.h"
#include "Support/StoryTest.h"

using namespace Prototype::Cables;
using namespace Prototype::FirstPerson;

namespace {

class PrototypeStory : public StoryTest, public testing::WithParamInterface<int> {
protected:
    PrototypeStory() {
        options.scene = "Prototype";
        options.framesPerSecond = GetParam();
        // Until then a quick turn of the mouse is ignored.
        Play("wait 6.5");
    }

    static PlayerInteractions& Player() { return *Scenes::FindFirst<PlayerInteractions>(); }
    static PhysicCable& Cable(const char* name) { return Scenes::Root().FindChild(name)->Get<PhysicCable>(); }
    static Connector& CarSocket() { return *Scenes::Root().FindChild("Car")->FindInChildren<Connector>(); }

    /// Steers with the mouse and walks with W, for 10 s at most.
    [[nodiscard]] bool WalkTowards(Vec3 place, const std::function<bool()>& isDone) {
        // The last test finds a turn of 20 degrees for 100 pixels, which is 0.2 a pixel. A turn of
        // 30 degrees then takes 150 pixels.
        const float degreesPerPixel = Player().Get<PlayerController>().mouseSensitivity / 10;
        for (const double limit = Clock::Time() + 10; !isDone() && Clock::Time() < limit;) {
            const float turn = DeltaAngle(Player().GetObject().Euler().y, YawOf(place - Player().Position()));
            Play(fmt::format("mouse {:.1f} 0\nkey W 0.1", turn / degreesPerPixel));
        }
        // Asked once more after the loop, so that a condition met by the very last step still
        // counts.
        return isDone();
    }

    // No key is pressed to grab the end: coming close enough while facing it is what puts it into
    // the hand.
    [[nodiscard]] bool Fetch(const PhysicCable& cable) {
        return WalkTowards(cable.end->Position(),
                           [&] { return Player().HeldObject() == cable.end->Find<Liftable>(); });
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, PrototypeStory, testing::Values(15, 120));

TEST_P(PrototypeStory, TheHoseIsCarriedToTheCarAndPluggedIn) {
    const PhysicCable& hose = Cable("Hose");
    ASSERT_TRUE(Fetch(hose));
    // The hose leaves the hand at the socket by itself, so empty hands are the sign of arrival.
    ASSERT_TRUE(WalkTowards(CarSocket().Position(), [] { return !Player().HeldObject(); }));
    Play("key W 0.5\nkey S 0.5\nwait 3");

    EXPECT_TRUE(CarSocket().ConnectedTo == hose.EndConnector());
    EXPECT_TRUE(CarSocket().IsConnectedRight());
    EXPECT_LT(Distance(hose.EndConnector()->ConnectionPosition(), CarSocket().Position()), 0.01);
    EXPECT_TRUE(log.Has("приконнектили, бросаем шланг"));
    EXPECT_FALSE(std::filesystem::exists(saveDirectory.Path() / "save.db"));
}

TEST_P(PrototypeStory, APluggedCableThatIsStretchedComesApart) {
    const PhysicCable& cable = Cable("Cable");
    const Connector& plug = *cable.StartConnector();
    // A copy of the place, since the plug itself moves away once it comes apart.
    const Vec3 socket = plug.Position();
    // Round the hose.
    Play("key D 0.6\nkey W 1.8");
    ASSERT_TRUE(Fetch(cable));
    const auto isAway = [&](float distance) { return Distance(Player().Position(), socket) > distance; };

    // The same walk is checked at two distances: beyond 7 the plug must still hold, beyond 12 it
    // must have come out.
    ASSERT_TRUE(WalkTowards({11, 0, -3}, [&] { return isAway(7); }));
    Play("wait 2");
    EXPECT_TRUE(plug.IsConnected());

    ASSERT_TRUE(WalkTowards({11, 0, -3}, [&] { return isAway(12); }));
    Play("wait 3");
    EXPECT_FALSE(plug.IsConnected());
    EXPECT_GT(Distance(plug.Position(), socket), 3);
}

TEST_P(PrototypeStory, EscapeGivesTheMouseBackAndAClickTakesIt) {
    EXPECT_TRUE(Input::IsCursorLocked());
    // With the cursor free, the 100 pixels must not turn the player. After the click the same
    // movement gives 20 degrees.
    Play("key Escape 0.1\nmouse 100 0");
    EXPECT_FALSE(Input::IsCursorLocked());
    EXPECT_EQ(Player().GetObject().Euler().y, 0);

    Play("tap 0.5 0.5\nmouse 100 0");
    EXPECT_TRUE(Input::IsCursorLocked());
    EXPECT_NEAR(Player().GetObject().Euler().y, 20, 0.1);
}
