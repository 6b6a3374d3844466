#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// A way back to the main thread. Take it there, and copy it into the callback that may come from elsewhere.
class MainThread {
public:
    static MainThread Get();

    /// Safe from any thread. The work runs at the start of the next frame, paused or not, and never if the
    /// engine has ended by then.
    void Post(std::function<void()> work) const;

    /// The runtime's side: does what has been posted.
    static void RunPosted();

private:
    struct Inbox;
    std::weak_ptr<Inbox> _inbox;
};

} // namespace Engine
