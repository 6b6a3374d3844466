/*
 * Checks where texts come from, how a language is stored and restored, and how a country lookup
 * picks the first language. The fixture replaces three translation files, so the expected texts
 * don't depend on the shipped ones. LanguageController sends the lookup to a local server, and the
 * answer reaches LanguageManager and ProgressManager only while WaitOnline runs. The last test
 * needs no fixture and goes through the country table directly.
 */
#include "Engine/Core/Resources.h"
#include "Support/OnlineTest.h"
#include "TarvexSdk/Language/LanguageController.h"
#include "TarvexSdk/Language/LanguageIso3166Helper.h"
#include "TarvexSdk/Language/LanguageManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace TarvexSdk::Language {
namespace {

using namespace testing;
using Progress::ProgressManager;

class LanguageTest : public OnlineTest {
protected:
    LanguageTest() { UseTestTexts(); }

    static void UseTestTexts() {
        Resources::Replace("translations/Eng.json",
                           R"({"ui": {"yes": "Yes", "pump-2|1": "Pump", "list": [1, 2]}})");
        Resources::Replace("translations/Deu.json", R"({"ui": {"yes": "Ja"}})");
        // An empty optional makes the file missing, which gives the tests a known code whose
        // language can't be loaded.
        Resources::Replace("translations/Jpn.json", std::nullopt);
    }
};

TEST_F(LanguageTest, ATextComesFromTheLanguageThenFromEnglishThenIsNone) {
    int changes = 0;
    LanguageManager::LanguageChangeEvent().AddDetached([&] { ++changes; });
    LanguageManager::SetLanguageCode(LanguageCode::Deu);
    LanguageManager::SetLanguageCode(LanguageCode::Jpn);
    // The failed switch to Jpn raises no event and leaves German both active and stored, as 3.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(log.Has("Can't load language <Jpn>"));
    EXPECT_EQ(ProgressManager::GetInt("x_language"), 3);

    EXPECT_EQ(LanguageManager::GetTranslate("ui.yes"), "Ja");
    EXPECT_EQ(LanguageManager::GetTranslate("ui.pump-2|1"), "Pump");
    // A value that isn't text comes back as its compact JSON.
    EXPECT_EQ(LanguageManager::GetTranslate("ui.list"), "[1,2]");
    // In turn: no key, an unknown key, a path that goes on below a text, and one that ends in an
    // empty part.
    for (const char* key : {"", "ui.no", "ui.yes.deeper", "ui."})
        EXPECT_EQ(LanguageManager::GetTranslate(key), std::nullopt) << key;
}

TEST_F(LanguageTest, AStoredLanguageThatIsMissingOrMakesNoSenseReadsAsEnglish) {
    // The first is a real code without a file; the other two are no codes at all.
    for (const int stored : {int(LanguageCode::Jpn), 16, -7}) {
        ProgressManager::SetInt("x_language", stored);
        LanguageManager::Restore();
        EXPECT_EQ(LanguageManager::GetLanguageCode(), LanguageCode::Eng);
        EXPECT_EQ(LanguageManager::GetTranslate("ui.yes"), "Yes");
    }
}

TEST_F(LanguageTest, AGermanAnswerMakesTheLanguageGermanThoughTheSceneIsGoneByThen) {
    auto& controller = Spawn<LanguageController>();
    // The request leaves in this frame. Its answer must still be applied after the controller that
    // sent it is destroyed.
    Frame();
    controller.GetObject().Destroy();
    WaitOnline(1);
    EXPECT_EQ(LanguageManager::GetLanguageCode(), LanguageCode::Deu);
    EXPECT_EQ(geolocation.Requests().at(0).path, "/json/");
    EXPECT_EQ(ProgressManager::GetString("x_location_info"),
              R"({"CountryName":"Germany","CountryIso3166Code":"DEU","DefaultLanguage":3})");
}

TEST_F(LanguageTest, AChoiceMadeDuringTheLookupStands) {
    Spawn<LanguageController>();
    Frame();
    // English is already active, but setting it still counts as a choice, so the German answer
    // that comes later must not replace it.
    LanguageManager::SetLanguageCode(LanguageCode::Eng);
    WaitOnline(1);
    EXPECT_EQ(LanguageManager::GetLanguageCode(), LanguageCode::Eng);
}

TEST_F(LanguageTest, ALookupThatGivesNoKnownCountrySettlesOnEnglish) {
    // Only the last answer names a country, so it alone is stored, with 0 for English. A null
    // errorTag leaves the log unchecked for that case.
    const struct {
        int status;
        const char* answer;
        const char* errorTag;
        const char* stored;
    } cases[] = {
        {429, "", "[metrics country]", ""},
        {200, R"({"error": true})", "[metrics country empty]", ""},
        {200, "<html>\xff", nullptr, ""},
        {200, R"({"country_name": 7})", nullptr, ""},
        {200, R"({"country_name": "Atlantis"})", nullptr,
         R"({"CountryName":"Atlantis","CountryIso3166Code":"","DefaultLanguage":0})"},
    };
    for (const auto& [status, answer, errorTag, stored] : cases) {
        SCOPED_TRACE(answer);
        // Each case needs a new run, or the language settled by the case before would stand. The
        // answer has to be set before the controller is spawned.
        Restart();
        StartOnline();
        geolocation.Answer(status, answer);
        Spawn<LanguageController>();
        WaitOnline(1);
        // The default of -1 tells a stored 0, English, from nothing having been stored.
        EXPECT_EQ(ProgressManager::GetInt("x_language", -1), 0);
        EXPECT_EQ(ProgressManager::GetString("x_location_info"), stored);
        if (errorTag)
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(errorTag)));
    }
}

TEST(CountryTableTest, ThirtyNineCodesInEitherCaseHaveALanguage) {
    int notEnglish = 0;
    // Counts through all three-letter codes as numbers in base 26, with the middle letter in lower
    // case to cover both. For n = 2152 the digits are 3, 4 and 20, which gives "DeU".
    for (int n = 0; n < 26 * 26 * 26; ++n) {
        const char code[] = {char('A' + n / 676), char('a' + n / 26 % 26), char('A' + n % 26), 0};
        notEnglish += LanguageIso3166Helper::GetDefaultCountryLanguage(code) != LanguageCode::Eng;
    }
    // The loop must find 38 codes. The 1 stands for an entry that is itself English, which can't
    // be told here from a code without an entry.
    EXPECT_EQ(notEnglish + 1, 39);
    EXPECT_EQ(LanguageIso3166Helper::GetDefaultCountryLanguage("FRA"), LanguageCode::Eng);
    EXPECT_EQ(LanguageIso3166Helper::GetDefaultCountryLanguage(""), LanguageCode::Eng);
}

} // namespace
} // namespace TarvexSdk::Language
