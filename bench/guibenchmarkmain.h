#pragma once

// The main function of a benchmark whose code needs a GUI application object (Qt Quick items,
// images, fonts); it draws offscreen unless a platform is chosen.
#include "qtbenchmarkmain.h"

#include <QGuiApplication>

namespace marok::bench {

// A GUI application on the offscreen platform when none is chosen.
class TOffscreenGuiApplication
{
public:
    TOffscreenGuiApplication(int& argc, char** argv)
        : m_application((chooseOffscreenByDefault(), argc), argv)
    {
    }

private:
    static void chooseOffscreenByDefault()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QGuiApplication m_application;
};

}  // namespace marok::bench

#define MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()                                                                    \
    MAROK_BENCHMARK_MAIN_WITH_APPLICATION(marok::bench::TOffscreenGuiApplication)
