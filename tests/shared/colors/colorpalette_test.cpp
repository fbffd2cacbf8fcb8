/*
 * Pins two numeric colour codes to their RGB values and tests the way back from a colour to an
 * outfit index. Both tables share one case type and one naming function, but eight-bit codes must
 * match exactly while outfit colours may differ by one step per channel. The reverse lookup is fed
 * with the colours the forward function makes, so the two must agree exactly with each other
 * whatever their rounding.
 */
#include "shared/colors/colorpalette.h"

#include "main/casenames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using marok::shared::colorFromEightBitCode;
using marok::shared::outfitColorFromIndex;
using marok::shared::outfitColorIndexFromColor;

// A code or index with the channels expected for it, used by both suites below.
struct TColorCase
{
    const char* name;
    int code;
    int red;
    int green;
    int blue;
};
MAROK_PRINT_CASE_AS(TColorCase, testCase.name)

std::string colorCaseName(const ::testing::TestParamInfo<TColorCase>& info)
{
    // GoogleTest allows only letters, digits and underscores in such names, while the case names
    // contain spaces.
    return marok::test::caseName(info.param.name);
}

// HSV conversions round to whole channels; one step either way is the same colour.
void expectChannelsNear(const QColor& color, const TColorCase& expected)
{
    EXPECT_LE(std::abs(color.red() - expected.red), 1) << color.name().toStdString();
    EXPECT_LE(std::abs(color.green() - expected.green), 1) << color.name().toStdString();
    EXPECT_LE(std::abs(color.blue() - expected.blue), 1) << color.name().toStdString();
    // Alpha takes no part in the conversion, so it gets no tolerance.
    EXPECT_EQ(color.alpha(), 255);
}

class EightBitColorCode : public ::testing::TestWithParam<TColorCase>
{
};

TEST_P(EightBitColorCode, IsACubeColourOrBlack)
{
    const QColor color = colorFromEightBitCode(static_cast<quint8>(GetParam().code));
    EXPECT_EQ(color, QColor(GetParam().red, GetParam().green, GetParam().blue, 255)) << color.name().toStdString();
}

// The cube has six steps of 51 per channel, red counting 36, green 6 and blue 1. Code 51 is 1 * 36
// + 2 * 6 + 3, giving 51, 102, 153. The cube ends at 6 * 6 * 6 = 216, and codes from there on are
// black.
INSTANTIATE_TEST_SUITE_P(
    Codes, EightBitColorCode,
    ::testing::Values(TColorCase{"code 0 black", 0, 0, 0, 0}, TColorCase{"code 5 blue", 5, 0, 0, 255},
                      TColorCase{"code 30 green", 30, 0, 255, 0}, TColorCase{"code 51", 51, 51, 102, 153},
                      TColorCase{"code 180 red", 180, 255, 0, 0}, TColorCase{"code 215 white", 215, 255, 255, 255},
                      TColorCase{"code 216 past the cube", 216, 0, 0, 0},
                      TColorCase{"code 255 past the cube", 255, 0, 0, 0}),
    colorCaseName);

class OutfitPaletteColor : public ::testing::TestWithParam<TColorCase>
{
};

TEST_P(OutfitPaletteColor, FollowsTheRowAndColumnRule)
{
    expectChannelsNear(outfitColorFromIndex(GetParam().code), GetParam());
}

// Rows are 19 indexes wide and column 0 holds the greys: 0, 19 and so on down to black at 7 * 19 =
// 133. Index 77 is 4 * 19 + 1, the same hue column as index 1, and 132 is the last column of row
// 6. Indexes past 133 give white.
INSTANTIATE_TEST_SUITE_P(Indexes, OutfitPaletteColor,
                         ::testing::Values(TColorCase{"index 0 white", 0, 255, 255, 255},
                                           TColorCase{"index 19 first grey step", 19, 219, 219, 219},
                                           TColorCase{"index 133 black", 133, 0, 0, 0},
                                           TColorCase{"index 134 white", 134, 255, 255, 255},
                                           TColorCase{"index 255 white", 255, 255, 255, 255},
                                           TColorCase{"index 1 pale orange", 1, 255, 212, 191},
                                           TColorCase{"index 18 hue one is red", 18, 255, 191, 191},
                                           TColorCase{"index 77 full orange", 77, 255, 85, 0},
                                           TColorCase{"index 90 violet", 90, 170, 0, 255},
                                           TColorCase{"index 132 dark red", 132, 128, 0, 0}),
                         colorCaseName);

TEST(OutfitPaletteIndex, EveryPaletteColourMapsBackToItsOwnIndex)
{
    // Covers indexes 0 to 133. It can only pass if no two of them share a colour, so a change in
    // rounding that merges two neighbours fails here.
    for (int index = 0; index < 134; ++index)
        EXPECT_EQ(outfitColorIndexFromColor(outfitColorFromIndex(index)), index);
}

TEST(OutfitPaletteIndex, ColoursOutsideThePaletteAndWhiteGiveTheFirstIndex)
{
    // Index 0 is both the answer for white and the fallback for unknown colours, so a result of 0
    // does not prove a match.
    EXPECT_EQ(outfitColorIndexFromColor(QColor(1, 2, 3)), 0);
    EXPECT_EQ(outfitColorIndexFromColor(outfitColorFromIndex(134)), 0);
    EXPECT_EQ(outfitColorIndexFromColor(QColor(Qt::white)), 0);
    // An exact palette colour, to show that the lookup is not simply returning the fallback.
    EXPECT_EQ(outfitColorIndexFromColor(QColor(255, 85, 0)), 77);
}

}  // namespace
