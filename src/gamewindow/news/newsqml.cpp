#include "gamewindow/news/newsqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initNewsQmlResource()
{
    Q_INIT_RESOURCE(newsqml);
}

namespace marok::gamewindow {

void registerNewsQml()
{
    initNewsQmlResource();
}

}  // namespace marok::gamewindow
