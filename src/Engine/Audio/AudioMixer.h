#pragma once

#include "Engine/Scene/Component.h"

#include <cmath>
#include <map>

namespace Engine {

/// Sets the level of each group of sources, through a parameter in decibels that has the group's name. Every
/// source of the scene goes through the mixer that was enabled last.
class AudioMixer : public Component {
public:
    /// At this level and below a group is silent.
    static constexpr float Silence = -80;

    /// The group of a source that names none.
    std::string defaultGroup;
    /// Lifts or lowers the whole mix, above the full volume of any one source. The device's limiter keeps the
    /// sum from clipping.
    float masterDecibels = 0;

    void SetDecibels(std::string_view parameter, float decibels);
    /// 0 for a parameter that was never set.
    float Decibels(std::string_view parameter) const;
    /// What the samples of a source of that group are multiplied by.
    float GainOf(std::string_view group) const;
    float MasterGain() const { return std::pow(10.f, masterDecibels / 20); }

private:
    void OnEnable() override;

    std::map<std::string, float, std::less<>> _decibels;
};

} // namespace Engine
