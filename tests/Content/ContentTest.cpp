// Holds the shipped resources against the code that asks for them: nothing missing, and nothing unused.
// Whole names are read from the sources. Names that are put together at run time are listed here, from the
// game's own tables.

#include "Content/Sounds/SoundAssets.h"
#include "Engine/Core/Strings.h"
#include "Engine/Text/Text.h"
#include "Root/Progress/MapsManager.h"
#include "Root/Skins/PlayerSkin.h"
#include "Root/Statistic/DailyMissionsManager.h"
#include "Root/StructureUpgrades/LockIndicatorController.h"
#include "Root/StructureUpgrades/ProductionStructureResourcesManager.h"
#include "Root/StructureUpgrades/ProductionStructureUnlockController.h"
#include "Root/ToSdk/AchievementsManager.h"
#include "Root/UnitsUpgrades/StatsUpgrade.h"
#include "Support/StoryTest.h"
#include "Support/Translations.h"
#include "TarvexSdk/Audio/AudioManager.h"
#include "TarvexSdk/Language/LanguageManager.h"
#include "drive/Purchases.h"

#include <regex>
#include <set>

namespace {

using namespace testing;
using namespace Root::Statistic;
using namespace Root::StructureUpgrades;
using namespace Support;
using Root::Progress::MapsManager;
using Root::ToSdk::AchievementsManager;
using TarvexSdk::Language::LanguageManager;
using Names = std::set<std::string>;

/// The text of every source file under those folders of the project.
std::string CodeIn(std::initializer_list<const char*> folders) {
    // canonical resolves links and dots first, because parent_path only cuts the last name off the
    // path. It throws if the resource folder is not there.
    const auto project = std::filesystem::canonical(Resources::DefaultRoot()).parent_path();
    std::string code;
    // A file that cannot be read adds nothing, while a folder that does not exist throws and fails
    // the test.
    for (const char* folder : folders)
        for (const auto& file : std::filesystem::recursive_directory_iterator(project / folder))
            code += ReadFile(file.path()).value_or("");
    return code;
}

/// The quoted texts of that shape, but for those in includes and in comment lines.
Names Quoted(const std::string& code, const std::string& shape) {
    // regex_match below has to take in the whole quoted text, so a shape needs no anchors of its
    // own.
    const std::regex pattern(shape);
    Names names;
    for (const std::string_view line : Split(code, '\n')) {
        // The test for a quote comes first for a reason: a line with a quote has a character other
        // than a space, so substr never gets npos, at which it would throw.
        if (line.find('"') == line.npos || line.starts_with("#include") ||
            line.substr(line.find_first_not_of(' ')).starts_with("//"))
            continue;
        // Cutting at the quotes leaves the quoted texts at the odd places: Get("a", "b") splits
        // into Get( then a, then the comma, then b, then the closing bracket, so places 1 and 3
        // are taken.
        const auto pieces = Split(line, '"');
        for (std::size_t index = 1; index < pieces.size(); index += 2)
            if (std::regex_match(pieces[index].begin(), pieces[index].end(), pattern))
                names.emplace(pieces[index]);
    }
    return names;
}

// Layouts count as code here, so a name that only a layout uses is still wanted.
std::string GameCode() {
    return CodeIn({"src", "assets/layouts"});
}

// Takes its names by value, so the caller's set stays whole. The tests call it both ways round:
// wanted without shipped gives what is missing, shipped without wanted gives what is unused.
Names Without(Names names, const Names& others) {
    std::erase_if(names, [&](const std::string& name) { return others.contains(name); });
    return names;
}

Names KeysOf(LanguageCode code) {
    Names keys;
    for (const auto& [key, text] : TextsOf(code))
        keys.insert(key);
    return keys;
}

/// What a translation has to keep: numbers, whatever parts their thousands, placeholders and colour tags.
std::multiset<std::string> FixedPartsOf(const std::string& text) {
    // Languages part thousands by a comma, a dot or a no-break space, so 1,000 and 1.000 both
    // become 1000 before they are compared. The separators are alternatives and not a character
    // class because the no-break space takes more than one byte in UTF-8.
    static const std::regex thousands("(,|\\.|\u00a0)000");
    // A single digit counts only after the times sign, so a translation may spell out a small
    // number. "{0} of 1,000" gives {0} and 1000.
    static const std::regex part(R"(\{[^}]*\}|<[^>]*>|×\d|\d\d+)");
    const std::string joined = std::regex_replace(text, thousands, "000");
    // A multiset lets a translation change the order of the parts but not how often each occurs.
    // The parts are copied into strings before joined, which the iterators point into, goes away.
    return {std::sregex_token_iterator(joined.begin(), joined.end(), part), {}};
}

// The ids come from the upgrades themselves, and serve for both texts and pictures. An upgrade
// that is added to the game has to be added here too.
Names StatIds() {
    using namespace Root::UnitsUpgrades;
    return {SpeedUpgrade().Id(), CapacityUpgrade().Id(), IncomeUpgrade().Id(), CountUpgrade().Id()};
}

/// The purchases that are named in a hint: those that come before the toilet tutorial.
Names HintedPurchases() {
    Names purchases;
    for (const auto& level : MapsManager::FindMap(MapsManager::DefaultMap)->Levels())
        for (const auto& step : level.Steps)
            for (const auto& link : step.LinkedStructures) {
                // Links are read in order of level, step and place within the step, so those
                // before train-toilet in its own step still count. If it never turns up, the
                // purchases of the whole map are returned.
                if (link.StructureId == "train-toilet")
                    return purchases;
                // An entry is the map's id, the structure and the level: pump-1 at level 2 ends in
                // ".pump-1|2". WantedKeys puts "goals.structures." before it.
                if (!link.StructureId.starts_with("train-") && !link.StructureId.starts_with("feature-"))
                    purchases.insert(
                        fmt::format("{}.{}|{}", level.Map->Id(), link.StructureId, link.StructureLevel));
            }
    return purchases;
}

// A key is two or more parts joined by dots, the first in lower case. "goals.title" would be
// taken, but "emoji.json" is dropped for its ending and whatever begins with "save." for its
// start. Any quoted text of this shape counts as a key, wherever in the code it stands.
Names WantedKeys() {
    // Not the names of files.
    Names keys = Quoted(GameCode(),
                        R"((?!save\.)[a-z-]+(\.[\w-]+)*\.(?!(log|json|svg|xml|png|html|old|lock)$)[\w-]+)");
    for (const auto& achievement : AchievementsManager::Achievements())
        keys.insert(
            {"achievements." + achievement.Id + ".name", "achievements." + achievement.Id + ".description"});
    // The loops over enums run from 0 to a value named here, so they rely on unbroken numbering. A
    // kind added after that value is not looked at until the bound is moved.
    for (int kind = 0; kind <= int(StatisticEventType::WatchAd); ++kind)
        keys.insert(fmt::format("daily-missions.{}", NameOf(StatisticEventType(kind))));
    for (int kind = 0; kind <= int(Root::Skins::SkinBoostType::WorkersCapacity); ++kind)
        keys.insert(fmt::format("skins-ui.boosts.{}", NameOf(Root::Skins::SkinBoostType(kind))));
    for (const std::string& stat : StatIds())
        keys.insert("entity-upgrades." + stat);
    for (const auto* map : MapsManager::AllMaps())
        keys.insert("map-select." + map->Id());
    for (const std::string& purchase : HintedPurchases())
        keys.insert("goals.structures." + purchase);
    return keys;
}

// The shape allows one slash and wants a word character at the end, so a mere beginning such as
// "Maps/" is not taken for a picture.
Names WantedPictures() {
    Names names = Quoted(GameCode(), R"([A-Z]\w+/[\w-]*\w)");
    // A picture that did not load goes in under a name of its own, so that it turns up among the
    // missing ones instead of being passed over.
    const auto add = [&](const Picture& picture) { names.emplace(picture ? picture.Name() : "(not found)"); };
    for (const auto& achievement : AchievementsManager::Achievements())
        names.insert("Achievements/" +
                     (achievement.IconNameOverride.empty() ? achievement.Id : achievement.IconNameOverride));
    // These icons are asked for through the game's own lookup, so their names are not put together
    // a second time here.
    for (int kind = 0; kind <= int(StatisticEventType::WatchAd); ++kind)
        add(DailyMissionsManager::LoadIcon(StatisticEventType(kind)));
    for (int kind = 0; kind <= int(RewardType::Diamonds); ++kind)
        add(DailyMissionsManager::LoadRewardIcon(RewardType(kind)));
    for (int icon = 0; icon <= int(ProductionStructureUpdateIcon::DeliveryTable); ++icon)
        add(ProductionStructureResourcesManager::GetIcon(ProductionStructureUpdateIcon(icon)));
    for (const std::string& stat : StatIds())
        names.insert("EntityUpgrades/" + stat);
    for (const auto* map : MapsManager::AllMaps()) {
        // Maps that share a currency add the same two money pictures, which the set keeps once.
        const std::string money = fmt::format("Money/{}", NameOf(map->CurrencyType()));
        names.insert({"Maps/" + map->Id(), "Maps/" + map->Id() + "-closed", money, money + "Pile"});
    }
    // These names have two slashes, so the shape above would not find them even where they are
    // quoted whole.
    for (const LanguageCode code : AllLanguages())
        names.insert(fmt::format("Icons/Language/{}", NameOf(code)));
    return names;
}

Names ShippedPictures() {
    Names names;
    // The folder and the ending are cut off to match the names in code: "pictures/Icons/Coin.svg"
    // becomes "Icons/Coin".
    for (const std::string& path : Resources::List("pictures"))
        if (path.ends_with(".svg"))
            names.insert(std::filesystem::path(path).lexically_relative("pictures").replace_extension());
    // Each key of the emoji list counts as a shipped picture, so an emoji that nothing asks for is
    // reported as unused too.
    const auto emojis = nlohmann::json::parse(Resources::Read("pictures/emoji.json").value());
    for (const auto& [name, glyph] : emojis.items())
        names.insert(name);
    return names;
}

Names StructureIds(Root::Progress::BaseMap& map) {
    Names ids;
    for (const auto& structure : map.Structures())
        ids.insert(structure.Id);
    return ids;
}

class ContentTest : public StoryTest {
protected:
    ContentTest() { Open("inception"); }

    void Open(std::string_view mapId) {
        // The driver of the map before is dropped before the save is rewritten, so that Play
        // starts from the new save.
        driver.reset();
        Drive::WriteBoughtSave(saveDirectory.Path(), mapId, 1);
        // Callers look at the scene as soon as this returns, so it needs the time to come up.
        Play("wait 3");
    }
};

// Only English is held against the code; the next test holds the other languages against English.
TEST_F(ContentTest, EveryTextThatIsAskedForIsThereAndNoOther) {
    const Names wanted = WantedKeys();
    EXPECT_THAT(Without(wanted, KeysOf(LanguageCode::Eng)), IsEmpty()) << "These texts are missing";
    EXPECT_THAT(Without(KeysOf(LanguageCode::Eng), wanted), IsEmpty()) << "These texts are unused";
}

TEST_F(ContentTest, EveryLanguageHasAllTextsWithTheirNumbersAndTheLettersForThem) {
    auto english = TextsOf(LanguageCode::Eng);
    for (const LanguageCode code : AllLanguages()) {
        SCOPED_TRACE(NameOf(code));
        EXPECT_THAT(Without(KeysOf(LanguageCode::Eng), KeysOf(code)), IsEmpty()) << "These texts are missing";
        EXPECT_THAT(Without(KeysOf(code), KeysOf(LanguageCode::Eng)), IsEmpty()) << "These texts are unused";
        std::string all;
        for (const auto& [key, text] : TextsOf(code)) {
            EXPECT_FALSE(text.empty()) << key;
            // A key that English lacks is compared with an empty text here, besides being listed
            // as unused above.
            EXPECT_EQ(FixedPartsOf(text), FixedPartsOf(english[key])) << key;
            all += text + " ";
        }
        // The language is set before the style is made, because GetCustomFont takes no code and
        // answers for the language that is set.
        LanguageManager::SetLanguageCode(code);
        const TextStyle style{.size = 4, .weight = 0, .wrap = true, .font = LanguageManager::GetCustomFont()};
        EXPECT_EQ(Text::Render(all, style, {400, 0}).fault, TextFault::None);
    }
    EXPECT_FALSE(log.Has("is not installed"));
}

TEST_F(ContentTest, EveryPictureThatIsAskedForIsThereAndNoOther) {
    const Names wanted = WantedPictures();
    EXPECT_THAT(Without(wanted, ShippedPictures()), IsEmpty()) << "These pictures are missing";
    EXPECT_THAT(Without(ShippedPictures(), wanted), IsEmpty()) << "These pictures are unused";
    for (const std::string& name : ShippedPictures()) {
        // A drawing can load and still come out blank, so at least one pixel value has to be above
        // zero. The bitmap is tested for null before its pixels are read.
        const SharedBitmap bitmap = Picture::Load(name).Rasterize(32);
        EXPECT_TRUE(bitmap && std::ranges::max(bitmap->pixels) > 0) << name << " shows nothing";
    }
}

TEST_F(ContentTest, EverySoundCategoryHasSoundsAndIsPlayed) {
    const Names declared = Quoted(CodeIn({"src/Root/Audio"}), R"(\w+)");
    const std::string code = CodeIn({"src/Root", "src/Content/Templates", "src/Content/Scenes"});
    // Had the declarations not been read, the loop below would have nothing to check and would
    // pass; one known category guards against that.
    ASSERT_THAT(declared, Contains("UiClick"));
    for (const std::string& category : declared) {
        EXPECT_NO_THROW(TarvexSdk::Audio::AudioManager::GetAudio(category, {})) << category;
        EXPECT_NE(code.find("SoundCategories::" + category), code.npos) << category << " is never played";
    }
    const std::string everything = GameCode();
    // The quotes are part of the search, so "Click" is not found inside "UiClick".
    for (const auto& sound : Content::Sounds::SoundAssets())
        EXPECT_NE(everything.find('"' + sound.Category + '"'), everything.npos) << sound.Category;
}

TEST_F(ContentTest, EveryStructureThatIsNamedIsInItsMapsTable) {
    Names known;
    for (const std::string mapId : {"inception", "second_map"}) {
        Open(mapId);
        // Stops here if another scene came up, since its sites would be judged by the wrong map's
        // table.
        ASSERT_EQ(Scenes::ActiveName(), MapsManager::FindMap(mapId)->SceneName());
        Names named;
        for (const auto* site : Scenes::FindAll<ProductionStructureUnlockController>(Inactive::Include))
            named.insert(site->structureId);
        // An empty id stands in no table, so locks without one are left out.
        for (const auto* lock : Scenes::FindAll<LockIndicatorController>(Inactive::Include))
            if (!lock->lookAfterStructureId.empty())
                named.insert(lock->lookAfterStructureId);
        for (const auto& level : MapsManager::CurrentMap().Levels())
            for (const auto& step : level.Steps)
                for (const auto& link : step.LinkedStructures)
                    named.insert(link.StructureId);
        EXPECT_THAT(Without(named, StructureIds(MapsManager::CurrentMap())), IsEmpty()) << mapId;
        // Code does not tell which map a name is meant for, so quoted names are checked after the
        // loop against both tables together.
        known.merge(StructureIds(MapsManager::CurrentMap()));
    }
    // The last character has to be a word character, which leaves out bare prefixes such as
    // "pump-".
    const auto shape =
        R"((feature|train|pump|grill|parking|kitchen|shop|cafe|gas-tank|gas-worker|toilet-(area|room|worker))-[\w-]*\w)";
    // The rating request also waits for a structure that neither map has, which does no harm.
    EXPECT_THAT(Without(Quoted(GameCode(), shape), known), ElementsAre("kitchen-area"));
    EXPECT_FALSE(log.Has("is missing or cannot be read"));
}

} // namespace
