/*
 * Cuts one rectangle out of a list by splitting what it overlaps. The result is gathered in a
 * second list that replaces the caller's at the end.
 */
#include "uihelpers/rectsubtraction.h"

namespace marok::uihelpers {

namespace {

bool isNonEmpty(const QRectF& rectangle)
{
    return rectangle.width() > 0 && rectangle.height() > 0;
}

}  // namespace

void subtractRect(std::vector<QRectF>& rectangles, const QRectF& removed)
{
    std::vector<QRectF> result;
    result.reserve(rectangles.size() * 4);
    for (const QRectF& rectangle : rectangles) {
        const QRectF overlap = rectangle.intersected(removed);
        // Rectangles that merely touch `removed` have no overlap and stay whole; empty ones are
        // dropped here too.
        if (!isNonEmpty(overlap)) {
            if (isNonEmpty(rectangle))
                result.push_back(rectangle);
            continue;
        }
        // Left and right take the full height, top and bottom just the overlap's width, so the
        // pieces never overlap. Cutting 2x2 at (4, 4) from 10x10 at (0, 0) leaves areas of 40, 40,
        // 8 and 8.
        const QRectF pieces[] = {{rectangle.x(), rectangle.y(), overlap.x() - rectangle.x(), rectangle.height()},
                                 {overlap.x() + overlap.width(), rectangle.y(),
                                  rectangle.x() + rectangle.width() - (overlap.x() + overlap.width()),
                                  rectangle.height()},
                                 {overlap.x(), rectangle.y(), overlap.width(), overlap.y() - rectangle.y()},
                                 {overlap.x(), overlap.y() + overlap.height(), overlap.width(),
                                  rectangle.y() + rectangle.height() - (overlap.y() + overlap.height())}};
        for (const QRectF& piece : pieces) {
            if (isNonEmpty(piece))
                result.push_back(piece);
        }
    }
    rectangles = std::move(result);
}

}  // namespace marok::uihelpers
