/*
 * Puts the real store dialog controller on top of a session and lets tests look at it from both
 * ends: the items in the window and the messages sent. SetUp prepares the engine, asks
 * createSession() for the session, then connects the controller and the balance helper to it. A
 * test fills the storage directly or through a live server, acts on the controller, and reads the
 * items, the published actions or the bytes from sentDuring(). Subclasses replace the session by
 * overriding createSession(); clock and random numbers are fixed, so results repeat.
 */
#pragma once

// The store dialog with its real views in a window, over a session the test makes: its storage
// filled as the server's answers fill it, the handler's requests as the bytes the server would
// read, and the balance helper as the client registers it.
#include "clientmessagebytes.h"
#include "dialogviewfixture.h"
#include "gamesessiondouble.h"

#include "game/igamesession.h"

#include "exaltation/exaltationstorage.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/gameaction.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"
#include "gamewindow/store/storedialogcontroller.h"
#include "main/checkoutpaths.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/randomnumbergenerator.h"
#include "store/images/dynamicallyloadedimagemanager.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"

#include <QQmlContext>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace marok::test::storeview {

// The graphics resources of the build, behind the views' "image://" strips.
using marok::test::graphicsResourcesFile;

// Draws the same number each time: the featured offer the test expects.
class TFixedRandomNumbers : public ::shared::TRandomNumberGenerator
{
public:
    explicit TFixedRandomNumbers(int value)
        : m_value(value)
    {
    }
    // The fixed value is moved into the requested range: 0 for a range of 1 to 5 gives 1.
    int getRandomNumber(int minimum, int maximum) override { return qBound(minimum, m_value, maximum); }

private:
    int m_value;
};

// Each id becomes its own quantity of 1 at the shared price, so several ids make one offer with
// several quantities. The image name follows the offer's name: "Older" gives "Older.png".
inline marok::store::TStoreOfferData storeOffer(const QString& name, std::vector<marok::store::TOfferID> offerIds,
                                                quint32 price = 250)
{
    marok::store::TStoreOfferData offer;
    offer.name = name;
    for (const marok::store::TOfferID offerId : offerIds) {
        marok::store::TStoreOfferConfigurationData quantity;
        quantity.offerId = offerId;
        quantity.quantity = 1;
        quantity.price = price;
        quantity.canBeBought = true;
        offer.quantityConfigurations.push_back(quantity);
    }
    offer.visualisation.imageIdentifier = name + QStringLiteral(".png");
    return offer;
}

class StoreViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        // Comes first because the placeholder and the engine used below belong to the base class.
        DialogViewTest::SetUp();
        ASSERT_TRUE(installClientTranslation()) << "build the client's translation first";
        provideDialogImages(graphicsResourcesFile());
        marok::gamewindow::registerEveryFeatureQml();
        // The same size as the window shown at the end, so the dialog fills it.
        m_pDialogPlaceholder->setSize(QSizeF(960, 680));
        // Set before the dialog controller exists, so its views find the name when they load. The
        // context does not take ownership; the helper remains a member of this fixture.
        engine().rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_balanceHelper);
        ::shared::TRandomNumberGenerator::replaceInstance(std::make_shared<TFixedRandomNumbers>(0));
        // Called from SetUp and not from a constructor, so the override of a subclass is the one
        // that runs.
        m_pSession = createSession();
        ASSERT_TRUE(m_pSession);
        m_pHandler = m_pSession->getStoreProtocolMessageHandler();
        m_pStorage = m_pSession->getStoreStorage();
        m_pImageManager = std::make_shared<marok::store::TDynamicallyLoadedImageManager>();
        // The .invalid domain is reserved and never resolves, so no image can come from the
        // network.
        m_pImageManager->setBaseUrl(QUrl(QStringLiteral("https://static.invalid/store/")));
        m_pStore = std::make_unique<marok::gamewindow::TStoreDialogController>(
            m_pImageManager, m_services.pClientOptions, &engine(), m_pDialogPlaceholder);
        // The controller reads time from the member, so a test moves the clock by adding to it:
        // 42000000000 more nanoseconds before the close are reported as 42 seconds, 2a in hex.
        m_pStore->setMonotonicClock([this] { return m_nowNanoseconds; });
        // Connected before the session is, so actions published while connecting are recorded as
        // well.
        QObject::connect(m_pStore.get(), &marok::gamewindow::TStoreDialogController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             m_publishedActions.push_back(std::move(pAction));
                         });
        m_pStore->connectToGameSession(m_pSession);
        m_balanceHelper.connectToGameSession(m_pSession);
        showWindow(QSize(960, 680));
    }

    void TearDown() override
    {
        // The controller goes first, while the engine, placeholder and session it was given still
        // exist. The random number generator is shared by the whole process, so it is reset as
        // well; otherwise later tests would keep drawing the fixed number.
        m_pStore.reset();
        m_balanceHelper.connectToGameSession(nullptr);
        ::shared::TRandomNumberGenerator::replaceInstance(nullptr);
        DialogViewTest::TearDown();
    }

    // A session double whose store requests reach its queue, as a live session wires them.
    virtual std::shared_ptr<marok::game::IGameSession> createSession()
    {
        auto pSession = std::make_shared<TGameSessionDouble>(m_services);
        // Done before connectSenders(), which takes the handler and the queue out of the session.
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        pSession->setExaltationStorage(std::make_shared<marok::exaltation::TExaltationStorage>());
        connectSenders(*pSession);
        return pSession;
    }

    // A request signal that is not connected here does not reach the double's queue, and
    // sentDuring() would then report nothing for it. New requests of the handler need a line of
    // their own.
    static void connectSenders(marok::game::IGameSession& session)
    {
        using H = marok::store::TStoreProtocolMessageHandler;
        using Q = marok::protocol::TProtocolMessageQueue;
        H* pHandler = session.getStoreProtocolMessageHandler().get();
        Q* pQueue = session.getProtocolMessageQueue().get();
        QObject::connect(pHandler, &H::sendRequestStoreCategories, pQueue, &Q::sendRequestStoreCategories);
        QObject::connect(pHandler, &H::sendRequestStoreOffers, pQueue, &Q::sendRequestStoreOffers);
        QObject::connect(pHandler, &H::sendBuyStoreOffer, pQueue, &Q::sendBuyStoreOffer);
        QObject::connect(pHandler, &H::sendOpenTransactionHistory, pQueue, &Q::sendOpenTransactionHistory);
        QObject::connect(pHandler, &H::sendGetTransactionHistory, pQueue, &Q::sendGetTransactionHistory);
        QObject::connect(pHandler, &H::sendTransferCurrency, pQueue, &Q::sendTransferCurrency);
        QObject::connect(pHandler, &H::sendStoreEvent, pQueue, &Q::sendStoreEvent);
        QObject::connect(pHandler, &H::sendGetOfferDescription, pQueue, &Q::sendGetOfferDescription);
        // The only pair whose names differ between handler and queue.
        QObject::connect(pHandler, &H::sendRequestTransactionDetails, pQueue, &Q::sendOpenTransactionDetails);
    }

    // The client bodies, as hex, that go out while `act` runs.
    QStringList sentDuring(const std::function<void()>& act)
    {
        QStringList bodies;
        for (const auto& pEnvelope : clientMessagesSentDuring(*m_pSession->getProtocolMessageQueue(), act))
            bodies << QString::fromLatin1(translatedClientMessage(pEnvelope).toHex());
        return bodies;
    }

    // The store as the server's answer to the store button leaves it: three categories, the home
    // page with two offers and one banner, and 1,500 coins of which 250 are transferable.
    void openStoreAtHome()
    {
        marok::store::TStoreCategory consumables{QStringLiteral("Consumables"), 0, {"consumables.png"}, {}, {}};
        marok::store::TStoreCategory potions{QStringLiteral("Potions"), 0, {"potions.png"}, {}, {}};
        // The parent is added before its child, since a category listed ahead of its parent is not
        // found afterwards.
        m_pStorage->addCategory(consumables, QString());
        m_pStorage->addCategory(potions, QStringLiteral("Consumables"));
        m_pStorage->setHasCategories(true);
        // Lets events posted by the category changes run before the home page is set.
        QTest::qWait(0);
        marok::store::TStoreFeaturedOfferData banner;
        banner.imageIdentifier = QStringLiteral("banner.png");
        banner.openParameters = marok::store::TStoreOpenParameters::openByOfferType(2, 1);
        m_pStorage->setHomePage({banner}, 10, {storeOffer("Older", {5}), storeOffer("Newer", {6})}, 1);
        m_pStorage->setBalance(marok::store::TStoreBalance{1500, 250, 0, 0, true});
        // The signals are emitted by hand because no server message is handled here. The request
        // to open comes last, when the home page and balance are already stored.
        Q_EMIT m_pStorage->balanceChanged();
        Q_EMIT m_pHandler->requestOpenStoreDialog();
    }

    // Needs the "Potions" category that openStoreAtHome() adds.
    void showPotions(std::vector<marok::store::TStoreOfferData> offers)
    {
        m_pStorage->setCategoryOffers(QStringLiteral("Potions"), offers, 0, 1);
    }

    // Null while no such item exists, for example before a list has built its rows, so callers
    // wait for it or check it.
    QQuickItem* storeItem(const QString& objectName) const { return findItem(m_pStore->dialogItem(), objectName); }

    static QString textOf(QQuickItem* pItem) { return pItem ? pItem->property("text").toString() : QString("<none>"); }

    TGameSessionServices m_services;
    std::shared_ptr<marok::game::IGameSession> m_pSession;
    std::shared_ptr<marok::store::TStoreProtocolMessageHandler> m_pHandler;
    std::shared_ptr<marok::store::TStoreStorage> m_pStorage;
    std::shared_ptr<marok::store::TDynamicallyLoadedImageManager> m_pImageManager;
    marok::gamewindow::TStoreAndResourceBalanceHelperController m_balanceHelper;
    std::unique_ptr<marok::gamewindow::TStoreDialogController> m_pStore;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_publishedActions;
    // One second, in nanoseconds. It stands still unless a test changes it.
    qint64 m_nowNanoseconds = 1000000000;
};

}  // namespace marok::test::storeview
