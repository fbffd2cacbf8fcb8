#pragma once

#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

#include <vector>

namespace marok::chat {

// One bubble the overlay places: the overlay's own key for it and its rectangle in view pixels.
struct TSpeechBubbleLayoutItem
{
    quint64 key = 0;
    QRectF rect;
};

// Moves the bubbles into the view, then pushes overlapping ones apart one pixel per pass, each
// never further than half its size from where it started, until a pass no longer lowers their
// weighted overlap. Returns the number of passes made.
int layoutSpeechBubbles(const QSizeF& viewSize, std::vector<TSpeechBubbleLayoutItem>& bubbles);

}  // namespace marok::chat
