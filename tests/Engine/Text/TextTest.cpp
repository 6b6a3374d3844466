/*
 * Renders short texts and pictures to bitmaps and checks them by counting pixels, by their size
 * and by what was logged. CountPixels looks for an exact colour, and CountInkedStretches reads the
 * columns from left to right to tell letters apart. Missing fonts and pictures leave warnings in
 * the log, and the tests rely on those messages being absent, present or written once.
 */
#include "Engine/Text/Text.h"

#include "Engine/Text/Picture.h"
#include "Support/EngineTest.h"

namespace {

using TextTest = EngineTest;

int CountPixels(const Bitmap& bitmap, std::array<std::uint8_t, 4> color) {
    int count = 0;
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += 4)
        count += std::equal(color.begin(), color.end(), pixel);
    return count;
}

/// How many stretches of columns hold ink that is nearly opaque, between the first and the last inked row.
int CountInkedStretches(const Bitmap& bitmap) {
    // Alpha is the last of a pixel's four bytes. At width 10 the pixel x = 2, y = 1 has it at (10
    // + 2) * 4 + 3 = 51.
    const auto alpha = [&](int x, int y) { return bitmap.pixels[std::size_t(y * bitmap.width + x) * 4 + 3]; };
    int stretches = 0;
    bool wasInked = false;
    for (int x = 0; x < bitmap.width; ++x) {
        bool isInked = false;
        for (int y = 0; y < bitmap.height && !isInked; ++y)
            isInked = alpha(x, y) > 160;
        // Counts a stretch at its first column; columns with alpha up to 160 separate letters just
        // as blank ones do.
        stretches += isInked && !wasInked;
        wasInked = isInked;
    }
    return stretches;
}

// The letters are painted thicker than the font draws them; they must not run into each other for it.
TEST_F(TextTest, ThickenedLettersKeepTheirGaps) {
    const std::pair<const char*, int> words[]{{"ивет", 4}, {"шум", 3}, {"nmu", 3}};
    for (const auto& [word, letters] : words)
        EXPECT_EQ(CountInkedStretches(*Text::Render(word, {.size = 48}).bitmap), letters) << word;
}

TEST_F(TextTest, EveryScriptHasItsGlyphsAndWraps) {
    const std::pair<std::string, const char*> samples[]{
        {"Ukr", "Заправте ґрунтовно її авто, ёж"}, {"Pol", "Zażółć gęślą jaźń, șofer, größer, på väg"},
        {"Tha", "เติมน้ำมันให้รถของลูกค้าทุกคัน"},         {"Jpn", "車に燃料を入れてください"},
        {"Zho", "请给顾客的汽车加满油吧"},         {"Kor", "자동차에 연료를 가득 넣으세요 🚗"}};
    for (const auto& [language, text] : samples) {
        const TextStyle style{
            .size = 40, .wrap = true, .font = Font::Load("SpecificLanguageFonts/" + language)};
        const TextImage image = Text::Render(text, style, {280, 0});
        EXPECT_EQ(image.fault, TextFault::None) << text;
        // At size 40 a height over 70 takes a second line. Some samples have no spaces, so the
        // wrapping must also break within a run of letters.
        EXPECT_GT(image.size.y, 70) << text;
    }
    EXPECT_FALSE(log.Has("not installed"));
    // A code point from a private use plane, for which there is no standard glyph.
    EXPECT_EQ(Text::Render("\U0010FF00", {}).fault, TextFault::MissingGlyph);
}

// A family is known by any of its names, whatever the user's language puts first, and an unknown one is told.
TEST_F(TextTest, AFontIsFoundByEachOfItsNames) {
    for (const char* family : {"MotoyaLMaru", "\u30E2\u30C8\u30E4L\u30DE\u30EB\u30D9\u30EA3\u7B49\u5E45"})
        Text::Render("\u8ECA", {.font = {family}});
    // Must be asked before the unknown family below writes this very message.
    EXPECT_FALSE(log.Has("not installed"));
    Text::Render("\u8ECA", {.font = {"No Such Family"}});
    EXPECT_TRUE(log.Has("\"No Such Family\" is not installed"));
}

TEST_F(TextTest, AColorTagColorsWhatFollowsAndTakesNoRoom) {
    const TextStyle style{.outline = 0.1f, .outlineColor = Colors::Black};
    EXPECT_NEAR(Text::Measure("3 <#b3bedb>/ 10", style).x, Text::Measure("3 / 10", style).x, 1);
    // A tag that is not a hex colour stays in the text and makes it wider.
    EXPECT_GT(Text::Measure("3 <#nohex!>/ 10", style).x, Text::Measure("3 / 10", style).x + 100);

    const SharedBitmap bitmap = Text::Render("3 <#b3bedb>/ 10", style).bitmap;
    EXPECT_GT(CountPixels(*bitmap, {255, 255, 255, 255}), 50);
    EXPECT_GT(CountPixels(*bitmap, {0xb3, 0xbe, 0xdb, 255}), 50);
    EXPECT_GT(CountPixels(*bitmap, {0, 0, 0, 255}), 50);
    EXPECT_EQ(Text::Render("3 <#b3bedb>/ 10", style).bitmap, bitmap);
}

TEST_F(TextTest, AMissingFontOrPictureWarnsOnce) {
    Resources::Replace("pictures/Broken.svg", "<svg");
    // Two different texts, so that a second warning could not be hidden by reuse of a finished
    // image.
    for (const char* text : {"one", "two"}) {
        EXPECT_TRUE(Text::Render(text, {.font = {"No Such Font"}}).bitmap);
        EXPECT_FALSE(Picture::Load("Nowhere"));
        EXPECT_FALSE(Picture::Load("Broken").Rasterize(64));
    }
    for (const char* name : {"No Such Font", "Nowhere", "Broken"})
        EXPECT_EQ(log.Count(name), 1) << name;
}

TEST_F(TextTest, PicturesComeFromDrawingsAndEmoji) {
    Resources::Replace("pictures/emoji.json", R"({"Car": "🚗"})");
    Resources::Replace(
        "pictures/Flag.svg",
        R"(<svg viewBox="0 0 4 2"><rect width="4" height="2" fill="#ff0000" opacity="0.5"/></svg>)");
    const SharedBitmap flag = Picture::Load("Flag").Rasterize(20);
    EXPECT_EQ(Picture::Load("Flag").Aspect(), 2);
    // A width of 20 at an aspect of 2 gives 10 rows. Half of 255 is stored as 127, in red too,
    // because the colour is premultiplied by alpha.
    EXPECT_EQ(CountPixels(*flag, {127, 0, 0, 127}), 20 * 10);

    const SharedBitmap car = Picture::Load("Car").Rasterize(64);
    EXPECT_GE(car->width, 64);
    // At 64 by 64 fewer than 2730 pixels may be empty, so a blank image fails.
    EXPECT_LT(CountPixels(*car, {0, 0, 0, 0}), car->width * car->height * 2 / 3);
}

} // namespace
