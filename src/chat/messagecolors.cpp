/*
 * Defines the shared text colours as opaque RGB values; the include must stay, because without the
 * header's extern declarations these constants would be local to this file and their users would
 * not link.
 */
#include "chat/messagecolors.h"

namespace marok::chat {

const QColor MESSAGE_COLOR_GREY(170, 170, 170);
const QColor MESSAGE_COLOR_GREEN(0, 240, 0);
const QColor MESSAGE_COLOR_RED(248, 96, 96);
const QColor MESSAGE_COLOR_WHITE(240, 240, 240);
const QColor MESSAGE_COLOR_CYAN(96, 248, 248);
const QColor MESSAGE_COLOR_YELLOW(240, 240, 0);
const QColor MESSAGE_COLOR_ORANGE(255, 102, 0);
const QColor MESSAGE_COLOR_BLUE(32, 160, 255);
const QColor MESSAGE_COLOR_GOLD(240, 180, 0);
const QColor MESSAGE_COLOR_LAVENDER(160, 160, 255);
const QColor MESSAGE_COLOR_PINK(255, 104, 255);
const QColor MESSAGE_COLOR_DARK_BLUE(24, 114, 195);

}  // namespace marok::chat
