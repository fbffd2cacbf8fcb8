#pragma once

// A dialog's real view in a window over a live session against the fake game server: the test
// names the server's answers and attaches its controller; the fixture logs the character in,
// lets the session read its links, and detaches and stops everything at the end.
#include "dialogviewfixture.h"
#include "livesession.h"

#include "fakeloginserver.h"
#include "game/gameactionrouter.h"
#include "main/testwaits.h"
#include "shared/clock/clockservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace marok::gamewindow::test {

class LiveDialogTest : public DialogViewTest
{
protected:
    // One answer of the server: after the client's body `on` (hex), the server's `bodies` once.
    static QJsonObject answer(const QString& on, const QStringList& bodies)
    {
        return QJsonObject{{"on", on}, {"bodies", QJsonArray::fromStringList(bodies)}, {"once", true}};
    }

    // Logs `characterName` in and into the world; `attach` connects the controller to the new
    // session before it connects, `detach` lets go of it in TearDown.
    void startLiveSession(const QJsonArray& answers, const std::function<void()>& attach, std::function<void()> detach,
                          const QStringList& scriptedBodies = {})
    {
        const QString sessionKey = QStringLiteral("7c31d2-live-dialog");
        const QString characterName = QStringLiteral("Zoe");
        const QString modulus = m_server.makeKeyPair();
        ASSERT_FALSE(modulus.isEmpty());
        QJsonObject config{{"outcome", "success"},
                           {"answers", answers},
                           {"scripted_bodies", QJsonArray::fromStringList(scriptedBodies)},
                           {"world_entry", QJsonObject{{"player_creature", true}}},
                           {"expect", QJsonObject{{"session_key", sessionKey}, {"character_name", characterName}}}};
        for (auto it = m_extraServerConfig.begin(); it != m_extraServerConfig.end(); ++it)
            config.insert(it.key(), it.value());
        ASSERT_TRUE(m_server.start(config));
        m_pSession = std::make_shared<marok::test::TLiveSession>(m_services,
                                                                 std::make_shared<::shared::TClockService>());
        m_pSession->initialize(marok::test::loopbackMetaInfo(m_server, modulus, sessionKey, characterName));
        attach();
        m_detach = std::move(detach);
        marok::test::connectAndStartLiveSession(*m_pSession, m_tick);
    }

    // The client's router passes a controller's publications on to the session's.
    template <typename TController>
    void routeToSession(TController& controller)
    {
        QObject::connect(&controller, &TController::publishGameAction, m_pSession->getGameActionRouter().get(),
                         &marok::game::TGameActionRouter::handleGameAction);
    }

    // Detaches the controller and stops the session; a test whose controller goes before the
    // window calls it first.
    void stopLiveSession()
    {
        m_tick.stop();
        if (m_detach)
            std::exchange(m_detach, nullptr)();
        if (m_pSession)
            std::exchange(m_pSession, nullptr)->stop();
    }

    void TearDown() override
    {
        stopLiveSession();
        DialogViewTest::TearDown();
    }

    // Waits until the character's login has ramped up in the world.
    bool waitForWorldEntry()
    {
        return QTest::qWaitFor([&] { return m_pSession && m_pSession->isLoginRampUpFinished(); },
                               marok::test::waitLimitMilliseconds());
    }

    // Waits until the server has seen every body (hex); fails with the frames it saw.
    bool serverSees(const QStringList& bodies)
    {
        return QTest::qWaitFor([&] { return marok::test::serverSawBodies(m_server, bodies); },
                               marok::test::waitLimitMilliseconds())
            || (ADD_FAILURE() << QJsonDocument(m_server.events("frame")).toJson().constData(), false);
    }

    marok::test::TGameSessionServices m_services;
    // Further options of the fake server's configuration (a world tournament type, ...), set
    // before startLiveSession.
    QJsonObject m_extraServerConfig;
    marok::test::TFakeLoginGameServer m_server;
    std::shared_ptr<marok::test::TLiveSession> m_pSession;
    QTimer m_tick;
    std::function<void()> m_detach;
};

}  // namespace marok::gamewindow::test
