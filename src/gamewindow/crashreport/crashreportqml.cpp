#include "gamewindow/crashreport/crashreportqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initCrashReportQmlResource()
{
    Q_INIT_RESOURCE(crashreportqml);
}

namespace marok::gamewindow {

void registerCrashReportQml()
{
    initCrashReportQmlResource();
}

}  // namespace marok::gamewindow
