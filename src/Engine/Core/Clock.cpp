/*
 * Answers questions about time from one shared `ClockState`, and turns UTC times into text and
 * back. `UtcNow` begins at the virtual start if there is one, otherwise at the system clock, and
 * adds the skipped span; local times are derived from it. Parsing reads the fields from front to
 * back, goes on after a fault and judges the whole at the end.
 */
#include "Engine/Core/Clock.h"

#include "Engine/Core/Slot.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace Engine {

using namespace std::chrono;

namespace {

/// Takes the fields of a date off the front of a text, and remembers whether all of them were there.
struct DateReader {
    std::string_view rest;
    bool isSound = true;

    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    bool Skip(char mark) {
        const bool found = rest.starts_with(mark);
        rest.remove_prefix(found);
        return found;
    }

    // Wants exactly that many digits and a value up to `most`: "7" in a two-digit field is a
    // fault. A fault is only noted, so the caller has to look at `isSound`.
    int Number(int digits, int most, char mark = 0) {
        if (mark)
            isSound &= Skip(mark);
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1))
            value = value * 10 + (rest[0] - '0');
        isSound &= digits == 0 && value <= most;
        return value;
    }

    // ".25" gives 200000 + 50000 microseconds. From the seventh digit on the unit is 0, so further
    // digits are read but add nothing.
    microseconds Fraction() {
        microseconds sum{0};
        if (Skip('.'))
            for (int unit = 100'000; AtDigit(); unit /= 10)
                sum += microseconds(unit * Number(1, 9));
        return sum;
    }

    minutes Zone() {
        const int sign = Skip('+') ? 1 : Skip('-') ? -1 : 0;
        if (sign == 0) {
            Skip('Z');
            return minutes(0);
        }
        // Read in a statement of its own, as the order in which the operands of a sum are
        // evaluated is not fixed.
        const hours whole(Number(2, 14));
        return sign * (whole + minutes(Number(2, 59, ':')));
    }
};

} // namespace

float Clock::Delta() {
    return Slot<ClockState>().delta;
}

double Clock::Time() {
    return Slot<ClockState>().time;
}

std::uint64_t Clock::FrameNumber() {
    return Slot<ClockState>().frameNumber;
}

float Clock::StepFraction() {
    return std::clamp(float(Slot<ClockState>().sinceStep / FixedDelta), 0.f, 1.f);
}

UtcTime Clock::UtcNow() {
    const auto& clock = Slot<ClockState>();
    const UtcTime base = clock.virtualStart ? *clock.virtualStart : floor<microseconds>(system_clock::now());
    return base + round<microseconds>(clock.utcOffset);
}

local_seconds Clock::LocalNow() {
    const std::time_t now = floor<seconds>(UtcNow()).time_since_epoch().count();
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC and holds for this very moment, daylight saving
    // included.
    return local_seconds(seconds(now + local.tm_gmtoff));
}

year_month_day Clock::LocalDate() {
    return year_month_day(floor<days>(LocalNow()));
}

void Clock::SkipUtc(Seconds span) {
    Slot<ClockState>().utcOffset += span;
}

int Clock::TargetFrameRate() {
    return Slot<ClockState>().targetFrameRate;
}

void Clock::SetTargetFrameRate(int framesPerSecond) {
    Slot<ClockState>().targetFrameRate = std::max(framesPerSecond, 1);
}

std::string FormatUtc(UtcTime time) {
    // Rounding down keeps the time of day from being negative before 1970.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}0", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count(), clock.subseconds().count());
}

std::optional<UtcTime> ParseUtc(std::string_view text) {
    DateReader reader{text};
    // Braces fix the evaluation from left to right, which the reader depends on.
    const year_month_day date{year(reader.Number(4, 9999)), month(reader.Number(2, 12, '-')),
                              day(reader.Number(2, 31, '-'))};
    microseconds timeOfDay = hours(reader.Number(2, 23, 'T'));
    timeOfDay += minutes(reader.Number(2, 59, ':'));
    timeOfDay += seconds(reader.Number(2, 59, ':'));
    timeOfDay += reader.Fraction();
    // 12:00 at +02:00 is 10:00 in UTC, so the zone is subtracted; the result may fall on a
    // neighbouring day.
    timeOfDay -= reader.Zone();
    // `ok` refuses a month or day of 0 and days that the month lacks, such as 30 February.
    if (!reader.isSound || !reader.rest.empty() || !date.ok())
        return std::nullopt;
    return sys_days(date) + timeOfDay;
}

} // namespace Engine
