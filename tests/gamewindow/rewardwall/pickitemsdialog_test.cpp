// The daily reward pick dialog with its real view over a session double: the objects of the
// reward at the next position (premium or free half), the amounts and their limits, the weight
// against the free capacity, the choice handed back, and closing.
#include "pickitemsdialogfixture.h"

#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardqmlobjects.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/gamesessionmetainfo.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamesessiondouble.h"
#include "gamewindow/rewardwall/dailyrewardpickitemsdialogcontroller.h"
#include "main/messagecapture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pickitemsdialog_test {

using marok::dailyreward::TDailyRewardItemWithCountList;
using marok::dailyreward::TQmlObjectToPick;
using marok::gamewindow::TDailyRewardPickItemsDialogController;

using marok::test::rewardObjectId;

using marok::gamewindow::test::PickItemsDialogTest;

// Goes the whole way once: open, choose with the buttons, confirm, read the choice, open again.
// The prices of a wrong order are small but real: the choice has to be read from m_picked, since
// the dialog's own amounts are gone after closing.
TEST_F(PickItemsDialogTest, ThePlayerPicksExactlyTheCountWithinTheCapacityAndTheChoiceGoesBack)
{
    m_pDialog->showDialog();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    EXPECT_EQ(item(QStringLiteral("captionText"))->property("text").toString(), englishText("pickitems_caption"));
    // The rows below and object() go by index into this list, so its size must hold first.
    ASSERT_EQ(m_pDialog->objectToPickModel().size(), 2);
    EXPECT_EQ(rowItem(0, "pickName")->property("text").toString(), QStringLiteral("Beast Pelt"));
    EXPECT_EQ(rowItem(1, "pickName")->property("text").toString(), QStringLiteral("Bat <b>Wing</b>"))
        << "an object's name is plain text";
    // The fixture stores 150 for the pelt and the row shows 1.50: weights are kept in hundredths
    // of an ounce and turned into text with two decimals.
    EXPECT_EQ(rowItem(0, "pickWeight")->property("text").toString(),
              englishText("pickitems_single_weight").arg(QStringLiteral("1.50")) + " " + englishText("ounce_short"));
    EXPECT_EQ(object(1)->getSingleWeight(), QStringLiteral("20.00"));
    EXPECT_EQ(m_pDialog->totalPickCount(), 3u);
    // The free capacity uses the same unit, so the fixture's 45000 reads as 450.00.
    EXPECT_EQ(m_pDialog->capacity(), QStringLiteral("450.00"));
    // With 0 of 3 picked the choice is incomplete, and Ok opens at exactly 3.
    EXPECT_FALSE(item(QStringLiteral("okButton"))->isEnabled());

    // Plus twice on the pelt, then the most on the wing: 2 and 1.
    clickItem(rowItem(0, "plusButton"));
    clickItem(rowItem(0, "plusButton"));
    // "Most" takes what the other rows have left over, here 3 - 2 = 1, and not the full pick
    // count.
    clickItem(rowItem(1, "mostButton"));
    EXPECT_EQ(object(0)->getAmount(), 2);
    EXPECT_EQ(object(1)->getAmount(), 1);
    EXPECT_EQ(m_pDialog->pickCountLeft(), 0u);
    // 2 x 1.50 + 1 x 20.00 = 23.00 ounces.
    EXPECT_EQ(m_pDialog->currentTotalWeight(), QStringLiteral("23.00"));
    // Nothing is left to pick, so a row's plus is off even though that row itself holds fewer than
    // 3.
    EXPECT_FALSE(rowItem(0, "plusButton")->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("okButton"))->isEnabled());
    EXPECT_TRUE(
        item(QStringLiteral("pickCountTracker"))->property("text").toString().contains(QStringLiteral("3 of 3")));
    saveScreenshot(QStringLiteral("rewardwall"), QStringLiteral("pick-items"));

    // Return has to act like a click on Ok, including handing back the choice and closing.
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(m_picked.size(), 1U);
    // One entry for each picked object, in the order of the rows; the ids are those the fixture
    // put into the reward.
    ASSERT_EQ(m_picked[0].size(), 2U);
    EXPECT_EQ(m_picked[0][0].Item.typeId, 140);
    EXPECT_EQ(m_picked[0][0].Count, 2);
    EXPECT_EQ(m_picked[0][1].Item.typeId, 141);
    EXPECT_EQ(m_picked[0][1].Count, 1);
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);

    // Reopened, every amount starts at 0 again.
    m_pDialog->showDialog();
    // The same slot builds its objects afresh on opening, so the 2 and 1 from before must not come
    // back.
    EXPECT_EQ(object(0)->getAmount(), 0);
    EXPECT_EQ(m_pDialog->currentPickCount(), 0u);
    EXPECT_EQ(rowItem(0, "amountField")->property("text").toString(), QStringLiteral("0"));
    // Errors in the view's bindings show up only as QML warnings, so an empty list is part of the
    // result.
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(PickItemsDialogTest, TooManyOrTooHeavyKeepsOkClosedAndHandsNothingBack)
{
    m_pDialog->showDialog();
    // Each field on its own allows up to 3, so two fields can together go beyond the pick count: 2
    // + 2 = 4.
    typeAmount(0, QStringLiteral("2"));
    typeAmount(1, QStringLiteral("2"));
    EXPECT_EQ(m_pDialog->currentPickCount(), 4u);
    // A plain unsigned 3 - 4 would wrap round to a huge number, so the count is held at 0.
    EXPECT_EQ(m_pDialog->pickCountLeft(), 0u) << "never below 0";
    EXPECT_FALSE(item(QStringLiteral("okButton"))->isEnabled());
    // Called past the disabled button to show that the controller checks the choice itself and
    // does not rely on the view.
    m_pDialog->okButtonClicked();
    EXPECT_TRUE(m_picked.empty());

    // Back to 2 and 1, which is a complete pick of 23.00 ounces, so from here on only the weight
    // can keep Ok closed.
    typeAmount(1, QStringLiteral("1"));
    // The pick weighs 2300 hundredths. One hundredth less of free capacity is too little, and
    // exactly 2300 still fits.
    const struct
    {
        quint32 freeCapacity;
        bool tooHeavy;
    } capacities[] = {{2299, true}, {2300, false}};
    for (const auto& capacity : capacities) {
        m_pSession->getPlayerData()->setFreeCapacity(capacity.freeCapacity);
        // The capacity changes without an amount changing, so the slot is called by hand before
        // the weight check and the button are read.
        m_pDialog->onAmountChagned();
        EXPECT_EQ(m_pDialog->isTooHeavy(), capacity.tooHeavy) << capacity.freeCapacity;
        EXPECT_EQ(item(QStringLiteral("okButton"))->isEnabled(), !capacity.tooHeavy) << capacity.freeCapacity;
    }
    // The loop ended with a capacity that fits, so the too heavy one is set again for the direct
    // call of okButtonClicked.
    m_pSession->getPlayerData()->setFreeCapacity(2299);
    m_pDialog->onAmountChagned();
    m_pDialog->okButtonClicked();
    EXPECT_TRUE(m_picked.empty());
    saveScreenshot(QStringLiteral("rewardwall"), QStringLiteral("pick-items-too-heavy"));
    // Escape closes without a choice.
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_TRUE(m_picked.empty());
}

TEST_F(PickItemsDialogTest, AmountsOutsideThePickCountAreRefusedAndTheFieldIsClamped)
{
    m_pDialog->showDialog();
    {
        // Lives only in this block, so the count of three covers the three refused calls and not
        // the typing that follows.
        marok::test::TMessageCapture messages;
        for (const int amount : {4, 300, -1})
            object(0)->setAmount(amount);
        EXPECT_EQ(object(0)->getAmount(), 0);
        // One warning for each refused value: 4 is one above the pick count, 300 far above it and
        // -1 below zero. The amount keeps its old 0 and is not moved to the nearest limit.
        EXPECT_EQ(messages.warnings().size(), 3);
    }
    // Typing is treated differently from setAmount: the field brings 99 down to 3 and that amount
    // counts.
    typeAmount(0, QStringLiteral("99"));
    EXPECT_EQ(object(0)->getAmount(), 3) << "the field keeps to the pick count";
    EXPECT_EQ(rowItem(0, "amountField")->property("text").toString(), QStringLiteral("3"));
    clickItem(rowItem(0, "minusButton"));
    EXPECT_EQ(object(0)->getAmount(), 2);
    clickItem(rowItem(0, "zeroButton"));
    EXPECT_EQ(object(0)->getAmount(), 0);
    // Zero has nothing to do on an empty row and is off there, as plus is when nothing is left.
    EXPECT_FALSE(rowItem(0, "zeroButton")->isEnabled());
}

// A typed amount counts at once: Ok clicked right after the typing (or Return) picks what the field
// shows, and a number beyond the pick count is corrected on screen at once.
TEST_F(PickItemsDialogTest, OkPicksTheAmountTheFieldShowsRightAfterTheTyping)
{
    // typed goes in by keys, shown is what the field must read straight after, and picked is the
    // amount handed back. A picked of 0 means that nothing is handed back because the total is not
    // 3.
    struct TCase
    {
        const char* name;
        const char* typed;
        bool pressReturn;
        const char* shown;
        int picked;
    };
    // Three are picked, all of the pelts here.
    const TCase cases[] = {
        {"one", "1", false, "1", 0},
        {"one and Return", "1", true, "1", 0},
        {"the count", "3", false, "3", 3},
        {"the count and Return", "3", true, "3", 3},
        {"one above", "4", false, "3", 3},
        {"one above and Return", "4", true, "3", 3},
        {"five digits", "12345", false, "3", 3},
        {"zero", "0", true, "0", 0},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_picked.clear();
        // A round with a complete pick closes the dialog and one with a short pick leaves it open,
        // so it is opened only where needed.
        if (m_pDialog->dialogItem() == nullptr || !m_pDialog->dialogItem()->isVisible())
            m_pDialog->showDialog();
        QQuickItem* pField = rowItem(0, "amountField");
        ASSERT_NE(pField, nullptr);
        clickItem(pField);
        // Selects what the previous round left in the field, so the typing replaces it. Otherwise
        // a 3 after a leftover 1 would be read as a two-digit number.
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        typeLatin1(QString::fromLatin1(testCase.typed));
        // Checked before Return or the click on Ok, so the correction from 4 or 12345 to 3 has to
        // happen during the typing.
        EXPECT_EQ(pField->property("text").toString(), QString::fromLatin1(testCase.shown));
        // The wing stays at 0, so the pelt's amount is the whole pick and only 3 completes it.
        EXPECT_EQ(item(QStringLiteral("okButton"))->isEnabled(), testCase.picked > 0);
        if (testCase.pressReturn)
            QTest::keyClick(&window(), Qt::Key_Return);
        else
            clickItem(item(QStringLiteral("okButton")));
        if (testCase.picked == 0) {
            EXPECT_TRUE(m_picked.empty());
            continue;
        }
        ASSERT_EQ(m_picked.size(), 1u);
        // Just one entry: the wing with its amount of 0 is left out and not handed back with a
        // count of 0.
        ASSERT_EQ(m_picked[0].size(), 1u);
        EXPECT_EQ(m_picked[0][0].Count, testCase.picked);
    }
}

// Tab from the first amount goes round the rows' fields and buttons in reading order, each drawing
// its focus, and comes back.
TEST_F(PickItemsDialogTest, TabGoesRoundTheRowsInReadingOrder)
{
    m_pDialog->showDialog();
    typeAmount(0, QStringLiteral("1"));
    // Puts the focus into row 0's amount, where the round begins and where it has to end.
    clickItem(rowItem(0, "amountField"));
    QStringList visited;
    // Both rows use the same names, so the order tells them apart. Row 0's zero and minus come
    // last because they stand before the field the round started from.
    for (const TTabStop& stop : tabRound()) {
        visited << stop.name;
        EXPECT_TRUE(stop.focusDrawn) << stop.name.toStdString();
    }
    // Row 0 holds one: all its buttons take part; row 1 holds none, so its zero and minus wait, and
    // so does Ok while the pick is short.
    EXPECT_EQ(visited,
              (QStringList{"plusButton", "mostButton", "amountField", "plusButton", "mostButton", "closeButton",
                           "zeroButton", "minusButton", "amountField"}))
        << visited.join(' ').toStdString();
}

TEST_F(PickItemsDialogTest, OnlyAPickRewardAtAnExistingPositionOpensTheDialog)
{
    // The fixture fills slot 0 alone, so position 5 has no reward. For slot 0 the premium state
    // decides which half counts, and only the premium half lets the player pick.
    const struct
    {
        const char* name;
        bool premium;
        quint8 position;
        bool shows;
    } cases[] = {
        {"the premium half picks", true, 0, true},
        {"the free half is fixed", false, 0, false},
        {"a position past the slots", true, 5, false},
    };
    for (const auto& testCase : cases) {
        m_pPremium->setPremium(testCase.premium, 0);
        m_pSession->getDailyRewardStorage()->setNextDailyRewardPosition(testCase.position);
        m_pDialog->showDialog();
        EXPECT_EQ(m_pDialog->dialogItem() != nullptr, testCase.shows) << testCase.name;
        // A refused opening leaves no pick count from the round before: 3 when shown, otherwise 0.
        EXPECT_EQ(m_pDialog->totalPickCount(), testCase.shows ? 3u : 0u) << testCase.name;
        // Closes the dialog before the next case, so that an item left from this one cannot pass
        // for a new opening.
        m_pDialog->closeDialog();
    }
    // Without a session nothing opens and the capacity reads 0.
    m_pDialog->connectToGameSession(nullptr);
    m_pDialog->showDialog();
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->capacity(), QStringLiteral("0.00"));
    // With nothing picked, the capacity of 0.00 is not exceeded.
    EXPECT_FALSE(m_pDialog->isTooHeavy());
}

}  // namespace pickitemsdialog_test
