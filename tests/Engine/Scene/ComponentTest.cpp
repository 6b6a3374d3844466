/*
 * Checks the order of component callbacks, pauses and the frame cap, logged exceptions and
 * transform arithmetic. Diarist components append a word to a shared string at each callback, and
 * the tests compare that string with the expected sequence after stepping frames. What a test sets
 * as onAwake or onUpdate runs right after the note, so it can look around or throw from within a
 * callback.
 */
#include "Support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down each of its callbacks.
class Diarist : public Component {
public:
    Diarist(std::string& diary, std::string name, int order = 0)
        : _diary(diary), _name(std::move(name)), _order(order) {}

    std::function<void()> onAwake = [] {};
    std::function<void()> onUpdate = [] {};

private:
    int Order() const override { return _order; }
    void Awake() override { Note("awake"), onAwake(); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"), onUpdate(); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void Note(const char* what) { _diary += _name + what + " "; }

    std::string& _diary;
    std::string _name;
    int _order;
};

/// A base of the fixture, so that the diary outlives the engine.
struct Diary {
    std::string diary;
    std::string TakeDiary() { return std::exchange(diary, ""); }
};

// Bases are built from left to right and destroyed in reverse, so callbacks that run while the
// engine is torn down still find the string.
class ComponentTest : protected Diary, public EngineTest {
protected:
    // A frame of 0.02 s holds exactly one fixed step, hence the single "fixed" for a Frame() in
    // the expected texts.
    ComponentTest() { frameSeconds = 0.02; }
};

TEST_F(ComponentTest, GoesThroughItsLifeInOrder) {
    SceneObject& parent = Spawn().SetActive(false);
    parent.AddChild("Child").Add<Diarist>(diary, "");
    Frame();
    EXPECT_EQ(TakeDiary(), "");

    parent.SetActive(true);
    Frame();
    EXPECT_EQ(TakeDiary(), "awake enable start fixed update late ");

    parent.SetActive(false);
    Frame();
    parent.SetActive(true).Destroy();
    Frame();
    // Neither awake nor start comes a second time when the object is switched on again.
    EXPECT_EQ(TakeDiary(), "disable enable disable destroy ");
}

TEST_F(ComponentTest, ACopyIsWiredAndPlacedBeforeItWakesAndTypesCanRunEarlier) {
    const Template recipe{"Pair", [&](SceneObject& pair) {
                              auto& first = pair.Add<Diarist>(diary, "a:");
                              first.onAwake = [&] { EXPECT_THAT(pair.Position(), IsAt(1, 2, 3)); };
                              // Order -1 puts this child ahead of its parent's component in every
                              // phase, though it was added later.
                              pair.AddChild("Early").Add<Diarist>(diary, "b:", -1);
                              EXPECT_EQ(diary, "");
                          }};
    recipe.Copy({1, 2, 3});
    Frame();
    EXPECT_EQ(diary, "b:awake b:enable a:awake a:enable b:start a:start b:fixed a:fixed b:update a:update "
                     "b:late a:late ");
    EXPECT_THROW(Template().Copy(Vec3()), MissingReferenceError);
}

TEST_F(ComponentTest, AnExceptionIsLoggedWithItsOriginAndTheFrameGoesOn) {
    Spawn().SetName("Pump").Add<Diarist>(diary, "a:").onUpdate = [] { throw InvalidOperationError("leak"); };
    Spawn().Add<Diarist>(diary, "b:");
    Frame();
    EXPECT_THAT(diary, HasSubstr("b:update a:late"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("exception: InvalidOperationError: leak (in Pump (Diarist).Update)"));
}

TEST_F(ComponentTest, APauseStopsFrameTimeButNotUtcAndALongFrameIsCapped) {
    Spawn().Add<Diarist>(diary, "");
    const UtcTime start = Clock::UtcNow();
    runtime->Frame(5);
    EXPECT_FLOAT_EQ(Clock::Time(), 0.1f);
    // Five seconds are cut to 0.1 s, which makes 0.1 / 0.02 = 5 fixed steps.
    EXPECT_THAT(TakeDiary(), HasSubstr("start fixed fixed fixed fixed fixed update"));

    Runtime::Pause();
    Runtime::Pause();
    Runtime::Resume();
    // Two pauses need two resumes: this frame still falls into the pause, so it adds no notes and
    // no time.
    runtime->Frame(5);
    Runtime::Resume();
    runtime->Quit();
    EXPECT_EQ(diary, "pause resume quit disable destroy ");
    EXPECT_FLOAT_EQ(Clock::Time(), 0.1f);
    EXPECT_EQ(Clock::UtcNow() - start, 10s);
}

TEST_F(ComponentTest, TransformsAreLeftHandedAndSurviveANewParentAndAFlatScale) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsAt(1, 0, 0));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsAt(0, -1, 0));
    EXPECT_THAT(ToEuler(FromEuler({20, 200, 40})), IsAt(20, 200, 40));
    EXPECT_THAT(LookRotation({-1, 0, 0}) * Axis::Right, IsAt(0, 0, 1));

    SceneObject& parent = Spawn({1, 0, 0}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
    SceneObject& child = Spawn({5, 2, 0});
    child.SetParent(parent);
    // The offset (4, 2, 0) turned back by 90 degrees is (0, 2, 4), and halved for the parent's
    // scale it is (0, 1, 2).
    EXPECT_THAT(child.LocalPosition(), IsAt(0, 1, 2));
    EXPECT_THAT(child.World().scale, IsAt(1, 1, 1));
    EXPECT_THROW(parent.SetParent(child), InvalidOperationError);

    parent.SetLocalScale({2, 2, 0});
    EXPECT_THAT(child.Position(), IsAt(1, 2, 0));
    // With local z flattened, x cannot leave the parent's 1, and the zero scale must not spoil y.
    EXPECT_THAT(child.SetPosition({9, 4, 0}).Position(), IsAt(1, 4, 0));
}

} // namespace
