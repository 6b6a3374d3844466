#pragma once

#include "drive/Finger.h"
#include "drive/Goal.h"
#include "drive/Marks.h"

#include <deque>

namespace Drive {

/// A player who has never played before. It knows only what is drawn: the goal's words and the point its
/// arrow turns to, the marks on the ground, the bobbing arrows that a tutorial puts over things, where the
/// character is and how fast it walks, and the buttons on the screen. It never looks at a trigger or at what
/// a rule keeps. Each time it looks, after a reaction time, it aims the stick at where it wants to go, 10 to
/// 15 degrees off as a thumb is, and holds it there until it looks again. It acts through touches alone.
class Newcomer {
public:
    /// A person takes this long to see what has changed and to move the thumb.
    static constexpr float ShortestReaction = 0.2f;
    static constexpr float LongestReaction = 0.45f;

    explicit Newcomer(Driver& driver) : _driver(driver), _finger(driver) {}

    /// Until `isDone` holds. Throws `CommandError` when it still does not after `limitSeconds`, saying where
    /// the newcomer was left waiting.
    void Play(const std::function<bool()>& isDone, double limitSeconds);

private:
    /// Where the newcomer is going, and since when it has stood there.
    struct Aim {
        std::string goalText;
        Engine::Vec2 point{0};
        /// In words: the mark that the goal names, or else what the newcomer takes for it.
        std::string mark;
        bool isUnderArrow = false;
        /// A mark that is to be stood on for as long as it takes.
        bool isToStandOn = false;
        std::optional<double> arrivedAt;
        float arrivedWithin = 0;
        /// Where it steps back to, to come again, while looks are left for it.
        std::optional<Engine::Vec2> retreat;
        int retreatLooks = 0;
    };

    void Look();
    bool NoteWhetherBlocked();
    float SideToGoRound(Engine::Vec2 moved);
    std::optional<float> SideRoundWhatIsInTheWay() const;
    void Follow(const ShownGoal& goal, bool isBlocked);
    bool TakeAim(const ShownGoal& goal);
    bool StepsBack();
    /// On the spot that the goal names.
    void Wait(float distance);
    void Approach(Engine::Vec2 point);
    /// The middle of the drawn mark nearest the goal's target, or else the target.
    Aim Choose(const ShownGoal& goal) const;
    Aim FollowArrows(const ShownGoal& goal) const;
    /// Holds the stick as it was left until the next look.
    void React(const std::function<bool()>& isDone);
    void Steer(Engine::Vec2 direction);
    static Engine::Vec2 Steered(Engine::Vec2 direction);
    void Stand();
    Engine::Vec2 CharacterPoint() const;
    float WalkingSpeed() const;
    std::string DescribeWait() const;
    void Note(std::string_view text) const;

    Driver& _driver;
    Finger _finger;
    std::optional<Aim> _aim;
    /// On the ground, as long as the stick is pushed that far; none while the thumb is off it.
    std::optional<Engine::Vec2> _push;
    /// Where the character was when the newcomer last looked, and how far it meant to go since.
    Engine::Vec2 _lastPoint{0};
    float _meantToWalk = 0;
    /// Turns to go round something that stopped the character, while looks are left for it.
    float _detour = 0;
    int _detourLooks = 0;
    int _looksSinceDetour = 100;
    /// The side on which it was last boxed in, to be left alone next time; 0 for none.
    float _boxedSide = 0;
    /// Where the character walked freely, at the last looks.
    std::deque<Engine::Vec2> _trail;
    double _walkedSeconds = 0;
};

} // namespace Drive
