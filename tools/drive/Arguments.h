#pragma once

#include <string>
#include <string_view>

namespace Drive {

/// The words of a command, taken from the front. A word that is missing or malformed throws `CommandError`
/// with what was `expected`.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) { SkipBlanks(); }

    bool IsEmpty() const { return _rest.empty(); }
    std::string Word(std::string_view expected);
    /// Any finite number.
    double Number(std::string_view expected);
    /// A number that is not negative.
    double Seconds();
    /// All that is left, as one text: a file's name may hold blanks.
    std::string Rest(std::string_view expected);
    /// Throws when a word is left over.
    void End() const;

private:
    void SkipBlanks();

    std::string_view _rest;
};

} // namespace Drive
