#include "gamewindow/reporting/reportingqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initReportingQmlResource()
{
    Q_INIT_RESOURCE(reportingqml);
}

namespace marok::gamewindow {

void registerReportingQml()
{
    initReportingQmlResource();
}

}  // namespace marok::gamewindow
