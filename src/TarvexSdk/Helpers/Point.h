/*
 * A pair of integer coordinates, (0, 0) by default, compared member by member.
 */
#pragma once

namespace TarvexSdk::Helpers {

struct Point {
    int X = 0;
    int Y = 0;

    bool operator==(const Point&) const = default;
};

} // namespace TarvexSdk::Helpers
