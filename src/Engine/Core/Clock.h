#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
/// A span of time. `2s`, `500ms`, `3min` and the difference of two `UtcTime`s all convert to it.
using Seconds = std::chrono::duration<double>;

/// The only source of time.
class Clock {
public:
    static constexpr float FixedDelta = 0.02f;
    static constexpr float MaxDelta = 0.1f;

    /// The seconds that this frame covers; inside a fixed step, those of the step.
    static float Delta();
    /// The frame time that has passed since launch. It stands still in a pause.
    static double Time();
    static std::uint64_t FrameNumber();
    /// How far the frame is from the last fixed step to the next, in 0..1.
    static float StepFraction();

    /// Runs on in a pause, and may jump either way.
    static UtcTime UtcNow();
    /// The date and the time of day on the device's own calendar.
    static std::chrono::local_seconds LocalNow();
    static std::chrono::year_month_day LocalDate();
    /// Moves UTC on, or back, as time away from the game does.
    static void SkipUtc(Seconds span);

    /// The frames a second that the window sleeps to.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

/// What `Clock` reads, and the runtime moves.
struct ClockState {
    float delta = 0;
    double time = 0;
    std::uint64_t frameNumber = 0;
    double sinceStep = 0;
    /// With a start, UTC is virtual: that start plus the offset. Without, the system's plus the offset.
    std::optional<UtcTime> virtualStart;
    Seconds utcOffset{0};
    int targetFrameRate = 60;
};

/// yyyy-MM-ddTHH:mm:ss.fffffff, to which the caller adds its zone.
std::string FormatUtc(UtcTime time);
/// Reads yyyy-MM-ddTHH:mm:ss with an optional fraction and an optional Z or offset; none for anything else.
std::optional<UtcTime> ParseUtc(std::string_view text);

} // namespace Engine
