#pragma once

// A dialog view test against the fake game server: a live session over the kit's appearances
// that has entered the kit world with the player's own creature, the server's scripted bodies and
// answers, and what the client's frames carried.
#include "dialogviewfixture.h"
#include "kitsessionservices.h"
#include "livesession.h"

#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "fakeloginserver.h"
#include "game/gameactionrouter.h"
#include "gameactions/gameaction.h"
#include "kitassetroad.h"
#include "main/testwaits.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/spriteresolver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace marok::test {

// The player's creature id in the fake server's login.
constexpr quint32 LIVE_PLAYER_ID = 0x10000001;

class DialogLiveSessionTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    static constexpr const char* CHARACTER = "Aldo";

    void SetUp() override
    {
        DialogViewTest::SetUp();
        ASSERT_TRUE(installClientTranslation()) << "build the client's translation first";
        useKitAppearances(m_services);
        m_pDialogPlaceholder->setSize(QSizeF(900, 700));
        drawKitSprites();
    }

    void TearDown() override
    {
        engine().rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"), nullptr);
        engine().rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), nullptr);
        m_tick.stop();
        if (m_pSession)
            m_pSession->stop();
        DialogViewTest::TearDown();
    }

    static QJsonObject answer(const QString& on, const QStringList& bodies)
    {
        return QJsonObject{{"on", on}, {"bodies", QJsonArray::fromStringList(bodies)}, {"once", true}};
    }

    // Logs in and waits until the player's own creature is in the world.
    void startSession(const QJsonArray& answers, const QStringList& scriptedBodies = {})
    {
        const QString sessionKey = QStringLiteral("5a31c0-dialog-live");
        const QString modulus = m_server.makeKeyPair();
        ASSERT_FALSE(modulus.isEmpty());
        ASSERT_TRUE(m_server.start(
            QJsonObject{{"outcome", "success"},
                        {"scripted_bodies", QJsonArray::fromStringList(scriptedBodies)},
                        {"answers", answers},
                        {"world_entry", QJsonObject{{"player_creature", true}}},
                        {"expect", QJsonObject{{"session_key", sessionKey}, {"character_name", CHARACTER}}}}));
        m_pSession = std::make_shared<TLiveSession>(m_services);
        m_pSession->initialize(loopbackMetaInfo(m_server, modulus, sessionKey, QString::fromLatin1(CHARACTER)));
        connectAndStartLiveSession(*m_pSession, m_tick);
        showWindow(QSize(900, 700));
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return !m_pSession->getPlayerCreature().expired(); }, waitLimitMilliseconds()))
            << framesSeen().toStdString();
    }

    // A controller's publications reach the test and the session's router, as the client's
    // router passes them on.
    template <typename TController>
    void routePublications(TController* pController)
    {
        QObject::connect(pController, &TController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             m_published.push_back(pAction);
                             m_pSession->getGameActionRouter()->handleGameAction(pAction);
                         });
    }

    // The views' pictures from the kit's sprites, as the running client draws them.
    void drawKitSprites()
    {
        m_pRoad = assetkit::loadKitAssetRoad();
        ASSERT_NE(m_pRoad, nullptr);
        const auto pResolver = std::make_shared<marok::sprites::TSpriteResolver>(m_pRoad->m_pSpritesheetManager,
                                                                                 nullptr);
        m_pTextures = std::make_unique<marok::renderer::TSpriteTextureProvider>(&window(), pResolver);
        m_pStorages = std::make_unique<marok::appearances::TAppearanceInstanceGenericStoragesManager>(
            m_services.pAppearanceInstanceFactory);
        engine().rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pTextures.get());
        engine().rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"),
                                                   m_pStorages.get());
    }

    // The sprites are decoded in the background: true once the item shows more than its fill.
    static bool waitUntilDrawn(QQuickItem* pItem, const QColor& fill)
    {
        return QTest::qWaitFor(
            [&] {
                const QImage image = grabItemImage(pItem);
                int drawn = 0;
                for (int y = 4; y < image.height() - 4; ++y)
                    for (int x = 4; x < image.width() - 4; ++x)
                        drawn += image.pixelColor(x, y) != fill ? 1 : 0;
                return drawn > 50;
            },
            waitLimitMilliseconds());
    }

    bool serverSees(const QStringList& bodies)
    {
        return QTest::qWaitFor([&] { return serverSawBodies(m_server, bodies); }, waitLimitMilliseconds());
    }

    QString framesSeen() { return QString::fromUtf8(QJsonDocument(m_server.events("frame")).toJson()); }

    TGameSessionServices m_services;
    std::unique_ptr<marok::assets::TAssetLoadingRoad> m_pRoad;
    std::unique_ptr<marok::renderer::TSpriteTextureProvider> m_pTextures;
    std::unique_ptr<marok::appearances::TAppearanceInstanceGenericStoragesManager> m_pStorages;
    TFakeLoginGameServer m_server;
    std::shared_ptr<TLiveSession> m_pSession;
    QTimer m_tick;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_published;
};

}  // namespace marok::test
