// The cyclopedia's houses tab over a session double's real houses storage and handler, with the
// kit's houses 1001 "Lantern Row 1" (Harbour, rent 500) and 1002 "Old Granary" (Ashford, a guild
// hall): the texts of the rows, the filters and sorts, the gathered town requests, the confirmed
// actions with their result texts, bad input; and its real page.
#include "cyclopedialivefixture.h"
#include "cyclopediarequests.h"
#include "housestabfixture.h"
#include "wirebytes.h"

#include "clientkeyfilters.h"

#include "assets/staticdata.h"
#include "cyclopedia/housesstorage.h"
#include "gamewindow/cyclopedia/housesinfodialogcontroller.h"
#include "gamewindow/cyclopedia/housesmodel.h"
#include "gamewindow/cyclopedia/housetexts.h"
#include "gamewindow/cyclopediamap/cyclopediamapdialogcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "main/testwaits.h"
#include "minimap/worldmapareadata.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace housestab_test {

using marok::gamewindow::houseActionTimestamp;
using marok::gamewindow::TCyclopediaDialogController;
using marok::gamewindow::THousesInfoDialogController;
using marok::gamewindow::THousesModel;
using marok::gamewindow::THousesSortProxyModel;
using marok::gamewindow::test::makeClientEventFilterManager;

using marok::gamewindow::test::HousesTabTest;
using marok::gamewindow::test::staticHouse;

// Covers the free text and date functions without a tab or a session. Each expected text is built
// from the same translation ids, so the test checks which message is chosen and which numbers go
// into it, not the wording.
TEST(HouseTexts, ErrorCodesDatesAndPickedDays)
{
    // Without an installed translation qtTrId gives back the bare id, which has no place for arg()
    // to fill, and the amounts could not be compared.
    ASSERT_TRUE(marok::test::installClientTranslation());
    marok::cyclopedia::TCharacterHousesInfo info;
    info.value = 1711846800;
    // The three counts pair by position with the limits below. Code 13 reads the first pair, 3 of
    // 4; code 12 reads the second, 2 of 3, for a house and the third, 0 of 1, for a guild hall.
    // The pairs differ, so a mixed-up index gives a different text.
    info.flags = {3, 2, 0};
    const std::array<quint8, 3> limits{4, 3, 1};
    const struct
    {
        // Code 0 stands for no error and gives an empty text. Codes outside the known ones, here
        // 24 and -1, fall back to the internal error text.
        int code;
        bool guildHall;
        QString expected;
    } bids[] = {
        {0, false, QString()},
        {4, false, qtTrId("houses_error_message_bid4").arg("2024-03-31, 03:00 CEST")},
        {12, true,
         qtTrId("houses_error_message_bid12")
             .arg(marok::gamewindow::houseAmountText(0), marok::gamewindow::houseAmountText(1))},
        {12, false,
         qtTrId("houses_error_message_bid12")
             .arg(marok::gamewindow::houseAmountText(2), marok::gamewindow::houseAmountText(3))},
        {13, false,
         qtTrId("houses_error_message_bid13")
             .arg(marok::gamewindow::houseAmountText(3), marok::gamewindow::houseAmountText(4))},
        {23, false, qtTrId("houses_error_message_bid23")},
        {24, false, qtTrId("error_code_internal")},
        {-1, false, qtTrId("error_code_internal")},
    };
    for (const auto& entry : bids) {
        SCOPED_TRACE(entry.code);
        EXPECT_EQ(marok::gamewindow::houseBidErrorText(entry.code, info, limits, entry.guildHall), entry.expected);
    }
    // Each action has its own set of codes: 28 is known for the own house and 18 for an incoming
    // transfer, and the next number up already gives the internal error.
    EXPECT_EQ(marok::gamewindow::houseOwnHouseErrorText(28), qtTrId("houses_error_message_own_house28"));
    EXPECT_EQ(marok::gamewindow::houseOwnHouseErrorText(29), qtTrId("error_code_internal"));
    EXPECT_EQ(marok::gamewindow::houseIncomingTransferErrorText(18),
              qtTrId("houses_error_message_incoming_transfer18"));
    EXPECT_EQ(marok::gamewindow::houseIncomingTransferErrorText(19), qtTrId("error_code_internal"));

    // These two seconds lie on either side of the change to summer time: 01:59:59 CET is followed
    // by 03:00:00 CEST. The text must take offset and abbreviation from the moment itself, not
    // from today's offset.
    EXPECT_EQ(marok::gamewindow::houseDateText(1711846799), "2024-03-31, 01:59 CET");
    EXPECT_EQ(marok::gamewindow::houseDateText(1711846800), "2024-03-31, 03:00 CEST");
    // Both days give 10:00 Central European local time. In January that is 09:00 UTC, in July
    // 08:00 UTC, so a fixed UTC offset would fail one of the two.
    EXPECT_EQ(marok::gamewindow::houseActionTimestamp(QDate(2024, 1, 15)), 1705309200u);
    EXPECT_EQ(marok::gamewindow::houseActionTimestamp(QDate(2024, 7, 1)), 0x66826200u);
    // Zero marks a day that cannot be sent. An invalid date gives it, and so does 2200, whose
    // seconds, about 7.26 billion, exceed the 4294967295 that fit the field.
    EXPECT_EQ(marok::gamewindow::houseActionTimestamp(QDate()), 0u);
    EXPECT_EQ(marok::gamewindow::houseActionTimestamp(QDate(2200, 1, 1)), 0u) << "beyond 32 bits";
}

// The factor is first turned into whole percent, then applied in integers, dropping the remainder:
// 2999 * 115 / 100 is 3448.85 and gives 3448.
TEST(HouseRents, TheFactorCountsInWholePercent)
{
    // In doubles 100 * 1.15 comes out just under 115 and would truncate to 114, which is why the
    // percent has to be rounded before multiplying.
    EXPECT_EQ(THousesModel::adjustedRent(100, 1.15), 115u);
    EXPECT_EQ(THousesModel::adjustedRent(2999, 1.15), 3448u);
    EXPECT_EQ(THousesModel::adjustedRent(1000, 1.1), 1100u);
    EXPECT_EQ(THousesModel::adjustedRent(1000, 0.0), 0u);
    // The result is unsigned, so a negative rent is held at 0 and does not wrap round to a huge
    // number.
    EXPECT_EQ(THousesModel::adjustedRent(-5, 1.0), 0u);
}

// Checks the values the page reads by role name, then that a new rent factor is announced narrowly
// and does not make the view reload every column of text.
TEST_F(HousesTabTest, TheRowsCarryTheHousesTextsAndTheRentFactorChangesOnlyTheRent)
{
    sendHouses();
    // An empty town lifts the town restriction, so that the rows can be found wherever the houses
    // lie.
    proxy().setTownFilter(QString());
    const auto row = proxy().rowOfHouse(1001);
    EXPECT_EQ(row.value("name").toString(), "Lantern Row 1");
    EXPECT_EQ(row.value("highestBidderName").toString(), "Ann <b>");
    EXPECT_TRUE(row.value("hasBids").toBool());
    EXPECT_EQ(row.value("highestBid").toLongLong(), 1200);
    EXPECT_EQ(row.value("ownBidLimit").toLongLong(), 5000);
    EXPECT_EQ(row.value("timeUntilAuctionEnd").toInt(), 3600);
    EXPECT_EQ(row.value("disableBidReasonString").toString(), QString());
    EXPECT_TRUE(proxy().rowOfHouse(1003).value("highestBid").toLongLong() == 0);
    EXPECT_FALSE(proxy().rowOfHouse(1003).value("hasBids").toBool());

    // The spy is set up after the houses have arrived, so their own changes are not counted.
    QSignalSpy changed(&proxy().housesModel(), &QAbstractItemModel::dataChanged);
    houses().setRentAdjustment(1.15);
    ASSERT_EQ(changed.count(), 1);
    // The third argument of dataChanged is the list of roles. An empty list would mean that
    // everything may have changed, so the exact role is asked for. The rent then reads 500 * 115 /
    // 100 = 575.
    EXPECT_EQ(changed.front().at(2).value<QVector<int>>(), QVector<int>{THousesModel::RentRole});
    EXPECT_EQ(proxy().rowOfHouse(1001).value("rent").toUInt(), 575u);
}

// Each case sets all three filters, so none depends on the one before it. Type 0 shows houses and
// 1 guild halls; state 5 restricts nothing, while 0 keeps the auctioned and 2 the rented.
TEST_F(HousesTabTest, FiltersPickTownTypeAndState)
{
    sendHouses();
    const struct
    {
        // "House 2" stands before "House 10" because digits in names are compared as numbers;
        // letter by letter it would be the other way round. The own houses are chosen through a
        // translated entry in the town list, which is also matched in any letter case.
        const char* name;
        QString town;
        int type;
        int state;
        QStringList shown;
    } cases[] = {
        {"every town", QString(), 0, 5, {"House 2", "House 10", "Lantern Row 1"}},
        {"a town in any letter case", "HARBOUR", 0, 5, {"House 2", "House 10", "Lantern Row 1"}},
        {"guild halls", QString(), 1, 5, {"Old Granary"}},
        {"auctioned", QString(), 0, 0, {"Lantern Row 1"}},
        {"rented", QString(), 1, 2, {"Old Granary"}},
        {"my houses: bids and rentals", qtTrId("houses_my_houses_town_name").toUpper(), 0, 5, {"Lantern Row 1"}},
        {"my guild halls", qtTrId("houses_my_houses_town_name"), 1, 5, {"Old Granary"}},
        {"an unknown type", QString(), 7, 5, {}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        proxy().setTownFilter(entry.town);
        proxy().setHouseTypeFilter(entry.type);
        proxy().setStateFilter(entry.state);
        EXPECT_EQ(shownNames(), entry.shown);
    }
}

// House 1003 is "House 10" and 1004 is "House 2", so the order by name, by bid and by end can be
// told apart.
TEST_F(HousesTabTest, SortingOrdersByNameNumbersAndTheBidRanks)
{
    houses().beginHouseUpdate();
    // The end times are counted from the test's own clock, so the auctions are still running for
    // the code that reads the same clock.
    const quint32 now = quint32(m_services.pClock->currentDateTime().toSecsSinceEpoch());
    // This auction ends first, in 10 seconds, but has no bidder. It must still come last under
    // both bid orders, which shows that having a bid ranks above the time left.
    houses().setHouseAuctioned(1001, QString(), 0, 0, now + 10, 0, 0);
    houses().setHouseAuctioned(1003, QStringLiteral("Cid"), 0, 0, now + 500, 900, 0);
    houses().setHouseAuctioned(1004, QStringLiteral("Dee"), 0, 0, now + 100, 300, 0);
    houses().endHouseUpdate();
    proxy().setTownFilter(QString());
    proxy().setSortOrder(0);
    EXPECT_EQ(shownNames(), (QStringList{"House 2", "House 10", "Lantern Row 1"}));
    // By highest bid 900 on "House 10" goes before 300 on "House 2".
    proxy().setSortOrder(3);
    EXPECT_EQ(shownNames(), (QStringList{"House 10", "House 2", "Lantern Row 1"})) << "bids first, the highest first";
    // By end the two swap, as 100 seconds are fewer than 500.
    proxy().setSortOrder(4);
    EXPECT_EQ(shownNames(), (QStringList{"House 2", "House 10", "Lantern Row 1"})) << "the sooner end first";

    // Now no house has a bid, so the order has to come from the state alone. "House 10" goes
    // before "House 2" here, which ordering by name would not give.
    houses().beginHouseUpdate();
    houses().setHouseRented(1003, QStringLiteral("Eve"), now, 0, 0, 0);
    houses().setHouseUnoccupied(1004);
    houses().endHouseUpdate();
    proxy().setSortOrder(3);
    EXPECT_EQ(shownNames(), (QStringList{"Lantern Row 1", "House 10", "House 2"}))
        << "auctioned, then rented, then unoccupied";
}

// Choosing a town starts a short delay, and a further choice within it replaces the town to be
// asked for. Of four quick choices only the last leads to a request.
TEST_F(HousesTabTest, TownChoicesWithinFiveMillisecondsAskOnce)
{
    EXPECT_EQ(tab().getTownFilterModel(), (QStringList{qtTrId("houses_my_houses_town_name"), "Ashford", "Harbour"}));
    // The request comes when a loaded machine gets round to it; a second one would follow within
    // a few of the choices' milliseconds.
    const auto requestsAfterTheChoices = [this] {
        // Waiting for the first line and then 30 ms more gives a second, unwanted request time to
        // appear. Looking right after the first would miss it.
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return !m_pRequests->lines().isEmpty(); }, marok::test::waitLimitMilliseconds()));
        QTest::qWait(30);
        return m_pRequests->take();
    };
    for (const char* town : {"Ashford", "Harbour", "Ashford", "Harbour"})
        tab().setTownFilter(QString::fromLatin1(town));
    EXPECT_EQ(requestsAfterTheChoices(), QStringList{"house 0 'Harbour'"});
    tab().setTownFilter(qtTrId("houses_my_houses_town_name"));
    // The entry for the own houses is not sent by its shown name but as an empty town, which the
    // recorder writes as two quotes.
    EXPECT_EQ(requestsAfterTheChoices(), QStringList{"house 0 ''"});
}

// Follows one bid through its stages: the question, the request after the confirmation, and the
// result dialog. The server's answer is imitated by emitting the handler's signal.
TEST_F(HousesTabTest, ABidIsConfirmedSentAndAnswered)
{
    sendHouses();
    tab().setTownFilter(QStringLiteral("Harbour"));
    tab().selectHouse(1001);
    // The choice of town sends its request late. It has to be out of the way before the bid,
    // because the list of requests is compared as a whole below.
    awaitTownRequest();
    tab().onActionBidClicked(5000);
    const QString message = messageOf(tab().confirmDialog());
    // The question must name the house, the bid and the rent. "500" is not part of "5,000", so the
    // last check really finds the rent.
    EXPECT_TRUE(message.contains("Lantern Row 1") && message.contains("5,000") && message.contains("500"))
        << message.toStdString();
    answer(tab().confirmDialog(), "button0");
    EXPECT_EQ(m_pRequests->take(), QStringList{"house 1 1001 5000"});
    // -1 means that no action waits for an answer to its question.
    EXPECT_EQ(tab().pendingHouseAction(), -1);

    // Code 0 is success, and the last argument says that the bid beat the others, which selects a
    // different success text.
    Q_EMIT m_pGameSession->getCyclopediaProtocolMessageHandler()->requestHouseActionResultDialog(
        1001, marok::cyclopedia::HouseActionBid, 0, true);
    EXPECT_EQ(messageOf(tab().resultDialog()), qtTrId("houses_actions_bid_success_outbidden"));
    answer(tab().resultDialog(), "button0");

    // A refused bid on the guild hall counts the guild halls against their limit.
    houses().setCharacterHousesInfo(0, 1, 1, 0);
    houses().setHousesLimits(2, 1, 1);
    Q_EMIT m_pGameSession->getCyclopediaProtocolMessageHandler()->requestHouseActionResultDialog(
        1002, marok::cyclopedia::HouseActionBid, 12, false);
    // The counts are 0 of 1 for guild halls but 1 of 1 for houses, so the text shows which pair
    // was used. The failure line and its reason are joined by a line break in markup.
    EXPECT_EQ(messageOf(tab().resultDialog()),
              qtTrId("houses_actions_bid_failed") + "<br>"
                  + qtTrId("houses_error_message_bid12")
                        .arg(marok::gamewindow::houseAmountText(0), marok::gamewindow::houseAmountText(1)));
}

// Runs the same move-out twice, first refused in the question and then confirmed, so the cancelled
// one must leave nothing behind that blocks or doubles the second.
TEST_F(HousesTabTest, MovingOutSendsTheDaysServerSaveAndCancellingSendsNothing)
{
    sendHouses();
    tab().setTownFilter(QStringLiteral("Ashford"));
    // House 1002 is a guild hall, so the type filter has to show guild halls before it is
    // selected.
    proxy().setHouseTypeFilter(1);
    tab().selectHouse(1002);
    awaitTownRequest();
    tab().onActionMoveOutClicked(QDate(2024, 7, 1));
    // "button1" cancels and "button0" confirms in these dialogs.
    answer(tab().confirmDialog(), "button1");
    EXPECT_TRUE(m_pRequests->take().isEmpty());
    EXPECT_EQ(tab().pendingHouseAction(), -1);
    tab().onActionMoveOutClicked(QDate(2024, 7, 1));
    answer(tab().confirmDialog(), "button0");
    EXPECT_EQ(m_pRequests->take(), QStringList{QStringLiteral("house 2 1002 %1").arg(0x66826200u)});

    // Bad input from the view: no date, no new owner.
    tab().onActionMoveOutClicked(QDate());
    tab().onActionTransferClicked(QDate(2024, 7, 1), QStringLiteral("  "), 10);
    // Input that cannot be sent opens no question and leaves no pending action. A new owner of
    // blanks alone counts as missing.
    EXPECT_FALSE(marok::gamewindow::test::dialogShows(tab().confirmDialog()));
    EXPECT_EQ(tab().pendingHouseAction(), -1);
}

// Showing a house from outside moves the filters, and the view's lists would answer with choices
// of their own. The flag tells the view to hold them back while that happens.
TEST_F(HousesTabTest, ARestoredContextSuppressesTheViewsChoicesMeanwhile)
{
    sendHouses();
    QList<bool> values;
    QObject::connect(&tab(), &THousesInfoDialogController::disableQmlSelectChanged,
                     [&] { values << tab().getDisableQmlSelect(); });
    tab().makeHouseVisible(1002);
    // The flag must go up once and come down again. If it stayed up, the view's later choices
    // would remain suppressed.
    EXPECT_EQ(values, (QList<bool>{true, false}));
    // The filters follow the house: 1002 lies in Ashford and is a guild hall, so both town and
    // type are switched to show it.
    EXPECT_EQ(proxy().townFilter(), "Ashford");
    EXPECT_EQ(proxy().houseTypeFilter(), 1);
    EXPECT_EQ(tab().getCurrentHouseId(), 1002u);
    tab().selectHouse(1001);
    // The layers span the house's map area, here floors 6 to 7. With no area to read, both fall
    // back to 0.
    EXPECT_EQ(tab().minimumHouseLayer(), 6);
    EXPECT_EQ(tab().maximumHouseLayer(), 7);
    tab().selectHouse(1003);
    EXPECT_EQ(tab().minimumHouseLayer(), 0) << "a house without a map area";
    EXPECT_EQ(tab().maximumHouseLayer(), 0);
    // A filter that leaves no rows also clears the current house, so no action can refer to a
    // house that is no longer listed.
    proxy().setTownFilter(QStringLiteral("Nowhere"));
    EXPECT_EQ(tab().getCurrentHouseId(), 0u) << "nothing is shown";
}

// Drives the same actions through the real page, to show that its rows, fields and buttons are
// wired to the tab.
TEST_F(HousesTabTest, ThePageListsTheTownAndItsButtonsReachTheTab)
{
    sendHouses();
    open(TCyclopediaDialogController::OPEN_HOUSES, 1001);
    QTest::qWait(100);
    ASSERT_NE(item(QStringLiteral("housesPage")), nullptr);
    EXPECT_EQ(tab().getCurrentHouseId(), 1001u);
    EXPECT_NE(item(QStringLiteral("house_1001")), nullptr);
    EXPECT_EQ(itemText(QStringLiteral("detailsHouseName")), "Lantern Row 1");
    // The bidder's angle brackets must be shown as text and not be taken for markup.
    EXPECT_EQ(itemText(QStringLiteral("highestBidder")), "Ann <b>");
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("houses-harbour"));

    clickItem(item(QStringLiteral("houseAction1")));
    QTest::qWait(50);
    ASSERT_TRUE(item(QStringLiteral("houseActionForm"))->isVisible());
    clickItem(item(QStringLiteral("bidLimitField")));
    typeLatin1(QStringLiteral("5000"));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("houses-bid-form"));
    clickItem(item(QStringLiteral("formConfirm")));
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(tab().confirmDialog()));
    // While the question is open the action is pending. It is cancelled next, as this test is
    // about reaching the dialog and not about sending.
    EXPECT_EQ(tab().pendingHouseAction(), int(marok::cyclopedia::HouseActionBid));
    answer(tab().confirmDialog(), "button1");

    clickItem(item(QStringLiteral("house_1003")));
    EXPECT_EQ(tab().getCurrentHouseId(), 1003u);
}

// A house action's form opened by its button, the keys that fill it, the Tab round from where they
// leave the keyboard, and what Return then asks to send, "%date" standing for the day the date
// field shows.
struct THouseFormCase
{
    // Also the last part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    quint32 houseId;
    const char* actionButton;
    const char* firstControl;
    // Each a key, or the text typed with Qt::Key_unknown.
    std::vector<std::pair<Qt::Key, const char*>> fill;
    // The order of stops starts after the control where the fill keys end and closes with that
    // control, so it depends on `fill`.
    QStringList round;
    const char* request;
};

// Three steps up and one down make the two days of the third case. In the transfer each Tab moves
// on to the next field and Space ticks the box, so the keyboard rests on "guildHallRead" and the
// round begins at "formConfirm". The request puts the price before the new owner because the
// recorder writes the name last.
const THouseFormCase HOUSE_FORM_CASES[] = {
    {"Bid",
     1001,
     "houseAction1",
     "bidLimitField",
     {{Qt::Key_unknown, "5000"}},
     {"formConfirm", "formCancel", "bidLimitField"},
     "house 1 1001 5000"},
    {"MoveOutOnTheFirstDay",
     1002,
     "houseAction2",
     "daysAhead",
     {},
     {"formConfirm", "formCancel", "daysAhead"},
     "house 2 1002 %date"},
    {"MoveOutTwoDaysLater",
     1002,
     "houseAction2",
     "daysAhead",
     {{Qt::Key_Up, nullptr}, {Qt::Key_Up, nullptr}, {Qt::Key_Up, nullptr}, {Qt::Key_Down, nullptr}},
     {"formConfirm", "formCancel", "daysAhead"},
     "house 2 1002 %date"},
    {"TransferOfTheGuildHall",
     1002,
     "houseAction3",
     "daysAhead",
     {{Qt::Key_Up, nullptr},
      {Qt::Key_Tab, nullptr},
      {Qt::Key_unknown, "Brina Holt"},
      {Qt::Key_Tab, nullptr},
      {Qt::Key_unknown, "1000"},
      {Qt::Key_Tab, nullptr},
      {Qt::Key_Space, nullptr}},
     {"formConfirm", "formCancel", "daysAhead", "newOwnerField", "transferPriceField", "guildHallRead"},
     "house 3 1002 %date 1000 Brina Holt"},
};

// Runs the houses fixture once for each form, with the case as parameter.
class HousesFormKeysTest
    : public HousesTabTest
    , public ::testing::WithParamInterface<THouseFormCase>
{
protected:
    void SetUp() override
    {
        // Its keys meet the filters a player's keys meet.
        m_pEventFilterManager = makeClientEventFilterManager();
        // The filters are made first, so that they are already in place while the base sets up.
        HousesTabTest::SetUp();
    }
};

// The form takes the keyboard when it opens; Tab goes once round its controls and comes back, each
// drawing its focus, Shift+Tab the other way; the arrows step the day, and Return confirms what
// the form shows.
TEST_P(HousesFormKeysTest, TabGoesRoundTheFormAndReturnAsksForWhatItShows)
{
    const THouseFormCase& testCase = GetParam();
    sendHouses();
    open(TCyclopediaDialogController::OPEN_HOUSES, testCase.houseId);
    const QString actionButton = QString::fromLatin1(testCase.actionButton);
    // A click needs a button that is visible and enabled, which it becomes only some time after
    // the page opens and the house is selected.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QQuickItem* pButton = item(actionButton);
            return tab().getCurrentHouseId() == testCase.houseId && pButton != nullptr && pButton->isVisible()
                && pButton->isEnabled();
        },
        marok::test::waitLimitMilliseconds()));
    awaitTownRequest();
    clickItem(item(actionButton));
    QQuickItem* pFirst = item(QString::fromLatin1(testCase.firstControl));
    ASSERT_NE(pFirst, nullptr);
    // The keys below go to the window and reach whatever has the focus. Typing before the form has
    // it would send them elsewhere.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pFirst->hasActiveFocus(); }, marok::test::waitLimitMilliseconds()))
        << "the form took no keyboard";
    QQuickItem* pDays = item(QStringLiteral("daysAhead"));
    // Kept from before any key, to tell later whether the arrows moved the day.
    const QString firstDay = shownContentText(pDays);
    for (const auto& [key, text] : testCase.fill) {
        if (key == Qt::Key_unknown)
            typeLatin1(QString::fromLatin1(text));
        else
            QTest::keyClick(&window(), key);
    }
    // A full round returns to its start, so the backward round begins at the same control and the
    // filled values stay as they are.
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        QStringList names;
        for (const TTabStop& stop : tabRound(forward)) {
            names << stop.name;
            EXPECT_TRUE(stop.focusDrawn) << stop.name.toStdString() << " draws no focus";
        }
        EXPECT_EQ(names, forward ? testCase.round : backwardRound(testCase.round));
    }
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("houses-form-keys-%1").arg(testCase.name));

    QString request = QString::fromLatin1(testCase.request);
    if (request.contains(QLatin1String("%date"))) {
        // The first day offered depends on when the test runs, so the date is read from the field
        // and turned into the time to be sent. No fixed day is written into the case.
        const QDate shownDay = QDate::fromString(shownContentText(pDays), Qt::ISODate);
        ASSERT_TRUE(shownDay.isValid()) << shownContentText(pDays).toStdString();
        // Only the cases that begin with an arrow key change the day; the others leave it or have
        // no date in their request.
        if (!testCase.fill.empty() && testCase.fill.front().first == Qt::Key_Up)
            EXPECT_NE(shownContentText(pDays), firstDay) << "the arrows stepped the day";
        request.replace(QLatin1String("%date"), QString::number(houseActionTimestamp(shownDay)));
    }
    // Return is pressed where the rounds ended, not on the confirm button, so it has to confirm
    // the form from any of these controls.
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(tab().confirmDialog()));
    answer(tab().confirmDialog(), "button0");
    EXPECT_EQ(m_pRequests->take(), QStringList{request});
}

// Names each test after its case instead of its index, so a failure tells which form broke.
INSTANTIATE_TEST_SUITE_P(Forms, HousesFormKeysTest, ::testing::ValuesIn(HOUSE_FORM_CASES),
                         [](const ::testing::TestParamInfo<THouseFormCase>& info) { return info.param.name; });

// Follows a click on a map marker across two tabs: the map tab publishes an action, the frame
// takes it and opens the houses tab on the marker's house.
TEST_F(HousesTabTest, AHouseMarkerOnTheMapOpensTheHousesTabOnThatHouse)
{
    sendHouses();
    open(TCyclopediaDialogController::OPEN_MAP);
    // Opening the map may have published actions of its own. Clearing them leaves the marker's as
    // the one expected below.
    m_published.clear();
    dialog().mapTab().handleGameAction(std::make_shared<marok::gameactions::TGameActionCyclopediaMapSelectionItem>(
        marok::gameactions::TCyclopediaMapSelection{marok::worldmap::TWorldMapCoordinate(101, 100, 7),
                                                    quint32(marok::worldmap::WORLD_MAP_AREA_DATA_HOUSE_MARKER), 1001}));
    // One turn of the event loop lets deferred work run before the published actions are counted.
    QTest::qWait(0);
    ASSERT_EQ(m_published.size(), 1u);
    // The client's router hands the frame what its map tab published.
    dialog().handleGameAction(m_published.front());
    QTest::qWait(100);
    EXPECT_EQ(dialog().dialogTab(), TCyclopediaDialogController::Houses);
    EXPECT_EQ(tab().getCurrentHouseId(), 1001u);
    // The marker gives only the house number; the town filter has to follow from the house for its
    // row to be listed.
    EXPECT_EQ(proxy().townFilter(), "Harbour");
    EXPECT_EQ(itemText(QStringLiteral("detailsHouseName")), "Lantern Row 1");
}

// The houses against the fake game server, over the kit's houses 1001 "Lantern Row 1" (Harbour,
// rent 500) and 1002 "Old Granary" (Ashford, a guild hall): the server's house bodies fill the
// list, and each confirmed action reaches the server as its bytes and is answered.
class HousesLiveTest : public marok::gamewindow::test::CyclopediaLiveTestOver<HousesTabTest>
{
protected:
    static QString hexOf(const QByteArray& body) { return QString::fromLatin1(body.toHex()); }
    // 1001 auctioned (bidder "Ann <b>", own limit 5000, highest bid 1200, an hour left), 1002
    // rented by "Bob <i>" as the character's own house.
    static QByteArray currentHouses()
    {
        // The times are relative to the real clock, so the auction has not ended whenever the test
        // runs.
        const auto now = quint32(QDateTime::currentSecsSinceEpoch());
        // The body holds a count of two and then each house in the layout of its state. The byte
        // before the first name is 0 for the auctioned house and 2 for the rented one, the same
        // numbers the state filter uses, and the fields after it differ accordingly.
        return marok::test::TWireBytes()
            .u8(199)
            .u16(2)
            .u32(1001)
            .u8(1)
            .u8(0)
            .text("Ann <b>")
            .u8(1)
            .u8(0)
            .u32(now + 3600)
            .u64(1200)
            .u64(5000)
            .u32(1002)
            .u8(1)
            .u8(2)
            .text("Bob <i>")
            .u32(now + 86400)
            .u8(1)
            .u8(0)
            .u8(0);
    }
    // Keys each answer by the start of the client's body in hex. Numbers are little-endian, so
    // 1001, or 0x03e9, appears as "e903".
    QJsonArray serverAnswers() const override
    {
        using marok::test::TWireBytes;
        const auto answer = [](const char* on, const QList<QByteArray>& bodies) {
            QJsonArray hex;
            for (const QByteArray& body : bodies)
                hex.append(hexOf(body));
            return QJsonObject{{"on", QString::fromLatin1(on)}, {"bodies", hex}, {"once", true}};
        };
        // The first key is a town text of length 7, "Harbour"; the second has length 0, for the
        // own houses. The two answers to the move-out must keep their order: the counts come
        // first, as the refusal's text is made from them.
        return QJsonArray{answer("ad000700486172626f7572", {currentHouses()}), answer("ad000000", {currentHouses()}),
                          // The bid went through and outbid the others.
                          answer("ad01e903", {TWireBytes().u8(195).u32(1001).u8(1).u8(0).u8(1)}),
                          // After the move-out: no guild hall of a limit of one, then a refused bid on the guild hall.
                          answer("ad02ea03",
                                 {TWireBytes().u8(198).u32(0).u8(1).u8(1).u8(0).u8(2).u8(1).u8(1).u8(0).u16(0),
                                  TWireBytes().u8(195).u32(1002).u8(1).u8(12)})};
    }
    bool showsResult(const QString& text)
    {
        // The answer comes over the network, so this polls. The text is read only once the dialog
        // shows, and both must hold together, since an earlier result may have had another text.
        return waitFor([&] {
            return marok::gamewindow::test::dialogShows(tab().resultDialog())
                && messageOf(tab().resultDialog()) == text;
        });
    }
};

// Takes the steps in one session, because the later ones build on the houses the earlier answers
// brought in.
TEST_F(HousesLiveTest, TheServersHousesFillTheListAndEachConfirmedActionLeavesAsItsBytes)
{
    open(TCyclopediaDialogController::OPEN_HOUSES);
    // The towns are listed before any house body has arrived, so they come from the static houses.
    EXPECT_EQ(tab().getTownFilterModel(), (QStringList{qtTrId("houses_my_houses_town_name"), "Ashford", "Harbour"}));

    // 1. However many choices fall within 5 ms, only the last town is asked for, once.
    for (const char* town : {"Ashford", "Harbour", "Ashford", "Harbour"})
        tab().setTownFilter(QString::fromLatin1(town));
    ASSERT_TRUE(serverSees(QStringLiteral("ad000700486172626f7572")));
    // The server having seen the request does not mean its answer has been read. The bid of 1200
    // in the row shows that it has.
    ASSERT_TRUE(waitFor([&] { return proxy().rowOfHouse(1001).value("highestBid").toLongLong() == 1200; }));
    QTest::qWait(30);
    // After the extra 30 ms exactly one body of the town request's kind may exist, so neither
    // Ashford nor a repeated Harbour was asked for.
    EXPECT_EQ(framesSeen().filter(QRegularExpression(QStringLiteral("^ad00"))), QStringList{"ad000700486172626f7572"});
    EXPECT_EQ(proxy().rowOfHouse(1001).value("highestBidderName").toString(), "Ann <b>");
    EXPECT_EQ(proxy().rowOfHouse(1001).value("ownBidLimit").toLongLong(), 5000);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("houses-live-harbour"));

    // 2. A bid of 5000 on Lantern Row 1, confirmed, sent and answered.
    tab().selectHouse(1001);
    tab().onActionBidClicked(5000);
    const QString question = messageOf(tab().confirmDialog());
    EXPECT_TRUE(question.contains("Lantern Row 1") && question.contains("5,000") && question.contains("500"))
        << question.toStdString();
    answer(tab().confirmDialog(), "button0");
    // Action 1, then house 1001 as four bytes "e9030000", then 5000, or 0x1388, as eight bytes
    // "8813000000000000".
    EXPECT_TRUE(serverSees(QStringLiteral("ad01e90300008813000000000000")));
    EXPECT_TRUE(showsResult(qtTrId("houses_actions_bid_success_outbidden")));
    answer(tab().resultDialog(), "button0");

    // 3. My houses: the bid on a house, the rented guild hall with its renter escaped.
    tab().setTownFilter(qtTrId("houses_my_houses_town_name"));
    ASSERT_TRUE(serverSees(QStringLiteral("ad000000")));
    // The filters are set explicitly, as the list of the own houses is split by type: the house
    // with the bid under 0, the rented guild hall under 1.
    proxy().setStateFilter(5);
    proxy().setHouseTypeFilter(0);
    EXPECT_TRUE(waitFor([&] { return shownNames() == QStringList{"Lantern Row 1"}; }))
        << shownNames().join(", ").toStdString();
    proxy().setHouseTypeFilter(1);
    // Needs no wait, since the same body brought both houses.
    EXPECT_EQ(shownNames(), QStringList{"Old Granary"});
    const QString status = proxy().rowOfHouse(1002).value("shortStatusString").toString();
    // The status text is shown as markup, so the renter's name is escaped in it, unlike the
    // bidder's name above, which the model hands out raw.
    EXPECT_TRUE(status.contains("Bob &lt;i&gt;")) << status.toStdString();

    // 4. Moving out of the guild hall on 2024-07-01: the day's server save; then the server's
    //    refusal of a bid on it counts the guild halls against their limit.
    tab().selectHouse(1002);
    tab().onActionMoveOutClicked(QDate(2024, 7, 1));
    answer(tab().confirmDialog(), "button0");
    // Action 2, house 1002 as "ea030000", then 0x66826200 with its lowest byte first, "00628266".
    // That is 10:00 local time on the chosen day.
    EXPECT_TRUE(serverSees(QStringLiteral("ad02ea03000000628266")));
    // The counts sent just before give guild halls 0 of 1. Counting houses would have shown 1 of
    // 1.
    EXPECT_TRUE(showsResult(qtTrId("houses_actions_bid_failed") + "<br>"
                            + qtTrId("houses_error_message_bid12")
                                  .arg(marok::gamewindow::houseAmountText(0), marok::gamewindow::houseAmountText(1))))
        << messageOf(tab().resultDialog()).toStdString();
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("houses-live-bid-refused"));
}

}  // namespace housestab_test
