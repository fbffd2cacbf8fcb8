#pragma once

// The main function of a benchmark whose code needs a GUI application object (Qt Quick items,
// images, fonts); it draws offscreen unless a platform is chosen.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#define MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()                                                                    \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QGuiApplication application(argc, argv);                                                                       \
        benchmark::Initialize(&argc, argv);                                                                            \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                                        \
            return 1;                                                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
