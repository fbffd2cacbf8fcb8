// The four hunting analysers against the fake game server: a premium character loots, uses a
// supply, kills a rat, deals and takes damage and gains experience, and the real views in the
// real sidebars show it on the session's fake clock; the session's summary is saved as text and
// JSON into the log directory and read back.
#include "kitsessionservices.h"
#include "livesession.h"
#include "widgetsmanagerfixture.h"

#include "creatures/creature.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameactionrouter.h"
#include "game/genericgameactionhandler.h"
#include "game/premiumtimestorage.h"
#include "gameactions/clipboardactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/analysers/damageinputwidgetcontroller.h"
#include "gamewindow/analysers/huntingsessionwidgetcontroller.h"
#include "gamewindow/analysers/impactwidgetcontroller.h"
#include "gamewindow/analysers/lootandwastewidgetcontroller.h"
#include "gamewindow/analysers/loottrackingwidgetcontroller.h"
#include "gamewindow/analysers/partyhuntwidgetcontroller.h"
#include "gamewindow/analysers/progresswidgetcontroller.h"
#include "gamewindow/analysers/qmlgainwastemodel.h"
#include "gamewindow/analysers/qmltrackeditem.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "main/testwaits.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QVector2D>

namespace marok::gamewindow::test {

namespace analyserslive_view_test {

using marok::test::waitLimitMilliseconds;

const QString ANALYSERS_LIVE_SESSION_KEY = QStringLiteral("a11a-live-analysers");
const QString ANALYSERS_LIVE_CHARACTER = QStringLiteral("Ayla");
constexpr quint32 ANALYSERS_LIVE_CHARACTER_ID = 7;

// What the server sends after the login, as its bytes.
const char* const ANALYSERS_LIVE_BODIES[] = {
    "cf8c001e0a0042656173742050656c74",        // 30 beast pelts looted
    "cf8d000308004261742057696e67",            // 3 bat wings looted
    "ce8c00",                                  // a beast pelt used up
    "d10800477265792052617400000000018c0005",  // a grey rat killed, dropping 5 pelts
    "cc02780000000106006120776f6c66",          // 120 fire taken from "a wolf"
    "cc0228000000000000",                      // 40 physical taken, no source
    "cc01f401000001",                          // 500 fire dealt
    "cc002c010000",                            // 300 healed
    "afb80b000000000000100e000000000000",      // 3000 base, 3600 experience
};
// What the server sends after the login in the second hunt: damage dealt (fire twice, agony)
// and healing, experience, and a rat that drops five of the tracked pelts.
const char* const DEALT_LIVE_BODIES[] = {
    "cc01f401000001",                          // 500 fire dealt
    "cc01f401000001",                          // 500 fire dealt
    "cc01c80000000b",                          // 200 agony dealt
    "cc002c010000",                            // 300 healed
    "afb80b000000000000100e000000000000",      // 3000 base, 3600 experience
    "d10800477265792052617400000000018c0005",  // a grey rat killed, dropping 5 pelts
};
// After the world entry, answered to the bestiary request: the player leads a party, whose
// hunt of 95 minutes has two members.
const char* const DEALT_LIVE_PARTY[] = {
    "910100001004",
    "2b441600000100001000020100001001e803000000000000fa00000000000000f4010000000000002c01000000000000"
    "02000010016400000000000000000000000000000000000000000000000000000000000000010201000010040041796c"
    "610200001004006272656e",
};
// 2024-05-01, 12:00 UTC: the party's session start lies in the past.
constexpr qint64 DEALT_LIVE_NOW = 1714564800000;
// The player's creature of the fake server's world entry.
constexpr quint32 DEALT_LIVE_PLAYER_ID = 0x10000001;

// The world's prices the server answers the client's request with: the pelt at 25.
const char* const ANALYSERS_LIVE_PRICES = "cd01008c001900000000000000";

QStringList variants(const QString& text)
{
    return text.split(QChar(0x9c));
}

class AnalysersLiveViewTest : public WidgetsManagerTest
{
protected:
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        createSharedContextMenu();
        provideWidgetImages();
        createWidgetsManager();
        m_services.pFileSystemHelper->setUserDataDirectory(QDir(m_userData.path()));
        marok::test::useKitAppearances(m_services);
        m_services.pItemPriceStorage = std::make_shared<cyclopedia::TItemPriceStorage>(m_services.pAppearancesManager,
                                                                                       nullptr);
        m_services.pClock->setMilliseconds(1000);
    }

    // The server with the bodies it sends after the login and its answers, and the premium
    // character's session on it, its widgets' actions going to the session.
    void startLive(const QJsonArray& bodies, const QJsonArray& answers, bool withWorldEntry = false,
                   quint32 characterId = ANALYSERS_LIVE_CHARACTER_ID)
    {
        const QString modulus = m_server.makeKeyPair();
        ASSERT_FALSE(modulus.isEmpty());
        QJsonObject configuration{
            {"outcome", "success"},
            {"scripted_bodies", bodies},
            {"answers", answers},
            {"expect",
             QJsonObject{{"session_key", ANALYSERS_LIVE_SESSION_KEY}, {"character_name", ANALYSERS_LIVE_CHARACTER}}}};
        if (withWorldEntry)
            configuration.insert("world_entry", QJsonObject{{"player_creature", true}});
        ASSERT_TRUE(m_server.start(configuration));
        m_pLive = std::make_shared<marok::test::TLiveSession>(m_services);
        m_pLive->initialize(
            marok::test::loopbackMetaInfo(m_server, modulus, ANALYSERS_LIVE_SESSION_KEY, ANALYSERS_LIVE_CHARACTER));
        m_pPremium = std::make_shared<game::TPremiumTimeStorage>(m_services.pClock);
        m_pPremium->setPremiumData(true, 0);
        m_pLive->setPremiumTimeStorage(m_pPremium);
        m_pLive->getCharacterConfigurationManager()->loadConfigurationForCharacter(characterId);
        m_pWidgets->connectToPremiumTimeStorage(m_pPremium);
        m_pWidgets->connectToGameSession(m_pLive);
        // What the widgets publish goes to the session, as the client's router passes it on.
        game::TGameActionRouter* pSessionRouter = m_pLive->getGameActionRouter().get();
        QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction, pSessionRouter,
                         &game::TGameActionRouter::handleGameAction);
        QObject::connect(
            m_pLive->getGenericGameActionHandler().get(), &input::TGenericGameActionHandler::publishGameAction,
            &m_context, [this](std::shared_ptr<gameactions::IGameAction> pAction) {
                if (const auto* pText = dynamic_cast<const gameactions::TGameActionAddTextMessage*>(pAction.get()))
                    m_told << pText->getText();
            });
        QObject::connect(m_pLive.get(), &game::IGameSession::connectionError, m_pLive.get(),
                         [](const QString& error) { ADD_FAILURE() << error.toStdString(); });
    }

    void TearDown() override
    {
        m_tick.stop();
        if (m_pWidgets)
            m_pWidgets->connectToGameSession(nullptr);
        if (m_pLive)
            m_pLive->stop();
        WidgetsManagerTest::TearDown();
    }

    void connectAndTick()
    {
        m_pLive->connectToGameserver();
        m_pLive->start();
        marok::test::startNetworkTick(m_tick, *m_pLive);
    }
    void frameAt(qint64 now)
    {
        m_services.pClock->setMilliseconds(now);
        m_pLive->onPrepareNextFrameToRender(now);
    }
    template <typename TWidget>
    TWidget& open(EWidgetType type)
    {
        toggle(type);
        auto* pWidget = qobject_cast<TWidget*>(m_pWidgets->openWidget(type));
        EXPECT_NE(pWidget, nullptr);
        return *pWidget;
    }
    int marketRequests()
    {
        int requests = 0;
        for (const QString& body : m_server.frameBodies())
            requests += body.startsWith(QStringLiteral("d1")) ? 1 : 0;
        return requests;
    }
    static void choose(const char* textId)
    {
        for (QObject* pObject : contextMenuControllerInstance->entries()) {
            auto* pEntry = static_cast<TContextMenuEntryItem*>(pObject);
            if (pEntry->text() == englishText(textId)) {
                Q_EMIT pEntry->triggered();
                return;
            }
        }
        ADD_FAILURE() << "no menu entry " << textId;
    }
    static QString data(const QAbstractItemModel& model, int row, const char* roleName)
    {
        return model.index(row, 0).data(model.roleNames().key(roleName)).toString();
    }

    QTemporaryDir m_userData;
    marok::test::TFakeLoginGameServer m_server;
    std::shared_ptr<marok::test::TLiveSession> m_pLive;
    QTimer m_tick;
    QObject m_context;
    QStringList m_told;
};

TEST_F(AnalysersLiveViewTest, AHuntFromTheServerShowsInTheFourAnalysersAndIsSavedAsTextAndJson)
{
    QJsonArray bodies;
    for (const char* body : ANALYSERS_LIVE_BODIES)
        bodies.append(QString::fromLatin1(body));
    ASSERT_NO_FATAL_FAILURE(startLive(
        bodies,
        QJsonArray{QJsonObject{
            {"on", "d1"}, {"bodies", QJsonArray{QString::fromLatin1(ANALYSERS_LIVE_PRICES)}}, {"once", true}}}));
    auto& hunt = open<THuntingSessionWidgetController>(WIDGET_HUNTING_SESSION_ANALYSER);
    auto& damageInput = open<TDamageInputWidgetController>(WIDGET_DAMAGE_INPUT_ANALYSER);
    // Every message in a turn of its own: the waits below hold only after a marker.
    marok::test::slowTheReader(*m_pLive, std::chrono::milliseconds(9));
    connectAndTick();
    frameAt(1000);
    ASSERT_TRUE(m_server.waitForEvents("login", 1));
    ASSERT_TRUE(m_server.waitForTheClientToReadTheScript());
    const auto pManager = m_pLive->getCharacterConfigurationManager();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hunt.killedMonsters().size() == 1 && hunt.healingString() == "300"; },
                                waitLimitMilliseconds()));
    // The loot analyser opened after the loot came: it takes the hour's items and graph at once.
    auto& lootAnalyser = open<TLootAndWasteWidgetController>(WIDGET_LOOT_ANALYSER);
    ASSERT_EQ(lootAnalyser.itemsModel().rowCount(), 2);

    // 1. The loot of the last hour, priced by the NPCs.
    const QAbstractItemModel& items = lootAnalyser.itemsModel();
    EXPECT_EQ(data(items, 0, "appearanceId"), QStringLiteral("140"));
    EXPECT_EQ(data(items, 1, "appearanceId"), QStringLiteral("141"));
    EXPECT_EQ(data(items, 0, "itemValueString"), QStringLiteral("10"));
    EXPECT_EQ(data(items, 1, "itemValueString"), QStringLiteral("11"));
    EXPECT_EQ(data(items, 0, "itemValueForCountString"), QStringLiteral("300"));
    EXPECT_EQ(data(items, 1, "itemValueForCountString"), QStringLiteral("33"));
    EXPECT_EQ(variants(data(items, 0, "itemCountString")), (QStringList{"30", "30", "0k", "0kk"}));
    EXPECT_EQ(variants(data(items, 1, "itemCountString")), (QStringList{"3", "3", "0k", "0kk"}));
    EXPECT_EQ(lootAnalyser.gainWasteValueString(), QStringLiteral("333"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return marketRequests() == 1; }, waitLimitMilliseconds()));
    frameAt(1100);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            frameAt(1100);
            return lootAnalyser.gainWastePerHour() > 0.0;
        },
        waitLimitMilliseconds()));
    EXPECT_EQ(variants(lootAnalyser.gainWastePerHourString()), (QStringList{"2,497", "2 k", "2k"}));
    EXPECT_EQ(lootAnalyser.gainWasteGraphMaxY(), 2997.0);
    const QVariantList points = lootAnalyser.gainWasteHistory();
    ASSERT_EQ(points.size(), 60);
    EXPECT_EQ(points.first().value<QVector2D>().x(), -60.0f);
    EXPECT_EQ(points.last().value<QVector2D>().x(), -1.0f);

    // 2. The hunting session.
    EXPECT_EQ(hunt.gainString(), QStringLiteral("333"));
    EXPECT_EQ(hunt.killedMonsters(), (QStringList{"  1x Grey Rat"}));
    EXPECT_EQ(hunt.lootedItems(), (QStringList{"  30x Beast Pelt", "  3x Bat Wing"}));
    EXPECT_EQ(hunt.damageString(), QStringLiteral("500"));
    EXPECT_EQ(variants(hunt.accumulatedXpString()), (QStringList{"3,600", "3 k", "3k"}));
    EXPECT_EQ(variants(hunt.baseAccumulatedXpString()), (QStringList{"3,000", "3 k", "3k"}));
    frameAt(2000);
    EXPECT_EQ(variants(hunt.xpPerHourString()), (QStringList{"28,768", "29 k", "29k"}));
    frameAt(61000);
    EXPECT_EQ(hunt.sessionLengthString(), QStringLiteral("00:01h"));

    // 3. The damage taken in the recent view.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            frameAt(61500);
            return damageInput.totalDamageString() == "160";
        },
        waitLimitMilliseconds()));
    const auto& types = *qobject_cast<QAbstractItemModel*>(damageInput.damageTypesModel());
    ASSERT_EQ(types.rowCount(), 2);
    EXPECT_EQ(data(types, 0, "typeName"), englishText("damagetype_fire"));
    EXPECT_EQ(data(types, 0, "percentageFromTotalString"), QStringLiteral("75.0"));
    EXPECT_EQ(data(types, 1, "percentageFromTotalString"), QStringLiteral("25.0"));
    const auto& sources = *qobject_cast<QAbstractItemModel*>(damageInput.damageSourcesModel());
    ASSERT_EQ(sources.rowCount(), 2);
    EXPECT_EQ(data(sources, 0, "sourceName"), QStringLiteral("a wolf"));
    EXPECT_EQ(data(sources, 1, "sourceName"), englishText("damageinput_other_damage_source"));
    damageInput.onDamageSourceDetailsRequested(data(sources, 1, "sourceName"));
    EXPECT_EQ(qobject_cast<QAbstractItemModel*>(damageInput.damageTypesFromSourceModel())->rowCount(), 1);
    damageInput.onDamageSourceDetailsRequested(data(sources, 1, "sourceName"));
    EXPECT_TRUE(damageInput.detailedDamageSource().isEmpty());
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("analysers_live"));

    // 4. One request for the world's prices, and the NPC price stays first.
    EXPECT_EQ(marketRequests(), 1);
    EXPECT_EQ(data(items, 0, "itemValueString"), QStringLiteral("10"));

    // 5. The summary saved as text and as JSON, each write confirmed.
    hunt.requestConfigurationContextMenu();
    choose("huntinganalyser_save_data_to_file");
    hunt.requestConfigurationContextMenu();
    choose("huntinganalyser_save_data_to_json");
    const QDir logDirectory = m_services.pFileSystemHelper->getLogDirectory();
    const QStringList saved = logDirectory.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(saved.size(), 2) << saved.join(' ').toStdString();
    ASSERT_EQ(m_told.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(m_told[i], englishText("huntinganalyser_session_saved").arg(logDirectory.filePath(saved[1 - i])));
    QFile json(logDirectory.filePath(saved[0]));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonObject summary = QJsonDocument::fromJson(json.readAll(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(summary.size(), 14);
    EXPECT_EQ(summary.value(englishText("huntinganalyser_looted_items")).toArray(),
              (QJsonArray{QJsonObject{{englishText("name"), "Beast Pelt"}, {englishText("Count"), 30}},
                          QJsonObject{{englishText("name"), "Bat Wing"}, {englishText("Count"), 3}}}));
    QFile text(logDirectory.filePath(saved[1]));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(englishText("huntinganalyser_xpgain") + ": 3,600"));

    hunt.toggleBaseXp();
    hunt.requestConfigurationContextMenu();
    choose("huntinganalyser_save_data_to_json");
    EXPECT_EQ(m_told.size(), 3);
}

TEST_F(AnalysersLiveViewTest, DamageDealtExperienceATrackedDropAndThePartysHuntFromTheServerShowInTheirAnalysers)
{
    m_services.pClock->setMilliseconds(DEALT_LIVE_NOW);
    QJsonArray bodies;
    for (const char* body : DEALT_LIVE_BODIES)
        bodies.append(QString::fromLatin1(body));
    QJsonArray party;
    for (const char* body : DEALT_LIVE_PARTY)
        party.append(QString::fromLatin1(body));
    // The world entry's player creature is this character, so its sections stay loaded.
    ASSERT_NO_FATAL_FAILURE(startLive(bodies, QJsonArray{QJsonObject{{"on", "e1"}, {"bodies", party}, {"once", true}}},
                                      true, DEALT_LIVE_PLAYER_ID));
    // The character's stored record and its tracked pelt.
    const auto pManager = m_pLive->getCharacterConfigurationManager();
    pManager->getImpactStorage()->fromJson(QJsonObject{{"maxDamageImpact", 400}});
    ASSERT_TRUE(pManager->getItemTrackingStorage()->addTrackedItem(140, false, true));
    auto& impact = open<TImpactWidgetController>(WIDGET_IMPACT_ANALYSER);
    auto& progress = open<TProgressWidgetController>(WIDGET_PROGRESS_ANALYSER);
    auto& tracker = open<TLootTrackingWidgetController>(WIDGET_LOOT_TRACKER);
    auto& partyHunt = open<TPartyHuntWidgetController>(WIDGET_PARTY_HUNT_ANALYSER);
    // The pelt's row as the tracker lists it now: a rebuild replaces the row objects.
    auto pelt = [&tracker]() -> const TQmlTrackedItem* {
        const QList<QObject*> rows = tracker.trackedItems();
        return rows.size() == 1 ? static_cast<const TQmlTrackedItem*>(rows.front()) : nullptr;
    };
    ASSERT_NE(pelt(), nullptr);
    connectAndTick();
    ASSERT_TRUE(m_server.waitForEvents("world_sent", 1));

    // 1. Damage and healing dealt, once the storage refreshes.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            frameAt(DEALT_LIVE_NOW + 500);
            return impact.healingSumString() == "300" && pelt() != nullptr && pelt()->dropCount() == 5;
        },
        waitLimitMilliseconds()));
    EXPECT_EQ(variants(impact.damageSumString()), (QStringList{"1,200", "1 k", "1k"}));
    const auto& types = *qobject_cast<QAbstractItemModel*>(impact.typedDamageModel());
    ASSERT_EQ(types.rowCount(), 1);
    EXPECT_EQ(data(types, 0, "typeName"), englishText("damagetype_fire"));
    EXPECT_EQ(data(types, 0, "valueString"), QStringLiteral("1,000"));
    EXPECT_EQ(data(types, 0, "percentageFromTotalString"), QStringLiteral("83.3"));
    EXPECT_EQ(impact.damageAllTimeMaxString(), QStringLiteral("500"));

    // 2. The experience, once its second is complete, against the player data of the world entry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress.experiencePointsNeededForNextLevel() == "2,200"; },
                                waitLimitMilliseconds()));
    frameAt(DEALT_LIVE_NOW + 1000);
    EXPECT_EQ(variants(progress.xpPerHourString()), (QStringList{"28,768", "29 k", "29k"}));
    EXPECT_EQ(progress.timeToNextLevel(), englishText("time_minutes_short").arg(4));
    EXPECT_EQ(progress.experiencePointsNeededForNextLevel(), QStringLiteral("2,200"));
    EXPECT_DOUBLE_EQ(progress.playerLevelProgress(), 0.4);
    EXPECT_EQ(progress.xpGaugeTargetValueString(), QStringLiteral("360,000"));

    // 3. The tracked pelt's drop, its newest drop first, and one flash.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pelt() != nullptr && pelt()->lootDrops().size() == 1; }, waitLimitMilliseconds()));
    const auto* pDrop = static_cast<TQmlDroppedLoot*>(pelt()->lootDrops().at(0));
    EXPECT_EQ(pDrop->monsterName(), QStringLiteral("Grey Rat"));
    EXPECT_EQ(pDrop->dropCountString(), QStringLiteral("5"));
    EXPECT_EQ(tracker.getWidgetQuickItem()->property("flashCount").toInt(), 1);

    // 4. The party's hunt, asked for by a client message once the player creature exists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pLive->getPlayerCreature().expired(); }, waitLimitMilliseconds()));
    m_pLive->getCyclopediaProtocolMessageHandler()->requestMonsterCyclopedia();
    auto* pMembers = qvariant_cast<QAbstractItemModel*>(partyHunt.partyMemberModel());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pMembers->rowCount() == 2; }, waitLimitMilliseconds()));
    EXPECT_EQ(data(*pMembers, 0, "name"), QStringLiteral("Ayla"));
    EXPECT_EQ(data(*pMembers, 0, "isLeader"), QStringLiteral("true"));
    EXPECT_EQ(data(*pMembers, 1, "name"), QStringLiteral("bren"));
    EXPECT_EQ(partyHunt.totalGain(), 1100u);
    EXPECT_EQ(partyHunt.totalWaste(), 250u);
    EXPECT_EQ(partyHunt.totalBalance(), 850);
    EXPECT_EQ(partyHunt.lootTypeString(), englishText("partyhunt_loot_type_market"));
    EXPECT_EQ(partyHunt.sessionLengthString(), QStringLiteral("01:35h"));
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("analysers_dealt_live"));

    partyHunt.requestConfigurationContextMenu();
    choose("partyhunt_rest_for_group");
    partyHunt.requestConfigurationContextMenu();
    choose("partyhunt_set_loot_type_leader");
    QStringList sent;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sent = m_server.frameBodies().filter(QRegularExpression(QStringLiteral("^2b")));
            return sent.size() >= 3;
        },
        waitLimitMilliseconds()));
    EXPECT_EQ(sent[0], QStringLiteral("2b00"));
    EXPECT_EQ(sent[1], QStringLiteral("2b0101"));
    EXPECT_TRUE(sent[2].startsWith(QStringLiteral("2b02")));
    EXPECT_TRUE(sent[2].contains(QStringLiteral("8c000a00000000000000"))) << sent[2].toStdString();
}

}  // namespace analyserslive_view_test

}  // namespace marok::gamewindow::test
