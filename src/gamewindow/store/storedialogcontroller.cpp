/*
 * Runs the store dialog between its QML view and the session's store handler and storage. User
 * requests go out through the handler; answers come back as storage signals, which update the
 * selected category, the offer list and the featured offers. Purchases, transaction history and
 * notices are left to owned helpers, whose signals are joined in the constructor. The lists shown
 * to QML hold raw objects owned here, so they are swapped and announced before the old objects are
 * deleted. connectToGameSession has to supply a session before requests have an effect, and it
 * closes the dialog of the earlier one.
 */
#include "gamewindow/store/storedialogcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "game/gameactionrouter.h"
#include "game/igamesession.h"
#include "gameactions/marketactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/framework/routedcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/store/qmlstoreobjects.h"
#include "gamewindow/store/qmlstoreoffer.h"
#include "gamewindow/store/storedescriptionmanager.h"
#include "gamewindow/store/storenotices.h"
#include "gamewindow/store/storepurchaseflow.h"
#include "gamewindow/store/storetransactionhistory.h"
#include "gamewindow/store/storetryonrequest.h"
#include "shared/randomnumbergenerator.h"
#include "store/images/dynamicallyloadedimagemanager.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"

#include <QtDebug>

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <utility>

namespace marok::gamewindow {

namespace storedialogcontroller {

constexpr int OPEN_MAIN_PAGE = 0;
constexpr int SOURCE_GENERIC_CLIENT_DIALOG = 0;
constexpr int SOURCE_STORE = 1;
constexpr qint64 NANOSECONDS_PER_MILLISECOND = 1000000;

// A steady clock does not jump when the system time is set, but its start is arbitrary: just the
// difference of two readings means anything.
qint64 steadyClockNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

store::TStoreOpenParameters mainPage(int source)
{
    store::TStoreOpenParameters parameters;
    parameters.openType = OPEN_MAIN_PAGE;
    parameters.deeplinkSource = source;
    return parameters;
}

// QML may still read the objects until it lets go of the list: they go later.
void deleteObjectsLater(const QList<QObject*>& objects)
{
    for (QObject* pObject : objects)
        pObject->deleteLater();
}

// Compares position by position, so the same categories in another order count as different. The
// casts rely on onCategoriesChanged filling the lists with nothing but TQmlStoreCategory objects.
bool sameCategories(const QList<QObject*>& left, const QList<QObject*>& right)
{
    if (left.size() != right.size())
        return false;
    for (int index = 0; index < left.size(); ++index) {
        if (!static_cast<const store::TQmlStoreCategory*>(left.at(index))
                 ->isSameAs(*static_cast<const store::TQmlStoreCategory*>(right.at(index))))
            return false;
    }
    return true;
}

// "base/name" with exactly one slash between them.
QString featuredImageAddress(const QString& base, const QString& imageName)
{
    QString name = imageName;
    // The base "img" with the name "//a.png" gives "img/a.png", and so does the base "img/". An
    // empty base gives "/a.png".
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return base.endsWith(QLatin1Char('/')) ? base + name : base + QLatin1Char('/') + name;
}

}  // namespace storedialogcontroller

using namespace storedialogcontroller;

const QUrl TStoreDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/StoreDialog.qml"));
const QString TStoreDialogController::HOME_CATEGORY = QStringLiteral("Home");

// Members are initialised in the order the class declares them, not in the order listed here. The
// purchase flow is built from the image manager, the description manager, the options and the
// notices, so those must stay declared ahead of it. The first and third parameters are moved from,
// which is why the members are passed on.
TStoreDialogController::TStoreDialogController(std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
                                               std::shared_ptr<config::TClientOptions> pClientOptions,
                                               QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pImageManager(std::move(pImageManager))
    , m_pDescriptionManager(std::make_shared<store::TStoreDescriptionManager>())
    , m_pClientOptions(std::move(pClientOptions))
    , m_pNotices(std::make_unique<TStoreNotices>(pEngine, pParentItem))
    , m_pPurchaseFlow(std::make_unique<TStorePurchaseFlow>(m_pImageManager, m_pDescriptionManager, m_pClientOptions,
                                                           *m_pNotices, pEngine, pParentItem))
    , m_pTransactionHistory(std::make_unique<TStoreTransactionHistory>(pEngine, pParentItem))
    , m_pSearchResultCategory(std::make_unique<store::TQmlStoreCategory>(
          store::TStoreCategory{qtTrId("store_search_result_catergory_name"), 0, {}, {}, {}}))
    , m_sortOrderModel{qtTrId("store_sort_popularity"), qtTrId("store_sort_name"), qtTrId("store_sort_newest")}
    , m_selectedCategoryName(HOME_CATEGORY)
    , m_monotonicClock(&steadyClockNanoseconds)
{
    using Self = TStoreDialogController;
    connect(&m_viewTimer, &QTimer::timeout, this, &Self::onViewEventTimeoutElapsed);
    connect(m_pPurchaseFlow.get(), &TStorePurchaseFlow::viewEventsWanted, this, &Self::sendViewEvents);
    connect(m_pPurchaseFlow.get(), &TStorePurchaseFlow::purchaseSent, this, &Self::onPurchaseSent);
    // Forgets the offer that onPurchaseSent noted, or a later, unrelated offer list would jump to
    // it.
    connect(m_pPurchaseFlow.get(), &TStorePurchaseFlow::purchaseFailed, this, [this]() { m_pendingSelection = 0; });
    connect(m_pPurchaseFlow.get(), &TStorePurchaseFlow::publishGameAction, this, &Self::publishGameAction);
    using History = TStoreTransactionHistory;
    // With the transaction page in place of the offers no category is selected. The empty name
    // also keeps onViewEventTimeoutElapsed from reporting an offer.
    connect(m_pTransactionHistory.get(), &History::pageReplaced, this,
            [this]() { setSelectedCategoryName(QString()); });
    connect(m_pTransactionHistory.get(), &History::loadingChanged, this, &Self::transactionHistoryLoadingChanged);
    connect(m_pTransactionHistory.get(), &History::pageChanged, this, &Self::transactionPageChanged);
    connect(m_pTransactionHistory.get(), &History::publishGameAction, this, &Self::publishGameAction);
    // One shot for each selection: a new selection restarts the delay, so offers that are merely
    // passed over quickly are not reported as viewed.
    m_viewTimer.setSingleShot(true);
    m_viewTimer.setInterval(VIEW_EVENT_DELAY_MSEC);
}

TStoreDialogController::~TStoreDialogController()
{
    // The session's objects can outlive this one, so their signals are cut off before the lists
    // they would refill are deleted.
    m_connections.disconnectAll();
    qDeleteAll(m_categoryList);
    qDeleteAll(m_availableOffers);
}

void TStoreDialogController::setMonotonicClock(TMonotonicClock clock)
{
    // An empty function brings back the default, so the member can be called without a check.
    // Change the clock while the dialog is closed: the opening time was read from the earlier one,
    // and readings of two clocks cannot be subtracted.
    m_monotonicClock = clock ? std::move(clock) : TMonotonicClock(&steadyClockNanoseconds);
}

void TStoreDialogController::createDialogItem()
{
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

store::TStoreProtocolMessageHandler* TStoreDialogController::handler() const
{
    // The pointer is borrowed, as the shared pointer it comes from ends with this statement. Use
    // it within the calling method, do not store it, and expect null without a session or a
    // handler.
    return m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler().get() : nullptr;
}

const store::TStoreOfferData* TStoreDialogController::findOffer(store::TOfferID offerId) const
{
    return m_pStoreStorage ? m_pStoreStorage->findOffer(offerId) : nullptr;
}

void TStoreDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Has to come first, while the session and storage members still hold the earlier session:
    // closing sends the closed event to its handler and resets the sort order in its storage.
    closeDialog();
    m_connections.disconnectAll();
    m_pStoreStorage.reset();
    m_pGameSession = pGameSession;
    m_pDescriptionManager->connectToGameSession(m_pGameSession);
    m_pPurchaseFlow->connectToGameSession(m_pGameSession);
    m_pTransactionHistory->setSources(m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr,
                                      m_pGameSession ? m_pGameSession->getStoreStorage() : nullptr);
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler())
        connectHandler(*pHandler);
    m_pStoreStorage = m_pGameSession->getStoreStorage();
    if (m_pStoreStorage)
        connectStorage(*m_pStoreStorage);
}

void TStoreDialogController::connectHandler(store::TStoreProtocolMessageHandler& handler)
{
    using Handler = store::TStoreProtocolMessageHandler;
    using Self = TStoreDialogController;
    auto& c = m_connections;
    c.addConnection(connect(&handler, &Handler::requestOpenStoreDialog, this, &Self::showDialog));
    c.addConnection(connect(&handler, &Handler::storeImageBaseUrlChanged, this, &Self::onStoreImageBaseUrlChanged));
    c.addConnection(
        connect(&handler, &Handler::requestTransferSuccessNotification, this, &Self::onTransferSuccessNotification));
    c.addConnection(
        connect(&handler, &Handler::requestTransferErrorNotification, this, &Self::onTransferErrorNotification));
    c.addConnection(connect(&handler, &Handler::requestTransactionHistoryErrorNotification, this,
                            &Self::onTransactionHistoryErrorNotification));
    c.addConnection(
        connect(&handler, &Handler::requestInformationNotification, this, &Self::onInformationNotification));
    // The flow adds its connections to the same collection, so that one disconnectAll ends them
    // together with the controller's own.
    m_pPurchaseFlow->connectHandler(handler, c);
}

void TStoreDialogController::connectStorage(store::TStoreStorage& storage)
{
    using Storage = store::TStoreStorage;
    using Self = TStoreDialogController;
    auto& c = m_connections;
    c.addConnection(connect(&storage, &Storage::offersChanged, this, &Self::onOffersChanged));
    c.addConnection(connect(&storage, &Storage::homePageChanged, this, &Self::onHomePageChanged));
    c.addConnection(connect(&storage, &Storage::searchResultsChanged, this, &Self::onSearchResultsChanged));
    c.addConnection(connect(&storage, &Storage::emptySearchResultReceived, this, &Self::onEmptySearchResultReceived));
    c.addConnection(connect(&storage, &Storage::transactionHistoryChanged, this, &Self::onTransactionHistoryChanged));
    c.addConnection(connect(&storage, &Storage::sortOrderChanged, this, &Self::selectedSortOrderIndexChanged));
    c.addConnection(connect(&storage, &Storage::activeFilterTagChanged, this, &Self::onActiveFilterTagChanged));
    c.addConnection(connect(&storage, &Storage::transactionDetailsLoaded, m_pTransactionHistory.get(),
                            &TStoreTransactionHistory::onDetailsLoaded));
}

void TStoreDialogController::showDialog()
{
    // Closing emptied the list, so it is filled before the view loads and reads it. With the
    // dialog already open, this picks up categories that have changed since.
    onCategoriesChanged();
    if (dialogItem() == nullptr) {
        // Reached from the server's answer: a view that fails to load is logged, never thrown.
        try {
            createDialogItem();
            TDialogControllerBase::showDialog();
            // Taken after the dialog was shown without an exception. If loading fails the time
            // stays 0, which closeDialog reads as "was not open" and then sends no closed event.
            m_openTimeNanoseconds = m_monotonicClock();
        } catch (const std::exception& error) {
            qWarning() << "The store cannot be shown:" << error.what();
        }
    }
    if (auto* pHandler = handler())
        pHandler->setStoreDialogOpen(true);
}

// Also runs when no dialog is open, since each session change calls it. The handler and the
// storage may both be missing then.
void TStoreDialogController::closeDialog()
{
    m_pDescriptionManager->clear();
    m_pTransactionHistory->clearPage();
    // The old objects are kept in local lists until the end of the method. QML is first told of
    // the empty lists and drops its references while the objects still exist.
    QList<QObject*> oldCategories = std::exchange(m_categoryList, {});
    Q_EMIT categoryListChanged();
    QList<QObject*> oldOffers = std::exchange(m_availableOffers, {});
    Q_EMIT availableOffersChanged();
    m_selectedOfferIndex = -1;
    m_viewEventsSent = false;
    m_pPurchaseFlow->forgetNameChange();
    m_viewTimer.stop();
    TDialogControllerBase::closeDialog();
    closeSubDialogs();
    if (m_pStoreStorage) {
        m_pStoreStorage->setHasCategories(false);
        m_pStoreStorage->setSortOrder(store::TStoreStorage::SORT_ORDER_POPULARITY);
    }
    if (auto* pHandler = handler()) {
        if (m_openTimeNanoseconds != 0) {
            // A stay of 3999999999 nanoseconds becomes 3999 milliseconds and is reported as 3
            // whole seconds. A replaced clock may run backwards; the negative result is then
            // reported as 0.
            const qint64 elapsedMilliseconds = (m_monotonicClock() - m_openTimeNanoseconds)
                / NANOSECONDS_PER_MILLISECOND;
            pHandler->sendStoreClosedEvent(elapsedMilliseconds < 0 ? 0 : elapsedMilliseconds / 1000);
        }
        pHandler->setStoreDialogOpen(false);
    }
    m_openTimeNanoseconds = 0;
    if (const auto& pCursor = mouseCursorControllerInstance)
        pCursor->setPointingHand(false);
    m_pTransactionHistory->closeDetails();
    deleteObjectsLater(oldCategories);
    deleteObjectsLater(oldOffers);
}

void TStoreDialogController::closeSubDialogs()
{
    m_pPurchaseFlow->closeDialogs();
    m_pNotices->closeAll();
}

QObject* TStoreDialogController::transactionPage() const
{
    return m_pTransactionHistory->page();
}

bool TStoreDialogController::transactionHistoryLoading() const
{
    return m_pTransactionHistory->loading();
}

QObject* TStoreDialogController::dynamicallyLoadedImageManager() const
{
    return m_pImageManager.get();
}

QObject* TStoreDialogController::searchResultCategory() const
{
    return m_pSearchResultCategory.get();
}

bool TStoreDialogController::smoothTextureFiltering() const
{
    // Without client options the filtering counts as off.
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

void TStoreDialogController::onStoreImageBaseUrlChanged(const QUrl& BaseUrl)
{
    if (m_pImageManager)
        m_pImageManager->setBaseUrl(BaseUrl);
}

void TStoreDialogController::onCategoriesChanged()
{
    QList<QObject*> categories;
    // The home entry is made here and does not come from the storage, so it stands first and is
    // present even without a storage.
    categories << new store::TQmlStoreCategory(store::TStoreCategory{HOME_CATEGORY, 0, {}, {}, {}});
    if (m_pStoreStorage) {
        for (const store::TStoreCategory& category : m_pStoreStorage->getCategories()) {
            // The list shows two levels: a category's subcategories have none of their own.
            store::TStoreCategory shown = category;
            for (store::TStoreCategory& subcategory : shown.subcategories)
                subcategory.subcategories.clear();
            categories << new store::TQmlStoreCategory(shown);
        }
    }
    // With nothing changed the new objects can be deleted at once, since QML has not seen them.
    // Keeping the old ones spares the view a rebuild each time showDialog calls this.
    if (sameCategories(categories, m_categoryList)) {
        qDeleteAll(categories);
        return;
    }
    // After the swap the local list holds the former objects, which are released once the signal
    // has made QML read the new list.
    std::swap(categories, m_categoryList);
    Q_EMIT categoryListChanged();
    deleteObjectsLater(categories);
}

void TStoreDialogController::setSelectedCategoryName(const QString& name)
{
    // An unchanged name emits nothing, so callers may set it with every answer. The empty name
    // stands for no category, as on the transaction page.
    if (name == m_selectedCategoryName)
        return;
    m_selectedCategoryName = name;
    Q_EMIT selectedCategoryChanged();
}

void TStoreDialogController::onActiveFilterTagChanged()
{
    refreshOffers();
}

void TStoreDialogController::refreshOffers()
{
    if (!m_pStoreStorage)
        return;
    QList<QObject*> offers;
    for (const store::TStoreOfferData& offer : m_pStoreStorage->getOffers())
        offers << new store::TQmlStoreOffer(offer, m_pDescriptionManager.get());
    // The new list is in place before the signals, since slots may read it while they run. The
    // filter signals go out as well, because the tags are read from the storage and can change
    // together with the offers.
    std::swap(offers, m_availableOffers);
    Q_EMIT filterTagsChanged();
    Q_EMIT selectedFilterTagIndexChanged();
    Q_EMIT availableOffersChanged();
    deleteObjectsLater(offers);
    if (!m_availableOffers.isEmpty()) {
        // Starts again at the first offer. If index 0 was selected already, no index signal
        // follows, but the view delay restarts, as a different offer may now stand there.
        setSelectedOfferIndex(0);
    } else if (m_selectedOfferIndex != -1) {
        // No offer is selected rather than one past the end.
        m_selectedOfferIndex = -1;
        // The offer whose view was about to be reported has left the list.
        m_viewTimer.stop();
        Q_EMIT selectedOfferIndexChanged();
    }
}

void TStoreDialogController::selectOfferWithId(store::TOfferID offerId)
{
    // An offer has an id for each of its quantities, and any of them finds it: with offers of the
    // ids 10 and 11 and of the id 20, the id 11 selects index 0. An unknown id leaves the
    // selection as it is, which after refreshOffers is the first offer.
    for (int index = 0; index < m_availableOffers.size(); ++index) {
        const auto& quantities = static_cast<const store::TQmlStoreOffer*>(m_availableOffers.at(index))
                                     ->getOfferData()
                                     .quantityConfigurations;
        const bool hasId = std::any_of(
            quantities.begin(), quantities.end(),
            [offerId](const store::TStoreOfferConfigurationData& quantity) { return quantity.offerId == offerId; });
        if (hasId) {
            setSelectedOfferIndex(index);
            return;
        }
    }
}

void TStoreDialogController::onHomePageChanged()
{
    if (!m_pStoreStorage)
        return;
    setSelectedCategoryName(HOME_CATEGORY);
    refreshOffers();
    rebuildFeaturedOffers();
}

void TStoreDialogController::rebuildFeaturedOffers()
{
    // Needs a storage, which onHomePageChanged has checked.
    const QString base = m_pImageManager ? m_pImageManager->baseUrl().toString() : QString();
    const auto& featured = m_pStoreStorage->getFeaturedOffers();
    m_featuredOffers.clear();
    m_featuredOfferImages.clear();
    for (const store::TStoreFeaturedOfferData& offer : featured) {
        m_featuredOffers << featuredImageAddress(base, offer.imageIdentifier);
        m_featuredOfferImages << offer.imageIdentifier;
    }
    Q_EMIT featuredOffersChanged();
    // A display time of 5 becomes 5000. The product is limited to the range from 0 to 2147483647
    // before the cast, so that a larger 64-bit value cannot wrap into a negative int.
    m_displayTimePerFeature = int(
        std::clamp<qint64>(m_pStoreStorage->getDisplayTimePerFeature() * 1000, 0, std::numeric_limits<int>::max()));
    Q_EMIT displayTimePerFeatureChanged();
    // Starts at a random featured offer. The index -1 stands for none, and the methods for next,
    // previous and click do nothing with it.
    m_featuredOfferIndex = featured.empty()
        ? -1
        : ::shared::TRandomNumberGenerator::instance()->getRandomNumber(0, int(featured.size()) - 1);
    Q_EMIT featuredOfferIndexChanged();
}

void TStoreDialogController::setFeaturedOfferIndex(int index)
{
    m_featuredOfferIndex = index;
    Q_EMIT featuredOfferIndexChanged();
}

void TStoreDialogController::getNextFeaturedOffer()
{
    if (m_featuredOfferIndex < 0 || m_featuredOffers.isEmpty())
        return;
    // Wraps at the end: with three featured offers, index 2 leads to 3 % 3 = 0.
    setFeaturedOfferIndex((m_featuredOfferIndex + 1) % m_featuredOffers.size());
}

void TStoreDialogController::getPreviousFeaturedOffer()
{
    if (m_featuredOfferIndex < 0 || m_featuredOffers.isEmpty())
        return;
    // The start is handled apart, as a remainder of -1 would stay negative: with three featured
    // offers, index 0 leads to 2.
    setFeaturedOfferIndex(m_featuredOfferIndex == 0 ? m_featuredOffers.size() - 1 : m_featuredOfferIndex - 1);
}

void TStoreDialogController::onFeaturedOfferClicked()
{
    if (!m_pGameSession || !m_pStoreStorage || m_featuredOfferIndex < 0)
        return;
    const auto& featured = m_pStoreStorage->getFeaturedOffers();
    // The index was chosen for the list of the last home page, while this one is the storage's
    // current list. It may have become shorter, hence the check.
    if (size_t(m_featuredOfferIndex) < featured.size())
        openStoreAt(featured[size_t(m_featuredOfferIndex)].openParameters);
}

void TStoreDialogController::onOffersChanged(store::TOfferID PreselectedOfferID)
{
    if (!m_pStoreStorage)
        return;
    // Without a selected category the name stays as it was.
    if (const store::TStoreCategory* pCategory = m_pStoreStorage->getSelectedCategory())
        setSelectedCategoryName(pCategory->name);
    refreshOffers();
    // Must follow refreshOffers, which selects the first offer. The server's preselection wins
    // over the offer bought last: 0 and a pending 57 select 57, while 12 and 57 select 12. With
    // both 0 the first offer stays. The pending id is used up either way, even if no offer has it.
    const store::TOfferID offerId = PreselectedOfferID != 0 ? PreselectedOfferID : m_pendingSelection;
    if (offerId != 0)
        selectOfferWithId(offerId);
    m_pendingSelection = 0;
}

void TStoreDialogController::onSearchResultsChanged(bool MoreResultsAvailable)
{
    if (m_pStoreStorage) {
        setSelectedCategoryName(m_pSearchResultCategory->getName());
        refreshOffers();
        if (m_pendingSelection != 0)
            selectOfferWithId(m_pendingSelection);
        m_pendingSelection = 0;
    }
    const auto* pHandler = handler();
    // The notice belongs to a search the user made, so it is left out when the handler reports a
    // refresh after a purchase.
    if (MoreResultsAvailable && pHandler && m_pStoreStorage && !pHandler->isSearchRefreshedAfterPurchase())
        m_pNotices->showInformation(
            qtTrId("store_search_result_more_results_available").arg(m_pStoreStorage->getSearchText()));
}

void TStoreDialogController::onEmptySearchResultReceived()
{
    auto* pHandler = handler();
    if (!pHandler)
        return;
    // An empty result has no page of its own: the main page is asked for, and the notice explains
    // why.
    openStoreAt(mainPage(SOURCE_GENERIC_CLIENT_DIALOG));
    if (!pHandler->isSearchRefreshedAfterPurchase() && m_pStoreStorage)
        m_pNotices->showInformation(qtTrId("store_search_result_empty").arg(m_pStoreStorage->getSearchText()));
}

int TStoreDialogController::sortValueOfText(const QString& text) const
{
    // Works by position in the model built in the constructor, where 1 is the name and 2 the
    // newest. Any other text counts as popularity, so a new entry in the model needs its own case
    // here. QStringList::value gives an empty string for a missing entry instead of failing.
    if (text == m_sortOrderModel.value(1))
        return store::TStoreStorage::SORT_ORDER_NAME;
    if (text == m_sortOrderModel.value(2))
        return store::TStoreStorage::SORT_ORDER_NEWEST;
    return store::TStoreStorage::SORT_ORDER_POPULARITY;
}

int TStoreDialogController::selectedSortOrderIndex() const
{
    if (!m_pStoreStorage)
        return 0;
    const int sortOrder = m_pStoreStorage->getSortOrder();
    // The reverse of sortValueOfText, found by trying each entry, so that the mapping is kept in
    // one place. An order without an entry shows as the first.
    for (int index = 0; index < m_sortOrderModel.size(); ++index) {
        if (sortValueOfText(m_sortOrderModel.at(index)) == sortOrder)
            return index;
    }
    return 0;
}

void TStoreDialogController::setSelectedSortOrderIndex(int index)
{
    if (index < 0 || index >= m_sortOrderModel.size()) {
        qWarning() << "The store ignored the sort order index" << index;
        return;
    }
    if (!m_pStoreStorage)
        return;
    const int sortOrder = sortValueOfText(m_sortOrderModel.at(index));
    m_pStoreStorage->setSortOrder(sortOrder);
    if (auto* pHandler = handler())
        pHandler->sendSortUsedEvent(sortOrder);
    // Needed here because the storage's sort signal is joined just to the index signal; unlike a
    // changed filter tag, it does not refresh the offers.
    refreshOffers();
}

QStringList TStoreDialogController::filterTagsModel() const
{
    // The entry for all offers comes first and shifts the tags by one, which
    // selectedFilterTagIndex and setSelectedFilterTagIndex both have to allow for.
    QStringList model{qtTrId("store_filter_tag_all")};
    if (m_pStoreStorage) {
        for (const QString& tag : m_pStoreStorage->getFilterTags())
            model << qtTrId("store_filter_tag").arg(tag);
    }
    return model;
}

int TStoreDialogController::selectedFilterTagIndex() const
{
    if (!m_pStoreStorage || m_pStoreStorage->getActiveFilterTag().isEmpty())
        return 0;
    const std::vector<QString> tags = m_pStoreStorage->getFilterTags();
    const auto found = std::find(tags.begin(), tags.end(), m_pStoreStorage->getActiveFilterTag());
    // With the tags "a" and "b", an active "b" is found at 1 and gives index 2. A tag the storage
    // no longer lists shows as 0, the entry for all.
    return found == tags.end() ? 0 : int(found - tags.begin()) + 1;
}

void TStoreDialogController::setSelectedFilterTagIndex(int index)
{
    if (!m_pStoreStorage)
        return;
    // Entry n of the model is the storage's tag n - 1: the tag itself, not its decorated text.
    const std::vector<QString> tags = m_pStoreStorage->getFilterTags();
    // An index equal to the number of tags is valid, as the model has one entry more: two tags
    // allow 0 to 2.
    if (index < 0 || size_t(index) > tags.size()) {
        qWarning() << "The store ignored the filter index" << index;
        return;
    }
    const QString before = m_pStoreStorage->getActiveFilterTag();
    const QString tag = index == 0 ? QString() : tags[size_t(index - 1)];
    m_pStoreStorage->setActiveFilterTag(tag);
    // Choosing all offers removes the filter and is not reported as the use of one.
    if (index != 0) {
        if (auto* pHandler = handler())
            pHandler->sendFilterUsedEvent(tag);
    }
    // A changed tag refreshed the offers through the storage's signal already.
    if (m_pStoreStorage->getActiveFilterTag() == before)
        refreshOffers();
}

void TStoreDialogController::setSelectedOfferIndex(int index)
{
    // Callers cannot clear the selection with -1 here; refreshOffers does that itself when the
    // list becomes empty.
    if (index < 0 || index >= m_availableOffers.size()) {
        qWarning() << "The store ignored the offer index" << index << "of" << m_availableOffers.size() << "offers";
        return;
    }
    if (index != m_selectedOfferIndex) {
        m_selectedOfferIndex = index;
        Q_EMIT selectedOfferIndexChanged();
    }
    // Applies to the same index too: selecting an offer again lets its view be reported once more
    // after the delay.
    m_viewEventsSent = false;
    m_viewTimer.start();
}

void TStoreDialogController::onViewEventTimeoutElapsed()
{
    // The index is checked again, since the list may have changed during the delay. Nothing is
    // reported on the home page, nor under the empty name of the transaction page.
    if (m_selectedOfferIndex < 0 || m_selectedOfferIndex >= m_availableOffers.size() || m_viewEventsSent
        || m_selectedCategoryName.isEmpty() || m_selectedCategoryName == HOME_CATEGORY)
        return;
    sendViewEvents(
        static_cast<const store::TQmlStoreOffer*>(m_availableOffers.at(m_selectedOfferIndex))->getOfferData());
}

void TStoreDialogController::sendViewEvents(const store::TStoreOfferData& offer)
{
    auto* pHandler = handler();
    // The purchase flow also gets here through viewEventsWanted, without the delay or the home
    // page check. The flag keeps the timer and the flow from reporting the same view twice; a new
    // selection, a sent purchase and closing the dialog reset it.
    if (m_viewEventsSent || !pHandler)
        return;
    // The protocol knows quantities rather than offers, so an offer sold in three quantities sends
    // three events.
    for (const store::TStoreOfferConfigurationData& quantity : offer.quantityConfigurations)
        pHandler->sendViewOfferEvent(quantity.offerId);
    m_viewEventsSent = true;
}

void TStoreDialogController::openStoreAt(const store::TStoreOpenParameters& parameters)
{
    auto* pHandler = handler();
    if (!pHandler)
        return;
    // Reached from clicks: parameters the protocol cannot carry are logged, never thrown.
    try {
        pHandler->openStore(parameters);
    } catch (const std::exception& error) {
        qWarning() << "The store could not be opened there:" << error.what();
    }
}

void TStoreDialogController::requestClose()
{
    closeDialog();
}

void TStoreDialogController::requestJumpToOfferWithID(int QmlOfferID)
{
    if (!m_pGameSession)
        return;
    // Zero and negative numbers are refused before the conversion, as 0 means "no offer" in
    // onOffersChanged. The id must also be known to the storage, so a link to an offer that has
    // not been received does nothing.
    if (QmlOfferID <= 0 || findOffer(store::TOfferID(QmlOfferID)) == nullptr) {
        qWarning() << "The store has no offer" << QmlOfferID << "to show";
        return;
    }
    openStoreAt(store::TStoreOpenParameters::openByOfferId(SOURCE_STORE, store::TOfferID(QmlOfferID)));
}

void TStoreDialogController::selectCategory(const QString& CategoryName)
{
    if (!m_pGameSession)
        return;
    // The home entry exists just in this controller's list, so it is turned into a request for the
    // main page instead of being asked for by name. The selected name does not change here but
    // when the answer arrives.
    openStoreAt(CategoryName == HOME_CATEGORY
                    ? mainPage(SOURCE_STORE)
                    : store::TStoreOpenParameters::openByCategoryAndFilter(SOURCE_STORE, CategoryName, QString()));
}

void TStoreDialogController::requestSearch(const QString& SearchString)
{
    // The outcome arrives later, in onSearchResultsChanged or onEmptySearchResultReceived.
    if (m_pGameSession)
        openStoreAt(store::TStoreOpenParameters::openBySearchText(SOURCE_STORE, SearchString));
}

void TStoreDialogController::openGetCoinsUrl()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(GET_COINS_ACTION));
}

void TStoreDialogController::requestTradeCharacter()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenTradeCharacterDialog>());
}

void TStoreDialogController::openTransactionHistory()
{
    m_pTransactionHistory->open();
}

void TStoreDialogController::nextTransactionPage()
{
    m_pTransactionHistory->nextPage();
}

void TStoreDialogController::previousTransactionPage()
{
    m_pTransactionHistory->previousPage();
}

void TStoreDialogController::onTransactionHistoryChanged()
{
    m_pTransactionHistory->showCurrentPage();
}

void TStoreDialogController::requestTransactionDetailsAndShowPage(int TransactionID)
{
    m_pTransactionHistory->requestDetails(TransactionID);
}

void TStoreDialogController::buyOffer(int QmlOfferID)
{
    if (m_pGameSession && m_pStoreStorage)
        m_pPurchaseFlow->buyOffer(QmlOfferID);
}

void TStoreDialogController::onPurchaseSent(store::TOfferID offerId)
{
    // The purchase ends the current view: a waiting report is dropped. The id is kept until the
    // next offer list or search result, where the bought offer is selected again instead of the
    // first one.
    m_viewEventsSent = false;
    m_viewTimer.stop();
    m_pendingSelection = offerId;
}

void TStoreDialogController::requestTransferCredits()
{
    m_pPurchaseFlow->requestTransferCredits();
}

void TStoreDialogController::tryOutfitForCurrentOffer()
{
    if (m_selectedOfferIndex < 0 || m_selectedOfferIndex >= m_availableOffers.size() || !m_pGameSession
        || !m_pStoreStorage)
        return;
    // The record behind the shown offer may be older than the storage, so just its first id is
    // used to look up the current one. An offer that has left the storage since then cannot be
    // tried on.
    const auto& shown =
        static_cast<const store::TQmlStoreOffer*>(m_availableOffers.at(m_selectedOfferIndex))->getOfferData();
    if (shown.quantityConfigurations.empty())
        return;
    const store::TStoreOfferData* pOffer = findOffer(shown.quantityConfigurations.front().offerId);
    if (pOffer == nullptr)
        return;
    // No request comes back for an offer that cannot be tried on, and nothing is published then.
    if (auto pRequest = storeTryOnRequest(*pOffer))
        Q_EMIT publishGameAction(std::move(pRequest));
}

void TStoreDialogController::onTransferSuccessNotification(const QString& Message)
{
    m_pNotices->showMessage("store_success_caption", Message);
}

void TStoreDialogController::onTransferErrorNotification(const QString& Message)
{
    m_pNotices->showMessage("store_transfer_failed", Message);
}

void TStoreDialogController::onTransactionHistoryErrorNotification(const QString& Message)
{
    m_pNotices->showMessage("store_history_error", Message);
    m_pTransactionHistory->failed();
}

void TStoreDialogController::onInformationNotification(const QString& Message)
{
    m_pNotices->showMessage("store_information", Message);
}

void TStoreDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    // The ticket dialog takes over from the "configuring" notice.
    if (pGameAction && pGameAction->getType() == TOURNAMENT_TICKET_CONFIGURATION_ACTION)
        m_pNotices->closeMessage();
}

std::unique_ptr<TStorePart> createStorePart(const TFeaturePartContext& context,
                                            std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
                                            std::shared_ptr<config::TClientOptions> pClientOptions)
{
    // The part takes over the controller. No QObject parent is passed, which would be a second
    // owner; the placeholder serves as the parent item for the dialogs.
    auto pPart = std::make_unique<TStorePart>(std::make_unique<TStoreDialogController>(
        std::move(pImageManager), std::move(pClientOptions), context.pEngine, context.pDialogPlaceholder));
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
