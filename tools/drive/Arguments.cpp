/*
 * Cuts a command's line into words from the front, moving the view `_rest` along instead of
 * copying the line, so the text must outlive the object. The constructor and each read leave
 * `_rest` either empty or beginning with a non-blank, which is why being empty is the same as
 * having no word left.
 */
#include "drive/Arguments.h"

#include "Engine/Core/Strings.h"
#include "drive/Driver.h"

#include <fmt/format.h>

#include <cmath>

namespace Drive {
namespace {

constexpr std::string_view Blanks = " \t\r";
/// Some three hundred years, in seconds: far more than any command needs, and well within the clock's range.
constexpr double LargestNumber = 1e10;

} // namespace

std::string Arguments::Word(std::string_view expected) {
    if (IsEmpty())
        throw CommandError(fmt::format("expected {}", expected));
    std::string word(_rest.substr(0, _rest.find_first_of(Blanks)));
    _rest.remove_prefix(word.size());
    SkipBlanks();
    return word;
}

double Arguments::Number(std::string_view expected) {
    const std::string word = Word(expected);
    const auto number = Engine::ParseNumber<double>(word);
    // The comparison is negated so that NaN, which fails it, is refused together with infinity and
    // 1e11.
    if (!number || !(std::abs(*number) <= LargestNumber))
        throw CommandError(fmt::format("expected {}, not '{}'", expected, word));
    return *number;
}

double Arguments::Seconds() {
    const double seconds = Number("seconds");
    if (seconds < 0)
        throw CommandError("the seconds cannot be negative");
    return seconds;
}

std::string Arguments::Rest(std::string_view expected) {
    if (IsEmpty())
        throw CommandError(fmt::format("expected {}", expected));
    const std::string_view rest = std::exchange(_rest, {});
    return std::string(rest.substr(0, rest.find_last_not_of(Blanks) + 1));
}

void Arguments::End() const {
    if (!IsEmpty())
        throw CommandError(fmt::format("did not expect '{}'", _rest));
}

void Arguments::SkipBlanks() {
    // With nothing but blanks left the search gives npos, which the minimum turns into the whole
    // length.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size()));
}

} // namespace Drive
