#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

#include <functional>

namespace Engine {

/// The name of an animator's parameter, as a number that is quick to compare. A text converts to it.
struct ParameterId {
    std::uint32_t hash = 0;

    constexpr ParameterId() = default;
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    constexpr ParameterId(std::string_view name) : hash(2166136261u) {
        for (const char letter : name)
            hash = (hash ^ std::uint8_t(letter)) * 16777619u;
    }

    constexpr bool operator==(const ParameterId&) const = default;
};

/// Stands between the rules, which set its parameters, and a jointed model, which its poser bends to match.
/// Poses are made only for a picture, so nothing that the rules read may hang on a joint.
///
///     animator.poser = [leg = Ref(leg)](Animator& a) {
///         leg->SetLocalEuler({40 * a.Weight("State", 1) * std::sin(a.Cycle(2)), 0, 0});
///     };
class Animator : public Component {
public:
    std::function<void(Animator&)> poser;
    /// About the time that `Eased` and `Weight` take to follow a change.
    float blendSeconds = 0.2f;
    /// Raised by `SetTrigger`, drawn or not: the place to start what the rules wait for.
    Event<ParameterId> onTrigger;

    void SetFloat(ParameterId id, float value) { Named(id).value = value; }
    void SetInt(ParameterId id, int value) { SetFloat(id, float(value)); }
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
    void SetTrigger(ParameterId id);

    /// A parameter that has never been set is 0.
    float GetFloat(ParameterId id) const;
    int GetInt(ParameterId id) const { return int(GetFloat(id)); }
    bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }

    // For the poser.

    /// The parameter, following its changes smoothly. Of a bool: a weight from 0 to 1.
    float Eased(ParameterId id) { return Blended(id, std::nullopt); }
    /// Goes smoothly to 1 while the integer parameter is `state`, and to 0 while it is not.
    float Weight(ParameterId id, int state) { return Blended(id, state); }
    /// An angle in radians that goes round at a rate which may change without a jump. Ask once in a pose.
    float Cycle(float turnsPerSecond);
    /// Infinite for a trigger that has never been set.
    float SecondsSince(ParameterId trigger) const;
    /// The frame time since the pose before this one.
    float PoseSeconds() const { return _poseSeconds; }

private:
    class Posing;

    struct Parameter {
        ParameterId id;
        float value = 0;
        double triggerTime = -INFINITY;
    };

    struct Blend {
        ParameterId id;
        std::optional<int> state;
        float value = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    Parameter& Named(ParameterId id);
    float Goal(const Blend& blend) const;
    float Blended(ParameterId id, std::optional<int> state);
    void Pose();

    std::vector<Parameter> _parameters;
    std::vector<Blend> _blends;
    double _lastPoseTime = 0;
    float _poseSeconds = 0;
    float _turns = 0;
};

} // namespace Engine
