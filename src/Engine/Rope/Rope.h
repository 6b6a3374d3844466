#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Rope/RopeChain.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A hose between two objects. It hangs, lies on the ground, and pays out and reels in as its ends part and
/// meet. It moves only while a `RopeSolver` steps it, and else keeps its shape.
class Rope : public Component {
public:
    /// An object that holds an end.
    struct Pin {
        Ref<SceneObject> object;
        /// The direction in which the rope leaves, as the object sees it. Zero leaves it free.
        Vec3 direction{0};
    };

    Pin start;
    Pin end;
    /// These two are read when the rope is first used.
    int particleCount = 32;
    float radius = 0.04f;
    /// The length that is never reeled in.
    float shortestLength = 2.6f;
    /// How much longer than the way between its ends the rope is kept.
    float slack = 1.2f;
    float groundHeight = 0;

    /// Raised with the step's seconds at the start of each step.
    Event<float> onStep;

    /// The particles in the world, from start to end, as the last step left them.
    std::span<const Vec3> Positions();
    /// One for each particle, to be changed at will. They are for drawing, and do not move the rope.
    std::span<float> Radii();
    /// The particles for this frame's picture: between the last two steps, with the ends right on the pins.
    std::vector<Vec3> DrawnPositions();

    void Step(float seconds);

private:
    void Start() override { Lay(); }

    void Lay();
    float WantedLength() const;
    RopeChain::Limits Limits() const;

    RopeChain _chain;
    std::vector<float> _radii;
    float _length = 0;
    double _lastStepTime = -1;
};

} // namespace Engine
