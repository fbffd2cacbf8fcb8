/*
 * Turns colour codes into QColor values and outfit colours back into their index. The eight-bit
 * cube is computed arithmetically at each call, while outfit colours come from a table built on
 * first use, which both lookup directions share. outfitColorIndexThroughPalette chains the two
 * directions, so its result is an index inside the palette.
 */
#include "shared/colors/colorpalette.h"

#include <array>

namespace marok::shared {

namespace {

constexpr int OUTFIT_PALETTE_SIZE = 134;
constexpr int OUTFIT_PALETTE_COLUMNS = 19;
constexpr int OUTFIT_PALETTE_HUES = 18;
constexpr double OUTFIT_PALETTE_GREY_STEPS = 7.0;

struct TSaturationAndValue
{
    double saturation;
    double value;
};

constexpr std::array<TSaturationAndValue, 7> OUTFIT_PALETTE_ROWS{{
    {0.25, 1.0},
    {0.25, 0.75},
    {0.5, 0.75},
    {0.667, 0.75},
    {1.0, 1.0},
    {1.0, 0.75},
    {1.0, 0.5},
}};

// Index 20 is row 1, column 1: hue 1/18 with saturation 0.25 and value 0.75. Index 133 is row 7,
// column 0: value 1 - 7/7 = 0, the black entry.
QColor computeOutfitColor(int index)
{
    const int column = index % OUTFIT_PALETTE_COLUMNS;
    const int row = index / OUTFIT_PALETTE_COLUMNS;
    QColor hsv;
    if (column == 0) {
        hsv = QColor::fromHsvF(0.0, 0.0, 1.0 - row / OUTFIT_PALETTE_GREY_STEPS, 1.0);
    } else {
        // Only the grey column reaches row 7 (index 133).
        const TSaturationAndValue& shade = OUTFIT_PALETTE_ROWS[static_cast<std::size_t>(row)];
        hsv = QColor::fromHsvF(static_cast<double>(column) / OUTFIT_PALETTE_HUES, shade.saturation, shade.value, 1.0);
    }
    // An RGB colour, so palette colours compare equal to RGB colours of the same channels.
    return QColor::fromRgba(hsv.rgba());
}

const std::array<QColor, OUTFIT_PALETTE_SIZE>& outfitPalette()
{
    static const std::array<QColor, OUTFIT_PALETTE_SIZE> palette = [] {
        std::array<QColor, OUTFIT_PALETTE_SIZE> colors;
        for (int index = 0; index < OUTFIT_PALETTE_SIZE; ++index)
            colors[static_cast<std::size_t>(index)] = computeOutfitColor(index);
        return colors;
    }();
    return palette;
}

}  // namespace

QColor colorFromEightBitCode(quint8 code)
{
    constexpr int CUBE_SIZE = 216;
    constexpr int LEVEL_STEP = 51;
    if (code >= CUBE_SIZE)
        return QColor(0, 0, 0, 255);
    // The code's base-6 digits are red, green and blue: 137 = 3 * 36 + 4 * 6 + 5 gives (153, 204,
    // 255).
    return QColor((code / 36) * LEVEL_STEP, ((code / 6) % 6) * LEVEL_STEP, (code % 6) * LEVEL_STEP, 255);
}

QColor outfitColorFromIndex(int index)
{
    // Below 0 is outside the palette as well; white keeps it harmless.
    if (index < 0 || index >= OUTFIT_PALETTE_SIZE)
        return QColor(Qt::white);
    return outfitPalette()[static_cast<std::size_t>(index)];
}

quint8 outfitColorIndexFromColor(const QColor& color)
{
    const auto& palette = outfitPalette();
    for (int index = 0; index < OUTFIT_PALETTE_SIZE; ++index) {
        // QColor equality also compares the colour model and alpha, so an HSV or translucent
        // colour matches no entry here.
        if (palette[static_cast<std::size_t>(index)] == color)
            return static_cast<quint8>(index);
    }
    return 0;
}

quint8 outfitColorIndexThroughPalette(quint32 value)
{
    return outfitColorIndexFromColor(outfitColorFromIndex(static_cast<quint8>(value)));
}

}  // namespace marok::shared
