#pragma once

#include "main/checkoutpaths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>

// The asset set a benchmark reads: MAROK_BENCH_ASSETKIT_DIR when set, else the large kit when it
// was built, else the small one, both where the build writes them.
inline QString benchmarkAssetKitDirectory()
{
    const QByteArray chosen = qgetenv("MAROK_BENCH_ASSETKIT_DIR");
    if (!chosen.isEmpty())
        return QString::fromLocal8Bit(chosen);
    const QString large = marok::test::buildPath(QStringLiteral("bench/assetkit/large"));
    if (QFile::exists(QDir(large).filePath(QStringLiteral("assetkit-manifest.json"))))
        return large;
    return marok::test::buildPath(QStringLiteral("tests/assetkit/small"));
}

// The main function of a benchmark over the asset kit: it names the kit it measured.
#define MAROK_BENCHMARK_MAIN_WITH_ASSET_KIT()                                                                          \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        std::printf("asset kit: %s\n", qPrintable(benchmarkAssetKitDirectory()));                                      \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }

// The same for a benchmark whose code also needs a Qt application object (queued signals,
// the thread pool's results).
#define MAROK_BENCHMARK_MAIN_WITH_ASSET_KIT_AND_QT_APPLICATION()                                                       \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QCoreApplication application(argc, argv);                                                                      \
        benchmark::Initialize(&argc, argv);                                                                            \
        std::printf("asset kit: %s\n", qPrintable(benchmarkAssetKitDirectory()));                                      \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
