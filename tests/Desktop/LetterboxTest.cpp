/*
 * Checks how a picture is fitted into a window.
 */
#include "Desktop/Letterbox.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterboxTest, CentresThePictureAndLeadsPointsBackToTheScreen) {
    // The height sets the scale of 0.5: 250 wide, with (1000 - 250) / 2 = 375 on either side.
    const Desktop::Letterbox wide({500, 1000}, {1000, 500});
    EXPECT_EQ(wide.Box(), glm::ivec4(375, 0, 250, 500));
    EXPECT_EQ(wide.ToScreen({375, 0}), glm::vec2(0, 1000));

    const Desktop::Letterbox tall({500, 1000}, {1000, 3000});
    EXPECT_EQ(tall.Box(), glm::ivec4(0, 500, 1000, 2000));
    EXPECT_EQ(tall.ToScreen({1000, 2500}), glm::vec2(500, 0));
}

} // namespace
