// A flood of say lines through the chat path as the client reads it: the live receive road with
// the session's turn budget, a fully built session, the local chat with its 1,000 kept lines, the
// chat view's model and its real view in a window, the event loop turning until the road's
// backlog is read. Beside it in the same run, the bare baseline: the same packets through a road
// with the same budget whose queue has no handler. Both report the messages a second and the
// longest turn of the event loop while the flood was read; the chat path also the heap a kept line
// holds (what the second half of a full backlog adds to the first, so that nothing made once for
// the view or the session counts), and what each further line received adds to it (about nothing: what is
// kept bounds the memory, not what was received), beside the bare lines of a channel holding the
// same 1,000 lines alone, measured alike. The English texts are loaded as the client loads them.
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "client/qmlresources.h"
#include "client/translatorholder.h"
#include "config/clientoptions.h"
#include "framedsession.h"
#include "gamewindow/chat/chatchannelcontroller.h"
#include "gamewindowqml.h"
#include "guibenchmarkmain.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protocolmessagequeue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using marok::network::TGameserverNetworkPacket;
using marok::protocol::TGameserverReceiveRoad;

constexpr int LINES_PER_PACKET = 32;
constexpr int FLOOD_PACKETS = 128;
constexpr int FLOOD_LINES = LINES_PER_PACKET * FLOOD_PACKETS;
// The local chat's backlog as config.ini sets it.
constexpr quint32 KEPT_LINES = 1000;
// The live session's budget (src/game/gameservergamesession.cpp).
constexpr TGameserverReceiveRoad::TTurnBudget TURN_BUDGET{500, 8};

const char* const CHAT_VIEW_QML =
    "import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\nChatOutput { width: 600; height: 200 }\n";

// A say line of a player beside the own character, numbered so that no two are alike.
QByteArray sayLine(int number)
{
    const auto u16 = [](QByteArray& bytes, unsigned value) {
        bytes.append(char(value & 0xFF)).append(char(value >> 8 & 0xFF));
    };
    const auto text = [&u16](QByteArray& bytes, const QByteArray& utf8) {
        u16(bytes, unsigned(utf8.size()));
        bytes.append(utf8);
    };
    // A statement id of 0 would leave out the recently-traded flag that follows the name.
    const unsigned statement = unsigned(number) + 1;
    QByteArray bytes(1, char(170));
    u16(bytes, statement & 0xFFFF);
    u16(bytes, statement >> 16);
    text(bytes, "Brina Holt");
    bytes.append(char(0));
    u16(bytes, 8);
    bytes.append(char(1));
    u16(bytes, 1001);
    u16(bytes, 1000);
    bytes.append(char(7));
    text(bytes, QByteArray("flood line ") + QByteArray::number(number) + ", a say line as long as a real one is");
    return bytes;
}

// The next packets of `lines` lines, numbered on from `next`.
std::vector<TGameserverNetworkPacket> floodPackets(int& next, int lines = FLOOD_LINES)
{
    std::vector<TGameserverNetworkPacket> packets;
    const marok::network::TGameserverNetworkPacketRawDataProcessor framing(nullptr, nullptr);
    while (lines > 0) {
        QByteArray body;
        for (int line = 0; line < LINES_PER_PACKET && lines > 0; ++line, --lines)
            body += sayLine(next++);
        TGameserverNetworkPacket networkPacket;
        networkPacket.payload = framing.addInnerLength(body);
        packets.push_back(std::move(networkPacket));
    }
    return packets;
}

// Feeds the packets and turns the event loop until the road has read them all; returns the
// longest turn in nanoseconds.
qint64 readFlood(TGameserverReceiveRoad& road, std::vector<TGameserverNetworkPacket> packets)
{
    const QMetaObject::Connection reported = QObject::connect(
        &road, &TGameserverReceiveRoad::protocolError,
        [](const QString& error) { std::fprintf(stderr, "chat_flood: %s\n", qPrintable(error)); });
    for (TGameserverNetworkPacket& packet : packets)
        road.handleNetworkPacket(std::move(packet));
    qint64 longest = 0;
    QElapsedTimer turn;
    while (road.backlogBytes() > 0 && !road.isStopped()) {
        turn.start();
        QCoreApplication::processEvents();
        longest = std::max(longest, turn.nsecsElapsed());
    }
    QObject::disconnect(reported);
    return longest;
}

// The heap's bytes in use.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

// What a kept line holds: the heap that the second half of a full backlog adds to the first,
// the channel emptied before, so that nothing made once (a view's rows, caches) counts.
double heapPerKeptLine(marok::chat::TChatChannel& channel, const std::function<void(int lines)>& addLines)
{
    constexpr int HALF = int(KEPT_LINES / 2);
    channel.clearEntries();
    addLines(HALF);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint64 half = heapInUse();
    addLines(HALF);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return double(heapInUse() - half) / HALF;
}

// Once per program, before any item is made: the scene graph's backend is chosen when the first
// one is, and the speech bubbles' texts take their names through the English texts' formats.
void prepareOnce()
{
    static const bool prepared = [] {
        // Drawn in software, as on a machine without a GPU.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        marok::client::initClientQmlResources();
        auto* pTranslator = new QTranslator(QCoreApplication::instance());
        if (!pTranslator->load(marok::client::BUILT_IN_TRANSLATION_PATH, QString(), QStringLiteral(""),
                               QStringLiteral(""))
            || !QCoreApplication::installTranslator(pTranslator))
            std::fprintf(stderr, "chat_flood: the English texts did not load\n");
        marok::bench::initGameWindowQmlOnce();
        return true;
    }();
    static_cast<void>(prepared);
}

void reportFlood(benchmark::State& state, qint64 longestTurn)
{
    state.counters["messages_per_second"] = benchmark::Counter(double(state.iterations()) * FLOOD_LINES,
                                                               benchmark::Counter::kIsRate);
    state.counters["longest_turn_ms"] = double(longestTurn) / 1e6;
}

// The chat path: session, local chat, the view's model and the real view in a window.
struct TChatPath
{
    TChatPath()
    {
        prepareOnce();
        auto pMetaInfo = std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>();
        pMetaInfo->maxChatBacklogLength = KEPT_LINES;
        pFramed = std::make_unique<marok::bench::TFramedSession>(
            std::make_shared<marok::appearances::TAppearancesManager>(), std::make_shared<::shared::TClockService>(),
            pMetaInfo);
        pRoad = std::make_unique<TGameserverReceiveRoad>(*pFramed->pSession->getProtocolMessageQueue(), nullptr);
        pRoad->setTurnBudget(TURN_BUDGET);
        model.setChatChannel(pFramed->pSession->getChatChannelStorage()->getLocalChatChannel());
        QQmlComponent component(&engine);
        component.setData(CHAT_VIEW_QML, QUrl(QStringLiteral("qrc:/bench/ChatView.qml")));
        pView.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!pView) {
            std::fprintf(stderr, "chat_flood: %s\n", qPrintable(component.errorString()));
            return;
        }
        pView->setProperty("chatModel", QVariant::fromValue<QObject*>(&model));
        pWindow = std::make_unique<QQuickWindow>();
        pView->setParentItem(pWindow->contentItem());
        pWindow->resize(600, 200);
        pWindow->show();
    }

    std::unique_ptr<marok::bench::TFramedSession> pFramed;
    std::unique_ptr<TGameserverReceiveRoad> pRoad;
    marok::gamewindow::TChatChannelController model{std::make_shared<marok::config::TClientOptions>(), nullptr, false};
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> pWindow;
    std::unique_ptr<QQuickItem> pView;
};

void BM_SayFloodThroughTheChatPath(benchmark::State& state)
{
    TChatPath path;
    if (!path.pView) {
        state.SkipWithError("the chat view did not load");
        return;
    }
    int next = 0;
    readFlood(*path.pRoad, floodPackets(next));
    // The channel is full from here on: what it holds no longer grows.
    const qint64 fullHeap = heapInUse();
    qint64 longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto packets = floodPackets(next);
        state.ResumeTiming();
        longest = std::max(longest, readFlood(*path.pRoad, std::move(packets)));
    }
    const qint64 endHeap = heapInUse();
    reportFlood(state, longest);
    const double received = double(state.iterations()) * FLOOD_LINES;
    state.counters["kept_lines"] = path.model.rowCount();
    state.counters["bytes_per_further_line"] = double(endHeap - fullHeap) / received;
    state.counters["bytes_per_kept_line"] = heapPerKeptLine(
        *path.pFramed->pSession->getChatChannelStorage()->getLocalChatChannel(),
        [&](int lines) { readFlood(*path.pRoad, floodPackets(next, lines)); });
}
BENCHMARK(BM_SayFloodThroughTheChatPath)->Unit(benchmark::kMillisecond);

// The same packets through a road whose queue has no handler, and the same 1,000 lines kept by a
// channel alone.
void BM_SayFloodThroughABareRoad(benchmark::State& state)
{
    marok::protocol::TProtocolMessageQueue queue;
    TGameserverReceiveRoad road(queue, nullptr);
    road.setTurnBudget(TURN_BUDGET);
    int next = 0;
    qint64 longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto packets = floodPackets(next);
        state.ResumeTiming();
        longest = std::max(longest, readFlood(road, std::move(packets)));
    }
    reportFlood(state, longest);

    marok::chat::TChatChannel channel(int(KEPT_LINES), std::make_shared<marok::chat::TLocalChatChannelIdentifier>());
    marok::chat::TChatEntry entry;
    entry.kind = marok::chat::TChatEntry::TALK;
    entry.author = QStringLiteral("Brina Holt");
    entry.authorLevel = 8;
    int line = 0;
    state.counters["bytes_per_kept_line"] = heapPerKeptLine(channel, [&](int lines) {
        for (int added = 0; added < lines; ++added) {
            entry.text = QStringLiteral("flood line %1, a say line as long as a real one is").arg(line++);
            channel.addEntry(entry);
        }
    });
}
BENCHMARK(BM_SayFloodThroughABareRoad)->Unit(benchmark::kMillisecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
