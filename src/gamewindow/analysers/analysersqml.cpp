#include "gamewindow/analysers/analysersqml.h"

#include "gamewindow/analysers/analysergraphplot.h"

#include <QtQml>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initAnalysersQmlResource()
{
    Q_INIT_RESOURCE(analysersqml);
}

namespace marok::gamewindow {

void registerAnalysersQml()
{
    initAnalysersQmlResource();
    qmlRegisterType<TAnalyserGraphPlot>("com.brantel.qmlcomponents", 1, 0, "AnalyserGraphPlot");
    qmlRegisterAnonymousType<TAnalyserGraphSeries>("com.brantel.qmlcomponents", 1);
}

}  // namespace marok::gamewindow
