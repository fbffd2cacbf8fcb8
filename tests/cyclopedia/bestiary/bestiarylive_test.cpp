// A live session against the fake game server: the server's bestiary, charm, tracker, bosstiary,
// house and character information messages arrive ciphered over loopback and fill the storages,
// and the requests reach the server as their bytes.
#include "bestiarysession.h"
#include "livesession.h"
#include "wirebytes.h"

#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "bossbestiary/bosstiarystorage.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/generalplayerstatisticsprovider.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "game/gameactionrouter.h"
#include "gameactions/messageactions.h"
#include "main/testwaits.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "shared/clock/clockservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace bestiarylive_test {

namespace bytes = marok::test::bestiarybytes;
using marok::test::waitLimitMilliseconds;

// The session logs in with these two values and the fake server is told to expect them, so both
// sides must use the same constants.
const QString BESTIARY_SESSION_KEY = QStringLiteral("be57-1a2y-session");
const QString BESTIARY_CHARACTER = QStringLiteral("Ayla");

// The bodies the fake server plays after the login, in this order. The summary and the boss slots
// are sent twice to show that a repetition is not announced again. The death must stay last,
// because the test takes its effect as the sign that everything before it has been handled.
QJsonArray scriptedBodies()
{
    const QByteArray summary = bytes::monsterCyclopedia({{"Alpha", 12, 2}, {"Beta", 7, 0}});
    bytes::TRaceDetails rat;
    // One known piece of loot and one not yet identified, which has object type 0 and so carries
    // no name on the wire.
    rat.loot = {{140, "Cheese", 1, 3, false}, {0, "", 0, 1, false}};
    rat.resistances = {{1, -10}, {4, 20}};
    rat.locations = {"Cellar", "Old Sewer"};
    const QByteArray slotsBody = bytes::bossSlots(501);
    QJsonArray hex;
    for (const QByteArray& body :
         {summary, summary, bytes::classificationMonsters("Alpha", {{1, 2, 1}, {3, 0, 0}}), bytes::raceDetails(rat),
          bytes::bonusEffects(40, {{1, "Wound", 0, 600, true, 3, 900}, {2, "Dodge", 1, 400, true, 0, 0}}, std::nullopt,
                              {1}),
          bytes::bonusPointsBalance(40),
          bytes::bestiaryTracker({{1, 5, 10, 50, 100, false}, {500, 1, 5, 10, 20, false}}),
          bytes::bosstiary({{500, 2, 0}, {501, 1, 3}, {3, 0, 0}}), slotsBody, slotsBody,
          bytes::showMessageDialog(59, "Not ours."), bytes::showMessageDialog(60, "A podium for you."),
          bytes::dead()}) {
        // JSON strings cannot hold arbitrary bytes, so the script carries each body as hex text.
        hex.append(QString::fromLatin1(body.toHex()));
    }
    return hex;
}

// The names in the storage's own order, so that one comparison checks the sorting and the names
// together.
std::vector<QString> bosstiaryOrder(const marok::bossbestiary::TBosstiaryStorage& storage)
{
    std::vector<QString> names;
    for (const auto& entry : storage.getBosstiaryEntries())
        names.push_back(entry.m_name);
    return names;
}

// The kit, the fake server playing `bodies` after the login, and a live session to it: spies go
// on the session between `prepare` and `connect`.
class TCyclopediaLiveSession
{
public:
    // Returns false when the kit is not loaded, the key pair could not be made or the server did
    // not start, and then leaves `pSession` null; a caller must check the result before using the
    // session. On success the storages exist but nothing has been connected.
    bool prepare(const QJsonArray& bodies)
    {
        // The session gets the modulus of the server's own new key pair, without which the server
        // could not read the ciphered login.
        const QString modulus = server.makeKeyPair();
        if (!kit.isLoaded() || modulus.isEmpty()
            || !server.start(QJsonObject{
                {"outcome", "success"},
                {"scripted_bodies", bodies},
                {"expect",
                 QJsonObject{{"session_key", BESTIARY_SESSION_KEY}, {"character_name", BESTIARY_CHARACTER}}}}))
            return false;
        pSession = std::make_shared<marok::test::TLiveSession>(kit.services,
                                                               std::make_shared<::shared::TClockService>());
        pSession->initialize(marok::test::loopbackMetaInfo(server, modulus, BESTIARY_SESSION_KEY, BESTIARY_CHARACTER));
        return true;
    }

    // True once the server has taken the login.
    bool connect()
    {
        // The timer comes last, once there is a started session to drive. It is a member so that
        // it goes on running after this function returns, while a test waits for messages.
        pSession->connectToGameserver();
        pSession->start();
        marok::test::startNetworkTick(m_tick, *pSession);
        // The login event arrives even when the server refuses the login, so its `ok` value is
        // checked too. The wait stands first because `first()` needs an event in the list.
        return server.waitForEvents("login", 1) && server.events("login").first().toObject().value("ok").toBool();
    }

    // Members are destroyed in reverse order: the timer first, then this hold on the session, then
    // the server and the kit the session was built on.
    marok::test::TBestiaryServices kit;
    marok::test::TFakeLoginGameServer server;
    std::shared_ptr<marok::test::TLiveSession> pSession;

private:
    QTimer m_tick;
};

TEST(BestiaryLive, TheServersRepliesFillTheStoragesAndTheRequestsReachTheServer)
{
    TCyclopediaLiveSession live;
    ASSERT_TRUE(live.prepare(scriptedBodies()));
    const auto& pSession = live.pSession;
    auto& server = live.server;
    using marok::cyclopedia::TMonsterRaceStorage;
    const auto pRaces = pSession->getMonsterRaceStorage();
    const auto pCharms = pSession->getMonsterBonusEffectStorage();
    const auto pTracker = pSession->getBestiaryTrackerStorage();
    const auto pBosstiary = pSession->getBosstiaryStorage();
    const auto pCyclopedia = pSession->getCyclopediaProtocolMessageHandler();
    // The spies must exist before the connection is made, because the server starts playing its
    // bodies right after the login.
    QSignalSpy summary(pRaces.get(), &TMonsterRaceStorage::monsterClassificationSummaryChanged);
    QSignalSpy details(pRaces.get(), &TMonsterRaceStorage::monsterRaceDetailsChanged);
    QSignalSpy unlocked(pRaces.get(), &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);
    QSignalSpy points(pCharms.get(), &marok::cyclopedia::TMonsterBonusEffectStorage::bonusPointsChanged);
    QSignalSpy tracked(pTracker.get(), &marok::cyclopedia::TBestiaryTrackerStorage::trackedMonstersChanged);
    QSignalSpy canTrack(pTracker.get(), &marok::cyclopedia::TBestiaryTrackerStorage::canTrackMoreMonstersChanged);
    QSignalSpy bosses(pBosstiary.get(), &marok::bossbestiary::TBosstiaryStorage::bosstiaryEntriesChanged);
    QSignalSpy bossSlots(pBosstiary.get(), &marok::bossbestiary::TBosstiaryStorage::bossSlotsMessageData);
    QSignalSpy close(pCyclopedia.get(),
                     &marok::cyclopedia::TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog);
    // Collects the dialogs the session asks for. Other game actions pass through the same signal;
    // for those the cast gives null and they are skipped.
    std::vector<std::pair<int, QString>> dialogs;
    QObject::connect(
        pSession->getGameActionRouter()->getInternalRouter(),
        &marok::game::TInternalGameActionRouter::publishGameActionInternal, pSession.get(),
        [&dialogs](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
            if (const auto* pDialog = dynamic_cast<marok::gameactions::TGameActionShowMessageDialog*>(pAction.get()))
                dialogs.emplace_back(pDialog->getType(), pDialog->getText());
        });
    ASSERT_TRUE(live.connect());
    // Messages are handled in the order they arrive, so once the death has closed the cyclopedia,
    // the checks below need no waits of their own. The wait runs the event loop, which the timer
    // and the sockets need.
    ASSERT_TRUE(QTest::qWaitFor([&] { return close.count() > 0; }, waitLimitMilliseconds()))
        << "the death, the last scripted message, closes the cyclopedia";

    EXPECT_EQ(summary.count(), 1) << "the same summary twice";
    ASSERT_EQ(pRaces->getRaces().size(), 2u);
    const marok::cyclopedia::TMonsterRace& rat = pRaces->getRaces()[0];
    // The message carries the name as "grey rat"; the storage holds it with capitals.
    EXPECT_EQ(rat.name, "Grey Rat");
    // Race 3 came with unlock state 0, so it is listed under the placeholder for an unknown name
    // and has no loot details.
    EXPECT_EQ(pRaces->getRaces()[1].name, "monsters_unknown_name");
    EXPECT_FALSE(pRaces->getRaces()[1].pLootDetails);
    EXPECT_EQ(details.count(), 1);
    // Unlock state 4, the default of the details, sends all four blocks, so each part must be
    // there. Fatal, because the lines below dereference them.
    ASSERT_TRUE(rat.pLootDetails && rat.pCombatDetails && rat.pSensitivityDetails && rat.pBonusEffectDetails);
    // The unidentified piece counts as an entry too.
    EXPECT_EQ(rat.pLootDetails->loot.size(), 2u);
    EXPECT_EQ(rat.pCombatDetails->attackType, 0);
    EXPECT_EQ(rat.pSensitivityDetails->locations, (std::vector<QString>{"Cellar", "Old Sewer"}));
    EXPECT_TRUE(rat.pBonusEffectDetails->selectionEnabled);
    EXPECT_EQ(marok::test::walkingStep(rat.getAppearance()), std::make_pair(qint64(1000), qint64(0)));

    EXPECT_EQ(unlocked.count(), 1);
    // The list of fully unlocked races holds just race 1. Race 3 is found because the charm
    // "Wound" is assigned to it.
    EXPECT_NE(pRaces->findFullyUnlockedRace(3), nullptr);
    EXPECT_NE(pRaces->findFullyUnlockedRace(1), nullptr);
    EXPECT_EQ(points.count(), 1) << "the balance of kind 30 repeats the points";
    EXPECT_EQ(pCharms->getBonusPoints(), 40);
    // The script gives no remaining count, which is written as 255, and the storage keeps that
    // number as it came.
    EXPECT_EQ(pCharms->getRemainingNumberOfAssignableBonusEffects(), 255);

    ASSERT_EQ(pTracker->getTrackedMonsters().size(), 2u);
    EXPECT_EQ(pTracker->getTrackedMonsters()[0].name, "Grey Rat");
    EXPECT_EQ(pTracker->getTrackedMonsters()[1].name, "") << "500 is only a boss";
    // Two monsters arrive in one message, and each of the two signals comes once and not once per
    // monster.
    EXPECT_EQ(std::make_pair(tracked.count(), canTrack.count()), std::make_pair(1, 1));

    // They arrived as 500, 501, 3, so the order seen here is the storage's own.
    EXPECT_EQ(bosstiaryOrder(*pBosstiary), (std::vector<QString>{"Mire Matron", "", "The Hollow King"}))
        << "501 with kills, then 3 (no boss name) and 500 by name";
    EXPECT_EQ(bosses.count(), 1);
    EXPECT_EQ(bossSlots.count(), 1) << "the same slots twice";
    EXPECT_EQ(pBosstiary->getBossSlotsData().secondSlot.raceId, 501);
    ASSERT_TRUE(pBosstiary->getBossSlotsData().secondSlot.bossDetail);
    // Of the two dialog messages, kind 60 becomes a dialog of type 301, while kind 59 opens none.
    EXPECT_EQ(dialogs, (std::vector<std::pair<int, QString>>{{301, "A podium for you."}}));

    // From here on the other direction is tested: each request is checked by the bytes the server
    // receives after deciphering.
    pCyclopedia->requestClassificationMonsters("Alpha");
    pCyclopedia->requestMonsterRace(1);
    pSession->getBestiaryTrackerProtocolMessageHandler()->trackBestiaryRace(1, true);
    marok::protobuf::protocol::GameclientMessageEditBossSlot edit;
    edit.set_slot(2);
    edit.set_boss_race_id(501);
    // Emits the handler's signal directly, which checks that the session has connected it to the
    // sending side.
    Q_EMIT pSession->getBossBestiaryProtocolMessageHandler()->sendEditBossSlot(edit);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Numbers are little-endian and a text follows its 16-bit length. In the first body
            // 0500 is the length 5 of "Alpha"; in the last one 02 is the slot and f5010000 is
            // 0x1F5, boss 501.
            return marok::test::serverSawBodies(server, {"e2000500416c706861", "e30100", "2a010001", "b002f5010000"});
        },
        waitLimitMilliseconds()))
        << QJsonDocument(server.events("frame")).toJson().constData();
    pSession->stop();
}

}  // namespace bestiarylive_test

namespace houseslive_test {

namespace bytes = marok::test::bestiarybytes;
using marok::test::waitLimitMilliseconds;

// Notes the list marker of house 1002 at the moment of the call. Reading it later would not show
// whether the storage had been filled before the observer was told.
class TNotedStaticHouseData : public marok::cyclopedia::IStaticHouseDataObserver
{
public:
    void onStaticHouseDataReceived(marok::cyclopedia::THousesStorage& housesStorage) override
    {
        markers.push_back(housesStorage.getHouse(1002).getListMarker());
    }
    std::vector<int> markers;
};

// Static data, current data and an action's result, in that order, then the death as the end mark.
// The static data introduces houses 1001 and 1002, which the two later messages refer to by id.
QJsonArray houseBodies()
{
    using marok::test::TWireBytes;
    const QByteArray staticData =
        TWireBytes().u8(198).u32(7).u8(1).u8(0).u8(0).u8(1).u8(1).u8(0).u8(1).u32(1001).u16(1).u32(1002);
    // House 1001 is rented by Mira and has a transfer to Tolk pending; house 1002 is up for
    // auction without a bid. The two entries differ in length, so the second is read correctly
    // only if the first was read to its end.
    const QByteArray currentData = TWireBytes()
                                       .u8(199)
                                       .u16(2)
                                       .u32(1001)
                                       .u8(1)
                                       .u8(3)
                                       .text("Mira")
                                       .u32(1800000000)
                                       .u8(1)
                                       .u8(0)
                                       .u8(0)
                                       .u32(1800000100)
                                       .text("Tolk")
                                       .u8(0)
                                       .u64(90000)
                                       .u8(1)
                                       .u8(0)
                                       .u8(0)
                                       .u8(0)
                                       .u32(1002)
                                       .u8(1)
                                       .u8(0)
                                       .text("")
                                       .u8(0)
                                       .u8(0);
    const QByteArray actionResult = TWireBytes().u8(195).u32(1002).u8(1).u8(0).u8(1);
    QJsonArray hex;
    for (const QByteArray& body : {staticData, currentData, actionResult, bytes::dead()})
        hex.append(QString::fromLatin1(body.toHex()));
    return hex;
}

TEST(HousesLive, TheServersHouseRepliesFillTheHousesAndTheRequestsReachTheServer)
{
    bestiarylive_test::TCyclopediaLiveSession live;
    ASSERT_TRUE(live.prepare(houseBodies()));
    const auto& pSession = live.pSession;
    auto& server = live.server;
    using marok::cyclopedia::TCyclopediaProtocolMessageHandler;
    using marok::cyclopedia::THousesStorage;
    const auto pHouses = pSession->getHousesStorage();
    const auto pCyclopedia = pSession->getCyclopediaProtocolMessageHandler();
    auto pObserver = std::make_shared<TNotedStaticHouseData>();
    // Set before connecting, since the static house data is the first body the server plays.
    pCyclopedia->setStaticHouseDataObserver(pObserver);
    QSignalSpy changed(pHouses.get(), &THousesStorage::houseInformationChanged);
    QSignalSpy rent(pHouses.get(), &THousesStorage::rentAdjusmentPercentChanaged);
    QSignalSpy result(pCyclopedia.get(), &TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog);
    QSignalSpy close(pCyclopedia.get(), &TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog);
    ASSERT_TRUE(live.connect());
    ASSERT_TRUE(QTest::qWaitFor([&] { return close.count() > 0; }, waitLimitMilliseconds()));

    // None of the scripted bodies holds a town name, so these two come from the client's own house
    // data.
    EXPECT_EQ(pHouses->getTowns(), (QStringList{"Ashford", "Harbour"}));
    EXPECT_EQ(pHouses->getRentAdjustment(), 1.0);
    EXPECT_EQ(rent.count(), 0) << "not a tournament world";
    // One call, with the marker already at 1, so the storage is updated first and the observer
    // told afterwards.
    EXPECT_EQ(pObserver->markers, std::vector<int>{1});
    EXPECT_EQ(pHouses->getHouse(1001).getListMarker(), 0);
    EXPECT_EQ(changed.count(), 1) << "one for the whole current house data";
    EXPECT_EQ(pHouses->getHouse(1001).getState(), marok::cyclopedia::TransferPending);
    // No translation is installed here, so the message id stands in the text in place of its
    // wording.
    EXPECT_EQ(pHouses->getHouse(1001).getStateText(), "houses_state_rented_by Mira");
    EXPECT_EQ(pHouses->getHouse(1001).getTransferInformation().newOwnerName, "Tolk");
    EXPECT_EQ(pHouses->getHouse(1002).getStateText(),
              "<font color=\"#00f000\">houses_state_auctioned</font> houses_state_auctioned_no_bits");
    // Fatal, as `first()` on an empty spy is not allowed. Arguments 0 and 3 are the house and the
    // success flag of the result.
    ASSERT_EQ(result.count(), 1);
    EXPECT_EQ(result.first().at(0).value<marok::cyclopedia::THouseID>(), 1002u);
    EXPECT_TRUE(result.first().at(3).toBool());

    // A town goes out as its name. The entry for the player's own houses is no town and is sent as
    // an empty name, which gives ad000000 with a length of 0.
    pCyclopedia->requestHouseData("Harbour");
    pCyclopedia->requestHouseData("houses_my_houses_town_name");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return marok::test::serverSawBodies(server, {"ad000700486172626f7572", "ad000000"});
        },
        waitLimitMilliseconds()))
        << QJsonDocument(server.events("frame")).toJson().constData();
    pSession->stop();
}

}  // namespace houseslive_test

namespace characterinfolive_test {

namespace bytes = marok::test::bestiarybytes;
using marok::cyclopedia::TCharacterInfoStorage;
using marok::test::waitLimitMilliseconds;

// Three pages of character information, then the death that marks the end of the script.
QJsonArray characterInfoBodies()
{
    QJsonArray hex;
    for (const QByteArray& body : {bytes::characterInfoGeneralStatistics(300), bytes::characterInfoAccount("Veteran"),
                                   bytes::characterInfoAchievements(), bytes::dead()})
        hex.append(QString::fromLatin1(body.toHex()));
    return hex;
}

// Follows one session through both directions: the three pages fill the storage, then one call for
// a page is checked by the requests it causes.
TEST(CharacterInfoLive, TheServersPagesAreStoredAndTheRequestAsksForTwoPages)
{
    bestiarylive_test::TCyclopediaLiveSession live;
    ASSERT_TRUE(live.prepare(characterInfoBodies()));
    const auto pInfo = live.pSession->getCharacterInfoStorage();
    const auto pCyclopedia = live.pSession->getCyclopediaProtocolMessageHandler();
    QSignalSpy updated(pInfo.get(), &TCharacterInfoStorage::infoUpdated);
    QSignalSpy close(pCyclopedia.get(),
                     &marok::cyclopedia::TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog);
    ASSERT_TRUE(live.connect());
    ASSERT_TRUE(QTest::qWaitFor([&] { return close.count() > 0; }, waitLimitMilliseconds()));

    ASSERT_EQ(updated.count(), 3) << "one per page";
    ASSERT_TRUE(pInfo->getGeneralStatistics());
    EXPECT_EQ(pInfo->getGeneralStatistics()->getLevel(), 300);
    ASSERT_TRUE(pInfo->getAccountInfos());
    EXPECT_EQ(pInfo->getAccountInfos()->loyaltyTitle, "Veteran");
    ASSERT_EQ(pInfo->getAchievements()->getAchievements().size(), 2u);
    // The server sent just the id and no texts for this achievement, so its name and grade must
    // come from the client.
    const marok::cyclopedia::TAchievementData& plain = pInfo->getAchievements()->getAchievements()[0];
    EXPECT_EQ(std::make_tuple(plain.id, plain.name, plain.grade),
              std::make_tuple(quint16(1), QString("First Steps"), quint8(1)))
        << "from the static table";
    // This one arrives with its own texts and grade, which must be taken over unchanged.
    const marok::cyclopedia::TAchievementData& secret = pInfo->getAchievements()->getAchievements()[1];
    EXPECT_EQ(std::make_tuple(secret.name, secret.description, secret.grade),
              std::make_tuple(QString("Hidden"), QString("Found it"), quint8(3)))
        << "as the server sent it";

    // One call for page 1 sends two requests, for page 1 and for page 10 (0a), the numbers that
    // the statistics and account pages above carry. The id 0x01020304 has four different bytes, so
    // a wrong byte order would show; it goes out as 04030201. The two zeros do not appear in
    // either request.
    pCyclopedia->requestCharacterInfo(0x01020304, 1, 0, 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return marok::test::serverSawBodies(live.server, {"e50403020101", "e5040302010a"});
        },
        waitLimitMilliseconds()))
        << QJsonDocument(live.server.events("frame")).toJson().constData();
    // Stops the session while the server and the kit still exist; they are destroyed with `live`
    // at the end of the test.
    live.pSession->stop();
}

}  // namespace characterinfolive_test
