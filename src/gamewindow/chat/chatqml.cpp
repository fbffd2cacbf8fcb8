#include "gamewindow/chat/chatqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initChatQmlResource()
{
    Q_INIT_RESOURCE(chatqml);
}

namespace marok::gamewindow {

void registerChatQml()
{
    initChatQmlResource();
}

}  // namespace marok::gamewindow
