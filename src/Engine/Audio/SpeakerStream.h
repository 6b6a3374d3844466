#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <thread>

namespace Engine {

/// Plays on the loudspeakers what a function makes, from a thread of its own: the function fills a stretch of
/// interleaved left and right values shortly before they are heard.
class SpeakerStream {
public:
    using Fill = std::function<void(std::span<float> frames)>;

    /// Null on a machine that has no loudspeakers.
    static std::unique_ptr<SpeakerStream> Open(Fill fill);

    ~SpeakerStream();
    SpeakerStream(const SpeakerStream&) = delete;
    SpeakerStream& operator=(const SpeakerStream&) = delete;

    /// While paused, the function is not called and nothing is heard.
    void SetPaused(bool paused);

private:
    struct Output;

    SpeakerStream(std::unique_ptr<Output> output, Fill fill);
    void Run();

    std::unique_ptr<Output> _output;
    Fill _fill;
    std::atomic<bool> _isPaused = false;
    std::atomic<bool> _isEnding = false;
    std::thread _thread;
};

} // namespace Engine
