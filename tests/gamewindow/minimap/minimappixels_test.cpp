// The sidebar minimap on screen after the map reference's bodies went through a kit session:
// every field of the map window in its colour, unexplored fields black, 2 x 2 pixels a field at
// zoom 1; the new column after a step east; one texture per changed tile, none for panning; a
// software zoom change remakes the textures; other floors never show; a view of no written tile is
// black; nothing without sources.

#include "gamewindow/minimap/minimapquickitem.h"
#include "minimap/minimaprenderprovider.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"

#include "mapreference.h"
#include "minimappane.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace minimappixels_test {

using marok::test::TMinimapPane;
using marok::worldmap::TWorldMapCoordinate;
namespace reference = marok::test::worldmap;

const QColor GROUND_GREY(153, 153, 153);
const QColor UNEXPLORED(0, 0, 0);

// The reference's step of that name.
QJsonObject referenceStep(const QString& name)
{
    static const reference::TMapReference steps = reference::loadMapReference();
    for (const QJsonValue& step : steps.steps)
        if (step.toObject().value("name").toString() == name)
            return step.toObject();
    ADD_FAILURE() << "no step " << name.toStdString();
    return {};
}

// The colour code of every field of the step's map window on the centre's floor.
std::map<TWorldMapCoordinate, int> windowCodes(const QJsonObject& step)
{
    std::map<TWorldMapCoordinate, int> codes;
    const int floor = reference::stepCentre(step).z;
    for (const QJsonValue& value : step.value("minimap").toArray()) {
        const QJsonArray cell = value.toArray();
        codes[TWorldMapCoordinate(cell[0].toInt(), cell[1].toInt(), floor)] = cell[2].toInt();
    }
    return codes;
}

// The top-left view pixel of a field (mapFromWorld rounds the field's centre, which at zoom 0
// is the next field's pixel).
QPoint fieldPixel(const marok::minimap::TMinimapVisibleArea& area, const TWorldMapCoordinate& field)
{
    const double scale = area.getScale();
    const TWorldMapCoordinate topLeft = area.getTopLeft();
    return QPoint(int(std::floor((field.x - topLeft.x) * scale)), int(std::floor((field.y - topLeft.y) * scale)));
}

// A field of the step's window that shows the kit's ground.
TWorldMapCoordinate groundField(const QJsonObject& step)
{
    for (const auto& [field, code] : windowCodes(step))
        if (code == 129)
            return field;
    ADD_FAILURE() << "no ground in the window";
    return TWorldMapCoordinate();
}

class MinimapPixels : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TMinimapPane::prepare(); }

    void SetUp() override { ASSERT_TRUE(m_pane.isReady()); }
    void TearDown() override { EXPECT_EQ(m_pane.capture().warnings(), QStringList()); }

    // Every view pixel of every field in view: the window's fields in their colour, the others
    // black. Returns how many fields were checked; a few lines tell a fault.
    int expectView(const QImage& image, const std::map<TWorldMapCoordinate, int>& codes)
    {
        const auto& area = m_pane.area();
        const int scale = int(area.getScale());
        const TWorldMapCoordinate topLeft = area.getTopLeft();
        int checked = 0;
        int wrong = 0;
        for (int y = topLeft.y; y < topLeft.y + TMinimapPane::SIZE / scale; ++y) {
            for (int x = topLeft.x; x < topLeft.x + TMinimapPane::SIZE / scale; ++x) {
                const auto found = codes.find(TWorldMapCoordinate(x, y, topLeft.z));
                const QColor expected = found != codes.end() ? marok::test::minimapColourOfCode(found->second)
                                                             : UNEXPLORED;
                for (int py = 0; py < scale; ++py) {
                    for (int px = 0; px < scale; ++px) {
                        const QPoint pixel((x - topLeft.x) * scale + px, (y - topLeft.y) * scale + py);
                        if (image.pixelColor(pixel) != expected && ++wrong <= 5)
                            ADD_FAILURE() << "field " << x << "," << y << " pixel " << pixel.x() << "," << pixel.y()
                                          << " is " << image.pixelColor(pixel).name().toStdString() << ", not "
                                          << expected.name().toStdString();
                    }
                }
                ++checked;
            }
        }
        return checked;
    }

    TMinimapPane m_pane;
};

TEST_F(MinimapPixels, AFullMapShowsTheWindowInItsColoursAndTheUnexploredBlackAtZoomZeroAndOne)
{
    ASSERT_TRUE(m_pane.feedReferenceUpTo(QStringLiteral("FullMap")));
    const QJsonObject step = referenceStep(QStringLiteral("FullMap"));
    const auto codes = windowCodes(step);
    // Ground 101 is the kit's grey.
    ASSERT_GT(std::count_if(codes.begin(), codes.end(), [](const auto& entry) { return entry.second == 129; }), 20);
    EXPECT_EQ(marok::test::minimapColourOfCode(129), GROUND_GREY);

    m_pane.showAround(reference::stepCentre(step));
    const QImage zoom0 = m_pane.grab();
    m_pane.saveScreenshot(zoom0, QStringLiteral("fullmap-zoom0"));
    EXPECT_EQ(expectView(zoom0, codes), TMinimapPane::SIZE * TMinimapPane::SIZE);

    m_pane.area().zoomIn();
    m_pane.showAround(reference::stepCentre(step));
    const QImage zoom1 = m_pane.grab();
    m_pane.saveScreenshot(zoom1, QStringLiteral("fullmap-zoom1"));
    EXPECT_EQ(expectView(zoom1, codes), (TMinimapPane::SIZE / 2) * (TMinimapPane::SIZE / 2));
}

TEST_F(MinimapPixels, AStepEastShowsTheNewColumn)
{
    ASSERT_TRUE(m_pane.feedReferenceUpTo(QStringLiteral("FullMap")));
    const QJsonObject before = referenceStep(QStringLiteral("FullMap"));
    m_pane.showAround(reference::stepCentre(before));
    expectView(m_pane.grab(), windowCodes(before));

    ASSERT_TRUE(m_pane.feedReferenceUpTo(QStringLiteral("RightColumn")));
    const QJsonObject after = referenceStep(QStringLiteral("RightColumn"));
    // The minimap keeps what it saw of the column that left the window.
    auto codes = windowCodes(before);
    for (const auto& [field, code] : windowCodes(after))
        codes[field] = code;
    // The new column was black before and is explored now.
    const int newColumn = reference::stepCentre(after).x + 9;
    ASSERT_TRUE(codes.count(TWorldMapCoordinate(newColumn, reference::stepCentre(after).y, 7)));
    m_pane.showAround(reference::stepCentre(after));
    expectView(m_pane.grab(), codes);
}

TEST_F(MinimapPixels, AChangedTileGetsOneNewTextureAndPanningWithoutChangesNone)
{
    ASSERT_TRUE(m_pane.feedReferenceUpTo(QStringLiteral("FullMap")));
    const TWorldMapCoordinate centre = reference::stepCentre(referenceStep(QStringLiteral("FullMap")));
    m_pane.showAround(centre);
    m_pane.grab();
    const quint64 textures = m_pane.item().texturesMade();
    const std::size_t nodes = m_pane.item().cachedNodeCount();
    ASSERT_GT(nodes, 0u);

    m_pane.area().moveHorizontally(3);
    m_pane.area().moveVertically(-2);
    m_pane.refresh();
    m_pane.grab();
    EXPECT_EQ(m_pane.item().texturesMade(), textures);
    EXPECT_EQ(m_pane.item().cachedNodeCount(), nodes);

    const QColor water(0, 51, 204);
    m_pane.tiles().setFieldData(centre, water, 150, false, false);
    m_pane.refresh();
    const QImage image = m_pane.grab();
    EXPECT_EQ(m_pane.item().texturesMade(), textures + 1);
    // The old texture went with its node.
    EXPECT_EQ(m_pane.item().cachedNodeCount(), nodes);
    EXPECT_EQ(image.pixelColor(fieldPixel(m_pane.area(), centre)), water);
}

TEST_F(MinimapPixels, OnlyTheSoftwareRendererRemakesItsTexturesWhenTheZoomChanges)
{
    ASSERT_TRUE(m_pane.feedReferenceUpTo(QStringLiteral("FullMap")));
    // A tile on each side of x 256, so that the view holds two; a square of ground that a
    // view pixel at zoom -1 covers whole.
    for (const TWorldMapCoordinate& field : {TWorldMapCoordinate(300, 100, 7), TWorldMapCoordinate(301, 100, 7),
                                             TWorldMapCoordinate(300, 101, 7), TWorldMapCoordinate(301, 101, 7)})
        m_pane.tiles().setFieldData(field, GROUND_GREY, 150, false, false);
    m_pane.showAround(TWorldMapCoordinate(250, 100, 7));
    m_pane.grab();
    const quint64 textures = m_pane.item().texturesMade();
    ASSERT_EQ(m_pane.item().cachedNodeCount(), 2u);

    m_pane.area().zoomOut();
    m_pane.showAround(TWorldMapCoordinate(250, 100, 7));
    const QImage image = m_pane.grab();
    EXPECT_EQ(m_pane.item().cachedNodeCount(), 2u);
    EXPECT_EQ(m_pane.item().texturesMade(), textures + (TMinimapPane::openGlRequested() ? 0 : 2));
    EXPECT_EQ(image.pixelColor(fieldPixel(m_pane.area(), TWorldMapCoordinate(300, 100, 7))), GROUND_GREY);
}

TEST_F(MinimapPixels, TilesOfOtherFloorsAreNeverDrawn)
{
    ASSERT_TRUE(m_pane.feedReferenceUpTo(QStringLiteral("FullMap")));
    const TWorldMapCoordinate centre = reference::stepCentre(referenceStep(QStringLiteral("FullMap")));
    const QColor white(255, 255, 255);
    for (int floor : {6, 8})
        for (int x = centre.x - 5; x <= centre.x + 5; ++x)
            m_pane.tiles().setFieldData(TWorldMapCoordinate(x, centre.y, floor), white, 150, false, false);
    m_pane.showAround(centre);
    const QImage image = m_pane.grab();
    EXPECT_EQ(m_pane.item().cachedNodeCount(), 1u);
    expectView(image, windowCodes(referenceStep(QStringLiteral("FullMap"))));
}

TEST_F(MinimapPixels, AViewWithoutAnyWrittenTileIsUnexploredBlackNotWhatLiesBehind)
{
    ASSERT_TRUE(m_pane.feedReferenceUpTo(QStringLiteral("FullMap")));
    const TWorldMapCoordinate centre = reference::stepCentre(referenceStep(QStringLiteral("FullMap")));
    m_pane.showAround(TWorldMapCoordinate(centre.x + 2000, centre.y + 2000, centre.z));
    const QImage image = m_pane.grab();
    EXPECT_EQ(m_pane.item().cachedNodeCount(), 0u);
    EXPECT_EQ(expectView(image, {}), TMinimapPane::SIZE * TMinimapPane::SIZE);
}

TEST_F(MinimapPixels, WithoutAVisibleAreaOrARenderProviderNothingIsDrawn)
{
    ASSERT_TRUE(m_pane.feedReferenceUpTo(QStringLiteral("FullMap")));
    const QJsonObject step = referenceStep(QStringLiteral("FullMap"));
    m_pane.showAround(reference::stepCentre(step));
    const QPoint pixel = fieldPixel(m_pane.area(), groundField(step));
    ASSERT_EQ(m_pane.grab().pixelColor(pixel), GROUND_GREY);

    auto pArea = std::make_shared<marok::minimap::TMinimapVisibleArea>();
    auto pProvider = std::make_shared<marok::minimap::TMinimapRenderProvider>(
        std::make_shared<marok::minimap::TMinimapTileStorage>(), pArea);
    for (const auto& [provider, area] :
         {std::make_pair(pProvider, std::shared_ptr<marok::minimap::TMinimapVisibleArea>()),
          std::make_pair(std::shared_ptr<marok::minimap::TMinimapRenderProvider>(), pArea)}) {
        m_pane.item().setRenderProviderAndVisibleArea(provider, area);
        m_pane.refresh();
        const QImage image = m_pane.grab();
        EXPECT_EQ(m_pane.item().cachedNodeCount(), 0u);
        EXPECT_NE(image.pixelColor(pixel), GROUND_GREY);
    }
}

}  // namespace minimappixels_test
