#pragma once

namespace Engine {

/// A facility that takes part in the frame. It lives in a slot, and is called from its first use on.
class System {
public:
    virtual ~System() = default;

    /// Systems of lower order are called first; equal ones in the order of their first use.
    virtual int Order() const { return 0; }

    /// Input: before the frame's starts.
    virtual void BeginFrame() {}
    /// Each 50 Hz step, after the components' `FixedUpdate`.
    virtual void FixedStep() {}
    /// After the components' `Update`, before tasks and tweens.
    virtual void AfterUpdate() {}
    /// After the components' `LateUpdate`, before destructions.
    virtual void AfterLateUpdate() {}
    /// After destructions: the last thing before drawing.
    virtual void EndFrame() {}

    /// Around the drawing of a picture, which not every frame has. What only the eye needs is done in the
    /// first; whatever of that the rules could notice is undone in the second.
    virtual void BeforeDrawing() {}
    virtual void AfterDrawing() {}

    /// In place of the frame's phases while the game is paused.
    virtual void PausedFrame(float /*realSeconds*/) {}
    /// After the components have heard of a pause or of its end.
    virtual void OnPause(bool /*paused*/) {}
    /// After the components have heard of the quit and have been destroyed.
    virtual void OnQuit() {}
};

} // namespace Engine
