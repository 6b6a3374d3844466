// Shows every screen in every language, on the narrowest phone and on a tablet. With FORECOURT_SHOTS set to a
// directory it also leaves a picture of each there, in the languages that FORECOURT_SHOT_LANGUAGES names.

#include "Desktop/DemoAdScreen.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Core/Launch.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/WorldText.h"
#include "Root/Ads/AdIslandContent.h"
#include "Root/MapSelect/MapSelectController.h"
#include "Root/RateUs/LastRateUsUIController.h"
#include "Root/RateUs/RateUsUIController.h"
#include "Root/Skins/SkinsManager.h"
#include "Root/Skins/SkinsUIController.h"
#include "Root/Statistic/DailyMissionItemUIController.h"
#include "Root/Statistic/DailyMissionsManager.h"
#include "Root/ToSdk/AchievementsUIController.h"
#include "Root/UI/AdBonusUIController.h"
#include "Root/UI/AdNotificationsUIController.h"
#include "Root/UI/LevelUpUIController.h"
#include "Root/UI/OfflineProgressUIController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"
#include "Root/UI/UpgradesUIController.h"
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "Root/UnitsUpgrades/UpgradableWorker.h"
#include "Support/StoryTest.h"
#include "Support/Translations.h"
#include "TarvexSdk/Language/LanguageManager.h"
#include "drive/Purchases.h"

#include <set>

namespace App {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// PixelSize. The parameter of a failed test then reads as 360x792.
void PrintTo(const PixelSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}
} // namespace App

namespace {

using namespace testing;
using namespace Root::UI;
using namespace Root::UnitsUpgrades;
using namespace Support;
using SceneUI::TargetDirectionUIController;
using TarvexSdk::Language::LanguageManager;

// getenv gives null for a variable that is not set, and a std::string must not be made from null.
// A variable that is set but empty comes back empty and does not fall back to `otherwise`.
std::string Setting(const char* name, const char* otherwise = "") {
    const char* value = std::getenv(name);
    return value ? value : otherwise;
}

// Runs each test once for each size. Most tests open a screen once and hand it to
// CheckInEveryLanguage, which swaps the languages under it. Screens that cannot be treated so are
// opened anew for each language and go to Check alone.
class ScreensTour : public StoryTest, public WithParamInterface<App::PixelSize> {
protected:
    // The size goes into the options before the test body starts the game.
    ScreensTour() { options.size = GetParam(); }

    // The save is written before Play, which starts a game if none is running. The money is there
    // so that the tests can buy what they press.
    void StartAt(std::string_view mapId, int level) {
        Drive::WriteBoughtSave(saveDirectory.Path(), mapId, level, 888'800);
        Play("wait 3");
    }

    /// Looks at the screen as it is.
    void Check(const std::string& screen) {
        const std::string_view language = NameOf(LanguageManager::GetLanguageCode());
        EXPECT_THAT(FindBadLabels(), IsEmpty()) << screen << " in " << language;
        // No folder means no pictures. The language is looked for as a part of the setting, so a
        // list such as "Eng,Deu" works with any separator. The file name carries width, language
        // and screen, as in 360-Eng-settings.png, so the two sizes do not overwrite each other.
        const std::string folder = Setting("FORECOURT_SHOTS");
        if (!folder.empty() && Setting("FORECOURT_SHOT_LANGUAGES", "Eng").find(language) != std::string::npos)
            Play(fmt::format("shot {}/{}-{}-{}.png", folder, GetParam().width, language, screen));
    }

    /// Changes the language under the screen, which must show the text of that key and leave none behind.
    void CheckInEveryLanguage(const std::string& screen, const std::string& key) {
        // The wait gives a screen that has just been opened time to settle before its controls are
        // measured. They are measured once, in whatever language the call before left behind,
        // since the loop ends with the last language still set.
        Play("wait 0.6");
        CheckTouchTargets(screen);
        for (const LanguageCode code : AllLanguages()) {
            LanguageManager::SetLanguageCode(code);
            Check(screen);
            const std::set<std::string> shown = ShownTexts();
            // The match is on the whole text of a label, not on a part of it. A key that a
            // language lacks makes at() throw, which fails the test as well.
            EXPECT_TRUE(shown.contains(Texts(code).at(key))) << screen << " does not show " << key;
            // Looks for leftovers of English: no shown text may equal an English one. MAX is let
            // through. A label that forgets to follow the change of language is caught here even
            // if the key asked for is shown properly.
            if (code == LanguageCode::Rus)
                for (const auto& [other, english] : Texts(LanguageCode::Eng))
                    EXPECT_TRUE(english == "MAX" || !shown.contains(english)) << other << " stays English";
        }
    }

    /// One that closes with its close button.
    void CheckPopUp(const std::string& screen, const std::string& key) {
        CheckInEveryLanguage(screen, key);
        // The press is a check too, since a command that finds no button to press throws.
        Play("press closeButton");
    }

private:
    // Loads a language at its first use and keeps it for the rest of the test. Both branches yield
    // the stored map itself, so nothing is copied, and a std::map leaves such references valid
    // while other languages are added.
    const std::map<std::string, std::string>& Texts(LanguageCode code) {
        return _texts.contains(code) ? _texts[code] : _texts[code] = TextsOf(code);
    }

    // Gathers the labels of the canvas and the texts that stand in the world, as a screen may show
    // its key in either. Equal texts fall together into one.
    static std::set<std::string> ShownTexts() {
        std::set<std::string> texts;
        for (const Label* label : Scenes::FindAll<Label>())
            texts.insert(label->GetText());
        for (const WorldText* label : Scenes::FindAll<WorldText>())
            texts.insert(label->text);
        return texts;
    }

    static void CheckTouchTargets(const std::string& screen) {
        for (const Control* control : Scenes::FindAll<Control>()) {
            const Rect bounds = control->Get<RectTransform>().ScreenBounds();
            // Only controls that stop presses count. The shorter side must reach 12 percent of the
            // screen's width, which is 43.2 on a width of 360 and 64.8 on 540.
            if (control->StopsPresses())
                EXPECT_GE(std::min(bounds.width, bounds.height), 0.12f * ScreenSize().x)
                    << control->GetObject().Name() << " of " << screen;
        }
    }

    std::map<LanguageCode, std::map<std::string, std::string>> _texts;
};

TEST_P(ScreensTour, TheTerms) {
    acceptsTerms = false;
    // The game is launched anew for each language, with the language given as an option. OK is
    // looked for but not pressed, so the terms come up again at the next launch.
    for (const LanguageCode code : AllLanguages()) {
        options.language = NameOf(code);
        Launch();
        Play("wait 0.5");
        // Without the OK button some other screen would be up, and checking that one would prove
        // nothing about the terms.
        ASSERT_TRUE(Screen::FindPressPoint("OkButton"));
        Check("terms");
    }
}

TEST_P(ScreensTour, TheHintsAndGoals) {
    Play("wait 3");
    CheckInEveryLanguage("stick", "stick.hint");
    auto& goals = TargetDirectionUIController::Instance();
    SceneObject& target = Scenes::Root().AddChild("Target", {40, 0, 0});
    // The keys come from the English texts, so a goal that is added there is toured without a
    // change here.
    for (const auto& [key, text] : TextsOf(LanguageCode::Eng)) {
        if (!key.starts_with("goals."))
            continue;
        goals.SetTranslatedTarget(target, "tour", key, 1000);
        // The picture is named after the last part of the key: goals.trains.gas.build-pump gives
        // goal-build-pump. The target is cleared by the same name, "tour", before the next one is
        // set.
        CheckInEveryLanguage("goal-" + key.substr(key.rfind('.') + 1), key);
        goals.ClearTarget("tour");
    }
    // The counter-check: a key without any text must be reported by FindBadLabels, and as the only
    // bad label. Otherwise the empty lists that Check expects would mean little.
    goals.SetTranslatedTarget(target, "tour", "goals.unwritten", 1000);
    Play("wait 0.1");
    EXPECT_THAT(FindBadLabels(), ElementsAre(HasSubstr("not translated")));
}

TEST_P(ScreensTour, TheAchievements) {
    StartAt("inception", 2);
    auto& toast = Root::ToSdk::AchievementsUIController::Instance();
    for (const auto& achievement : Root::ToSdk::AchievementsManager::Achievements()) {
        // Toasts are shown one after another. If the one before were still up, the new one would
        // wait in the queue and the check would read the wrong description.
        ASSERT_TRUE(driver->WaitUntil([&] { return !toast.achievementName->IsActiveAndEnabled(); }, 30));
        toast.AddToShowQueue(achievement);
        CheckInEveryLanguage("toast-" + achievement.Id, "achievements." + achievement.Id + ".description");
    }
}

TEST_P(ScreensTour, AToastWaitsToBeSeenWhileAPopUpIsOpen) {
    StartAt("inception", 2);
    auto& toast = Root::ToSdk::AchievementsUIController::Instance();
    // The checks below ask only whether a toast is up, not which one, so the game first runs for
    // half a minute before the pop-up opens.
    Play("wait 30\npress settingsButton");
    toast.AddToShowQueue(Root::ToSdk::AchievementsManager::Achievements().front());
    // The toast is up two seconds after the pop-up closes and gone after four. Had its time run
    // during the ten seconds under the pop-up, it would be over before anyone saw it.
    Play("wait 10\npress closeButton\nwait 2");
    EXPECT_TRUE(toast.achievementName->IsActiveAndEnabled());
    Play("wait 2");
    EXPECT_FALSE(toast.achievementName->IsActiveAndEnabled());
}

TEST_P(ScreensTour, TheMenus) {
    using namespace Root::Statistic;
    StartAt("inception", 5);
    Play("press settingsButton");
    CheckPopUp("settings", "settings.title");

    Play("press upgradesButton\nwait 0.5");
    // One press for each level takes the upgrade to its top, where the panel shows the MAX text
    // that the next check asks for.
    const auto& speed = UnitsUpgradesManager::GetCurrentPlayerUpgrade().SpeedUpgrade;
    for (int level = 0; level < speed.MaxLevel(); ++level)
        Play("press upgradeButton");
    CheckPopUp("upgrades", "entity-upgrades-ui.max");
    // A worker made by hand, with a single level to buy, so that the panel can be shown without
    // one from the map. It lives to the end of the test, longer than its panel is open.
    UpgradableWorker worker;
    worker.CountUpgrade.Levels = {{1500, 1}};
    worker.Restore();
    UpgradesUIController::Instance().Show(worker);
    CheckPopUp("workers", "entity-upgrades-ui.worker-title");

    Play("press dailyMissionsButton\nwait 0.5");
    const auto rows = Scenes::FindAll<DailyMissionItemUIController>();
    const DailyMissions missions = DailyMissionsManager::GetActiveMissions();
    // Fills the second mission up to its required value. This comes before the loop below gives
    // the missions other types.
    DailyMissionsManager::IncreaseProgress(missions[1]->Type, missions[1]->RequiredValue);
    // Five rows cannot show ten kinds at once, so they are filled twice: kinds 0 to 4, then 5 to
    // 9. In the second round row 3 shows kind 8. Init has to follow the new type, as it is what
    // fills the row.
    for (const int firstKind : {0, 5}) {
        for (int row = 0; row < 5; ++row) {
            missions[row]->Type = StatisticEventType(firstKind + row);
            rows[row]->Init(missions[row], [] {});
        }
        CheckInEveryLanguage(fmt::format("missions-{}", firstKind), "daily-missions-ui.title");
    }
    Play("press closeButton");

    Root::MapSelect::MapSelectController::Instance().Show();
    CheckPopUp("map-locked", "map-select.title");
    Root::RateUs::RateUsUIController::Instance().Show();
    CheckPopUp("rate", "rate-us.text");
    Root::RateUs::LastRateUsUIController::Instance().Show();
    CheckPopUp("rate-last", "rate-us.last-text");
}

TEST_P(ScreensTour, TheSkins) {
    using namespace Root::Skins;
    using enum SkinBoostType;
    StartAt("inception", 2);
    // Replaces the list of skins before the panel is shown. The first skin is open and has four
    // boosts, the second has a price and a count of ads, so both sorts of entry are on the screen.
    SkinsManager::PlayerSkins() = {
        std::make_shared<PlayerSkin>(PlayerSkin{
            .id = "boots",
            .isAlwaysOpen = true,
            .sprite = Picture::Load("Offers/FlashBoots"),
            .boosts = {{MoveSpeed, 10}, {Capacity, 2}, {WorkersMoveSpeed, 10}, {WorkersCapacity, 1}}}),
        std::make_shared<PlayerSkin>(
            PlayerSkin{.id = "kart", .orderInStore = 1, .cost = 500, .adsCountToOpen = 3})};
    SkinsUIController::Instance().Show();
    Play("wait 1");
    // The game lists no skin, so none has a name.
    SkinsUIController::Instance().nameText->GetObject().SetActive(false);
    // Only the boots have this boost, the last of their four, so finding its text shows that their
    // boosts are listed.
    CheckPopUp("skins", "skins-ui.boosts.WorkersCapacity");
}

TEST_P(ScreensTour, TheRewardsAndOffers) {
    using enum Root::Ads::AdIslandType;
    StartAt("second_map", 4);
    LevelUpUIController::Instance().Show(5, 1250);
    // The level-up screen changes by itself: at first it offers x3, and some two seconds later the
    // plain "take" as well. It is checked at both moments.
    CheckInEveryLanguage("level-up-early", "level-up.take-x3");
    Play("wait 2");
    CheckInEveryLanguage("level-up", "level-up.take");
    Play("press hideButton\nwait 2");
    OfflineProgressUIController::Instance().Show(12'500, 2.5f, {});
    CheckInEveryLanguage("away", "away-income.text");
    Play("press collectButton\nwait 2");

    auto& bonus = AdBonusUIController::Instance();
    for (const auto& [type, name] :
         {std::pair{Money, "money"}, {SpeedFlash, "boots"}, {SpeedKarting, "kart"}}) {
        // The flag is true for SpeedFlash alone. The names in the list make both the picture's
        // name and the key, such as ad-bonus.boots.text.
        bonus.Show(type == SpeedFlash, OfferTypeOf(type), 1250, [] {});
        Play("wait 2");
        CheckInEveryLanguage(fmt::format("bonus-{}", name), fmt::format("ad-bonus.{}.text", name));
        bonus.Close();
    }

    // All three boosts run together with a notification and a goal, so that the HUD is checked at
    // its fullest.
    for (const auto type : {TempBoostType::Speed, TempBoostType::Capacity, TempBoostType::Income})
        EntitiesTempBoostManager::AddBoost(type, 2, 180);
    AdNotificationsUIController::Instance().TryShowAdNotification({});
    const std::string goal = "goals.trains.gas.fill-tanker";
    TargetDirectionUIController::Instance().SetTranslatedTarget(Scenes::Root(), "tour", goal, 1000);
    CheckInEveryLanguage("hud", goal);

    for (const LanguageCode code : AllLanguages()) {
        LanguageManager::SetLanguageCode(code);
        // The ad gets its translations and its font when it is opened, so it is opened anew for
        // each language instead of having the language changed under it.
        Slot<Desktop::DemoAdScreen>().Open({LanguageManager::GetTranslate, LanguageManager::GetCustomFont},
                                           [](bool) {});
        Check("ad");
        Play("press closeAdButton");
    }
}

// Prices, counters and signs are the same in every language.
TEST_P(ScreensTour, TheTextsInTheWorldDuringPlay) {
    // Each map is watched for 60 looks of 3 seconds, three minutes of play. The low frame rate
    // keeps down the number of frames that takes.
    options.framesPerSecond = 20;
    for (const char* mapId : {"inception", "second_map"}) {
        // Ends the game on the map before, so that StartAt begins a new one from the save it
        // writes.
        driver.reset();
        StartAt(mapId, 5);
        for (int look = 0; look < 60; ++look) {
            Play("autopilot for 3");
            EXPECT_THAT(FindBadLabels(), IsEmpty()) << mapId << " at look " << look;
        }
    }
}

TEST_P(ScreensTour, TheMapAndTheLoader) {
    StartAt("inception", 8);
    Play("press mapButton");
    CheckInEveryLanguage("map", "map-select.second_map");
    Play("press second_map");
    // The loading screen must still be up after the 0.6 seconds that the check waits first.
    CheckInEveryLanguage("loader", "loader.loading");
}

// The name goes by the position in the list. GoogleTest wants every name to be unique, so a third
// size needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreensTour, Values(App::PixelSize{360, 792}, App::PixelSize{540, 720}),
                         [](const auto& shape) { return shape.index == 0 ? "Phone" : "Tablet"; });

} // namespace
