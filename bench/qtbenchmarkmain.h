#pragma once

// The main function of a benchmark whose code needs a Qt application object: timers, queued
// signals and the clock services run only under one.
#include <QCoreApplication>

#include <benchmark/benchmark.h>

// A main that makes `TApplication` (QCoreApplication or one derived from it) before the runs.
#define MAROK_BENCHMARK_MAIN_WITH_APPLICATION(TApplication)                                                            \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        TApplication application(argc, argv);                                                                          \
        benchmark::Initialize(&argc, argv);                                                                            \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                                        \
            return 1;                                                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }

#define MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION() MAROK_BENCHMARK_MAIN_WITH_APPLICATION(QCoreApplication)
