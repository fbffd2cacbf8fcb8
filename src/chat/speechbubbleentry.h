#pragma once

#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QColor>
#include <QString>

namespace marok::chat {

// One text the map overlay shows: a fixed screen message or a speech bubble.
struct TSpeechBubbleEntry
{
    // The fixed screen messages are kinds 0 to 3, in the text storage's area order.
    enum EKind : int {
        STATUS_LINE = 0,
        INFO_LINE = 1,
        BENEATH_MIDDLE = 2,
        PRIVATE_MESSAGE = 3,
        SPEECH_BUBBLE = 4,
    };

    int kind = STATUS_LINE;
    bool shown = false;
    QString text;
    QColor color = Qt::transparent;
    // Bubbles: the top centre of their field in sub-field pixels; fixed messages: (0, 0, 0).
    marok::worldmap::TWorldMapSubfieldCoordinate position{0, 0, 0};
    // The text carries colour codings (status and info lines only).
    bool containsColorCodings = false;
    // The text is markup built from escaped parts; any other text is shown literally.
    bool isHtml = false;

    // Whether the overlay must redraw the entry; the colour-coding flag alone never asks for it.
    bool showsDifferentlyFrom(const TSpeechBubbleEntry& other) const
    {
        return kind != other.kind || shown != other.shown || text != other.text || color != other.color
            || position != other.position || isHtml != other.isHtml;
    }
};

}  // namespace marok::chat
