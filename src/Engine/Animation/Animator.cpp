/*
 * Holds named numbers for each animator and lets its poser turn them into a pose before drawing.
 * Setters change a parameter at once, while blends trail behind; Pose moves the blends first and
 * then calls the poser, which reads them. Animators join the shared Posing list when enabled and
 * leave it when disabled.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Slot.h"

namespace Engine {

/// Poses the enabled animators for each picture.
class Animator::Posing : public System {
public:
    std::vector<Animator*> all;

private:
    int Order() const override { return -100; }

    void BeforeDrawing() override {
        // By index, since a poser may switch objects on and off.
        for (std::size_t i = 0; i < all.size(); ++i)
            Guarded("a poser", [&] { all[i]->Pose(); });
    }
};

// The time is stored before the event is raised, so a listener that asks SecondsSince already sees
// this trigger.
void Animator::SetTrigger(ParameterId id) {
    Named(id).triggerTime = Clock::Time();
    onTrigger.Raise(id);
}

float Animator::GetFloat(ParameterId id) const {
    const auto found = std::ranges::find(_parameters, id, &Parameter::id);
    return found == _parameters.end() ? 0 : found->value;
}

// Adds just this pose's share, so a new rate changes the speed and not the angle. At 2 turns a
// second and a pose of 0.1 s, 0.9 turns become 1.1, kept as 0.1.
float Animator::Cycle(float turnsPerSecond) {
    _turns = glm::fract(_turns + turnsPerSecond * _poseSeconds);
    return _turns * 2 * Pi;
}

float Animator::SecondsSince(ParameterId trigger) const {
    const auto found = std::ranges::find(_parameters, trigger, &Parameter::id);
    return found == _parameters.end() ? INFINITY : float(Clock::Time() - found->triggerTime);
}

void Animator::OnEnable() {
    Slot<Posing>().all.push_back(this);
    _lastPoseTime = Clock::Time();
    _blends.clear();
    // Figures that appear together are not to march in step.
    _turns = float(Serial() * 37 % 100) / 100;
}

void Animator::OnDisable() {
    std::erase(Slot<Posing>().all, this);
}

// The reference points into the vector, so it holds only until another parameter is added.
Animator::Parameter& Animator::Named(ParameterId id) {
    const auto found = std::ranges::find(_parameters, id, &Parameter::id);
    return found == _parameters.end() ? _parameters.emplace_back(Parameter{id}) : *found;
}

float Animator::Goal(const Blend& blend) const {
    return blend.state ? float(GetInt(blend.id) == *blend.state) : GetFloat(blend.id);
}

// A blend is created at its goal when first asked for, so nothing eases in from 0; after that Pose
// moves it.
float Animator::Blended(ParameterId id, std::optional<int> state) {
    for (const Blend& blend : _blends)
        if (blend.id == id && blend.state == state)
            return blend.value;
    Blend& first = _blends.emplace_back(Blend{id, state});
    return first.value = Goal(first);
}

void Animator::Pose() {
    _poseSeconds = float(Clock::Time() - std::exchange(_lastPoseTime, Clock::Time()));
    // The share of the gap that remains: about 0.05 after blendSeconds, at any frame rate, since
    // the shares of shorter poses multiply to the same.
    const float left = blendSeconds > 0 ? std::exp(-3 * _poseSeconds / blendSeconds) : 0;
    for (Blend& blend : _blends)
        blend.value = Lerp(Goal(blend), blend.value, left);
    if (poser)
        poser(*this);
}

} // namespace Engine
