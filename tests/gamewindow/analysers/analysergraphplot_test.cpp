// The analysers' graph line: where the line lies in the picture for the points and the maximum
// it is given, and which inputs draw no line at all.
#include "gamewindow/analysers/analysergraphplot.h"

#include <QVector2D>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace marok::gamewindow::test {

namespace {

// Draws as the window's polish would.
struct TDrawnPlot : TAnalyserGraphPlot
{
    using TAnalyserGraphPlot::updatePolish;
};

const QColor BACKGROUND(Qt::black);
const QColor BORDER(Qt::blue);
const QColor LINE(Qt::white);
constexpr int WIDTH = 62;
constexpr int HEIGHT = 12;

QVariantList pointsOf(const std::vector<QVector2D>& points)
{
    QVariantList list;
    for (const QVector2D& point : points)
        list.append(QVariant::fromValue(point));
    return list;
}

struct TPlotCase
{
    const char* name;
    std::vector<QVector2D> points;
    double maximumY;
    // Inner pixels the line must cross, and inner pixels it must leave as background.
    std::vector<QPoint> onTheLine;
    std::vector<QPoint> offTheLine;
};

class AnalyserGraphPlotTest : public ::testing::TestWithParam<TPlotCase>
{
};

TEST_P(AnalyserGraphPlotTest, DrawsTheLineWithinTheFrameUnderTheMaximum)
{
    const TPlotCase& plotCase = GetParam();
    TDrawnPlot plot;
    plot.setSize(QSizeF(WIDTH, HEIGHT));
    plot.setBackgroundColor(BACKGROUND);
    plot.setBorderColor(BORDER);
    plot.setLineColor(LINE);
    plot.setMaximumY(plotCase.maximumY);
    plot.setPoints(pointsOf(plotCase.points));
    plot.updatePolish();

    const QImage& picture = plot.picture();
    ASSERT_EQ(picture.size(), QSize(WIDTH, HEIGHT));
    EXPECT_EQ(picture.pixelColor(0, HEIGHT / 2), BORDER);
    EXPECT_EQ(picture.pixelColor(WIDTH - 1, HEIGHT / 2), BORDER);
    for (const QPoint& point : plotCase.onTheLine)
        EXPECT_NE(picture.pixelColor(point), BACKGROUND) << point.x() << "," << point.y();
    for (const QPoint& point : plotCase.offTheLine)
        EXPECT_EQ(picture.pixelColor(point), BACKGROUND) << point.x() << "," << point.y();
    EXPECT_EQ(plot.paintCount(), 1);
}

// The line runs from x 1 to 61 and from y 11 (value 0, on the bottom edge of the frame) up to
// y 1 (the maximum).
INSTANTIATE_TEST_SUITE_P(
    Lines, AnalyserGraphPlotTest,
    ::testing::Values(
        TPlotCase{"FlatAtZeroOnTheBottom", {{-60, 0}, {-1, 0}}, 10, {{5, 10}, {30, 10}, {58, 10}}, {{30, 5}, {30, 2}}},
        TPlotCase{"RisingToTheMaximum", {{-60, 0}, {-1, 10}}, 10, {{2, 10}, {31, 6}, {59, 1}}, {{2, 2}, {59, 9}}},
        TPlotCase{"ValuesAboveTheMaximumStayOnTop", {{-60, 50}, {-1, 50}}, 10, {{10, 1}, {50, 1}}, {{10, 8}, {50, 10}}},
        TPlotCase{"NoMaximumNoLine", {{-60, 5}, {-1, 5}}, 0, {}, {{10, 6}, {30, 6}, {50, 6}, {30, 10}}},
        TPlotCase{"OnePointNoLine", {{-1, 5}}, 10, {}, {{30, 6}, {59, 6}, {30, 10}}},
        TPlotCase{"NoSpanNoLine", {{-5, 5}, {-5, 8}}, 10, {}, {{30, 6}, {30, 3}}}),
    [](const ::testing::TestParamInfo<TPlotCase>& info) { return std::string(info.param.name); });

TEST(AnalyserGraphPlot, ChangesBeforeTheNextFrameDrawOnceAndASizeOfNothingDrawsNothing)
{
    TDrawnPlot plot;
    plot.setSize(QSizeF(WIDTH, HEIGHT));
    plot.setPoints(pointsOf({{-60, 0}, {-1, 3}}));
    plot.setMaximumY(5);
    plot.setLineColor(Qt::red);
    plot.updatePolish();
    EXPECT_EQ(plot.paintCount(), 1);

    plot.setSize(QSizeF(0, HEIGHT));
    plot.updatePolish();
    EXPECT_TRUE(plot.picture().isNull());
    EXPECT_EQ(plot.paintCount(), 1);
}

// A series given to the item draws in place of the item's own points and maximum: the same
// picture as those values given directly; gone, it leaves the item to its own values again.
TEST(AnalyserGraphPlot, ASeriesDrawsItsPointsUnderItsMaximumInPlaceOfTheItemsOwn)
{
    const QVariantList rising = pointsOf({{-60, 0}, {-1, 10}});
    const QVariantList falling = pointsOf({{-60, 10}, {-1, 0}});
    TDrawnPlot direct;
    direct.setSize(QSizeF(WIDTH, HEIGHT));
    direct.setPoints(rising);
    direct.setMaximumY(20);
    direct.updatePolish();

    auto pSeries = std::make_unique<TAnalyserGraphSeries>();
    pSeries->editablePoints() = rising;
    pSeries->setMaximumY(20);
    TDrawnPlot viaSeries;
    viaSeries.setSize(QSizeF(WIDTH, HEIGHT));
    viaSeries.setPoints(falling);
    viaSeries.setMaximumY(5);
    viaSeries.setSeries(pSeries.get());
    viaSeries.updatePolish();
    EXPECT_EQ(viaSeries.picture(), direct.picture());

    pSeries.reset();
    EXPECT_EQ(viaSeries.series(), nullptr);
    viaSeries.updatePolish();
    EXPECT_NE(viaSeries.picture(), direct.picture());
}

}  // namespace

}  // namespace marok::gamewindow::test
