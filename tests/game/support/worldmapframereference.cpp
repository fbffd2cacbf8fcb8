/*
 * Runs a fixture script that describes a map scenario and plays its server bodies into a session.
 * The script's JSON lines are sorted into one login body and an ordered list of events, which a
 * test then feeds in that order. For each body the feeder builds a network packet, hands it to a
 * receive road of its own that ends in the session's queue, and waits for the queue to report a
 * message.
 */
#include "worldmapframereference.h"

#include "appearances/appearancesmanager.h"
#include "appearances/specialappearances.h"
#include "main/checkoutpaths.h"
#include "main/jsonlinesprocess.h"
#include "main/testwaits.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protocolmessagequeue.h"

#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace marok::test {

TWorldMapFrameReference loadWorldMapFrameReference()
{
    return loadWorldMapScenario(QStringLiteral("framereference.py"));
}

TWorldMapFrameReference loadWorldMapScenario(const QString& scriptName)
{
    // The line callback writes to these two locals by reference, so they are declared before the
    // process and outlive it.
    TWorldMapFrameReference reference;
    bool done = false;
    TJsonLinesProcess process([&](const QJsonObject& line) {
        const QString event = line.value("event").toString();
        if (event == "login")
            reference.loginBody = QByteArray::fromHex(line.value("body").toString().toLatin1());
        else if (event == "done")
            done = true;
        else
            reference.events.append(line);
    });
    process.start(marok::test::sourcePath(QStringLiteral("tests/fixtures/worldmap/")) + scriptName, QJsonObject());
    EXPECT_TRUE(process.waitForStarted(waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            process.readAvailable();
            return done;
        },
        waitLimitMilliseconds()));
    // A script that stalls halfway gives an empty reference, not the events read so far.
    return done ? reference : TWorldMapFrameReference{};
}

TSessionBodyFeeder::TSessionBodyFeeder(TGameSessionDouble& session)
    : m_session(session)
{
    // The live session's road: object types that carry extra bytes on the wire (containers,
    // stacks, liquids) are read by the session's appearances, so a body the live road would
    // refuse is refused here too.
    const auto pAppearances = session.getAppearancesManager();
    // Without an appearances manager the sets are empty, so no type is read as carrying extra
    // bytes.
    const marok::appearances::TAppearanceTypeSets typeSets = pAppearances
        ? marok::appearances::makeAppearanceTypeSets(pAppearances->getSpecialAppearancesForProtocolParsing())
        : marok::appearances::TAppearanceTypeSets{};
    m_pRoad = std::make_unique<marok::protocol::TGameserverReceiveRoad>(*session.getProtocolMessageQueue(), nullptr,
                                                                        typeSets);
    QObject::connect(session.getProtocolMessageQueue().get(), &marok::protocol::TProtocolMessageQueue::receivedMessage,
                     &session, [this](const marok::protobuf::TGameserverMessagePointer&) { ++m_dispatched; });
    QObject::connect(m_pRoad.get(), &marok::protocol::TGameserverReceiveRoad::protocolError, &session,
                     [](const QString& error) { ADD_FAILURE() << error.toStdString(); });
}

TSessionBodyFeeder::~TSessionBodyFeeder() = default;

bool TSessionBodyFeeder::feed(const QByteArray& body)
{
    // Taken before the packet is handed over, so a dispatch during that call counts too. With 4
    // dispatched so far, the wait ends at 5 or more.
    const int before = m_dispatched;
    marok::network::TGameserverNetworkPacket packet;
    packet.payload = marok::network::TGameserverNetworkPacketRawDataProcessor(nullptr, nullptr).addInnerLength(body);
    // Numbers start at 1 and run on across calls, one per packet.
    packet.sequenceNumber = ++m_sequence;
    packet.connectionType = marok::network::EConnectionType::Unprotected;
    m_pRoad->handleNetworkPacket(packet);
    return QTest::qWaitFor([&] { return m_dispatched > before; }, waitLimitMilliseconds());
}

bool TSessionBodyFeeder::feedEvent(const QJsonObject& bodiesEvent)
{
    // Stops at the first body that times out; an event without bodies succeeds at once.
    for (const QJsonValue& body : bodiesEvent.value("bodies").toArray())
        if (!feed(QByteArray::fromHex(body.toString().toLatin1())))
            return false;
    return true;
}

}  // namespace marok::test
