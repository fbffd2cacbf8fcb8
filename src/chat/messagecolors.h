#pragma once

#include <QColor>

namespace marok::chat {

// Text colours of chat, status messages and loot valuation; every user refers to these objects.
extern const QColor MESSAGE_COLOR_GREY;
extern const QColor MESSAGE_COLOR_GREEN;
extern const QColor MESSAGE_COLOR_RED;
extern const QColor MESSAGE_COLOR_WHITE;
extern const QColor MESSAGE_COLOR_CYAN;
extern const QColor MESSAGE_COLOR_YELLOW;
extern const QColor MESSAGE_COLOR_ORANGE;
extern const QColor MESSAGE_COLOR_BLUE;
extern const QColor MESSAGE_COLOR_GOLD;
extern const QColor MESSAGE_COLOR_LAVENDER;
extern const QColor MESSAGE_COLOR_PINK;
extern const QColor MESSAGE_COLOR_DARK_BLUE;

}  // namespace marok::chat
