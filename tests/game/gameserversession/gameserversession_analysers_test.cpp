// The hunting analysers fed over loopback: the fake server logs a premium character in and sends
// loot, supplies, kills, impacts, experience and the party hunt; it answers the client's
// market-statistics request with the world's prices. Frames on the session's fake clock tick the
// analysers.
#include "kitsessionservices.h"
#include "livesession.h"

#include "appearances/appearanceinstancefactory.h"
#include "chat/chatchannel.h"
#include "chat/chatchannelstorage.h"
#include "chat/textstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/partyhuntstorage.h"
#include "cyclopedia/progressstorage.h"
#include "fakeloginserver.h"
#include "game/gameactionrouter.h"
#include "game/premiumtimestorage.h"
#include "gameactions/interfaceactions.h"
#include "kitappearances.h"
#include "main/quickviewfixture.h"
#include "main/testwaits.h"
#include "serverbodywriter.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <numeric>

#include <gtest/gtest.h>

namespace gameserversession_analysers_test {

using marok::test::waitLimitMilliseconds;

const QString ANALYSERS_SESSION_KEY = QStringLiteral("a11a-analysers-session");
const QString ANALYSERS_CHARACTER = QStringLiteral("Ayla");
constexpr quint32 ANALYSERS_CHARACTER_ID = 7;
constexpr quint16 BEAST_PELT = 140;
constexpr quint8 CLIENT_MARKET_STATISTICS = 209;
constexpr quint8 CLIENT_INSPECT_OBJECT = 205;

using TAnalyserBody = marok::test::TWireWriter;

// A server body as hex, for the fake server's script.
QString scriptHex(const TAnalyserBody& body)
{
    return QString::fromLatin1(body.bytes().toHex());
}

// The opcodes of the client's bodies the server received, in order.
std::vector<quint8> clientOpcodes(marok::test::TFakeLoginGameServer& server)
{
    std::vector<quint8> opcodes;
    for (const QString& hex : server.frameBodies()) {
        const QByteArray body = QByteArray::fromHex(hex.toLatin1());
        if (!body.isEmpty())
            opcodes.push_back(quint8(body[0]));
    }
    return opcodes;
}

// A premium character's live session over the kit, on the services' fake clock at 1 s, its
// settings loaded from a temporary user-data directory, and the fake server that feeds it.
struct TLiveAnalysers
{
    TLiveAnalysers()
    {
        services.pFileSystemHelper->setUserDataDirectory(QDir(userData.path()));
        marok::test::useKitAppearances(services);
        services.pItemPriceStorage = std::make_shared<marok::cyclopedia::TItemPriceStorage>(
            services.pAppearancesManager, nullptr);
        services.pClock->setMilliseconds(1000);
    }
    // Starts the server with the bodies (and its answers to client messages), then the session.
    bool startServer(const QJsonArray& bodies, const QJsonArray& answers = {})
    {
        modulus = server.makeKeyPair();
        return !modulus.isEmpty()
            && server.start(QJsonObject{
                {"outcome", "success"},
                {"scripted_bodies", bodies},
                {"answers", answers},
                {"expect",
                 QJsonObject{{"session_key", ANALYSERS_SESSION_KEY}, {"character_name", ANALYSERS_CHARACTER}}}});
    }
    void initializeSession()
    {
        pSession = std::make_shared<marok::test::TLiveSession>(services);
        pSession->initialize(
            marok::test::loopbackMetaInfo(server, modulus, ANALYSERS_SESSION_KEY, ANALYSERS_CHARACTER));
        pPremium = std::make_shared<marok::game::TPremiumTimeStorage>(services.pClock);
        pPremium->setPremium(true, 0);
        pSession->setPremiumTimeStorage(pPremium);
        pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(ANALYSERS_CHARACTER_ID);
    }
    void writeSection(const QString& key, const QByteArray& json)
    {
        const QDir directory = services.pFileSystemHelper->getCharacterDataSubdirectory(
            QString::number(ANALYSERS_CHARACTER_ID));
        QDir().mkpath(directory.path());
        QFile file(directory.filePath(key + QStringLiteral(".json")));
        if (file.open(QIODevice::WriteOnly))
            file.write(json);
    }
    void connectAndTick()
    {
        pSession->connectToGameserver();
        pSession->start();
        marok::test::startNetworkTick(tick, *pSession);
    }
    void frameAt(qint64 now)
    {
        services.pClock->setMilliseconds(now);
        pSession->onPrepareNextFrameToRender(now);
    }
    // The screenshot kinds that reached the session's router.
    void recordScreenshots()
    {
        QObject::connect(
            pSession->getGameActionRouter()->getInternalRouter(),
            &marok::game::TInternalGameActionRouter::publishGameActionInternal,
            [this](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                if (const auto* pShot = dynamic_cast<const marok::gameactions::TGameActionTakeAutomaticScreenshot*>(
                        pAction.get()))
                    screenshots.push_back(pShot->getKind());
            });
    }

    marok::test::TFakeLoginGameServer server;
    QString modulus;
    QTemporaryDir userData;
    marok::test::TGameSessionServices services;
    std::shared_ptr<marok::test::TLiveSession> pSession;
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremium;
    QTimer tick;
    std::vector<quint32> screenshots;
};

TEST(GameserverGameSessionAnalysers, LootWasteAndAKillFillTheAnalysersOnAFakeClock)
{
    // ItemLooted: 30 pelts; ItemWasted: one pelt; KillTracking: a grey rat without a look, dropping
    // five pelts; MarketStatistics: the pelt at 25.
    const QJsonArray bodies{
        scriptHex(TAnalyserBody(207).u16(BEAST_PELT).u8(30).text("Beast Pelt")),
        scriptHex(TAnalyserBody(206).u16(BEAST_PELT)),
        scriptHex(TAnalyserBody(209).text("Grey Rat").u16(0).u16(0).u8(1).u16(BEAST_PELT).u8(5)),
    };
    const QJsonArray prices{scriptHex(TAnalyserBody(205).u16(1).u16(BEAST_PELT).u64(25))};
    const marok::test::TScopedClientTranslation texts;
    ASSERT_TRUE(texts.isLoaded()) << "build the client's translation first";
    TLiveAnalysers live;
    ASSERT_TRUE(live.userData.isValid());
    ASSERT_TRUE(live.startServer(
        bodies, QJsonArray{QJsonObject{{"on", QStringLiteral("d1")}, {"bodies", prices}, {"once", true}}}));
    live.initializeSession();
    const auto pSession = live.pSession;
    const auto& services = live.services;
    auto& server = live.server;
    const auto pManager = pSession->getCharacterConfigurationManager();
    ASSERT_TRUE(pManager->isConfigurationLoaded());
    const auto pGainWaste = pManager->getGainWasteStorage();
    const auto pTracking = pManager->getItemTrackingStorage();
    const auto pHunting = pManager->getHuntingSessionStorage();
    const auto pPrices = services.pItemPriceStorage;
    ASSERT_TRUE(pTracking->addTrackedItem(BEAST_PELT, false, true));

    QStringList lootOrder;
    QObject::connect(pGainWaste.get(), &marok::cyclopedia::TGainWasteStorage::lootedItemsMetricsChanged,
                     [&lootOrder] { lootOrder << QStringLiteral("metrics"); });
    QObject::connect(pGainWaste.get(), &marok::cyclopedia::TGainWasteStorage::lootedItemsChanged,
                     [&lootOrder] { lootOrder << QStringLiteral("items"); });
    int dropsTracked = 0;
    QObject::connect(pTracking.get(), &marok::cyclopedia::TItemTrackingStorage::itemDropTracked,
                     [&dropsTracked] { ++dropsTracked; });
    live.recordScreenshots();
    const std::vector<quint32>& screenshots = live.screenshots;
    QSignalSpy sessionLength(pHunting.get(), &marok::cyclopedia::THuntingSessionStorage::sessionLengthChanged);
    QSignalSpy experience(pHunting.get(), &marok::cyclopedia::THuntingSessionStorage::experienceChanged);
    QSignalSpy pricesAvailable(pPrices.get(), &marok::cyclopedia::TItemPriceStorage::marketPricesAvailable);
    const auto pServerLog = pSession->getChatChannelStorage()->getServerLogChannel();
    ASSERT_TRUE(pServerLog);
    const int serverLogLines = pServerLog->getEntryCount();

    live.connectAndTick();
    // The first frame starts the hunting session, before anything of the server is handled.
    live.frameAt(1000);
    EXPECT_EQ(pHunting->getSessionStart(), 1000);
    EXPECT_EQ(sessionLength.count(), 1);
    EXPECT_EQ(experience.count(), 1);

    ASSERT_TRUE(server.waitForEvents("login", 1));
    ASSERT_TRUE(server.waitForTheClientToReadTheScript());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pricesAvailable.count() == 1 && dropsTracked == 1; }, waitLimitMilliseconds()));

    // The loot: 30 pelts at 10, 18,000 an hour in the newest of 15 minutes.
    ASSERT_EQ(pGainWaste->getLootedItems().size(), 1u);
    EXPECT_EQ(pGainWaste->getLootedItems()[0].unitPrice, 10u);
    EXPECT_EQ(pGainWaste->getLootMetrics().totalValue, 300u);
    EXPECT_DOUBLE_EQ(pGainWaste->getLootMetrics().valuePerHour, 2250.0);
    EXPECT_EQ(lootOrder.mid(0, 2), (QStringList{"metrics", "items"}));

    // The kill: counted, told once in chat and on screen, photographed after the short delay.
    EXPECT_EQ(pHunting->getKilledMonsters(),
              (marok::cyclopedia::THuntingSessionStorage::TKilledMonsters{{"Grey Rat", 1}}));
    EXPECT_EQ(pServerLog->getEntryCount(), serverLogLines + 1);
    EXPECT_TRUE(pSession->getTextStorage()->getStatusLineMessageText().contains(QStringLiteral("Grey Rat")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screenshots.empty(); }, waitLimitMilliseconds()));
    EXPECT_EQ(screenshots, std::vector<quint32>{52});
    EXPECT_EQ(pTracking->getRecentLootDrops().size(), 1u);

    // However often prices are looked up, the world's statistics were asked for once. A later
    // request shows that nothing else went out in between.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pPrices->getMarketPrice(141), 0u);
    pSession->getCyclopediaProtocolMessageHandler()->requestInspectObject(BEAST_PELT);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto opcodes = clientOpcodes(server);
            return std::find(opcodes.begin(), opcodes.end(), CLIENT_INSPECT_OBJECT) != opcodes.end();
        },
        waitLimitMilliseconds()));
    const auto opcodes = clientOpcodes(server);
    EXPECT_EQ(std::count(opcodes.begin(), opcodes.end(), CLIENT_MARKET_STATISTICS), 1);

    struct TFrame
    {
        qint64 now;
        double lootPerHour;
        std::size_t recentDrops;
    };
    // The minutes turn at 61 s and 121 s; the drop of 1 s goes after its 60 s.
    const TFrame frames[] = {{61000, 2250.0, 1}, {61001, 2250.0, 0}, {121000, 2100.0, 0}};
    for (const TFrame& frame : frames) {
        live.frameAt(frame.now);
        EXPECT_DOUBLE_EQ(pGainWaste->getLootMetrics().valuePerHour, frame.lootPerHour) << frame.now;
        EXPECT_EQ(pTracking->getRecentLootDrops().size(), frame.recentDrops) << frame.now;
        // The supply was priced by the market once its prices came.
        EXPECT_EQ(pGainWaste->getWasteMetrics().totalValue, 25u) << frame.now;
    }
    EXPECT_EQ(pTracking->getTrackedItems().front().m_dropCount, 5u);
    pSession->stop();
}

// One member of the party-hunt body: id, in the party, gain, waste, damage and healing.
TAnalyserBody& partyMember(TAnalyserBody& body, quint32 id, quint64 gain, quint64 waste)
{
    return body.u32(id).u8(1).u64(gain).u64(waste).u64(0).u64(0);
}

QString partyHuntBody(quint32 leader)
{
    TAnalyserBody body(43);
    body.u32(600).u32(leader).u8(1).u8(2);
    partyMember(body, 11, 100, 250);
    partyMember(body, 12, 1000, 0);
    return scriptHex(body.u8(1).u8(2).u32(11).text("Ayla").u32(12).text("Bren"));
}

TEST(GameserverGameSessionAnalysers, ImpactExperienceAndThePartyHuntFollowTheServer)
{
    const QJsonArray bodies{
        // Damage 500 of fire twice, healing 300, damage 200 of agony, 120 taken from a wolf.
        scriptHex(TAnalyserBody(204).u8(1).u32(500).u8(1)),
        scriptHex(TAnalyserBody(204).u8(1).u32(500).u8(1)),
        scriptHex(TAnalyserBody(204).u8(0).u32(300)),
        scriptHex(TAnalyserBody(204).u8(1).u32(200).u8(11)),
        scriptHex(TAnalyserBody(204).u8(2).u32(120).u8(1).text("a wolf")),
        // Experience: 3000 base, 3600 actual.
        scriptHex(TAnalyserBody(175).u64(3000).u64(3600)),
        // The party hunt twice alike, then with another leader.
        partyHuntBody(11),
        partyHuntBody(11),
        partyHuntBody(12),
    };
    TLiveAnalysers live;
    ASSERT_TRUE(live.userData.isValid());
    ASSERT_TRUE(live.startServer(bodies));
    live.writeSection(QStringLiteral("impactanalyser"), R"({"maxDamageImpact": 400})");
    live.initializeSession();
    const auto pManager = live.pSession->getCharacterConfigurationManager();
    const auto pImpact = pManager->getImpactStorage();
    ASSERT_EQ(pImpact->getMaxDamageImpact(), 400u);
    const auto pParty = live.pSession->getPartyHuntStorage();
    QStringList partySignals;
    for (const auto& [signal, name] :
         {std::pair{&marok::cyclopedia::TPartyHuntStorage::partyHuntDataChanged, "data"},
          std::pair{&marok::cyclopedia::TPartyHuntStorage::lootTypeChanged, "lootType"},
          std::pair{&marok::cyclopedia::TPartyHuntStorage::sessionStartChanged, "sessionStart"},
          std::pair{&marok::cyclopedia::TPartyHuntStorage::partyLeaderIDChanged, "leader"}}) {
        const QString label = QString::fromLatin1(name);
        QObject::connect(pParty.get(), signal, [&partySignals, label] { partySignals << label; });
    }
    QSignalSpy records(pImpact.get(), &marok::cyclopedia::TImpactStorage::allTimeMaxChanged);
    live.recordScreenshots();
    live.connectAndTick();
    ASSERT_TRUE(live.server.waitForEvents("login", 1));
    ASSERT_TRUE(live.server.waitForTheClientToReadTheScript());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return partySignals.count(QStringLiteral("leader")) == 2; }, waitLimitMilliseconds()));

    // A record of 500 raised once and photographed, healing 300 as well; agony counts without a column.
    EXPECT_EQ(live.screenshots, (std::vector<quint32>{50, 51}));
    EXPECT_EQ(records.count(), 2);
    EXPECT_EQ(pImpact->getDamageData().sessionTotal, 1200u);
    EXPECT_EQ(pImpact->getDamageData().sessionPerType[1], 1000u);
    EXPECT_EQ(std::accumulate(pImpact->getDamageData().sessionPerType.begin(),
                              pImpact->getDamageData().sessionPerType.end(), 0u),
              1000u);

    // Damage taken shows at the first frame more than 401 ms later; experience of the current
    // second counts once the second is over.
    const auto pDamageInput = pManager->getDamageInputStorage();
    const auto pActual = pManager->getProgressStorage()->getActualExperienceTracker();
    live.frameAt(1000);
    EXPECT_EQ(pActual->getExperiencePerHour(), 0.0);
    live.frameAt(1402);
    EXPECT_EQ(pDamageInput->getSessionTotal(), 120u);
    ASSERT_EQ(pDamageInput->getTopSessionSources().size(), 1u);
    EXPECT_EQ(pDamageInput->getTopSessionSources()[0].name, QStringLiteral("a wolf"));
    live.frameAt(2000);
    EXPECT_NEAR(pActual->getExperiencePerHour(), 28768.0, 1.0);

    // The party: the second message alike announces nothing, the third only its leader.
    EXPECT_EQ(partySignals, (QStringList{"sessionStart", "lootType", "leader", "data", "leader"}));
    const auto members = pParty->getPartyMembers();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].name, QStringLiteral("Ayla"));
    EXPECT_EQ(members[0].balance, -150);
    EXPECT_EQ(members[1].balance, 1000);
    EXPECT_EQ(pParty->getTotalGain(), 1100u);
    EXPECT_EQ(pParty->getTotalWaste(), 250u);
    EXPECT_EQ(pParty->getTotalBalance(), 850);

    // The leader's prices: the mode first, then the prices of every market type of the kit.
    live.pSession->getCyclopediaProtocolMessageHandler()->requestSetPartyHuntPriceMode(1);
    std::vector<QByteArray> partyBodies;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            partyBodies.clear();
            for (const QString& hex : live.server.frameBodies()) {
                const QByteArray body = QByteArray::fromHex(hex.toLatin1());
                if (!body.isEmpty() && quint8(body[0]) == 43)
                    partyBodies.push_back(body);
            }
            return partyBodies.size() >= 2;
        },
        waitLimitMilliseconds()));
    EXPECT_EQ(partyBodies[0], QByteArray::fromHex("2b0101"));
    // Action 2, a 16-bit count, then each type with its 64-bit price: the pelt at 10.
    EXPECT_EQ(partyBodies[1].left(2), QByteArray::fromHex("2b02"));
    EXPECT_TRUE(partyBodies[1].contains(QByteArray::fromHex("8c000a00000000000000")))
        << partyBodies[1].toHex().constData();
    live.pSession->stop();
}

}  // namespace gameserversession_analysers_test
