// libFuzzer on the readers of outside text:
//
//   forecourt-fuzz --reader=NAME [options of libFuzzer] CORPUS

#include "Engine/Core/Resources.h"
#include "Engine/Document/FlexLayout.h"
#include "Engine/Document/Layouts.h"
#include "Engine/Scene/Runtime.h"
#include "Root/Statistic/DailyMissionsJson.h"
#include "TarvexSdk/Language/LanguageManager.h"
#include "TarvexSdk/Location/LocationManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "TarvexSdk/SdkSettings/TarvexSdkSettings.h"
#include "TarvexSdk/TileMaps/TiledMapParser.h"
#include "TarvexSdk/TileMaps/TiledResourceManager.h"
#include "TarvexSdk/UI/ElementFactories.h"

#include <map>

namespace {

using namespace Engine;
using namespace TarvexSdk;

/// A reader may refuse a text with an exception.
bool Accepts(const std::function<void()>& read) {
    // Only what derives from std::exception counts as a refusal. Anything else that is thrown, and
    // any crash, ends the run as a finding.
    try {
        read();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Whether the text is accepted does not matter here, only that reading it ends in one of the two
// ways.
void ReadSettings(const std::string& text) {
    Accepts([&] { SdkSettings::TarvexSdkSettings::Parse(text); });
}

void ReadTranslations(const std::string& text) {
    using Language::LanguageManager;
    Resources::Replace("translations/Eng.json", text);
    // The lookups stand outside the guard, so an exception from one is a finding. The keys range
    // from a single word to dots with nothing between them.
    if (Accepts(LanguageManager::Restore))
        for (const char* key : {"achievements", "achievements.brenlo.name", "goals.trains", "a..b", "."})
            LanguageManager::GetTranslate(key);
}

/// What is accepted can be shown, is read again after it has been saved, and pays no more than the game
/// gives.
void ReadMissions(const std::string& text) {
    using namespace Root::Statistic;
    DailyMissions missions;
    if (!Accepts([&] { missions = MissionsFromJson(text); }))
        return;
    // Writing and reading back are unguarded: once a text has been accepted, a refusal of its
    // saved form is a finding.
    for (const auto& mission : MissionsFromJson(ToJson(missions))) {
        NameOf(mission->Type);
        (mission->CurrentValue + mission->RequiredValue).ToString();
        mission->Reward.Value.ToString();
        const MultiTypeValue& reward = mission->Reward.Value;
        // The whole condition is negated because NaN fails every comparison. It is caught this
        // way, where a test with > would let it through.
        if (!(reward.DoubleValue <= DailyMissionReward::MostMoney &&
              reward.FloatValue <= DailyMissionReward::MostSeconds))
            __builtin_trap();
    }
}

Task<> LookUpCountry() {
    co_await Location::LocationManager::GetCountryAsync();
}

/// As the stored place, and as the service's answer.
void ReadLocation(const std::string& text) {
    // Stored before the lookup starts, so that the lookup meets this text.
    Progress::ProgressManager::SetString("x_location_info", text);
    RunDetached(LookUpCountry());
    Accepts([&] { Location::LocationManager::ReadAnswer(text); });
}

void ReadLayout(const std::string& text) {
    // Registered for each text, as each runs in an engine of its own.
    UI::RegisterElementFactories();
    std::unique_ptr<DocumentElement> root;
    // Only an accepted layout has a root to lay out. The layout itself may not throw, whatever
    // sizes the text gave.
    if (Accepts([&] { root = Layouts::Parse(text); }))
        FlexLayout::Run(*root, ScreenSize());
}

/// As a map and as a tile set.
void ReadTileMap(const std::string& text) {
    // A map that names this tile set gets the same text again, so one input can play both parts.
    Resources::Replace("TiledMap/set.json", text);
    Accepts([&] { TileMaps::TiledMapParser::Parse(text); });
    Accepts([&] { TileMaps::TiledResourceManager::ParseTileSet(text); });
}

using Reader = void (*)(const std::string& text);

// The keys are whole arguments, so a name must match exactly and nothing has to be parsed.
const std::map<std::string_view, Reader> Readers{
    {"--reader=settings", ReadSettings}, {"--reader=translations", ReadTranslations},
    {"--reader=missions", ReadMissions}, {"--reader=location", ReadLocation},
    {"--reader=layouts", ReadLayout},    {"--reader=tile-maps", ReadTileMap},
};

// Set once before the first text and called without a check.
Reader chosenReader = nullptr;

} // namespace

// libFuzzer calls this once, before any input. It ignores options that begin with two dashes, so
// the argument can stay where it is.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const auto reader = Readers.find(*argc > 1 ? (*argv)[1] : "");
    if (reader == Readers.end()) {
        fmt::print(stderr, "forecourt-fuzz: the first argument must be one of\n");
        for (const auto& [option, function] : Readers)
            fmt::print(stderr, "  {}\n", option);
        std::exit(2);
    }
    chosenReader = reader->second;
    return 0;
}

/// Each text meets a fresh engine.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Runtime runtime;
    // Copied by length, so zero bytes within the input are kept and an empty input gives an empty
    // string.
    chosenReader(std::string(data, data + size));
    return 0;
}
