// The store dialog with its views against the fake game server: from the store button to a
// purchase, a search, the history, a gift and the close, as the bytes the server sees.
#include "livesession.h"
#include "storecatalogue.h"
#include "storeserverbodies.h"
#include "storeviewfixture.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "fakeloginserver.h"
#include "game/gameactionrouter.h"
#include "gamewindow/store/marketcointransactiondetailsdialogcontroller.h"
#include "gamewindow/store/qmlstorebalance.h"
#include "gamewindow/store/storebuttoncontroller.h"
#include "gamewindow/store/storepurchaseconfirmationdialogcontroller.h"
#include "gamewindow/store/storepurchasesuccessdialogcontroller.h"
#include "gamewindow/store/transfercreditsdialogcontroller.h"
#include "main/testwaits.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace storelive_view_test {

using namespace marok::test::storeview;
using marok::gamewindow::test::dialogShows;
using marok::test::waitLimitMilliseconds;

const QString STORE_VIEW_SESSION_KEY = QStringLiteral("7d20aa-store-view");
const QString STORE_VIEW_CHARACTER = QStringLiteral("Ayla");

QString hexOf(const QByteArray& body)
{
    return QString::fromLatin1(body.toHex());
}

QJsonObject answer(const QString& on, const QList<QByteArray>& bodies)
{
    QJsonArray hex;
    for (const QByteArray& body : bodies)
        hex.append(hexOf(body));
    return QJsonObject{{"on", on}, {"bodies", hex}};
}

const marok::test::TStoreCatalogue& catalogue()
{
    return marok::test::TStoreCatalogue::shared();
}

QString littleEndianHex(quint64 value, int width)
{
    QByteArray bytes;
    for (int index = 0; index < width; ++index)
        bytes.append(char((value >> (8 * index)) & 0xFF));
    return QString::fromLatin1(bytes.toHex());
}

// The store asked for a category or a search by its text (open type 2 or 5).
QString storeOpenedBy(quint8 openType, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return littleEndianHex(0xfb, 1) + littleEndianHex(openType, 1) + littleEndianHex(utf8.size(), 2)
        + QString::fromLatin1(utf8.toHex());
}

// The catalogue's first category and its first offer, which the walk below buys.
const QString& firstCategory()
{
    return catalogue().categories().at(0).name;
}

const marok::test::TStoreCatalogueOffer& boughtOffer()
{
    static const marok::test::TStoreCatalogueOffer offer = catalogue().offersIn(firstCategory()).at(0);
    return offer;
}

// A word of the bought offer's name, which a search finds it by, in more results than shown.
QString searchedWord()
{
    return boughtOffer().name.section(QLatin1Char(' '), -1).toLower();
}

QJsonArray storeAnswers()
{
    marok::test::TStoreBodyPage search;
    search.category = "Search";
    search.offers = {marok::test::storeBodyOffer(boughtOffer())};
    search.moreSearchResults = true;
    return QJsonArray{
        answer("fa", {catalogue().categoriesBody()}),
        answer("fb000000", {marok::test::storeOffersBody(catalogue().page("Home")), catalogue().balanceBody()}),
        answer(storeOpenedBy(2, firstCategory()), {marok::test::storeOffersBody(catalogue().page(firstCategory()))}),
        answer(storeOpenedBy(5, searchedWord()), {marok::test::storeOffersBody(search)}),
        answer("fc" + littleEndianHex(boughtOffer().offerId, 4) + "00", {marok::test::storeSuccessBody(0, "Thanks")}),
        answer("fd1a", {marok::test::transactionHistoryBody(0, 2, 26, 4700)}),
    };
}

class StoreLiveView : public StoreViewTest
{
protected:
    std::shared_ptr<marok::game::IGameSession> createSession() override
    {
        m_pLive = marok::test::startLoopbackLiveSession(
            m_server, QJsonObject{{"outcome", "success"}, {"answers", storeAnswers()}}, m_services,
            STORE_VIEW_SESSION_KEY, STORE_VIEW_CHARACTER);
        return m_pLive;
    }

    void SetUp() override
    {
        StoreViewTest::SetUp();
        // The client's router passes the dialog's and the button's publications on to the session's.
        QObject::connect(m_pStore.get(), &marok::gamewindow::TStoreDialogController::publishGameAction,
                         m_pLive->getGameActionRouter().get(), &marok::game::TGameActionRouter::handleGameAction);
        QObject::connect(&m_button, &marok::gamewindow::TStoreButtonController::publishGameAction,
                         m_pLive->getGameActionRouter().get(), &marok::game::TGameActionRouter::handleGameAction);
        m_button.connectToGameSession(m_pLive);
        m_pLive->connectToGameserver();
        m_pLive->start();
        marok::test::startNetworkTick(m_tick, *m_pLive);
    }

    void TearDown() override
    {
        m_tick.stop();
        m_button.connectToGameSession(nullptr);
        m_pStore->connectToGameSession(nullptr);
        if (m_pLive)
            m_pLive->stop();
        StoreViewTest::TearDown();
    }

    QStringList framesSeen() { return m_server.requestBodies(); }

    // Waits until the server saw `body` `times` times.
    bool serverSees(const QString& body, int times = 1)
    {
        return QTest::qWaitFor([&] { return framesSeen().count(body) >= times; }, waitLimitMilliseconds());
    }

    marok::test::TFakeLoginGameServer m_server;
    std::shared_ptr<marok::test::TLiveSession> m_pLive;
    marok::gamewindow::TStoreButtonController m_button;
    QTimer m_tick;
};

TEST_F(StoreLiveView, FromTheStoreButtonThroughAPurchaseSearchHistoryAndGiftToTheClose)
{
    // 1. The store button: categories, the home page and the coins.
    QTest::qWait(200);
    m_button.onOpenStoreButtonClicked();
    ASSERT_TRUE(serverSees("fb000000"));
    EXPECT_EQ(framesSeen().filter(QRegularExpression("^f[ab]")), (QStringList{"fa", "fb000000"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pStore->dialogItem() != nullptr; }, waitLimitMilliseconds()));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_balanceHelper.currentStoreBalance()->totalBalance() == catalogue().coins(); },
                        waitLimitMilliseconds()));
    EXPECT_EQ(m_pStore->selectedCategoryName(), QStringLiteral("Home"));
    EXPECT_EQ(m_pStore->categoryList().at(0)->property("name").toString(), QStringLiteral("Home"));
    EXPECT_EQ(m_balanceHelper.currentStoreBalance()->confirmedBalance(), catalogue().transferableCoins());

    // 2. The first category by a click; its first offer reported once, two seconds later.
    const QString categoryAsked = storeOpenedBy(2, firstCategory()) + "00000001";
    const QString offerViewed = "e900" + littleEndianHex(boughtOffer().offerId, 4);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return storeItem("category_" + firstCategory()) != nullptr; }, waitLimitMilliseconds()));
    clickItem(storeItem("category_" + firstCategory()));
    ASSERT_TRUE(serverSees(categoryAsked));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_pStore->selectedCategoryName() == firstCategory(); }, waitLimitMilliseconds()));
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 0);
    ASSERT_TRUE(serverSees(offerViewed));
    QTest::qWait(500);
    EXPECT_EQ(framesSeen().count(offerViewed), 1);

    // 3. The confirmation, "do not show again" and the purchase; a second buy sends nothing.
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::StoreAskBeforeBuyingProducts, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return storeItem("buyButton0") != nullptr; }, waitLimitMilliseconds()));
    clickItem(storeItem("buyButton0"));
    auto& confirmation = m_pStore->purchaseConfirmationDialog();
    ASSERT_TRUE(dialogShows(confirmation));
    clickItem(findItem(confirmation.dialogItem(), "askAgainBox"));
    clickItem(findItem(confirmation.dialogItem(), "buyButton"));
    EXPECT_FALSE(m_services.pClientOptions->getBoolOption(marok::config::EClientOption::StoreAskBeforeBuyingProducts));
    EXPECT_TRUE(dialogShows(m_pStore->storeMessageDialog()));
    m_pStore->buyOffer(int(boughtOffer().offerId));

    // 4. The success: its dialog, and the category asked again with the bought offer chosen in it.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return dialogShows(m_pStore->purchaseSuccessDialog()); }, waitLimitMilliseconds()));
    EXPECT_EQ(m_pStore->purchaseSuccessDialog().message(), QStringLiteral("Thanks"));
    EXPECT_EQ(framesSeen().count("fc" + littleEndianHex(boughtOffer().offerId, 4) + "00"), 1);
    ASSERT_TRUE(serverSees(categoryAsked, 2));
    saveScreenshot(QStringLiteral("store"), QStringLiteral("live_success"));
    m_pStore->purchaseSuccessDialog().requestClose();
    QTest::qWait(300);
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 0);

    // 5. A search with more results than shown.
    m_pStore->requestSearch(searchedWord());
    ASSERT_TRUE(serverSees(storeOpenedBy(5, searchedWord()) + "0001"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return dialogShows(m_pStore->storeInformationDialog()); }, waitLimitMilliseconds()));
    EXPECT_EQ(findItem(m_pStore->storeInformationDialog().dialogItem(), "messageText")->property("text").toString(),
              englishText("store_search_result_more_results_available").arg(searchedWord()));
    m_pStore->storeInformationDialog().closeDialog();

    // 6. The history, its next page and one transaction's details.
    m_pStore->openTransactionHistory();
    ASSERT_TRUE(serverSees("fd1a"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pStore->transactionHistoryLoading(); }, waitLimitMilliseconds()));
    EXPECT_EQ(m_pStore->transactionPage()->property("transactionEntries").value<QList<QObject*>>().size(), 26);
    EXPECT_EQ(m_pStore->transactionPage()->property("numberOfPages").toInt(), 2);
    m_pStore->nextTransactionPage();
    ASSERT_TRUE(serverSees("fe010000001a"));
    m_pStore->requestTransactionDetailsAndShowPage(4711);
    ASSERT_TRUE(serverSees("c967120000"));
    m_pStore->transactionDetailsDialog().closeDialog();

    // 7. 250 coins for Bob.
    m_pStore->requestTransferCredits();
    ASSERT_TRUE(dialogShows(m_pStore->transferCreditsDialog()));
    m_pStore->transferCreditsDialog().requestTransfer(QStringLiteral("Bob"), 250);
    ASSERT_TRUE(serverSees("ef0300426f62fa000000"));

    // 9. The close with its seconds; a later purchase answer asks for nothing.
    const int before = framesSeen().size();
    m_nowNanoseconds += 42000000000LL;
    m_pStore->requestClose();
    ASSERT_TRUE(serverSees("e9032a000000"));
    Q_EMIT m_pHandler->requestPurchaseSuccessNotification(QStringLiteral("late"));
    QTest::qWait(300);
    EXPECT_EQ(framesSeen().mid(before), QStringList{"e9032a000000"});
}

}  // namespace storelive_view_test
