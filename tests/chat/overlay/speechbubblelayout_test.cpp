// Placing speech bubbles: into the view first, then apart one pixel per pass while the overlap
// falls, never further than half a bubble from where it started.
#include "chat/speechbubblelayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace marok::chat {
namespace {

const QSizeF VIEW(1000, 600);

std::vector<TSpeechBubbleLayoutItem> bubbles(const std::vector<QRectF>& rects)
{
    std::vector<TSpeechBubbleLayoutItem> items;
    quint64 key = 1;
    for (const QRectF& rect : rects)
        items.push_back({key++, rect});
    return items;
}

struct TIntoViewCase
{
    const char* name;
    QRectF start;
    QPointF expected;
};

TEST(SpeechBubbleLayout, ABubbleIsMovedIntoTheView)
{
    const TIntoViewCase cases[] = {
        {"past the right edge", {950, 100, 100, 40}, {900, 100}},
        {"past the bottom edge", {100, 580, 100, 40}, {100, 560}},
        {"past the left and top edges", {-30, -10, 100, 40}, {0, 0}},
        {"inside the view", {300, 200, 100, 40}, {300, 200}},
    };
    for (const TIntoViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto items = bubbles({c.start});
        layoutSpeechBubbles(VIEW, items);
        EXPECT_EQ(items[0].rect.topLeft(), c.expected);
        EXPECT_EQ(items[0].rect.size(), c.start.size());
        EXPECT_EQ(items[0].key, 1u);
    }
}

TEST(SpeechBubbleLayout, BubblesThatDoNotOverlapStayAndTheLayoutStopsAfterTheSecondPass)
{
    // Touching edges are no overlap.
    auto items = bubbles({{100, 100, 100, 40}, {200, 100, 100, 40}, {100, 140, 100, 40}});
    EXPECT_EQ(layoutSpeechBubbles(VIEW, items), 2);
    EXPECT_EQ(items[0].rect, QRectF(100, 100, 100, 40));
    EXPECT_EQ(items[1].rect, QRectF(200, 100, 100, 40));
    EXPECT_EQ(items[2].rect, QRectF(100, 140, 100, 40));
}

TEST(SpeechBubbleLayout, OverlappingBubblesMoveApartAlongTheirOffset)
{
    auto items = bubbles({{100, 100, 100, 40}, {180, 100, 100, 40}});
    const int passes = layoutSpeechBubbles(VIEW, items);
    EXPECT_GT(passes, 2);
    EXPECT_FALSE(items[0].rect.intersects(items[1].rect));
    EXPECT_LT(items[0].rect.x(), 100);
    EXPECT_GT(items[1].rect.x(), 180);
    EXPECT_EQ(items[0].rect.y(), 100) << "no vertical offset, no vertical push";
    EXPECT_EQ(items[1].rect.y(), 100);
}

TEST(SpeechBubbleLayout, IdenticalBubblesMoveApartTheFirstTowardsTheTopLeft)
{
    auto items = bubbles({{400, 300, 100, 40}, {400, 300, 100, 40}});
    layoutSpeechBubbles(VIEW, items);
    EXPECT_LT(items[0].rect.x(), 400);
    EXPECT_LT(items[0].rect.y(), 300);
    EXPECT_GT(items[1].rect.x(), 400);
    EXPECT_GT(items[1].rect.y(), 300);
    EXPECT_FALSE(items[0].rect.intersects(items[1].rect));
}

TEST(SpeechBubbleLayout, IdenticalBubblesSeparateAgainstTheOtherPushesOfThePass)
{
    // A third bubble pushes both identical ones right; the pair still splits the first to the left.
    auto items = bubbles({{400, 300, 100, 40}, {400, 300, 100, 40}, {350, 300, 100, 40}});
    layoutSpeechBubbles(VIEW, items);
    EXPECT_LT(items[0].rect.x(), items[1].rect.x());
    EXPECT_LT(items[0].rect.y(), items[1].rect.y());
}

TEST(SpeechBubbleLayout, BubblesNeverLeaveHalfTheirSizeAroundTheStart)
{
    // Five bubbles on one spot cannot all get free; each stays within its allowed area.
    std::vector<QRectF> rects(5, QRectF(400, 300, 100, 40));
    auto items = bubbles(rects);
    layoutSpeechBubbles(VIEW, items);
    for (const TSpeechBubbleLayoutItem& item : items) {
        SCOPED_TRACE(item.key);
        EXPECT_GE(item.rect.x(), 350);
        EXPECT_LE(item.rect.x(), 450);
        EXPECT_GE(item.rect.y(), 280);
        EXPECT_LE(item.rect.y(), 320);
    }
}

}  // namespace
}  // namespace marok::chat
