// A chat view's rows while lines arrive: a hundred lines into a channel that is full, each
// formatted and measured by the view's model, against formatting and measuring the same hundred
// lines alone in the same run; the allocations per line at two channel sizes; and a width
// change over a thousand rows, which must only forget the sizes.
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatlineformatting.h"
#include "config/clientoptions.h"
#include "countingallocator.h"
#include "gamewindow/chat/chatchannelcontroller.h"
#include "guibenchmarkmain.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using marok::chat::TChatChannel;
using marok::chat::TChatEntry;
using marok::gamewindow::TChatChannelController;

constexpr int LINES = 100;
constexpr int CHAT_WIDTH = 600;

TChatEntry talkEntry(int number)
{
    TChatEntry entry;
    entry.kind = TChatEntry::TALK;
    entry.timestamp = QDateTime::fromSecsSinceEpoch(1767322800 + number, Qt::UTC);
    entry.text = QStringLiteral("Selling a few things at the depot, line %1, ask me &amp; see.").arg(number);
    entry.author = QStringLiteral("Trader Ann");
    entry.authorLevel = 42;
    entry.color = QColor(240, 240, 0);
    return entry;
}

std::shared_ptr<TChatChannel> fullChannel(int rows)
{
    auto pChannel = std::make_shared<TChatChannel>(rows, std::make_shared<marok::chat::TLocalChatChannelIdentifier>());
    for (int i = 0; i < rows; ++i)
        pChannel->addEntry(talkEntry(i));
    return pChannel;
}

// A hundred lines into the full channel; the view asks each new row's size, as it does when the
// row shows. Reports the allocations per line.
void BM_HundredLinesIntoFullChannel(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const auto pOptions = std::make_shared<marok::config::TClientOptions>();
    TChatChannelController model(pOptions, nullptr, false);
    const auto pChannel = fullChannel(rows);
    model.setChatChannel(pChannel);
    model.setChatWidth(CHAT_WIDTH);
    int next = rows;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        for (int i = 0; i < LINES; ++i) {
            pChannel->addEntry(talkEntry(next++));
            benchmark::DoNotOptimize(model.data(model.index(0), Qt::SizeHintRole));
        }
    }
    const double lines = double(state.iterations()) * LINES;
    state.counters["allocations_per_line"] = double(marok::bench::allocationCount() - allocationsBefore) / lines;
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_HundredLinesIntoFullChannel)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same hundred lines formatted and measured alone: the floor of the model's work.
void BM_FormatAndMeasureHundredLinesAlone(benchmark::State& state)
{
    const QFont font =
        TChatChannelController(std::make_shared<marok::config::TClientOptions>(), nullptr, false).chatFont();
    int next = 0;
    for (auto _ : state) {
        for (int i = 0; i < LINES; ++i) {
            marok::chat::TFormattedChatLine line;
            marok::chat::formatChatLine(line, talkEntry(next++), true, false, true);
            QTextDocument document;
            document.setDocumentMargin(0);
            document.setUseDesignMetrics(false);
            document.setDefaultFont(font);
            document.setTextWidth(CHAT_WIDTH);
            document.setHtml(line.html);
            benchmark::DoNotOptimize(document.size());
        }
    }
}
BENCHMARK(BM_FormatAndMeasureHundredLinesAlone)->Unit(benchmark::kMicrosecond);

// A new width over a thousand measured rows: the sizes are forgotten, nothing is laid out.
void BM_SetChatWidthOverThousandRows(benchmark::State& state)
{
    const auto pOptions = std::make_shared<marok::config::TClientOptions>();
    TChatChannelController model(pOptions, nullptr, false);
    model.setChatChannel(fullChannel(1000));
    model.setChatWidth(CHAT_WIDTH);
    for (int row = 0; row < model.rowCount(); ++row)
        model.data(model.index(row), Qt::SizeHintRole);
    int width = CHAT_WIDTH;
    for (auto _ : state)
        model.setChatWidth(++width);
    int measured = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        measured += model.entry(row)->cachedHeight >= 0 ? 1 : 0;
    state.counters["rows_measured_after"] = measured;
}
BENCHMARK(BM_SetChatWidthOverThousandRows)->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
