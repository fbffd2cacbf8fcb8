#pragma once

#include "cyclopediadialogfixture.h"
#include "livesession.h"

#include "kitassetroad.h"
#include "main/testwaits.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace marok::gamewindow::test {

// The cyclopedia with its real view over the kit's assets, bound to a live session against the
// fake game server, which answers the client's bodies with the derived test's answers. `TBase`
// is the cyclopedia fixture, or a tab's fixture built on it whose test world the live session
// shares.
template <typename TBase>
class CyclopediaLiveTestOver : public TBase
{
protected:
    // The server's answers: {"on": body prefix, "bodies": hex bodies}.
    virtual QJsonArray serverAnswers() const = 0;
    // What the server sends on its own once the character is in the world (hex bodies).
    virtual QJsonArray serverScriptedBodies() const { return {}; }

    std::shared_ptr<marok::game::IGameSession> createSession() override
    {
        m_pLive = marok::test::startLoopbackLiveSession(
            m_server,
            QJsonObject{
                {"outcome", "success"}, {"answers", serverAnswers()}, {"scripted_bodies", serverScriptedBodies()}},
            this->m_services, QStringLiteral("c7c1-0pe-d1a"), QStringLiteral("Ayla"));
        return m_pLive;
    }

    void SetUp() override
    {
        // The kit's appearances and static tables: its monsters, bosses, achievements and houses.
        m_pKit = marok::test::assetkit::loadKitAssetRoad();
        ASSERT_NE(m_pKit, nullptr);
        this->m_services.useAppearances(m_pKit->m_pAppearancesManager);
        TBase::SetUp();
        ASSERT_NE(m_pLive, nullptr);
        // Requests made before the game login completes would not reach the server.
        QObject::connect(m_pLive.get(), &marok::game::IGameSession::gameLoginSuccessful, m_pLive.get(),
                         [this] { m_loggedIn = true; });
        m_pLive->connectToGameserver();
        m_pLive->start();
        marok::test::startNetworkTick(m_tick, *m_pLive);
        ASSERT_TRUE(waitFor([this] { return m_loggedIn; }));
        // The bodies the server sends on its own come after the login: read before any test looks.
        ASSERT_TRUE(m_server.waitForTheClientToReadTheScript());
    }

    void TearDown() override
    {
        m_tick.stop();
        this->m_pPart->connectToGameSession(nullptr);
        if (m_pLive)
            m_pLive->stop();
        TBase::TearDown();
    }

    // Every client body the server saw, in order, the link's keep-alive aside.
    QStringList framesSeen() { return m_server.requestBodies(); }
    bool serverSees(const QString& body, int times = 1)
    {
        return waitFor([&] { return framesSeen().count(body) >= times; });
    }
    bool waitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, marok::test::waitLimitMilliseconds());
    }
    QQuickItem* waitForItem(const QString& objectName)
    {
        QQuickItem* pItem = nullptr;
        static_cast<void>(waitFor([&] { return (pItem = this->item(objectName)) != nullptr && pItem->isVisible(); }));
        return pItem;
    }

    std::unique_ptr<marok::assets::TAssetLoadingRoad> m_pKit;
    marok::test::TFakeLoginGameServer m_server;
    std::shared_ptr<marok::test::TLiveSession> m_pLive;
    QTimer m_tick;
    bool m_loggedIn = false;
};

// The cyclopedia alone against the server.
class CyclopediaKitLiveTest : public CyclopediaLiveTestOver<CyclopediaDialogTest>
{
};

}  // namespace marok::gamewindow::test
