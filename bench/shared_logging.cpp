// The cost of one log line through the Qt message handler: file, standard output (sent to
// /dev/null here) and the crash handler's recent lines, with that window already holding
// 10,000 lines of the last minute. The time column is microseconds per line.
#include "shared/crash/crashhandler.h"
#include "shared/logging/logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int LINES = 10000;

void BM_LogLineWithFullRecentWindow(benchmark::State& state)
{
    static QTemporaryDir s_directory;
    static const bool s_configured = [] {
        marok::logging::configureLogging(s_directory.filePath(QStringLiteral("client.log")));
        for (int i = 0; i < LINES; ++i)
            shared::TCrashHandler::instance().addRecentLogMessage(QStringLiteral("earlier line %1").arg(i));
        return true;
    }();
    benchmark::DoNotOptimize(s_configured);

    std::fflush(stdout);
    const int savedStandardOutput = dup(STDOUT_FILENO);
    const int nullDevice = open("/dev/null", O_WRONLY);
    dup2(nullDevice, STDOUT_FILENO);
    int line = 0;
    for (auto _ : state)
        qDebug("benchmark line %d with some typical text of a client log message", ++line);
    std::fflush(stdout);
    dup2(savedStandardOutput, STDOUT_FILENO);
    close(savedStandardOutput);
    close(nullDevice);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_LogLineWithFullRecentWindow)->Iterations(LINES)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
