// The character list's rules apart from its view: the daily reset in the server's zone, the
// account's status line, the premium benefits and actions, and what the login flow asks of it.
#include "characterselectionfixture.h"

#include "game/premiummessage.h"
#include "gameactions/gameaction.h"
#include "gameactions/websiteactions.h"
#include "main/casenames.h"
#include "main/messagecapture.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace marok::gamewindow::test {
namespace characterselectionrules_test {

using TRow = TCharacterInformationModelData;

// The trailing Z makes Qt read the time as UTC, so the time zone of the machine running the tests
// has no influence.
qint64 utcMilliseconds(const char* isoTime)
{
    return QDateTime::fromString(QString::fromLatin1(isoTime), Qt::ISODate).toMSecsSinceEpoch();
}

// All three times are UTC on one day. Ten in the morning falls at 08:00 UTC in the spring case and
// at 09:00 UTC in the autumn case, so a fixed offset would fail one of them.
struct TDailyResetCase
{
    const char* name;
    // The clock's time when the controller is constructed, half an hour before the reset and
    // already after the night's clock change.
    const char* built;
    const char* lastSecondBefore;
    const char* reset;
};

class CharacterSelectionDailyResetTest
    : public CharacterSelectionTest
    , public ::testing::WithParamInterface<TDailyResetCase>
{
protected:
    void SetUp() override
    {
        // Set before the base SetUp, which builds the clock and the controller from it; set later,
        // the controller would start at time 0.
        m_startMilliseconds = utcMilliseconds(GetParam().built);
        CharacterSelectionTest::SetUp();
    }

    // One tick of the check, at that time.
    void checkAt(const char* isoTime)
    {
        // The clock moves first, because the check reads it during the emit. Emitting by hand
        // replaces waiting for the timer; the empty braces fill the private argument of QTimer's
        // signal.
        m_pClock->setMilliseconds(utcMilliseconds(isoTime));
        Q_EMIT controller().serverSaveTimer().timeout({});
    }
};

TEST_P(CharacterSelectionDailyResetTest, CollectedRewardsBecomeCollectableAtTenInTheMorningServerTime)
{
    // The check timer runs while the selection is shown, so the dialog is opened first. The spy
    // below is created afterwards and does not count what the opening itself emits.
    controller().showCharacterSelection();
    EXPECT_TRUE(controller().serverSaveTimer().isActive());
    EXPECT_EQ(controller().serverSaveTimer().interval(), 1000);
    QSignalSpy changes(&controller(), &TCharacterSelectionController::characterListChanged);
    checkAt(GetParam().lastSecondBefore);
    // One second early nothing may change: brina holt, sent with state 0, still counts as
    // collected.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(row("brina holt")->dailyRewardState(), TRow::DailyRewardStateCollected);

    checkAt(GetParam().reset);
    // One signal covers the whole list. Only the collected state moves: Aldric Vane was
    // collectable already, and Cedric 10, sent with state 2, has no reward that a reset could
    // bring back.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(row("brina holt")->dailyRewardState(), TRow::DailyRewardStateNotCollected);
    EXPECT_EQ(row("Aldric Vane")->dailyRewardState(), TRow::DailyRewardStateNotCollected);
    EXPECT_EQ(row("Cedric 10")->dailyRewardState(), TRow::DailyRewardStateNotAvailable);
    // The same reset is not taken twice.
    checkAt(GetParam().reset);
    EXPECT_EQ(changes.count(), 1);
}

// Both days the clocks change in the server's zone: summer time from 29 March, winter time
// from 25 October 2026.
INSTANTIATE_TEST_SUITE_P(ServerZone, CharacterSelectionDailyResetTest,
                         ::testing::Values(TDailyResetCase{"SpringSummerTime", "2026-03-29T07:30:00Z",
                                                           "2026-03-29T07:59:59Z", "2026-03-29T08:00:00Z"},
                                           TDailyResetCase{"AutumnWinterTime", "2026-10-25T08:30:00Z",
                                                           "2026-10-25T08:59:59Z", "2026-10-25T09:00:00Z"}),
                         marok::test::TCaseNameMember());

// One account as the login answer describes it, with what the status line and the button must then
// show. In the table a status of 0 is a normal account, 1 frozen and 2 suspended; a premium kind
// of 0 is free, 1 is premium with days and 2 is free premium.
struct TStatusCase
{
    const char* name;
    int accountStatus;
    int premiumKind;
    quint16 days;
    // The English status, with {red} ... {end} around the days where they are coloured.
    QString expected;
    bool showGetPremium;
};

class CharacterSelectionStatusTest
    : public CharacterSelectionTest
    , public ::testing::WithParamInterface<TStatusCase>
{
};

TEST_P(CharacterSelectionStatusTest, TheStatusLineAndTheGetPremiumButtonFollowTheAccount)
{
    // The expectations are English sentences, so the client's translation has to be loaded;
    // without it the texts could not match.
    ASSERT_TRUE(marok::test::installClientTranslation());
    const TStatusCase& statusCase = GetParam();
    // Created before both setters, because the count at the end covers the two calls together.
    QSignalSpy changes(&controller(), &TCharacterSelectionController::accountPremiumStatusChanged);
    controller().setAccountStatus(statusCase.accountStatus);
    controller().setAccountPremiumStatus(statusCase.premiumKind, statusCase.days);
    QString expected = statusCase.expected;
    expected.replace(QStringLiteral("{red}"), QStringLiteral("<font color=#f86060>"))
        .replace(QStringLiteral("{end}"), QStringLiteral("</font>"));
    EXPECT_EQ(controller().accountPremiumStatus(), expected);
    EXPECT_EQ(controller().showGetPremiumButton(), statusCase.showGetPremium);
    // Follows the premium kind alone: the frozen account with kind 1 is still premium although its
    // status line does not say so.
    EXPECT_EQ(controller().isPremium(), statusCase.premiumKind != 0);
    // Each of the two calls tells the view when it changed what the view shows.
    const int statusChanges = statusCase.accountStatus != 0 ? 1 : 0;
    // The controller starts at status 0, kind 0 and no days, and setting the same values again
    // must stay silent. So Free gives 0 signals, Suspended 1 from its status, OneDay 1 from its
    // premium, and FrozenWhateverItsPremium 1 + 1 = 2.
    const int premiumChanges = statusCase.premiumKind == 0 && statusCase.days == 0 ? 0 : 1;
    EXPECT_EQ(changes.count(), statusChanges + premiumChanges);
}

// The limit lies between 13 and 14 days: at 13 the days are red and the button shows, at 14
// neither. The account status takes precedence over the premium text. A frozen account has no
// button here, while a suspended free one keeps it.
INSTANTIATE_TEST_SUITE_P(
    Accounts, CharacterSelectionStatusTest,
    ::testing::Values(TStatusCase{"Free", 0, 0, 0, "Free Account", true},
                      TStatusCase{"FreePremium", 0, 2, 0, "Free Premium Account", false},
                      TStatusCase{"FrozenWhateverItsPremium", 1, 1, 30, "Frozen Account", false},
                      TStatusCase{"Suspended", 2, 0, 0, "Suspended Account", true},
                      TStatusCase{"NoDayLeft", 0, 1, 0, "Premium Account ({red}0 days left{end})", true},
                      TStatusCase{"OneDay", 0, 1, 1, "Premium Account ({red}1 day left{end})", true},
                      TStatusCase{"ThirteenDays", 0, 1, 13, "Premium Account ({red}13 days left{end})", true},
                      TStatusCase{"FourteenDays", 0, 1, 14, "Premium Account (14 days left)", false}),
    marok::test::TCaseNameMember());

// The ids in display order, so a test can check the order as well as the selection.
std::vector<int> shownFeatureIds(const TCharacterSelectionController& controller)
{
    std::vector<int> ids;
    for (QObject* pFeature : controller.premiumFeaturesModel())
        ids.push_back(int(static_cast<game::TPremiumMessage*>(pFeature)->type()));
    return ids;
}

class CharacterSelectionPremiumTest : public CharacterSelectionTest
{
protected:
    void SetUp() override
    {
        // Three numbers for each time the dialog is shown: 2, 0, 0 for the first and 99, -5, 3 for
        // the second. They are set before the base SetUp, which copies them into the scripted
        // source.
        m_randomNumbers = {2, 0, 0, 99, -5, 3};
        CharacterSelectionTest::SetUp();
    }
};

TEST_F(CharacterSelectionPremiumTest, ThreeDistinctBenefitsTheFirstAPreferredOne)
{
    // Taken from the real message list, so the expected ranges below keep up when benefits are
    // added or removed.
    const int messageCount = int(game::createPremiumMessages(false).size());
    QSignalSpy changes(&controller(), &TCharacterSelectionController::premiumFeaturesChanged);
    controller().showCharacterSelection();
    EXPECT_EQ(changes.count(), 2);
    // The third preferred benefit, then the first two of all that are left.
    EXPECT_EQ(shownFeatureIds(controller()), std::vector<int>({2, 0, 1}));
    // Both bounds count. The first draw chooses among eight preferred benefits, 0 to 7, and 2
    // gives id 2. One is then gone, so the last index is messageCount - 2, and 0 gives id 0. With
    // two gone it is messageCount - 3, and 0 gives id 1.
    EXPECT_EQ(m_pRandom->asked, (QList<QPair<int, int>>{{0, 7}, {0, messageCount - 2}, {0, messageCount - 3}}));

    // Draws out of range are kept to the candidates.
    controller().hideCharacterSelection();
    // Showing the dialog again draws anew with 99, -5 and 3.
    controller().showCharacterSelection();
    const std::vector<int> ids = shownFeatureIds(controller());
    ASSERT_EQ(ids.size(), 3u);
    // 99 is brought down to 7, the last preferred index, whose benefit has id 34. For the other
    // two only their being distinct is checked.
    EXPECT_EQ(ids[0], 34);
    EXPECT_EQ(std::set<int>(ids.cbegin(), ids.cend()).size(), 3u);
}

TEST_F(CharacterSelectionPremiumTest, TheButtonsPublishTheGetPremiumAndMoreBenefitsActions)
{
    // Holding shared pointers keeps the actions alive after the signal has returned, so they can
    // be examined at the end.
    std::vector<std::shared_ptr<gameactions::IGameAction>> published;
    QObject::connect(&controller(), &TCharacterSelectionController::publishGameAction,
                     [&published](std::shared_ptr<gameactions::IGameAction> pAction) { published.push_back(pAction); });
    // The clicks need real positions, so the window is shown and the dialog settled before any
    // button is looked up.
    showWindow();
    controller().showCharacterSelection();
    settle();
    // The click order fixes the order in published: index 0 is the get premium action and index 1
    // the one for more benefits. The account has no premium set, so the first button is there to
    // be clicked.
    for (const char* button : {"getPremiumButton", "morePremiumFeaturesButton"}) {
        QQuickItem* pButton = viewItem(QString::fromLatin1(button));
        ASSERT_NE(pButton, nullptr) << button;
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint());
    }
    ASSERT_EQ(published.size(), 2u);
    // Fatal, because the static cast on the next line is valid only for this type.
    ASSERT_EQ(published[0]->getType(), gameactions::TGameActionOpenGetPremiumUrl::TYPE_ID);
    EXPECT_EQ(std::static_pointer_cast<gameactions::TGameActionOpenGetPremiumUrl>(published[0])->getSource(), 0u);
    EXPECT_EQ(published[1]->getType(), 183);
}

TEST_F(CharacterSelectionTest, AnUnchangedAnswerRebuildsNothingAndAChangedPhaseRebuilds)
{
    QSignalSpy changes(&controller(), &TCharacterSelectionController::characterListChanged);
    // Equal to the account SetUp passed in, so setting it again must not rebuild the rows or emit
    // the signal.
    auto account = characterSelectionAccount();
    controller().setCharacterList(account.characters, account.worlds, account.session);
    EXPECT_EQ(changes.count(), 0);
    // The tournament runs: the participant's details show.
    account.session.tournamentCyclePhase = 1;
    // Index 2 is Cedric 10, the character on the tournament world. Its level reads as dashes
    // during sign-up; with phase 1 the rebuilt row gives the real value, 30.
    account.characters[2].isTournamentParticipant = true;
    controller().setCharacterList(account.characters, account.worlds, account.session);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(row("Cedric 10")->level(), QStringLiteral("30"));
    EXPECT_EQ(row("Cedric 10")->tournamentParticipantState(), TRow::NoTournament);
}

// Separates two kinds of failure: one while the list is being rebuilt, and one in a slot connected
// to its change signal. The second belongs to the receiver and has to come out of setCharacterList
// unchanged.
TEST_F(CharacterSelectionTest, AReceiversFaultReachesItsCallerAndIsNotLoggedAsTheLists)
{
    auto account = characterSelectionAccount();
    // The changed phase forces a rebuild; with an unchanged account the signal, and so the
    // throwing slot, would never run.
    account.session.tournamentCyclePhase = 1;
    const QMetaObject::Connection throwing = QObject::connect(
        &controller(), &TCharacterSelectionController::characterListChanged,
        [] { throw std::runtime_error("the receiver's own fault"); });
    marok::test::TMessageCapture log;
    EXPECT_THROW(controller().setCharacterList(account.characters, account.worlds, account.session),
                 std::runtime_error);
    // Removed before anything else can emit the signal and throw once more.
    QObject::disconnect(throwing);
    EXPECT_TRUE(log.messages(QtCriticalMsg).filter(QStringLiteral("Rebuilding the character list failed")).isEmpty())
        << log.messages(QtCriticalMsg).join(QLatin1Char('\n')).toStdString();
    // The new list was in place before the signal went out.
    EXPECT_EQ(rowNames().size(), 4);
}

TEST_F(CharacterSelectionTest, ASingleHiddenTutorialCharacterLogsInByNameWithoutTheDialog)
{
    auto account = characterSelectionAccount();
    // Index 3 is Dara Quell, the hidden one. The braces copy the element before the assignment
    // replaces the list it comes from.
    account.characters = {account.characters[3]};
    account.characters[0].tutorial = true;
    controller().setCharacterList(account.characters, account.worlds, account.session);
    // No row is shown, yet the login below succeeds: the search by name covers the account's
    // characters, not only the visible rows.
    EXPECT_TRUE(controller().characterList().isEmpty());
    QSignalSpy logins(&controller(), &TCharacterSelectionController::requestCharacterLogin);
    controller().selectCharacterByName(QStringLiteral("Dara Quell"));
    ASSERT_EQ(logins.count(), 1);
    const auto login = logins.at(0).at(0).value<authentication::TCharacterLoginData>();
    EXPECT_EQ(login.characterName, QStringLiteral("Dara Quell"));
    EXPECT_TRUE(login.tutorial);
    EXPECT_FALSE(controller().isCharacterSelectionShown());

    // The game server's word that the tutorial is done reaches the waiting login.
    controller().clearTutorialFlag(QStringLiteral("Dara Quell"));
    // Read from the queue, as the login taken from the spy is a copy that the later call cannot
    // reach.
    EXPECT_FALSE(controller().pendingLogins().front().tutorial);

    // A name nobody has shows the list rather than leaving the player waiting.
    controller().selectCharacterByName(QStringLiteral("Nobody"));
    EXPECT_EQ(logins.count(), 1);
    EXPECT_TRUE(controller().isCharacterSelectionShown());
}

// Uses no fixture and passes null for all five constructor arguments, so it shows how the
// controller behaves with nothing behind it.
TEST(CharacterSelectionWithoutOptions, ListsHiddenCharactersSortsByNameDescendingAndPinsNothing)
{
    TCharacterSelectionController controller(nullptr, nullptr, nullptr, nullptr, nullptr);
    const auto account = characterSelectionAccount();
    controller.setCharacterList(account.characters, account.worlds, account.session);
    EXPECT_EQ(controller.sortColumn(), 1u);
    EXPECT_EQ(controller.sortOrder(), Qt::DescendingOrder);
    QStringList names;
    for (QObject* pRow : controller.characterList())
        names << static_cast<TRow*>(pRow)->characterName();
    // Nothing filters hidden characters here, so all five appear. Case is ignored: brina holt
    // stands between Cedric 10 and Aldric Vane.
    EXPECT_EQ(names, QStringList({"Evin Moss", "Dara Quell", "Cedric 10", "brina holt", "Aldric Vane"}));
    // Without options a pin has nowhere to be stored, so the row stays unpinned.
    controller.onPinnedChanged(QStringLiteral("Evin Moss"), true);
    EXPECT_FALSE(static_cast<TRow*>(controller.characterList().first())->isPinned());
    EXPECT_EQ(controller.lastSelectedIndex(), 0);
    controller.setLastSelectedCharacterName(QStringLiteral("brina holt"));
    // Counted in the descending order above: Evin Moss 0, Dara Quell 1, Cedric 10 2, brina holt 3.
    EXPECT_EQ(controller.lastSelectedIndex(), 3);
}

}  // namespace characterselectionrules_test
}  // namespace marok::gamewindow::test
