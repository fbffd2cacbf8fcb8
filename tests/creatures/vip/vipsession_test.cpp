// The VIP list through a live session: decoded server messages enter at the session's queue,
// the storage's signals and published actions are logged in order, and the VIP actions leave as
// the bytes of the client translator.
#include "wiredsession.h"

#include "chat/chatmessagemode.h"
#include "creatures/vipgameactionhandler.h"
#include "creatures/vipgameactions.h"
#include "creatures/vipstorage.h"
#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/messageactions.h"
#include "gameactions/socialactions.h"
#include "main/casenames.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_chat.pb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <memory>

using marok::creatures::EVipState;
using marok::creatures::TVipData;
using marok::creatures::TVipGroup;
using marok::creatures::TVipStorage;
using namespace marok::protobuf::protocol;

namespace {

// Gives the login notice its text, so the tests see the name inserted.
class TNoticeTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no text, so the other texts fall through to
    // the next translator or to their source text. The %1 is left for the caller to fill with the
    // name.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QByteArray(sourceText) == "speech_volume_vip_has_logged_in" ? QStringLiteral("%1 has logged in.")
                                                                           : QString();
    }
    // A QTranslator without a loaded file reports itself as empty, and installTranslator returns
    // false for an empty one.
    bool isEmpty() const override { return false; }
};

// The alpha channel comes first: an opaque 240, 240, 240 becomes #fff0f0f0.
QString colorText(const QColor& color)
{
    return color.name(QColor::HexArgb);
}

// A test feeds messages in through the receive helpers and compares the text lines that the
// storage's signals leave in the log, or publishes an action and compares the bytes sent. Setup
// messages write to the log too, so a test empties it with takeLog before the step it wants to
// look at.
class VipSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCoreApplication::installTranslator(&m_translator);
        m_pSession = std::make_shared<marok::test::TWiredSession>(m_services, marok::test::TWiredSessionOptions{true});
        m_pSession->initialize(std::make_shared<marok::game::TGameserverGameSessionMetaInfo>());
        m_pStorage = m_pSession->getVipStorage();
        // Comes last because it needs the storage of the initialised session. Signals sent while
        // the session starts up are not in the log.
        logSignals();
    }

    // The application keeps a plain pointer to the translator and outlives the fixture, so the
    // translator is taken out before it is destroyed and later tests do not see its text.
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    // All signals write to one list, which makes their order relative to each other testable.
    // States appear as their numbers, as in "state 42 1".
    void logSignals()
    {
        TVipStorage* pStorage = m_pStorage.get();
        QObject::connect(pStorage, &TVipStorage::vipDataChangedOrAdded, &m_context,
                         [this](const TVipData& data) { m_log << QStringLiteral("data %1").arg(data.characterId); });
        QObject::connect(pStorage, &TVipStorage::vipStateChanged, &m_context, [this](quint32 id, EVipState state) {
            m_log << QStringLiteral("state %1 %2").arg(id).arg(state);
        });
        QObject::connect(pStorage, &TVipStorage::vipDataRemoved, &m_context,
                         [this](quint32 id) { m_log << QStringLiteral("removed %1").arg(id); });
        QObject::connect(pStorage, &TVipStorage::vipGroupDataChanged, &m_context,
                         [this] { m_log << QStringLiteral("groups"); });
        QObject::connect(pStorage, &TVipStorage::loginOrLogoutStateUpdate, &m_context,
                         [this](EVipState state) { m_log << QStringLiteral("loginOrLogout %1").arg(state); });
        QObject::connect(pStorage, &TVipStorage::publishGameAction, &m_context,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) { logAction(*pAction); });
    }

    // Text and colour are written for the two notice actions. Another action leaves its type
    // number, so an unexpected one still shows up as an extra line and fails the comparison.
    void logAction(const marok::gameactions::IGameAction& action)
    {
        if (const auto* pStatusLine = dynamic_cast<const marok::gameactions::TGameActionSetStatusLine*>(&action)) {
            m_log
                << QStringLiteral("statusLine %1 %2").arg(pStatusLine->getText(), colorText(pStatusLine->getColour()));
        } else if (const auto* pText = dynamic_cast<const marok::gameactions::TGameActionAddTextMessage*>(&action)) {
            // Text and colour go in with one call of arg, which replaces both places in a single
            // pass. A percent sign with a digit inside the text is then not taken for the place of
            // the colour.
            m_log << QStringLiteral("textMessage %1 %2 %3")
                         .arg(pText->getType())
                         .arg(pText->getText(), colorText(pText->getColour()));
        } else {
            m_log << QStringLiteral("action %1").arg(action.getType());
        }
    }

    // Returns the lines and leaves an empty log, so the next call sees only what came after.
    QStringList takeLog() { return std::exchange(m_log, {}); }

    // Ids of groups and icons are taken at full width so that a test can send values beyond what
    // the storage keeps. The default icon 1 is within the range that is stored unchanged.
    void receiveBuddy(quint32 id, const std::string& name, BUDDY_STATUS status, bool notify, quint32 icon = 1,
                      std::vector<quint32> groups = {})
    {
        GameserverMessageBuddyData message;
        BuddyInfo* pBuddy = message.mutable_buddy();
        pBuddy->set_character_id(id);
        pBuddy->set_name(name);
        pBuddy->set_description("note");
        pBuddy->set_icon(icon);
        pBuddy->set_notify_at_login(notify);
        pBuddy->set_status(status);
        for (const quint32 group : groups)
            pBuddy->add_group_ids(group);
        m_pSession->receive(message);
    }

    // Carries nothing but id and status. The name and the notify flag behind a login notice must
    // therefore come from the record stored earlier.
    void receiveStatus(quint32 id, BUDDY_STATUS status)
    {
        GameserverMessageBuddyStatusChange message;
        message.mutable_buddy()->set_character_id(id);
        message.mutable_buddy()->set_status(status);
        m_pSession->receive(message);
    }

    // The limit travels in the remaining groups field and is read back as getGroupLimit.
    void receiveGroups(const std::vector<TVipGroup>& groups, quint32 limit)
    {
        GameserverMessageBuddyGroupData message;
        for (const TVipGroup& group : groups) {
            BuddyGroupInfo* pGroup = message.add_groups();
            pGroup->set_group_id(group.id);
            pGroup->set_name(group.name.toStdString());
            pGroup->set_editable(group.editable);
        }
        message.set_remaining_groups(limit);
        m_pSession->receive(message);
    }

    // Publishes the action on the router and returns what the session sent during that call, one
    // entry for each message. An empty vector means that nothing left.
    std::vector<QByteArray> bytesOf(std::shared_ptr<marok::gameactions::IGameAction> pAction)
    {
        return m_pSession->bytesSentDuring([&] { m_pSession->getGameActionRouter()->handleGameAction(pAction); });
    }

    TNoticeTranslator m_translator;
    // Stands above the session that is built with it, so it is destroyed after m_pSession.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TWiredSession> m_pSession;
    std::shared_ptr<TVipStorage> m_pStorage;
    // Receiver of all connections. It is declared after session and storage and so destroyed
    // before them, which ends the connections: signals sent while the session is taken down no
    // longer reach the lambdas that write to the log.
    QObject m_context;
    QStringList m_log;
};

TEST_F(VipSession, BuddyDataStoresEveryFieldWithIconsPastTenAsZeroAndGroupsCutToEightBits)
{
    // Icon 12 is past the highest one and is stored as 0. Group 0x1FF keeps its low byte 0xFF, and
    // the two bytes C3 BC are one character in UTF-8.
    receiveBuddy(7, "J\xC3\xBCrgen", BUDDY_STATUS_EXERCISEWEAPONTRAINING, true, 12, {1, 0x1FF});
    const TVipData data = m_pStorage->getVipData(7);
    EXPECT_EQ(data.characterId, 7u);
    EXPECT_EQ(data.name, QStringLiteral("J\u00FCrgen"));
    EXPECT_EQ(data.description, QStringLiteral("note"));
    EXPECT_EQ(data.icon, 0);
    EXPECT_TRUE(data.notifyOnLogin);
    EXPECT_EQ(data.state, marok::creatures::VIP_STATE_EXERCISE_WEAPON_TRAINING);
    EXPECT_EQ(data.groups, (std::vector<quint8>{1, 0xFF}));
    // A new entry gives one data signal and no state signal, although it brings a state with it.
    EXPECT_EQ(takeLog(), QStringList{QStringLiteral("data 7")});

    receiveBuddy(8, "Ava", BUDDY_STATUS_ONLINE, false, 10);
    EXPECT_EQ(m_pStorage->getVipData(8).icon, 10) << "10 is the highest icon";
    EXPECT_EQ(m_pStorage->getNumberOfVips(), 2);
}

// One status change of a stored buddy: the state and notify flag it is stored with, the state
// received, and the log lines expected in order. The word STATUS in a line stands for a colour
// that the test fills in.
struct TStateCase
{
    std::string name;
    BUDDY_STATUS stored;
    bool notify;
    BUDDY_STATUS received;
    QStringList expected;
};
MAROK_PRINT_CASE_AS(TStateCase, testCase.name)

class VipStateChange
    : public VipSession
    , public ::testing::WithParamInterface<TStateCase>
{
};

TEST_P(VipStateChange, SignalsAndNoticesInOrder)
{
    const TStateCase& testCase = GetParam();
    receiveBuddy(42, "Ava", testCase.stored, testCase.notify);
    // Drops the data line that storing the buddy has written.
    takeLog();
    receiveStatus(42, testCase.received);
    QStringList expected;
    // Looked up while the test runs, so the table does not repeat the colour of the chat mode. The
    // loop below works on copies because replace changes the string in place.
    const QString status = colorText(marok::chat::getChatChannelColor(marok::chat::EChatmessageMode::STATUS));
    for (QString line : testCase.expected)
        expected << line.replace(QStringLiteral("STATUS"), status);
    EXPECT_EQ(takeLog(), expected);
    // The cast holds only as long as both enums use the same numbers for their states, so these
    // cases also guard that match.
    EXPECT_EQ(m_pStorage->getVipData(42).state, static_cast<EVipState>(testCase.received));
}

// Both notices carry the same text. The colour of the status line is fixed here, while that of the
// text message depends on the chat mode and is put in place of STATUS.
const QString STATUS_LINE = QStringLiteral("statusLine Ava has logged in. #fff0f0f0");
const QString TEXT_MESSAGE = QStringLiteral("textMessage 157 Ava has logged in. STATUS");

// The notices appear when a buddy with the notify flag goes from offline or logout to online or
// initial login; coming from pending, or going to training, gives none. The states 4 and 5 first
// raise loginOrLogout, whatever the flag says. The state signal comes last in each case, and it is
// sent even when online follows online.
INSTANTIATE_TEST_SUITE_P(
    VipSession, VipStateChange,
    ::testing::Values(
        TStateCase{"OfflineToOnlineWithNotify",
                   BUDDY_STATUS_OFFLINE,
                   true,
                   BUDDY_STATUS_ONLINE,
                   {STATUS_LINE, TEXT_MESSAGE, QStringLiteral("state 42 1")}},
        TStateCase{"LogoutToOnlineWithNotify",
                   BUDDY_STATUS_LOGOUT,
                   true,
                   BUDDY_STATUS_ONLINE,
                   {STATUS_LINE, TEXT_MESSAGE, QStringLiteral("state 42 1")}},
        TStateCase{"OfflineToOnlineWithoutNotify",
                   BUDDY_STATUS_OFFLINE,
                   false,
                   BUDDY_STATUS_ONLINE,
                   {QStringLiteral("state 42 1")}},
        TStateCase{"PendingToOnline", BUDDY_STATUS_PENDING, true, BUDDY_STATUS_ONLINE, {QStringLiteral("state 42 1")}},
        TStateCase{"OfflineToInitialLogin",
                   BUDDY_STATUS_OFFLINE,
                   true,
                   BUDDY_STATUS_INITIAL_LOGIN,
                   {QStringLiteral("loginOrLogout 4"), STATUS_LINE, TEXT_MESSAGE, QStringLiteral("state 42 4")}},
        TStateCase{"OfflineToInitialLoginWithoutNotify",
                   BUDDY_STATUS_OFFLINE,
                   false,
                   BUDDY_STATUS_INITIAL_LOGIN,
                   {QStringLiteral("loginOrLogout 4"), QStringLiteral("state 42 4")}},
        TStateCase{"OnlineToLogout",
                   BUDDY_STATUS_ONLINE,
                   true,
                   BUDDY_STATUS_LOGOUT,
                   {QStringLiteral("loginOrLogout 5"), QStringLiteral("state 42 5")}},
        TStateCase{"OnlineToOnline", BUDDY_STATUS_ONLINE, true, BUDDY_STATUS_ONLINE, {QStringLiteral("state 42 1")}},
        TStateCase{"OfflineToTraining",
                   BUDDY_STATUS_OFFLINE,
                   true,
                   BUDDY_STATUS_EXERCISEWEAPONTRAINING,
                   {QStringLiteral("state 42 3")}}));

TEST_F(VipSession, AStatusChangeForAnUnknownIdIsIgnored)
{
    receiveBuddy(42, "Ava", BUDDY_STATUS_OFFLINE, true);
    takeLog();
    // An initial login would give the most signals for a known buddy, so the empty log shows that
    // the change is dropped before anything is raised. No entry is created for 43 either.
    receiveStatus(43, BUDDY_STATUS_INITIAL_LOGIN);
    EXPECT_TRUE(takeLog().isEmpty());
    EXPECT_TRUE(m_pStorage->getVipData(43).isNull());
    EXPECT_EQ(m_pStorage->getNumberOfVips(), 1);
}

TEST_F(VipSession, GroupDataReplacesEveryGroupAndAnEmptyOneStillSignals)
{
    // Id 3 is sent twice and id 1 in between. Two groups remain, and they come back ordered by id
    // and not by arrival.
    receiveGroups({{3, QStringLiteral("Guild"), true},
                   {1, QStringLiteral("Friends"), false},
                   {3, QStringLiteral("Hunters"), true}},
                  5);
    EXPECT_EQ(takeLog(), QStringList{QStringLiteral("groups")});
    const auto groups = m_pStorage->getVipGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].id, 1);
    EXPECT_EQ(groups[1].name, QStringLiteral("Hunters")) << "a later group with the same id wins";
    EXPECT_EQ(m_pStorage->getGroupLimit(), 5);
    EXPECT_EQ(m_pStorage->getVipGroupByName(QStringLiteral("Friends")).id, 1);
    // 255 is the id of the group returned when none is found.
    EXPECT_EQ(m_pStorage->getVipGroupByName(QStringLiteral("friends")).id, 255) << "names are case-sensitive";

    // A message without groups is a full replacement as well: it empties the list and sets the
    // limit to 0.
    receiveGroups({}, 0);
    EXPECT_EQ(takeLog(), QStringList{QStringLiteral("groups")});
    EXPECT_TRUE(m_pStorage->getVipGroupMap().empty());
    EXPECT_EQ(m_pStorage->getGroupLimit(), 0);
}

TEST_F(VipSession, ALookupByNameFindsTheSmallerIdOfTwoEqualNames)
{
    // The larger id arrives first, so a lookup that took the first arrival would return 900. The
    // lower-case name has the smallest id of all and must still not match.
    receiveBuddy(900, "Ava", BUDDY_STATUS_OFFLINE, false);
    receiveBuddy(12, "Ava", BUDDY_STATUS_ONLINE, false);
    receiveBuddy(5, "ava", BUDDY_STATUS_ONLINE, false);
    EXPECT_EQ(m_pStorage->getVipDataByName(QStringLiteral("Ava")).characterId, 12u);
    EXPECT_TRUE(m_pStorage->getVipDataByName(QStringLiteral("Bob")).isNull());
    // The full list is ordered by id, here 5, 12, 900.
    const auto all = m_pStorage->getAllVipData();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.front().characterId, 5u);
    EXPECT_EQ(all.back().characterId, 900u);
}

// VIP actions, published on the session's router, leave as the translator's bytes.

TEST_F(VipSession, AddBuddyCarriesTheNameInUtf8AndTheTranslatorWritesItsWireText)
{
    std::string carried;
    // Taps the handler's signal to see the message before the translator turns it into bytes.
    QObject::connect(m_pSession->vipActions().get(), &marok::creatures::TVipGameActionHandler::sendAddBuddy, &m_context,
                     [&](const GameclientMessageAddBuddy& message) { carried = message.name(); });
    EXPECT_EQ(bytesOf(std::make_shared<marok::gameactions::TGameActionAddNewVip>(QStringLiteral("J\u00FCrgen"))),
              std::vector<QByteArray>{QByteArray::fromHex("dc06004afc7267656e")});
    EXPECT_EQ(carried, "J\xC3\xBCrgen");
}

TEST_F(VipSession, RemoveBuddyRemovesLocallyFirstAndSendsTheId)
{
    // The four bytes of the id differ, so the byte order is visible: it leaves as 04 03 02 01. The
    // log shows the same id in decimal, 16909060.
    receiveBuddy(0x01020304, "Ava", BUDDY_STATUS_ONLINE, false);
    takeLog();
    QStringList logAtSend;
    // Copies the log at the moment of sending. The removal line is already in it, which proves
    // that the storage was changed before the message went out.
    QObject::connect(m_pSession->vipActions().get(), &marok::creatures::TVipGameActionHandler::sendRemoveBuddy,
                     &m_context, [&] { logAtSend = m_log; });
    EXPECT_EQ(bytesOf(std::make_shared<marok::gameactions::TGameActionRemoveVip>(QStringLiteral("Ava"))),
              std::vector<QByteArray>{QByteArray::fromHex("dd04030201")});
    EXPECT_EQ(logAtSend, QStringList{QStringLiteral("removed 16909060")});
    EXPECT_EQ(m_pStorage->getNumberOfVips(), 0);

    // The action names the buddy, and the name can no longer be resolved to an id, so no message
    // is sent. The log was not emptied in between: the one line below is still that of the first
    // removal.
    EXPECT_TRUE(bytesOf(std::make_shared<marok::gameactions::TGameActionRemoveVip>(QStringLiteral("Ava"))).empty());
    EXPECT_EQ(takeLog(), QStringList{QStringLiteral("removed 16909060")}) << "an unknown name changes nothing";
}

// The edited record differs from the stored one in every field but the id. What is missing from
// the bytes, and what the storage keeps, can therefore be told apart from what was edited.
TEST_F(VipSession, EditBuddySendsNeitherNameNorStatusAndKeepsTheStoredState)
{
    receiveBuddy(0x10, "Ava", BUDDY_STATUS_ONLINE, false, 2, {4});
    takeLog();
    TVipData edited;
    edited.characterId = 0x10;
    edited.name = QStringLiteral("Renamed");
    edited.description = QStringLiteral("\u00E9t\u00E9");
    edited.icon = 9;
    edited.notifyOnLogin = true;
    edited.state = marok::creatures::VIP_STATE_OFFLINE;
    edited.groups = {1, 2};
    // Read in order: the id 0x10 in four bytes, the description with length 3 and one byte per
    // character, the icon 9 in four bytes, the notify flag, the number of groups, and the groups 1
    // and 2. There is no place for the name or the state.
    EXPECT_EQ(bytesOf(std::make_shared<marok::gameactions::TGameActionRequestVipDataUpdate>(edited)),
              std::vector<QByteArray>{QByteArray::fromHex("de10000000"
                                                          "0300e974e9"
                                                          "09000000"
                                                          "01"
                                                          "02"
                                                          "0102")});
    // The storage is updated from the action itself, without waiting for an answer from the
    // server.
    EXPECT_EQ(takeLog(), QStringList{QStringLiteral("data 16")});
    const TVipData stored = m_pStorage->getVipData(0x10);
    EXPECT_EQ(stored.state, marok::creatures::VIP_STATE_ONLINE);
    EXPECT_EQ(stored.description, edited.description);
    EXPECT_EQ(stored.groups, edited.groups);
}

// The action is made by a function, so it is built when the test runs and not when the table is
// registered. The bytes are written in hex.
struct TGroupCase
{
    std::string name;
    std::function<std::shared_ptr<marok::gameactions::IGameAction>()> make;
    const char* bytes;
};
MAROK_PRINT_CASE_AS(TGroupCase, testCase.name)

class VipGroupAction
    : public VipSession
    , public ::testing::WithParamInterface<TGroupCase>
{
};

TEST_P(VipGroupAction, LeavesAsOneBuddyGroupMessage)
{
    // The group must be known first: a removal carries only the name, and its id is looked up in
    // the storage.
    receiveGroups({{7, QStringLiteral("Guild"), true}}, 3);
    EXPECT_EQ(bytesOf(GetParam().make()), std::vector<QByteArray>{QByteArray::fromHex(GetParam().bytes)});
}

// The second byte tells the operations apart: 01 adds, 02 edits, 03 removes. Names follow with a
// two-byte length, so Team is 04 00 and four characters. Removing sends the id alone, and for
// guild, which does not match Guild, that is the 255 of the not-found group.
INSTANTIATE_TEST_SUITE_P(
    VipSession, VipGroupAction,
    ::testing::Values(
        TGroupCase{
            "Add",
            [] { return std::make_shared<marok::gameactions::TGameActionAddNewVipGroup>(QStringLiteral("Team")); },
            "df0104005465616d"},
        TGroupCase{"Edit",
                   [] {
                       // An edit brings its own id, so 07 comes from this record and not from a
                       // lookup by name. The editable flag is not sent: the bytes end with the new
                       // name.
                       return std::make_shared<marok::gameactions::TGameActionRequestVipGroupUpdate>(
                           TVipGroup{7, QStringLiteral("Clan"), true});
                   },
                   "df02070400436c616e"},
        TGroupCase{
            "Remove",
            [] { return std::make_shared<marok::gameactions::TGameActionRemoveVipGroup>(QStringLiteral("Guild")); },
            "df0307"},
        TGroupCase{
            "RemoveUnknownSends255",
            [] { return std::make_shared<marok::gameactions::TGameActionRemoveVipGroup>(QStringLiteral("guild")); },
            "df03ff"}));

}  // namespace
