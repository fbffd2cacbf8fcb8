// One frame's step of the on-map texts with every store loaded: ten full speech bubbles, ten
// NPC bubbles and both message queues. The baseline walks the same timed texts and only
// compares their end times. Each reports nanoseconds per frame.
#include "chat/textstorage.h"
#include "shared/clock/clockservice.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using marok::chat::ESpeechVolume;
using marok::chat::TTextStorage;
using marok::chat::TTimedText;
using marok::worldmap::TWorldMapCoordinate;

class TFixedClock : public ::shared::IClockService
{
public:
    qint64 currentTimestampMilliseconds() override { return 0; }
    qint64 currentTimestampNanoseconds() override { return 0; }
    qint64 currentTimestampMicroseconds() override { return 0; }
    QDateTime currentDateTime() override { return QDateTime::fromMSecsSinceEpoch(0); }
};

// The frames run well inside every text's lifetime, so each frame does the full work.
constexpr qint64 FRAME_TIME = 1000;

std::unique_ptr<TTextStorage> loadedStorage()
{
    auto pStorage = std::make_unique<TTextStorage>(std::make_shared<TFixedClock>(), 10, 9);
    const QString line(40, QLatin1Char('a'));
    for (int speaker = 0; speaker < 10; ++speaker) {
        for (int i = 0; i < 10; ++i)
            pStorage->addSpeechBubbleLine(QStringLiteral("speaker%1").arg(speaker), ESpeechVolume::SAY, line,
                                          Qt::yellow, TWorldMapCoordinate(speaker, 0, 7));
    }
    for (int npc = 0; npc < 10; ++npc) {
        const QString name = QStringLiteral("npc%1").arg(npc);
        pStorage->startNpcSpeechBubble(name, Qt::cyan, TWorldMapCoordinate(npc, 1, 7));
        for (int i = 0; i < 3; ++i)
            pStorage->addNpcSpeechBubbleText(name, line);
    }
    for (int i = 0; i < 10; ++i) {
        pStorage->addBeneathMiddleMessage(line, Qt::white);
        pStorage->addPrivateMessageText(QStringLiteral("friend"), line, Qt::cyan);
    }
    return pStorage;
}

void BM_UpdateTexts(benchmark::State& state)
{
    const auto pStorage = loadedStorage();
    for (auto _ : state)
        pStorage->updateTexts(FRAME_TIME);
    state.counters["ns_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) / 1e9,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateTexts);

void BM_CompareEndTimesBaseline(benchmark::State& state)
{
    std::vector<TTimedText> texts(10 * 10 + 10 + 2);
    for (TTimedText& text : texts) {
        text.text = QString(40, QLatin1Char('a'));
        text.endTime = 5000;
    }
    for (auto _ : state) {
        for (TTimedText& text : texts)
            text.visible = FRAME_TIME < text.endTime;
        benchmark::DoNotOptimize(texts.data());
    }
    state.counters["ns_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) / 1e9,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CompareEndTimesBaseline);

}  // namespace

BENCHMARK_MAIN();
