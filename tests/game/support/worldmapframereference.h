#pragma once

#include "gamesessiondouble.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>

namespace marok::protocol {
class TGameserverReceiveRoad;
}

namespace marok::test {

// The map scenario of tests/fixtures/worldmap/framereference.py: the login body, then its
// "bodies" and "frame" events in order. Empty (after a test failure) when the script fails.
struct TWorldMapFrameReference
{
    QByteArray loginBody;
    QJsonArray events;
};

TWorldMapFrameReference loadWorldMapFrameReference();
// Another scenario script of tests/fixtures/worldmap that reports the same kind of lines.
TWorldMapFrameReference loadWorldMapScenario(const QString& scriptName);

// Feeds server bodies to a session through its receive road, one packet each, as the link
// delivers them before ciphering is on. A protocol error fails the running test.
class TSessionBodyFeeder
{
public:
    explicit TSessionBodyFeeder(TGameSessionDouble& session);
    ~TSessionBodyFeeder();

    // Waits until the queue has dispatched at least one more message; false after the wait limit.
    bool feed(const QByteArray& body);
    // Every body of the reference's "bodies" event.
    bool feedEvent(const QJsonObject& bodiesEvent);

private:
    TGameSessionDouble& m_session;
    std::unique_ptr<marok::protocol::TGameserverReceiveRoad> m_pRoad;
    int m_dispatched = 0;
    quint32 m_sequence = 0;
};

}  // namespace marok::test
