// The store against the fake game server: the login's store settings, opening the store from
// the store button, the server's pages and balance, a failed purchase, an offer description and
// a coin transfer, each as the bytes the server sees.
#include "livesession.h"

#include "storeserverbodies.h"

#include "fakeloginserver.h"
#include "game/gameactionrouter.h"
#include "gamewindow/store/qmlstoreoffer.h"
#include "gamewindow/store/storedescriptionmanager.h"
#include "kitappearances.h"
#include "main/testwaits.h"
#include "market/marketstorage.h"
#include "shared/clock/clockservice.h"
#include "store/storegameactions.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace storelive_test {

using marok::store::TStoreOpenParameters;
using marok::store::TStoreProtocolMessageHandler;
using marok::store::TStoreStorage;
using marok::test::waitLimitMilliseconds;

// Given to the fake server as the expected login and to the client's meta info as its own, so both
// sides must use this one constant.
const QString STORE_LIVE_SESSION_KEY = QStringLiteral("5be01d-store-session");
const QString STORE_LIVE_CHARACTER = QStringLiteral("Ayla");

// Translates a single id. For any other id it returns a null string, which Qt treats as "not
// found", so the lookup moves on to the next translator.
class TStoreLiveTexts : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QByteArray(sourceText) == "store_description_placeholder_premium" ? QStringLiteral("%1 days")
                                                                                 : QString();
    }
    // The base class counts as empty until a translation file is loaded, and installTranslator()
    // returns false for an empty translator.
    bool isEmpty() const override { return false; }
};

QString storeLiveHex(const QByteArray& body)
{
    return QString::fromLatin1(body.toHex());
}

// One offer with a single quantity at a price of 250; id and newness are the only numbers the
// callers vary.
marok::test::TStoreBodyOffer storeLiveOffer(const QString& name, quint32 offerId, quint32 newness)
{
    marok::test::TStoreBodyOffer offer;
    offer.name = name;
    offer.newness = newness;
    marok::test::TStoreBodyQuantity quantity;
    quantity.offerId = offerId;
    quantity.price = 250;
    offer.quantities.push_back(quantity);
    return offer;
}

// `on` is the start of a client body in hex, not always the whole of it: the "Potions" answer
// below is keyed without the four bytes 00000001 that end the request seen in step 6.
QJsonObject storeLiveAnswer(const QString& on, const QList<QByteArray>& bodies)
{
    QJsonArray hex;
    for (const QByteArray& body : bodies)
        hex.append(storeLiveHex(body));
    return QJsonObject{{"on", on}, {"bodies", hex}};
}

QJsonArray storeLiveAnswers()
{
    marok::test::TStoreBodyPage home;
    home.category = "Home";
    // Sent with the lower newness first, so finding "Newer" at index 0 later shows that the client
    // sorted the offers itself.
    home.offers = {storeLiveOffer("Older", 5, 1), storeLiveOffer("Newer", 6, 9)};
    home.featuredImages = QStringList{QStringLiteral("banner.png")};
    marok::test::TStoreBodyPage potions;
    potions.category = "Potions";
    // Offer 77 is 4d in hex, and as a little-endian 32-bit number 4d000000, which is how it
    // appears in the purchase and description keys below.
    potions.offers = {storeLiveOffer("Mana", 77, 3)};
    // The order matters: "Elixirs" names a parent that is listed only after it and is not found
    // later, while "Potions" follows its parent and is.
    const QByteArray categories = marok::test::storeCategoriesBody(
        {{"Elixirs", "Consumables", 0}, {"Consumables", "", 0}, {"Potions", "Consumables", 0}});
    return QJsonArray{
        storeLiveAnswer("fa", {categories}),
        storeLiveAnswer("fb000003",
                        {marok::test::storeOffersBody(home), marok::test::creditBalanceBody(1500, 250, 100, 0)}),
        // The category "Potions" by name, from the store.
        storeLiveAnswer("fb020700506f74696f6e73", {marok::test::storeOffersBody(potions)}),
        storeLiveAnswer("fc4d00000000", {marok::test::storeErrorBody(0, "Not now")}),
        storeLiveAnswer("e84d000000", {marok::test::offerDescriptionBody(77, "{premium|30}\nline")}),
    };
}

class StoreLive : public ::testing::Test
{
protected:
    // A failed ASSERT here ends SetUp and skips the test body, but TearDown still runs.
    void SetUp() override
    {
        const QString modulus = m_server.makeKeyPair();
        ASSERT_FALSE(modulus.isEmpty());
        ASSERT_TRUE(m_server.start(QJsonObject{
            {"outcome", "success"},
            {"answers", storeLiveAnswers()},
            {"expect",
             QJsonObject{{"session_key", STORE_LIVE_SESSION_KEY}, {"character_name", STORE_LIVE_CHARACTER}}}}));
        m_services.pAppearancesManager = marok::test::appearances::sharedKitAppearances();
        m_pSession = std::make_shared<marok::test::TLiveSession>(m_services,
                                                                 std::make_shared<::shared::TClockService>());
        m_pSession->initialize(
            marok::test::loopbackMetaInfo(m_server, modulus, STORE_LIVE_SESSION_KEY, STORE_LIVE_CHARACTER));
        // Handler and storage are available before the connection is made, so a test can attach
        // its spies ahead of the first server message.
        m_pHandler = m_pSession->getStoreProtocolMessageHandler();
        ASSERT_TRUE(m_pHandler);
        m_pStorage = m_pHandler->getStoreStorage();
    }

    // The session is still null when SetUp failed before creating it, hence the check.
    void TearDown() override
    {
        if (m_pSession)
            m_pSession->stop();
    }

    // The client bodies the server read since the login, as hex.
    QStringList framesSeen() { return m_server.requestBodies(); }

    // Waits until the server saw `body`; true when it did.
    bool serverSees(const QString& body)
    {
        // Compares whole bodies, not prefixes, and keeps the event loop running while it waits.
        // After the time limit it returns false.
        return QTest::qWaitFor([&] { return framesSeen().contains(body); }, waitLimitMilliseconds());
    }

    // Members are destroyed in reverse order, so the fixture's pointers to storage, handler and
    // session go before the services and the server.
    marok::test::TFakeLoginGameServer m_server;
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TLiveSession> m_pSession;
    std::shared_ptr<TStoreProtocolMessageHandler> m_pHandler;
    std::shared_ptr<TStoreStorage> m_pStorage;
};

// One session runs through all steps, and later ones need the earlier state: the purchase and the
// description use offer 77 from the page opened in step 6.
TEST_F(StoreLive, FromTheStoreButtonToAFailedPurchaseAndADescription)
{
    QSignalSpy baseUrls(m_pHandler.get(), &TStoreProtocolMessageHandler::storeImageBaseUrlChanged);
    QSignalSpy categoryChanges(m_pStorage.get(), &TStoreStorage::categoriesChanged);
    // Both signals write to one list, because two separate spies would give counts but not show
    // that the home page is stored before the dialog is asked to open.
    QStringList pageEvents;
    QObject::connect(m_pStorage.get(), &TStoreStorage::homePageChanged, m_pStorage.get(),
                     [&] { pageEvents << QStringLiteral("home"); });
    QObject::connect(m_pHandler.get(), &TStoreProtocolMessageHandler::requestOpenStoreDialog, m_pStorage.get(),
                     [&] { pageEvents << QStringLiteral("open"); });
    QSignalSpy balances(m_pStorage.get(), &TStoreStorage::balanceChanged);
    m_pSession->connectToGameserver();
    m_pSession->start();
    QTimer tick;
    // A QTimer fires only while an event loop runs, so the waits below also keep the session
    // going.
    marok::test::startNetworkTick(tick, *m_pSession);

    // 1. The login's store settings.
    ASSERT_TRUE(baseUrls.wait(waitLimitMilliseconds()));
    EXPECT_EQ(baseUrls.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://static.invalid/store/")));
    EXPECT_EQ(m_pStorage->getCreditPacketSize(), 5);

    // 2. The store button opens the main page.
    m_pSession->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionOpenStore>(TStoreOpenParameters{0, -1, {}, {}, -1, 0, 0, 3}));
    ASSERT_TRUE(serverSees("fb000003"));
    // Comparing the filtered list as a whole fixes the order, categories before offers, and rules
    // out a repeated request up to this point.
    EXPECT_EQ(framesSeen().filter(QRegularExpression("^f[ab]")), (QStringList{"fa", "fb000003"}));

    // 3. to 5. Categories, the home page and the balance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return balances.count() == 1; }, waitLimitMilliseconds()));
    // The balance is the last body of the answer, so the home page came before it. This wait lets
    // events that are already posted run before the counts are read.
    QTest::qWait(0);
    EXPECT_EQ(categoryChanges.count(), 1);
    EXPECT_EQ(m_pStorage->findCategory("Elixirs"), nullptr) << "listed before its parent";
    EXPECT_NE(m_pStorage->findCategory("Potions"), nullptr);
    EXPECT_EQ(pageEvents, (QStringList{"home", "open"}));
    ASSERT_EQ(m_pStorage->getOffers().size(), 2u);
    EXPECT_EQ(m_pStorage->getOffers()[0].name, QStringLiteral("Newer"));
    EXPECT_EQ(m_pStorage->getFeaturedOffers().size(), 1u);
    EXPECT_EQ(m_pStorage->getBalance().totalCoins, 1500);
    // The market storage receives the second number of the balance body, 250, and not the total of
    // 1500.
    EXPECT_EQ(m_pSession->getMarketStorage()->getObjectCount(105), 250u);

    // 6. A failed purchase in a category asks for that category again.
    m_pHandler->openStore(TStoreOpenParameters::openByCategoryAndFilter(1, "Potions", ""));
    // No category is selected on the home page, so a non-null one means the "Potions" page has
    // arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pStorage->getSelectedCategory() != nullptr; }, waitLimitMilliseconds()));
    QSignalSpy purchaseErrors(m_pHandler.get(), &TStoreProtocolMessageHandler::requestPurchaseErrorNotification);
    // This test has no dialog, so the handler is told by hand that one is open.
    m_pHandler->setStoreDialogOpen(true);
    m_pHandler->buyOffer(77);
    ASSERT_TRUE(purchaseErrors.wait(waitLimitMilliseconds()));
    EXPECT_EQ(purchaseErrors.at(0).at(0).toString(), QStringLiteral("Not now"));
    // The first of the two requests came from openStore() above, the second follows the error. The
    // body holds type 02, length 0700, the seven letters of "Potions" and 00000001.
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesSeen().count("fb020700506f74696f6e7300000001") == 2; },
                                waitLimitMilliseconds()));

    // 7. One description request for any number of reads.
    TStoreLiveTexts translator;
    // If an ASSERT below leaves the test early, the translator's destructor still removes it from
    // the application.
    QCoreApplication::installTranslator(&translator);
    marok::store::TStoreDescriptionManager descriptions;
    descriptions.connectToGameSession(m_pSession);
    const marok::store::TStoreOfferData* pMana = m_pStorage->findOffer(77);
    ASSERT_NE(pMana, nullptr);
    const marok::store::TQmlStoreOffer offer(*pMana, &descriptions);
    QSignalSpy described(&offer, &marok::store::TQmlStoreOffer::descriptionChanged);
    // The first read has no text yet and causes the request; the second must not send another. The
    // text arrives later with descriptionChanged.
    offer.getDescription();
    offer.getDescription();
    ASSERT_TRUE(described.wait(waitLimitMilliseconds()));
    // From "{premium|30}\nline": the template "%1 days" takes 30, and the line break becomes a
    // <br/>.
    EXPECT_EQ(offer.getDescription(), QStringLiteral("30 days<br/>line"));
    EXPECT_EQ(framesSeen().count("e84d000000"), 1);
    QCoreApplication::removeTranslator(&translator);

    // 8. Coin transfers of amounts the wire carries only.
    m_pHandler->transferCredits("Bob", 0);
    m_pHandler->transferCredits("Bob", -5);
    // This is 2^32, one more than an unsigned 32-bit field can hold; cut to 32 bits it would
    // become 0.
    m_pHandler->transferCredits("Bob", 4294967296LL);
    m_pHandler->transferCredits("Bob", 250);
    // Length 0300, "Bob" as 426f62, then 250 as fa000000. The valid transfer goes last, so once it
    // is seen, an earlier one would have been seen too.
    ASSERT_TRUE(serverSees("ef0300426f62fa000000"));
    EXPECT_EQ(framesSeen().filter(QRegularExpression("^ef")).size(), 1);
}

}  // namespace storelive_test
