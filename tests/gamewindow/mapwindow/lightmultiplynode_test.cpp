// The light's node as the renderer draws it (OpenGL under Xvfb only: the software renderer has
// no light): a small picture stretched 32 times over a coloured background multiplies every
// pixel by the bilinear blend of the picture's pixel centres, clamped at its edges as a texture
// with linear filtering is, or by the nearest pixel when it is not drawn smoothly. The reference
// is worked out here from the picture alone.

#include "gamewindow/mapwindow/lightmultiplynode.h"

#include "main/testwaits.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace lightmultiplynode_test {

// Joins picture and window: the item is scaled up by it, the window is sized by it, and
// expectedLight divides by it to get back. A picture of 4 x 3 pixels fills a window of 128 x 96.
constexpr int SCALE = 32;
// The three channels differ, so a node that mixed them up would be caught: under full light red
// has to read 200, green 120 and blue 60.
const QColor BACKGROUND(200, 120, 60);

// Asked both when the suite is set up and in the test itself, so that the backend and the skip
// agree. An unset variable compares unequal, and the test is then skipped.
bool usesOpenGl()
{
    return qgetenv("MAROK_TEST_SCENEGRAPH") == "gl";
}

class TLightPictureItem : public QQuickItem
{
public:
    TLightPictureItem(const QImage& picture, bool smoothly)
        : m_picture(picture)
        , m_smoothly(smoothly)
    {
        // Without this flag Qt Quick does not call updatePaintNode, and the window would show its
        // bare colour.
        setFlag(ItemHasContents, true);
        setSize(picture.size());
    }

protected:
    QSGNode* updatePaintNode(QSGNode* pOld, UpdatePaintNodeData*) override
    {
        // Qt Quick hands back the node returned last time, or null at first. The cast holds
        // because this item returns no other kind of node.
        auto* pNode = pOld ? static_cast<marok::worldmap::TLightMultiplyNode*>(pOld)
                           : new marok::worldmap::TLightMultiplyNode;
        pNode->setPicture(m_picture, m_smoothly);
        return pNode;
    }

private:
    QImage m_picture;
    bool m_smoothly;
};

struct TLightPictureCase
{
    std::string name;
    // Rows of the picture, top first.
    std::vector<std::vector<QRgb>> rows;
    bool smoothly;
};

void PrintTo(const TLightPictureCase& lightCase, std::ostream* pOut)
{
    *pOut << lightCase.name;
}

// The first row gives the width, so a case needs at least one row, and rows of equal length. The
// pictures are opaque, so their premultiplied values equal the plain ones.
QImage pictureOf(const TLightPictureCase& lightCase)
{
    QImage picture(int(lightCase.rows.front().size()), int(lightCase.rows.size()), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, lightCase.rows[std::size_t(y)][std::size_t(x)]);
    return picture;
}

// The light over window pixel (x, y), a channel of 0 .. 255 as a float.
float expectedLight(const QImage& picture, int x, int y, bool smoothly, int (*channel)(QRgb))
{
    const auto at = [&](int column, int row) {
        column = std::clamp(column, 0, picture.width() - 1);
        row = std::clamp(row, 0, picture.height() - 1);
        return float(channel(picture.pixel(column, row)));
    };
    const float s = (float(x) + 0.5f) / SCALE;
    const float t = (float(y) + 0.5f) / SCALE;
    // s and t are not negative here, so the cast rounds down: x = 31 gives 0.98 and column 0, x =
    // 32 gives 1.02 and column 1.
    if (!smoothly)
        return at(int(s), int(t));
    // Pixel centres lie at halves, so half a pixel is taken off to measure from the centre on the
    // left. For x = 40, s is 1.266 and across 0.766: column 0 weighs 23 percent, column 1 77
    // percent.
    const float across = s - 0.5f;
    const float down = t - 0.5f;
    // A plain cast would round towards zero and go wrong at the edge. For x = 0, across is -0.484,
    // left is -1 and u is 0.516; both columns are then clamped to column 0.
    const int left = int(std::floor(across));
    const int top = int(std::floor(down));
    const float u = across - float(left);
    const float v = down - float(top);
    return at(left, top) * (1 - u) * (1 - v) + at(left + 1, top) * u * (1 - v) + at(left, top + 1) * (1 - u) * v
        + at(left + 1, top + 1) * u * v;
}

class LightMultiplyNodePixels : public ::testing::TestWithParam<TLightPictureCase>
{
protected:
    // The backend has to be chosen before the first window exists, hence here and not in the test.
    static void SetUpTestSuite()
    {
        if (usesOpenGl())
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
    }
};

TEST_P(LightMultiplyNodePixels, EveryPixelIsTheBackgroundTimesTheBlendedLight)
{
    if (!usesOpenGl())
        GTEST_SKIP() << "the software renderer multiplies no light";
    const TLightPictureCase& lightCase = GetParam();
    const QImage picture = pictureOf(lightCase);
    QQuickWindow window;
    window.setColor(BACKGROUND);
    window.resize(picture.width() * SCALE, picture.height() * SCALE);
    TLightPictureItem item(picture, lightCase.smoothly);
    item.setParentItem(window.contentItem());
    // Items scale about their centre by default, which would push the picture's corner out of the
    // window.
    item.setTransformOrigin(QQuickItem::TopLeft);
    item.setScale(SCALE);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, marok::test::waitLimitMilliseconds()));
    const QImage seen = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    // The loops take window and image coordinates as the same, which needs a grab of exactly the
    // window's size.
    ASSERT_EQ(seen.size(), window.size());

    int wrong = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const QRgb pixel = seen.pixel(x, y);
            const auto check = [&](int (*channel)(QRgb), int background, const char* name) {
                const float expected = float(background) * expectedLight(picture, x, y, lightCase.smoothly, channel)
                    / 255.0f;
                // The margin leaves room for rounding to whole channel values. The count goes up
                // for each channel that is off, but just the first five are written out, so a
                // wholly wrong picture does not flood the log.
                if (std::abs(float(channel(pixel)) - expected) > 1.5f && wrong++ < 5)
                    ADD_FAILURE() << name << " at " << x << "," << y << ": " << channel(pixel) << ", expected "
                                  << expected;
            };
            check(qRed, BACKGROUND.red(), "red");
            check(qGreen, BACKGROUND.green(), "green");
            check(qBlue, BACKGROUND.blue(), "blue");
        }
    EXPECT_EQ(wrong, 0);
}

// The single pixel checks the clamping by itself: its four neighbours are all that pixel, so red
// is 200 * 128 / 255, about 100, over the whole window.
INSTANTIATE_TEST_SUITE_P(
    Pictures, LightMultiplyNodePixels,
    ::testing::Values(
        TLightPictureCase{"colours_smoothly",
                          {{0xff000000, 0xffff0000, 0xff00ff00, 0xff0000ff},
                           {0xffffffff, 0xff808080, 0xffffa000, 0xff2050c0},
                           {0xff40ff40, 0xff000000, 0xffffffff, 0xff804020}},
                          true},
        TLightPictureCase{
            "greys_smoothly", {{0xff000000, 0xff404040, 0xfffafafa}, {0xffffffff, 0xff808080, 0xff101010}}, true},
        TLightPictureCase{"one_pixel_smoothly", {{0xff8040c0}}, true},
        TLightPictureCase{"colours_by_the_nearest_pixel", {{0xff000000, 0xffff8000}, {0xff2040ff, 0xffc0c0c0}}, false},
        TLightPictureCase{"full_light_leaves_the_background", {{0xffffffff, 0xffffffff}}, true}),
    [](const ::testing::TestParamInfo<TLightPictureCase>& info) { return info.param.name; });

}  // namespace lightmultiplynode_test
