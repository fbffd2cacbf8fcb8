/*
 * Moves overlapping bubbles apart in small passes. Each pass sums up over all pairs where every
 * bubble is pushed, then lets each take one step per axis, bounded by an area fixed beforehand.
 * The overlap energy of a pass is measured before its steps, and the first pass whose energy is
 * not lower than the one before ends the work. So even bubbles that do not overlap take two
 * passes: 0 is below infinity, but not below 0.
 */
#include "chat/speechbubblelayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace marok::chat {

namespace {

struct TAllowedArea
{
    double left;
    double top;
    double right;
    double bottom;
};

struct TPush
{
    double x = 0;
    double y = 0;
};

// Bounds for the top left corner: half the bubble's size to each side, but not past the point
// where its right or bottom edge meets the view's. In a view 800 wide, a bubble 100 wide at x 300
// gets 250 to 350, while one at 750 gets 700 for both.
TAllowedArea allowedAreaOf(const QRectF& rect, const QSizeF& viewSize)
{
    const double w = rect.width();
    const double h = rect.height();
    return {std::min(rect.x() - w / 2, viewSize.width() - w), std::min(rect.y() - h / 2, viewSize.height() - h),
            std::min(rect.x() + w / 2, viewSize.width() - w), std::min(rect.y() + h / 2, viewSize.height() - h)};
}

// The left and top edges are corrected last, so they win when the bubble is larger than the view:
// at x 0, one 150 wide in a view of 100 goes to -50 and then back to 0.
void moveIntoView(QRectF& rect, const QSizeF& viewSize)
{
    if (rect.x() + rect.width() > viewSize.width())
        rect.moveLeft(viewSize.width() - rect.width());
    if (rect.y() + rect.height() > viewSize.height())
        rect.moveTop(viewSize.height() - rect.height());
    if (rect.x() < 0)
        rect.moveLeft(0);
    if (rect.y() < 0)
        rect.moveTop(0);
}

// Pushes the two coordinates apart by amount, the smaller one towards smaller values.
void pushApart(double delta, double amount, double& pushFirst, double& pushSecond)
{
    if (delta < 0) {
        pushFirst -= amount;
        pushSecond += amount;
    } else if (delta > 0) {
        pushFirst += amount;
        pushSecond -= amount;
    }
}

// Sets the pushes of one pass and returns its overlap energy.
double computePushes(const std::vector<TSpeechBubbleLayoutItem>& bubbles, std::vector<TPush>& pushes)
{
    std::fill(pushes.begin(), pushes.end(), TPush());
    std::vector<std::pair<std::size_t, std::size_t>> coincident;
    double energy = 0;
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const QRectF& first = bubbles[i].rect;
        for (std::size_t j = i + 1; j < bubbles.size(); ++j) {
            const QRectF overlap = first.intersected(bubbles[j].rect);
            if (overlap.width() <= 0 || overlap.height() <= 0)
                continue;
            const QPointF delta = first.center() - bubbles[j].rect.center();
            const double distance = std::hypot(delta.x(), delta.y());
            const double diagonal = std::hypot(first.width(), first.height());
            // The overlapping area counts double when the centres coincide and nears its plain
            // value as their distance nears the first bubble's diagonal.
            energy += std::pow(0.5, distance / diagonal - 1) * overlap.width() * overlap.height();
            if (delta.x() == 0 && delta.y() == 0) {
                coincident.emplace_back(i, j);
                continue;
            }
            pushApart(delta.x(), overlap.width(), pushes[i].x, pushes[j].x);
            pushApart(delta.y(), overlap.height(), pushes[i].y, pushes[j].y);
        }
    }
    // Bubbles on the same centre have no direction of their own; a push larger than all the
    // others together decides it, the first towards the top left.
    double total = 1;
    for (const TPush& push : pushes)
        total += std::abs(push.x) + std::abs(push.y);
    // Three bubbles on one spot with no other neighbours get -2, 0 and +2 times total, so the
    // middle one stays while the others leave.
    for (const auto& [i, j] : coincident) {
        pushApart(-1, total, pushes[i].x, pushes[j].x);
        pushApart(-1, total, pushes[i].y, pushes[j].y);
    }
    return energy;
}

// Only the sign of the push counts here; its size has already settled which of several neighbours
// prevails.
double stepTowards(double value, double push, double low, double high)
{
    if (push < 0)
        return std::max(low, value - 1);
    if (push > 0)
        return std::min(high, value + 1);
    return value;
}

}  // namespace

int layoutSpeechBubbles(const QSizeF& viewSize, std::vector<TSpeechBubbleLayoutItem>& bubbles)
{
    std::vector<TAllowedArea> areas;
    areas.reserve(bubbles.size());
    for (TSpeechBubbleLayoutItem& bubble : bubbles) {
        // Taken before the bubble is moved into view, so the bounds derive from the place the
        // caller gave.
        areas.push_back(allowedAreaOf(bubble.rect, viewSize));
        moveIntoView(bubble.rect, viewSize);
    }

    std::vector<TPush> pushes(bubbles.size());
    double previousEnergy = std::numeric_limits<double>::infinity();
    int passes = 0;
    while (true) {
        ++passes;
        const double energy = computePushes(bubbles, pushes);
        for (std::size_t i = 0; i < bubbles.size(); ++i) {
            QRectF& rect = bubbles[i].rect;
            rect.moveLeft(stepTowards(rect.x(), pushes[i].x, areas[i].left, areas[i].right));
            rect.moveTop(stepTowards(rect.y(), pushes[i].y, areas[i].top, areas[i].bottom));
        }
        // The negated form also ends the loop if the energy is not a number.
        if (!(energy < previousEnergy))
            return passes;
        previousEnergy = energy;
    }
}

}  // namespace marok::chat
