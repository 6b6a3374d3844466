/*
 * Spoils a played save one value at a time and checks that the game still starts and can earn. The
 * sound save is made once; each case then changes a copy of its values and plays it in a child
 * process, so that a crash or a hang costs one case and the rest go on. The parent runs no game:
 * it reads the values, starts the children and counts.
 */
#include "Engine/Storage/SaveDatabase.h"
#include "Root/Economy/StoredMoney.h"
#include "Root/Progress/MapsManager.h"
#include "Root/Progress/StarsManager.h"
#include "drive/Holdings.h"
#include "drive/Purchases.h"
#include "soak/ChildProcess.h"
#include "soak/Require.h"
#include "soak/Runs.h"
#include "soak/Session.h"

#include <climits>
#include <cmath>
#include <regex>

namespace Soak {

namespace fs = std::filesystem;
using namespace Engine;

namespace {

constexpr int FramesPerSecond = 15;

/// What is only stored by a player who changes a setting, by a service, or by an older version.
Preferences RareKeys() {
    // The type of each value matters, since it selects the spoiled forms: "0" is spoiled as text,
    // 0 as an integer.
    return {{"FirstMoneyLover", 1},           {"x_language", 0},
            {"x_location_info", ""},          {"x_money_count", "0"},
            {"x_music_volume", 1.f},          {"x_pushes_enabled", 1},
            {"x_rate_dont_show", 0},          {"x_rated", 0},
            {"x_sound_volume", 1.f},          {"x_stars_count", 0},
            {"x_structure_paid_pump-1", "0"}, {"x_structure_pump-1_level", 0},
            {"x_structure_pump-1_stars", 0},  {"x_taken_free_flash", 0},
            {"x_vibrations_enabled", 1}};
}

/// Every number of a text of JSON replaced by `number`.
std::string WithEveryNumber(const std::string& json, const char* number) {
    // This goes by digits alone, so those inside quoted strings change too. With -1, [3,{"a":2.5}]
    // becomes [-1,{"a":-1}].
    static const std::regex Numbers(R"(-?\d+(\.\d+)?([eE][-+]?\d+)?)");
    return std::regex_replace(json, Numbers, number);
}

/// A wrong type, negatives, huge values and garbage in place of this one.
std::vector<Preference> SpoiledForms(const Preference& value) {
    if (std::holds_alternative<int>(value))
        return {"seven", INT_MIN, INT_MAX, 77, 0, -1};
    if (std::holds_alternative<float>(value))
        return {"seven", -1e30f, INFINITY, NAN, 1e-42f};
    std::vector<Preference> forms{7, "-1e9", "1.7e308", "inf", "nan", "-5", "\xff\xfe{[%s%n{}\x01"};
    const std::string& text = std::get<std::string>(value);
    // Text that looks like JSON is also spoiled from within, so that it still parses and the bad
    // numbers get past the parser. 1.7e308 just fits a double, and 1e999 does not.
    if (text.starts_with('[') || text.starts_with('{'))
        for (const char* number : {"1.7e308", "1e999", "-1", "0"})
            forms.emplace_back(WithEveryNumber(text, number));
    return forms;
}

/// A save that has been played on both maps, from its tutorials on.
Preferences PlayedSave(const fs::path& directory) {
    const auto play = [&](const char* mapId, int level, double money, double seconds) {
        Drive::WriteBoughtSave(directory, mapId, level, money);
        Session session(directory, 1, FramesPerSecond);
        session.Play(seconds);
        session.GetDriver().Quit();
    };
    // Both maps are played in the same directory, so the second run carries on from the save of
    // the first.
    const auto playBoth = [&] {
        play("inception", 1, 8'000, 900);
        play("second_map", 7, 2'000, 300);
    };
    Require(ChildProcess(playBoth).Succeeds(), "there is no save to spoil");
    Preferences values = SaveDatabase::Read(directory / "save.db");
    // Merging adds only the keys that are absent, so what the game itself has stored wins.
    values.merge(RareKeys());
    return values;
}

// A value is tried on the map that reads it, as spoiling it would show nothing on the other.
const char* MapThatReads(std::string_view key) {
    const auto has = [&](const char* word) { return key.find(word) != key.npos; };
    return has("second") || has("Blue") ? "second_map" : "inception";
}

/// A map whose stars fall short of what was bought there keeps its next levels shut for good.
void RequireStarsOfWhatWasBought() {
    Root::Progress::BaseMap& map = Root::Progress::MapsManager::CurrentMap();
    int bought = 0;
    // Adds up each level bought, from 1 to the current one; a level without an upgrade counts as
    // 0. Levels worth 1, 2 and nothing make 3.
    for (const auto& structure : map.Structures())
        for (int level = 1; level <= structure.CurrentLevel; ++level)
            bought += structure.UpgradeAt(level) ? structure.UpgradeAt(level)->StarsCount : 0;
    const int stars = Root::Progress::StarsManager::GetStarsCountByMap(map.Id());
    Require(stars >= bought, "the map has {} stars for {} bought", stars, bought);
}

void StartAndPlay(const fs::path& directory, const Preferences& values) {
    // Nothing of the previous case may remain, as all cases use the same directory.
    fs::remove_all(directory);
    fs::create_directories(directory);
    SaveDatabase::Create(directory / "save.db", values);
    Session session(directory, 1, FramesPerSecond);
    const auto banknotes = [] { return Drive::Holdings::Count().flying; };
    session.Play(20);
    RequireStarsOfWhatWasBought();
    // Banknotes in flight are enough, since they show that something has been paid.
    session.Play(600, [&] { return session.Income() > 0 || banknotes() > 0; });
    Require(session.Income() > 0 || banknotes() > 0, "nothing can be earned");
    session.Play(2);
    const double wallet = Drive::Holdings::Count().wallet;
    // A wallet of NaN fails both comparisons, and so fails the case. The limit allows for what was
    // earned in this session on top of the most that can be stored.
    Require(wallet >= 0 && wallet <= Root::Economy::MostMoney + session.Income(), "the wallet holds {}",
            wallet);
}

} // namespace

void SpoilKeys(const fs::path& directory, int first, int stride) {
    const Preferences sound = PlayedSave(directory / "sound");
    int number = 0, tried = 0, failed = 0;
    for (const auto& [key, value] : sound)
        for (const Preference& spoiled : SpoiledForms(value)) {
            // Every case is numbered, but only one in each stride is tried: with a stride of 4 and
            // a first of 1, those are 1, 5, 9 and so on. Runs with different firsts thus share out
            // the cases.
            if (number++ % stride != first)
                continue;
            Preferences values = sound;
            // Set before the spoiled value, which must win when the key is x_current_map itself.
            values["x_current_map"] = MapThatReads(key);
            values[key] = spoiled;
            ++tried;
            if (ChildProcess([&] { StartAndPlay(directory / "spoiled", values); }).Succeeds())
                continue;
            ++failed;
            fmt::print(stderr, "... with {} = {}\n", key,
                       std::visit([](const auto& held) { return fmt::to_string(held); }, spoiled));
        }
    // Judged only at the end, so that one run names all of its failing cases.
    Require(failed == 0, "{} of {} cases have failed", failed, tried);
    fmt::print("{} of the {} cases of {} keys", tried, number, sound.size());
}

} // namespace Soak
