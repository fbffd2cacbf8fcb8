// The character auction dialog with its real view, over the kit's objects and a session double
// whose requests become the bytes the server would see: the three steps, the pickers, the
// limits the controller keeps and the confirmation of only what the server checked.
#include "charactertradedialogfixture.h"

#include "appearances/appearancesmanager.h"
#include "clientmessagebytes.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/marketactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/charactertrade/charactertradedialogcontroller.h"
#include "kitassetroad.h"
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "main/scopedtimezone.h"
#include "main/testwaits.h"
#include "trade/charactertradestorage.h"

#include <QTest>

#include <gtest/gtest.h>

namespace charactertradedialog_test {

using namespace marok::gamewindow;
using marok::trade::TCharacterTradeStorage;

using marok::gamewindow::test::CharacterTradeDialogTest;
using marok::gamewindow::test::EARLIEST_END;
using marok::gamewindow::test::LATEST_END;

// Walks one auction through the three steps as a player would, comparing the messages sent at each
// step. The steps build on each other: the base data opens the way to the configuration, the check
// needs a complete configuration, and the confirmation needs the summary that answers the check.
TEST_F(CharacterTradeDialogTest, FromTheConditionsThroughThePickersToTheConfirmationOfTheCheckedAuction)
{
    // 1. Action 286 opens the dialog, which asks for the base data and the highlights.
    EXPECT_EQ(sentDuring([&] { open(); }), (QStringList{"7600", "7601"}));
    ASSERT_NE(dialog().dialogItem(), nullptr);
    arriveBaseData();
    // With no end chosen yet, the base data puts the end at the latest allowed moment and the bid
    // at the lowest allowed one.
    EXPECT_EQ(dialog().configuration().auctionEndTimestamp(), int(LATEST_END));
    EXPECT_EQ(dialog().configuration().minimumBid(), 500);
    EXPECT_FALSE(dialog().hasUnfulfilledConditions());
    EXPECT_EQ(column(model(dialog().conditionsModel()), "notification"),
              (QStringList{"Level 20 or higher", "No house"}));
    saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("auction-conditions"));

    // 2. The pickers' rows: names from the kit, the store row with its id past 65,535.
    arriveHighlights();
    // These are the names of objects 130 and 134, the two ids the steps below work with.
    EXPECT_EQ(column(model(dialog().itemsModel()), "name"), (QStringList{"Iron Helm", "Oak Shield"}));
    const QStringList highlightIds = column(model(dialog().highlightsModel()), "highlightid");
    EXPECT_TRUE(highlightIds.contains("65640")) << highlightIds.join(' ').toStdString();
    // The amount is expected with its thousands grouped, and is put into the translated template
    // rather than written out here.
    EXPECT_TRUE(column(model(dialog().highlightsModel()), "highlight")
                    .contains(englishText("charactertrade_store_items_template").arg("1,234,567", "Marok Token")));

    // 3. Next, then the object through its picker, the highlights, a bid of 800 and the check.
    clickItem(item(QStringLiteral("nextButton")));
    clickItem(item(QStringLiteral("addItemButton0")));
    QQuickItem* pHelm = nullptr;
    // The picker's rows may appear some turns after the click, so the test polls. The condition
    // also stores the item it finds, which is why pHelm can be used right after.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pHelm = item(QStringLiteral("pickItem130"))) != nullptr; },
                                marok::test::waitLimitMilliseconds()));
    clickItem(pHelm);
    saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("auction-item-picker"));
    // Only the picker's OK moves the object into the auction. From then on 130 is in the overview
    // and 134 alone is still offered.
    clickItem(item(QStringLiteral("pickerOkButton")));
    EXPECT_EQ(column(model(dialog().characterOverviewItemsModel()), "id"), QStringList{"130"});
    EXPECT_EQ(column(model(dialog().itemsModel()), "id"), QStringList{"134"}) << "a chosen object leaves the picker";
    dialog().addHighlight(65640);
    dialog().addHighlight(12);
    dialog().configuration().setMinimumBid(800);
    saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("auction-configuration"));
    // Next on the configuration step sends the check. The complete message is compared, so a
    // change in any chosen value, in the order or in the width of a field shows here.
    EXPECT_EQ(sentDuring([&] { clickItem(item(QStringLiteral("nextButton"))); }),
              QStringList{"760280d8db7020030000018200016900010c00"});

    // 4. The summary: six rows, and the confirm sends the checked configuration.
    EXPECT_FALSE(item(QStringLiteral("nextButton"))->isEnabled()) << "no summary yet";
    // Stands for the server's reply to the check: no errors and a fee of 250. Until it arrives,
    // Next stays disabled on the summary step.
    storage().setSummary({}, 250);
    EXPECT_FALSE(dialog().hasConfirmationError());
    // Without errors there are just the six fixed rows, three of status 0 followed by three of
    // status 2.
    EXPECT_EQ(column(model(dialog().confirmationsModel()), "status"), (QStringList{"0", "0", "0", "2", "2", "2"}));
    // The button follows the summary through the view, possibly a little later, so its state is
    // waited for before the click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("nextButton"))->isEnabled(); },
                                marok::test::waitLimitMilliseconds()));
    saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("auction-confirmation"));
    // The confirmation repeats the checked message byte for byte except for the second byte, 03
    // instead of 02. What is confirmed is therefore exactly what was checked.
    EXPECT_EQ(sentDuring([&] { clickItem(item(QStringLiteral("nextButton"))); }),
              QStringList{"760380d8db7020030000018200016900010c00"});

    // Cancel closes.
    clickItem(item(QStringLiteral("cancelButton")));
    EXPECT_EQ(dialog().dialogItem(), nullptr);
}

// Covers what repeated server data does to a configuration already begun: the player's choices
// stay where they are still allowed, while newly offered lists drop the selections made from the
// old ones.
TEST_F(CharacterTradeDialogTest, BaseDataKeepsAChosenEndAndRaisesALowBidAndSummariesSetTheirRows)
{
    open();
    arriveBaseData();
    // One hour after the earliest end is inside the range, so the next base data must leave it
    // alone. The bid of 100 is under the minimum of 500 and must be raised to it.
    dialog().configuration().setAuctionEndTimestamp(int(EARLIEST_END + 3600));
    dialog().configuration().setMinimumBid(100);
    // The false makes one condition unfulfilled, seen below as status 1 in the second row.
    arriveBaseData(500, false);
    EXPECT_EQ(dialog().configuration().auctionEndTimestamp(), int(EARLIEST_END + 3600));
    EXPECT_EQ(dialog().configuration().minimumBid(), 500);
    EXPECT_TRUE(dialog().hasUnfulfilledConditions());
    EXPECT_EQ(column(model(dialog().conditionsModel()), "status"), (QStringList{"0", "1"}));
    // The counterpart to the raised bid: 800 is above the minimum of 500 and survives the next
    // base data.
    dialog().configuration().setMinimumBid(800);
    arriveBaseData();
    EXPECT_EQ(dialog().configuration().minimumBid(), 800);

    // One summary from the server with the rows and the error flag it must lead to. Rows are the
    // six fixed ones plus one for each error, as in 6 + 2 = 8, but none at all when the fee is 0.
    struct TCase
    {
        QStringList errors;
        quint16 fee;
        int rows;
        bool error;
    };
    // The order of the cases matters. The third has a fee of 0, which empties the rows and leaves
    // the flag as it was; it expects true only because the second case, with its two errors, set
    // it.
    for (const TCase& c :
         {TCase{{}, 250, 6, false}, TCase{{"Too rich", "Too poor"}, 250, 8, true}, TCase{{"ignored"}, 0, 0, true}}) {
        SCOPED_TRACE(c.fee);
        storage().setSummary(c.errors, c.fee);
        EXPECT_EQ(model(dialog().confirmationsModel()).rowCount(), c.rows);
        EXPECT_EQ(dialog().hasConfirmationError(), c.error) << "fee 0 keeps the flag";
    }
    EXPECT_EQ(column(model(dialog().confirmationsModel()), "status").size(), 0);

    // New highlights from the server clear the selections.
    arriveHighlights();
    dialog().addItem(130, 0);
    dialog().addHighlight(12);
    // The new list offers 130 again, yet the chosen object is dropped: a new list clears its
    // selection without comparing. Only the objects go, and the highlight stays until its own list
    // is replaced.
    storage().setHighlightsItems({{130, 0, 1}});
    EXPECT_EQ(dialog().configuration().selectedItemCount(), 0);
    EXPECT_EQ(dialog().configuration().selectedHighlightCount(), 1);
    storage().setHighlightsTextual({});
    EXPECT_EQ(dialog().configuration().selectedHighlightCount(), 0);
}

// Checks the controller's own refusals, made by direct calls and without the view's buttons, which
// could hide them by being disabled.
TEST_F(CharacterTradeDialogTest, RefusesWhatTheServerDidNotOfferPastTheLimitsAndAConfirmationWithoutItsCheck)
{
    open();
    arriveBaseData();
    arriveHighlights();
    // An object the assets lack reads as unknown rather than throwing.
    storage().setHighlightsItems({{130, 0, 1}, {134, 0, 1}, {130, 1, 1}, {134, 2, 1}, {114, 0, 1}, {60000, 0, 1}});
    // The last row is object 60000, which has no entry in the assets: it gets the unknown name and
    // an empty description, and the other rows are still built.
    EXPECT_EQ(column(model(dialog().itemsModel()), "name").last(), qtTrId("dummy_unknown"));
    EXPECT_EQ(column(model(dialog().itemsModel()), "description").last(), QString());

    // Capturing starts only now, so messages from filling the lists above are not counted.
    marok::test::TMessageCapture capture;
    // An object is identified by id and tier together, so 130 with tier 0 and 130 with tier 1 take
    // two places. All five are offered, but the first four fill the auction and the fifth is
    // refused.
    for (const auto& [id, tier] : std::vector<std::pair<int, int>>{{130, 0}, {134, 0}, {130, 1}, {134, 2}, {114, 0}})
        dialog().addItem(id, tier);
    dialog().addItem(999, 0);
    EXPECT_EQ(dialog().configuration().selectedItemCount(), 4);
    dialog().addHighlight(77);
    EXPECT_EQ(dialog().configuration().selectedHighlightCount(), 0);
    // One warning for each refused call: the fifth object, the object 999 and the highlight 77,
    // neither of which was offered.
    EXPECT_EQ(capture.warnings().size(), 3) << capture.warnings().join("\n").toStdString();

    // No check, no confirmation; a bid below the lowest: no check either.
    EXPECT_TRUE(sentDuring([&] { dialog().requestConfirmConfiguration(); }).isEmpty());
    // The configuration itself takes the low bid; it is the request for a check that refuses to
    // send it. With 800 the same request sends one message.
    dialog().configuration().setMinimumBid(100);
    EXPECT_TRUE(sentDuring([&] { dialog().requestCheckConfiguration(); }).isEmpty());
    dialog().configuration().setMinimumBid(800);
    EXPECT_EQ(sentDuring([&] { dialog().requestCheckConfiguration(); }).size(), 1);
    storage().setSummary({}, 250);
    // Changed after the check: nothing is confirmed.
    dialog().removeItem(130, 0);
    EXPECT_TRUE(sentDuring([&] { dialog().requestConfirmConfiguration(); }).isEmpty());
    // Putting the object back makes the configuration equal to the checked one, and the
    // confirmation goes out without a new check. What counts is the content compared with the
    // check, not whether something was touched in between.
    dialog().addItem(130, 0);
    EXPECT_EQ(sentDuring([&] { dialog().requestConfirmConfiguration(); }).size(), 1);
}

// The end-time picker: a month calendar of the allowed days and the time in quarters; a moment
// outside the server's range is held at its edge one turn later and the controls follow.
TEST_F(CharacterTradeDialogTest, TheEndTimeCalendarOffersTheAllowedDaysAndHoldsThePickedMomentInsideTheRange)
{
    open();
    arriveBaseData();  // 2029-12-26 17:20 .. 2030-01-01 00:00 UTC
    clickItem(item(QStringLiteral("nextButton")));
    // Midnight UTC is 01:00 in Central European winter time, so the server's text is an hour ahead
    // of the picked time shown further down.
    EXPECT_EQ(item(QStringLiteral("auctionEndServerText"))->property("text").toString(),
              QStringLiteral("2030-01-01, 01:00:00 CET"));
    clickItem(item(QStringLiteral("editAuctionEndButton")));
    QQuickItem* pCalendar = item(QStringLiteral("auctionEndCalendar"));
    ASSERT_NE(pCalendar, nullptr);
    ASSERT_TRUE(pCalendar->isVisible());
    QQuickItem* pHours = item(QStringLiteral("hourBox"));
    QQuickItem* pMinutes = item(QStringLiteral("minuteBox"));
    const auto picked = [&] { return item(QStringLiteral("pickedEndText"))->property("text").toString(); };
    // Compares all three controls at once. The hour box's index is the hour itself, and the minute
    // box's index counts quarters, so index 3 means 45 minutes.
    const auto shows = [&](int hour, int quarter, const QString& monthText) {
        return pHours->property("currentIndex").toInt() == hour && pMinutes->property("currentIndex").toInt() == quarter
            && item(QStringLiteral("calendarMonthText"))->property("text").toString() == monthText;
    };
    // Needed wherever a moment is corrected, because the controls show the uncorrected choice
    // until the following turn.
    const auto waitUntilShown = [&](int hour, int quarter, const QString& monthText) {
        return QTest::qWaitFor([&] { return shows(hour, quarter, monthText); }, marok::test::waitLimitMilliseconds());
    };
    // It opens on the chosen end, in its month; a day after the latest end takes no click.
    EXPECT_TRUE(shows(0, 0, QStringLiteral("January 2030")));
    // The latest end lies in January 2030, so there is no later month to go to.
    EXPECT_FALSE(item(QStringLiteral("nextMonthButton"))->isEnabled());
    clickItem(item(QStringLiteral("calendarDay2")));
    // That nothing happens cannot be polled for. The short wait gives a wrongly accepted click
    // time to show before the text is compared.
    QTest::qWait(20);
    EXPECT_EQ(picked(), QStringLiteral("2030-01-01, 00:00:00"));
    saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("auction-end-calendar"));

    // Past the latest end: held at it.
    pHours->setProperty("currentIndex", 23);
    // Setting the index from code does not emit activated, which a combo box keeps for a user's
    // choice, so the test emits it itself. 23:00 on the first of January is past the latest end at
    // 00:00, and the hour goes back to 0.
    ASSERT_TRUE(QMetaObject::invokeMethod(pHours, "activated", Q_ARG(int, 23)));
    EXPECT_TRUE(waitUntilShown(0, 0, QStringLiteral("January 2030")));
    EXPECT_EQ(picked(), QStringLiteral("2030-01-01, 00:00:00"));

    // Back a month, the earliest day at midnight: held at the earliest end; the day before it
    // takes no click.
    clickItem(item(QStringLiteral("previousMonthButton")));
    // The earliest end is in December 2029, so the calendar stops at that month.
    EXPECT_FALSE(item(QStringLiteral("previousMonthButton"))->isEnabled());
    clickItem(item(QStringLiteral("calendarDay25")));
    QTest::qWait(20);
    EXPECT_EQ(picked(), QStringLiteral("2030-01-01, 00:00:00"));
    clickItem(item(QStringLiteral("calendarDay26")));
    // Day 26 is picked with the time still at 00:00, before the earliest end, and is moved to
    // 17:20. The minute box shows index 1, the quarter from 17:15 that holds 17:20, while the
    // picked moment keeps its exact minutes.
    EXPECT_TRUE(waitUntilShown(17, 1, QStringLiteral("December 2029")));
    EXPECT_EQ(picked(), QStringLiteral("2029-12-26, 17:20:00"));
    // A day inside the range at the hour and quarter chosen.
    clickItem(item(QStringLiteral("calendarDay28")));
    pMinutes->setProperty("currentIndex", 3);
    // Hour 17 is left over from the correction, so choosing index 3 gives 17:45 on the 28th, well
    // inside the range and therefore not moved.
    ASSERT_TRUE(QMetaObject::invokeMethod(pMinutes, "activated", Q_ARG(int, 3)));
    EXPECT_TRUE(waitUntilShown(17, 3, QStringLiteral("December 2029")));
    // Until OK the choice lives in the picker alone. Afterwards both the configuration and the
    // text on the step carry it.
    clickItem(item(QStringLiteral("pickerOkButton")));
    EXPECT_EQ(dialog().configuration().auctionEndTimestamp(), 1893174300) << "2029-12-28 17:45 UTC";
    EXPECT_EQ(item(QStringLiteral("auctionEndText"))->property("text").toString(),
              QStringLiteral("2029-12-28, 17:45:00"));
}

// The status of each row is an icon of its own, and the transferable coins show beside the
// buttons; a configuration changed after its check sends the view back to it.
TEST_F(CharacterTradeDialogTest, RowsShowTheirStatusIconsAndAnOutdatedCheckLeadsBackToTheConfiguration)
{
    open();
    arriveBaseData(500, false);
    // Collects the icon sources below a list, depth first and in the order of the child items, so
    // the result can be compared row by row. The list must be present in the dialog, as the walk
    // starts from it directly.
    const auto icons = [&](const QString& listName) {
        QStringList sources;
        // A std::function rather than a plain lambda, because the walk calls itself and needs a
        // name to do so.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* pItem) {
            if (pItem->objectName() == QStringLiteral("statusIcon"))
                sources << pItem->property("source").toString();
            for (QQuickItem* pChild : pItem->childItems())
                walk(pChild);
        };
        walk(item(listName));
        return sources;
    };
    // Status 0 shows the yes icon and status 1 the no icon; status 2 has the exclamation mark,
    // seen in the summary below.
    const QStringList conditionIcons{"qrc:/images/icon-yes.png", "qrc:/images/icon-no.png"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return icons(QStringLiteral("conditionsList")) == conditionIcons; },
                                marok::test::waitLimitMilliseconds()))
        << icons(QStringLiteral("conditionsList")).join(' ').toStdString();
    EXPECT_NE(item(QStringLiteral("transferableCoinBalance")), nullptr);

    // Fulfils the conditions again, so that the two clicks on Next can lead from step 0 through
    // the configuration to the summary at step 2.
    arriveBaseData();
    arriveHighlights();
    clickItem(item(QStringLiteral("nextButton")));
    clickItem(item(QStringLiteral("nextButton")));
    storage().setSummary({QStringLiteral("Too <b>rich</b>")}, 250);
    EXPECT_EQ(dialog().dialogItem()->property("step").toInt(), 2);
    // One error gives seven rows, with the error ahead of the six fixed ones: one no, three yes,
    // three exclamation marks.
    QStringList expected{"qrc:/images/icon-no.png"};
    expected << "qrc:/images/icon-yes.png"
             << "qrc:/images/icon-yes.png"
             << "qrc:/images/icon-yes.png"
             << "qrc:/images/icon-exclamation.png"
             << "qrc:/images/icon-exclamation.png"
             << "qrc:/images/icon-exclamation.png";
    EXPECT_TRUE(QTest::qWaitFor([&] { return icons(QStringLiteral("confirmationsList")) == expected; },
                                marok::test::waitLimitMilliseconds()))
        << icons(QStringLiteral("confirmationsList")).join(' ').toStdString();
    saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("auction-confirmation-errors"));

    // A summary without errors replaces the faulty one, so the changed bid is the one thing left
    // that stands against confirming.
    storage().setSummary({}, 250);
    dialog().configuration().setMinimumBid(900);
    marok::test::TMessageCapture capture;
    // The bid of 900 no longer matches the check. Next must send nothing and go back to step 1
    // instead, where the new value can be checked.
    EXPECT_TRUE(sentDuring([&] { clickItem(item(QStringLiteral("nextButton"))); }).isEmpty());
    EXPECT_EQ(dialog().dialogItem()->property("step").toInt(), 1) << "back to the configuration";
    // The caption counts the steps from one, so step 1 reads as 2.
    EXPECT_EQ(dialog().dialogItem()->property("caption").toString(),
              englishText("charactertrade_dialog_caption").arg(2));
}

// Each step and picker as the keyboard alone goes through it: Tab enters at its first control and
// goes once round every control that can act, each drawing its focus; the arrows pick in the
// pickers, and Return takes what an open picker shows picked.
TEST_F(CharacterTradeDialogTest, TabGoesRoundEveryStepAndPickerAndTheKeyboardAlonePicks)
{
    open();
    arriveBaseData();
    arriveHighlights();
    // Presses Tab until the named control has the focus and tells whether it got there. The limit
    // of 30 turns an unreachable control into a failure instead of an endless loop, and is enough
    // for two rounds of the longest step with its 14 controls.
    const auto tabTo = [&](const char* name) {
        for (int press = 0; press < 30 && !item(QString::fromLatin1(name))->hasActiveFocus(); ++press)
            QTest::keyClick(&window(), Qt::Key_Tab);
        return item(QString::fromLatin1(name))->hasActiveFocus();
    };
    {
        SCOPED_TRACE("the conditions");
        QTest::keyClick(&window(), Qt::Key_Tab);
        ASSERT_TRUE(item(QStringLiteral("nextButton"))->hasActiveFocus());
        // The names start with the control after the focused one and end with the focused one
        // itself. The round thus finishes where it began, and the Return below reaches Next.
        expectTabRoundBothWays({"cancelButton", "nextButton"});
        QTest::keyClick(&window(), Qt::Key_Return);
    }
    // One object and one highlight are chosen beforehand, so the round also meets the remove
    // buttons. The object leaves three add buttons, which together make the limit of four.
    dialog().addItem(130, 0);
    dialog().addHighlight(12);
    {
        SCOPED_TRACE("the configuration");
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("minimumBidField"))->hasActiveFocus(); },
                                    marok::test::waitLimitMilliseconds()))
            << "the step's first field takes the keys";
        expectTabRoundBothWays({"editAuctionEndButton", "removeItem130", "addItemButton0", "addItemButton1",
                                "addItemButton2", "removeHighlight12", "addHighlightButton0", "addHighlightButton1",
                                "addHighlightButton2", "addHighlightButton3", "previousButton", "nextButton",
                                "cancelButton", "minimumBidField"});
    }
    {
        SCOPED_TRACE("the object picker");
        ASSERT_TRUE(tabTo("addItemButton0"));
        QTest::keyClick(&window(), Qt::Key_Return);
        ASSERT_TRUE(item(QStringLiteral("pickerSearchField"))->hasActiveFocus()) << "the picker takes the keys";
        // The picker's current object, framed, holds the focus: the only one left, the shield.
        expectTabRoundBothWays(
            {"pickerSearchClearButton", "pickItem134", "pickerOkButton", "pickerCancelButton", "pickerSearchField"});
        ASSERT_TRUE(tabTo("itemPicker"));
        // Space picks the current object, and Return then takes it into the auction, where 134
        // joins 130.
        QTest::keyClick(&window(), Qt::Key_Space);
        saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("auction-item-picker-focus"));
        QTest::keyClick(&window(), Qt::Key_Return);
        EXPECT_EQ(column(model(dialog().characterOverviewItemsModel()), "id"), (QStringList{"130", "134"}));
        // Once the picker is closed, the focus has to be back in the step. Either of these two
        // controls will do.
        EXPECT_TRUE(item(QStringLiteral("minimumBidField"))->hasActiveFocus()
                    || findItem(dialog().dialogItem(), QStringLiteral("addItemButton0"))->hasActiveFocus());
    }
    {
        SCOPED_TRACE("the highlight picker");
        ASSERT_TRUE(tabTo("addHighlightButton0"));
        QTest::keyClick(&window(), Qt::Key_Return);
        ASSERT_TRUE(item(QStringLiteral("pickerSearchField"))->hasActiveFocus());
        // The current highlight, framed, holds the focus: the first, the store's token.
        expectTabRoundBothWays({"pickerSearchClearButton", "pickHighlight65640", "pickerOkButton", "pickerCancelButton",
                                "pickerSearchField"});
        ASSERT_TRUE(tabTo("highlightPicker"));
        QTest::keyClick(&window(), Qt::Key_Return);
        EXPECT_TRUE(item(QStringLiteral("highlightPicker"))->isVisible()) << "nothing picked, Return takes nothing";
        // Down makes the pick that was lacking a moment ago. The test does not fix which highlight
        // that is: it reads the id from the dialog and expects the same one in the overview after
        // Return.
        QTest::keyClick(&window(), Qt::Key_Down);
        const int picked = dialog().dialogItem()->property("pickedHighlightId").toInt();
        EXPECT_GE(picked, 0);
        saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("auction-highlight-picker-focus"));
        QTest::keyClick(&window(), Qt::Key_Return);
        EXPECT_TRUE(column(model(dialog().characterOverviewHighlightsModel()), "highlightid")
                        .contains(QString::number(picked)));
    }
    {
        SCOPED_TRACE("the end-time picker");
        ASSERT_TRUE(tabTo("editAuctionEndButton"));
        QTest::keyClick(&window(), Qt::Key_Return);
        ASSERT_TRUE(item(QStringLiteral("calendarDays"))->hasActiveFocus()) << "the days take the keys";
        expectTabRoundBothWays(
            {"hourBox", "minuteBox", "pickerOkButton", "pickerCancelButton", "previousMonthButton", "calendarDays"});
        // The picker starts at the latest end, 2030-01-01 00:00. Left goes back a day to
        // 2029-12-31, Tab moves on to the hour box, and Down there raises the hour from 0 to 1.
        QTest::keyClick(&window(), Qt::Key_Left);
        QTest::keyClick(&window(), Qt::Key_Tab);
        QTest::keyClick(&window(), Qt::Key_Down);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return item(QStringLiteral("pickedEndText"))->property("text") == "2029-12-31, 01:00:00"; },
            marok::test::waitLimitMilliseconds()))
            << item(QStringLiteral("pickedEndText"))->property("text").toString().toStdString();
        saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("auction-end-picker-focus"));
        // Goes back from the hour box to the days, where Return takes the picked moment and closes
        // the picker.
        QTest::keyClick(&window(), Qt::Key_Backtab);
        QTest::keyClick(&window(), Qt::Key_Return);
        EXPECT_EQ(dialog().configuration().auctionEndTimestamp(), 1893373200) << "2029-12-31 01:00 UTC";
        EXPECT_FALSE(item(QStringLiteral("calendarDays"))->isVisible());
    }
}

}  // namespace charactertradedialog_test
