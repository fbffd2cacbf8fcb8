// The details of a market coin transaction with the real view: the waiting state until the
// store fills the dialog (again at every opening), a single sale, and a multi transaction's
// history with its currencies.
#include "dialogviewfixture.h"

#include "gamewindow/store/marketcointransactiondetailsdialogcontroller.h"
#include "gamewindow/store/qmlchildtransaction.h"
#include "main/checkoutpaths.h"
#include "store/storerecords.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace cointransactiondetails_test {

using marok::gamewindow::TMarketCoinTransactionDetailsDialogController;
using marok::gamewindow::TQmlChildTransaction;
using marok::store::TTransactionDetails;

// Runs the transaction details dialog through its controller and checks the QML items that result.
// SetUp builds the controller on the fixture's engine and placeholder; each test then opens the
// dialog, hands it a TTransactionDetails and reads items back by object name. The transaction type
// in those details picks the single or the multi layout, and only one of the two shows at a time.
// Closing drops the loaded details, so the tests always open first and fill afterwards.
class CoinTransactionDetailsViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the controller below is built from the engine and
        // placeholder of that fixture.
        DialogViewTest::SetUp();
        // A fatal failure here leaves SetUp early with m_pDialog still null. GoogleTest then skips
        // the test body but still runs TearDown, where resetting a null pointer does nothing.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        m_pDialog = std::make_unique<TMarketCoinTransactionDetailsDialogController>(&engine(), m_pDialogPlaceholder);
        showWindow(QSize(800, 600));
    }

    void TearDown() override
    {
        // The controller was given the fixture's engine, so it has to go before the base tears its
        // own things down.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    QQuickItem* item(const char* objectName)
    {
        return findItem(m_pDialog->dialogItem(), QString::fromLatin1(objectName));
    }
    // A missing item counts as hidden, so a false result covers both an item that does not exist
    // and one that is invisible. In Qt Quick isVisible() also depends on the parents, so an item
    // inside a hidden layout is not shown either.
    bool shows(const char* objectName)
    {
        QQuickItem* pItem = item(objectName);
        return pItem != nullptr && pItem->isVisible();
    }
    // The "<missing>" text makes a comparison fail with a readable message where a null item would
    // otherwise be dereferenced.
    QString itemText(const char* objectName)
    {
        QQuickItem* pItem = item(objectName);
        return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("<missing>");
    }

    // The amounts agree with each other: 250 coins at 35000 gold each make 8750000 gold. Coins
    // leave the character, so their change is negative while the gold change is positive. The
    // transaction type keeps its default, which must lead to the single layout.
    static TTransactionDetails singleSale()
    {
        TTransactionDetails details;
        details.transactionId = 11;
        details.single.date = 1700000000;
        details.single.description = QStringLiteral("<b>Sold</b> coins on the market");
        details.single.characterName = QStringLiteral("Ilsa Varn");
        details.single.coinBalanceChange = -250;
        details.single.piecePrice = 35000;
        details.single.goldBalanceChange = 8750000;
        return details;
    }

    std::unique_ptr<TMarketCoinTransactionDetailsDialogController> m_pDialog;
};

TEST_F(CoinTransactionDetailsViewTest, ItWaitsUntilFilledAndEveryOpeningWaitsAgain)
{
    QSignalSpy closed(m_pDialog.get(), &TMarketCoinTransactionDetailsDialogController::dialogClosed);
    m_pDialog->showDialog();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    EXPECT_EQ(itemText("captionText"), englishText("transaction_details_dialog_caption"));
    EXPECT_TRUE(shows("waitingIndicator"));
    EXPECT_EQ(itemText("waitingText"), englishText("data_loading_wait"));
    EXPECT_FALSE(shows("singleTransactionDetails"));
    EXPECT_FALSE(shows("multiTransactionDetails"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("coin-transaction-waiting"));

    m_pDialog->setTransactionDetails(singleSale());
    EXPECT_FALSE(shows("waitingIndicator"));
    EXPECT_TRUE(shows("singleTransactionDetails"));
    // 1700000000 seconds after the epoch is this moment in UTC; under another time zone the text
    // would differ.
    EXPECT_EQ(itemText("singleDateText"), QStringLiteral("2023-11-14, 22:13:20")) << "local time, TZ=UTC";
    EXPECT_EQ(itemText("singleDescriptionText"), QStringLiteral("<b>Sold</b> coins on the market"));
    // With the automatic text format of a QML Text the <b> tags would turn into bold type, so the
    // format is checked as well as the string.
    EXPECT_EQ(item("singleDescriptionText")->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(itemText("singleCharacterText"), QStringLiteral("Ilsa Varn"));
    // The sign picks the label: -250 coins reads as sold, and the positive gold amount gets the
    // positive label on the next line.
    EXPECT_EQ(item("singleCoinLine")->property("label").toString(), englishText("transaction_details_coins_sold"));
    EXPECT_EQ(item("singleGoldLine")->property("label").toString(),
              englishText("transaction_details_gold_balance_positive"));
    EXPECT_EQ(m_pDialog->singleTransactionCoinBalanceChange(), -250);
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("coin-transaction-single"));

    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    EXPECT_EQ(closed.count(), 1);
    // Closing must also unload the details, or the next opening would show the old sale in place
    // of the waiting state.
    EXPECT_FALSE(m_pDialog->transactionLoaded());

    m_pDialog->showDialog();
    EXPECT_TRUE(shows("waitingIndicator")) << "the next opening waits for its own details";
    clickItem(item("closeButton"));
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

TEST_F(CoinTransactionDetailsViewTest, AMultiTransactionListsItsPartsWithTheirCurrencies)
{
    TTransactionDetails details;
    details.transactionType = TTransactionDetails::MULTI_TRANSACTION;
    details.multi.characterName = QStringLiteral("Ilsa Varn");
    // The totals fit together: 600 sold and 400 remaining make 1000 coins, and 600 times 35000 is
    // 21000000 gold.
    details.multi.totalCoins = 1000;
    details.multi.soldCoins = 600;
    details.multi.coinsRemainingInMarket = 400;
    details.multi.piecePrice = 35000;
    details.multi.receivedGold = 21000000;
    // Currency 1 is gold; 0 and an unexpected 7 are coins.
    details.multi.childTransactions = {{1700000000, QStringLiteral("Sold 300 coins"), 1, 10500000},
                                       {1699990000, QStringLiteral("Offer placed"), 0, -1000},
                                       {1699980000, QStringLiteral("Unknown"), 7, 5}};
    m_pDialog->showDialog();
    m_pDialog->setTransactionDetails(details);
    EXPECT_EQ(m_pDialog->transactionType(), TMarketCoinTransactionDetailsDialogController::MultiTransaction);
    EXPECT_TRUE(shows("multiTransactionDetails"));
    EXPECT_FALSE(shows("singleTransactionDetails"));
    EXPECT_EQ(itemText("multiCharacterText"), QStringLiteral("Ilsa Varn"));

    const QList<QObject*> rows = m_pDialog->multiTransactionChildTransactionList();
    // This is fatal because the loop and the lookups below index three rows.
    ASSERT_EQ(rows.size(), 3);
    // These are the expected results for the raw currency values 1, 0 and 7, in that order.
    const TQmlChildTransaction::EMarketTransactionCurrency currencies[] = {
        TQmlChildTransaction::Gold, TQmlChildTransaction::MarokCoins, TQmlChildTransaction::MarokCoins};
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(qobject_cast<TQmlChildTransaction*>(rows[index])->currency(), currencies[index]) << index;
    EXPECT_EQ(qobject_cast<TQmlChildTransaction*>(rows[0])->dateString(), QStringLiteral("2023-11-14, 22:13:20"));
    QQuickItem* pFirstRow = item("historyRow0");
    ASSERT_NE(pFirstRow, nullptr);
    QQuickItem* pBalance = findItem(pFirstRow, QStringLiteral("historyBalance"));
    ASSERT_NE(pBalance, nullptr);
    EXPECT_NE(findItem(pBalance, QStringLiteral("goldIcon")), nullptr);
    // The amount is grouped by thousands and a gain carries an explicit plus sign, so 10500000
    // becomes "+10,500,000".
    EXPECT_EQ(findItem(pBalance, QStringLiteral("amountText"))->property("text").toString(),
              QStringLiteral("+10,500,000"));
    QQuickItem* pSecondBalance = findItem(item("historyRow1"), QStringLiteral("historyBalance"));
    EXPECT_NE(findItem(pSecondBalance, QStringLiteral("coinIcon")), nullptr);
    EXPECT_EQ(findItem(pSecondBalance, QStringLiteral("amountText"))->property("text").toString(),
              QStringLiteral("-1,000"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("coin-transaction-multi"));

    // Closing lets the view go of the rows before they are deleted, later.
    QPointer<QObject> pFirst = rows[0];
    m_pDialog->requestClose();
    // The list is empty at once, although the row objects themselves may live a little longer.
    EXPECT_TRUE(m_pDialog->multiTransactionChildTransactionList().isEmpty());
    QTest::qWait(0);
    // This delivers pending deferred deletions now, so the QPointer check does not depend on when
    // an event loop gets to them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pFirst.isNull());

    // The type is still MULTI_TRANSACTION, so the multi layout shows even with no history. The
    // dialog is opened again first, and no row of the earlier filling may remain.
    details.multi.childTransactions.clear();
    m_pDialog->showDialog();
    m_pDialog->setTransactionDetails(details);
    EXPECT_TRUE(shows("multiTransactionDetails"));
    EXPECT_EQ(item("historyList")->property("count").toInt(), 0);
    EXPECT_EQ(item("historyRow0"), nullptr);
}

}  // namespace cointransactiondetails_test
