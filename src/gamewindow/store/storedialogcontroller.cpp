#include "gamewindow/store/storedialogcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "game/gameactionrouter.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gameactions/marketactions.h"
#include "gameactions/messageactions.h"
#include "gameactions/outfitactions.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/dialogs/hirelingconfigurationdialogcontroller.h"
#include "gamewindow/dialogs/maincharacterchangedialogcontroller.h"
#include "gamewindow/dialogs/marketcointransactiondetailsdialogcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/framework/routedcontroller.h"
#include "gamewindow/store/characterworldtransferdialogcontroller.h"
#include "gamewindow/store/qmlstorehistory.h"
#include "gamewindow/store/qmlstoreobjects.h"
#include "gamewindow/store/qmlstoreoffer.h"
#include "gamewindow/store/storedescriptionmanager.h"
#include "gamewindow/store/storedialogshow.h"
#include "gamewindow/store/storepurchaseconfirmationdialogcontroller.h"
#include "gamewindow/store/storepurchasesuccessdialogcontroller.h"
#include "gamewindow/store/transfercreditsdialogcontroller.h"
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
constexpr int VISUALISATION_MOUNT = 1;
constexpr int VISUALISATION_OUTFIT = 2;
constexpr int VISUALISATION_BOTH_GENDER_OUTFITS = 4;
constexpr int TRY_ON_PLAYER_OUTFIT = 1;
constexpr int TRY_ON_HIRELING_OUTFIT = 2;
constexpr quint32 GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT = 1;
constexpr quint32 GETOUTFIT_TRY_HIRELING_OUTFIT = 3;
constexpr int BENEATH_MIDDLE_WORLDMAP_MESSAGE = 158;
constexpr qint64 NANOSECONDS_PER_MILLISECOND = 1000000;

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
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return base.endsWith(QLatin1Char('/')) ? base + name : base + QLatin1Char('/') + name;
}

}  // namespace storedialogcontroller

using namespace storedialogcontroller;

const QUrl TStoreDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/StoreDialog.qml"));
const QString TStoreDialogController::HOME_CATEGORY = QStringLiteral("Home");

TStoreDialogController::TStoreDialogController(std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
                                               std::shared_ptr<config::TClientOptions> pClientOptions,
                                               QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pImageManager(std::move(pImageManager))
    , m_pDescriptionManager(std::make_shared<store::TStoreDescriptionManager>())
    , m_pClientOptions(std::move(pClientOptions))
    , m_pConfirmationDialog(
          std::make_shared<TStorePurchaseConfirmationDialogController>(pEngine, pParentItem, m_pImageManager))
    , m_pCharacterNameDialog(std::make_shared<TGenericEnterTextDialogController>(
          qtTrId("enter_text_new_character_caption"), qtTrId("enter_text_new_character_description"),
          MAXIMUM_CHARACTER_NAME_LENGTH, pEngine, pParentItem))
    , m_pWorldTransferDialog(std::make_shared<TCharacterWorldTransferDialogController>(pEngine, pParentItem))
    , m_pMainCharacterDialog(std::make_shared<TMainCharacterChangeDialogController>(pEngine, pParentItem))
    , m_pHirelingDialog(std::make_shared<THirelingConfigurationDialogController>(pEngine, pParentItem))
    , m_pExtraConfirmationDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
    , m_pTransferCreditsDialog(std::make_shared<TTransferCreditsDialogController>(pEngine, pParentItem))
    , m_pStoreMessageDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
    , m_pStoreInformationDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
    , m_pPurchaseSuccessDialog(std::make_shared<TStorePurchaseSuccessDialogController>(pEngine, pParentItem))
    , m_pSearchResultCategory(std::make_unique<store::TQmlStoreCategory>(
          store::TStoreCategory{qtTrId("store_search_result_catergory_name"), 0, {}, {}, {}}))
    , m_sortOrderModel{qtTrId("store_sort_popularity"), qtTrId("store_sort_name"), qtTrId("store_sort_newest")}
    , m_selectedCategoryName(HOME_CATEGORY)
    , m_monotonicClock(&steadyClockNanoseconds)
    , m_pTransactionDetailsDialog(std::make_unique<TMarketCoinTransactionDetailsDialogController>(pEngine, pParentItem))
{
    using Self = TStoreDialogController;
    connect(m_pCharacterNameDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &Self::onNewCharacterNameEntered);
    connect(m_pWorldTransferDialog.get(), &TCharacterWorldTransferDialogController::targetWorldConfirmed, this,
            &Self::onCharacterWorldTransferWorldEntered);
    connect(m_pMainCharacterDialog.get(), &TMainCharacterChangeDialogController::mainCharChangeConfirmed, this,
            &Self::onMainCharChangeConfigurationFinished);
    connect(m_pHirelingDialog.get(), &THirelingConfigurationDialogController::hirelingConfigurationDone, this,
            &Self::onHirelingConfigurationFinished);
    connect(m_pTransferCreditsDialog.get(), &TTransferCreditsDialogController::transferRequested, this,
            &Self::onTransferCoinsReceipientAndAmountSpecified);
    connect(m_pConfirmationDialog.get(), &TStorePurchaseConfirmationDialogController::confirmPurchase, this,
            &Self::onPurchaseConfirmed);
    connect(&m_viewTimer, &QTimer::timeout, this, &Self::onViewEventTimeoutElapsed);
    connect(m_pExtraConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
            &Self::onExtraConfirmDialogClickedOK);
    connect(m_pExtraConfirmationDialog.get(), &TMessageDialogController::discardClicked, this,
            &Self::onExtraConfirmDialogClickedNotOK);
    m_pStoreMessageDialog->m_CloseDialogOnButtonClick = true;
    m_pStoreMessageDialog->m_TextCentered = true;
    m_pStoreInformationDialog->m_CloseDialogOnButtonClick = true;
    m_viewTimer.setSingleShot(true);
    m_viewTimer.setInterval(VIEW_EVENT_DELAY_MSEC);
}

TStoreDialogController::~TStoreDialogController()
{
    m_connections.disconnectAll();
    qDeleteAll(m_categoryList);
    qDeleteAll(m_availableOffers);
}

void TStoreDialogController::setMonotonicClock(TMonotonicClock clock)
{
    m_monotonicClock = clock ? std::move(clock) : TMonotonicClock(&steadyClockNanoseconds);
}

void TStoreDialogController::createDialogItem()
{
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

store::TStoreProtocolMessageHandler* TStoreDialogController::handler() const
{
    return m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler().get() : nullptr;
}

const store::TStoreOfferData* TStoreDialogController::findOffer(store::TOfferID offerId) const
{
    return m_pStoreStorage ? m_pStoreStorage->findOffer(offerId) : nullptr;
}

void TStoreDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    closeDialog();
    m_connections.disconnectAll();
    m_pStoreStorage.reset();
    m_pGameSession = pGameSession;
    m_pDescriptionManager->connectToGameSession(m_pGameSession);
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
    c.addConnection(connect(&handler, &Handler::requestCharacterNameChangeInputDialog, this,
                            &Self::onNewCharacterNameRequested));
    c.addConnection(connect(&handler, &Handler::requestCharacterWorldChangeInputDialog, this,
                            &Self::onCharacterWorldTransferWorldRequested));
    c.addConnection(connect(&handler, &Handler::requestHirelingInputDialog, this,
                            &Self::onHirelingConfigurationRequested));
    c.addConnection(connect(&handler, &Handler::requestMainCharacterChangeInputDialog, this,
                            &Self::onMainCharChangeRequested));
    c.addConnection(connect(&handler, &Handler::requestConfirmationDialog, this,
                            &Self::onConfirmationDialogRequested));
    c.addConnection(connect(&handler, &Handler::requestPurchaseSuccessNotification, this,
                            &Self::onPurchaseSuccessNotification));
    c.addConnection(connect(&handler, &Handler::requestTransferSuccessNotification, this,
                            &Self::onTransferSuccessNotification));
    c.addConnection(connect(&handler, &Handler::requestPurchaseErrorNotification, this,
                            &Self::onPurchaseErrorNotification));
    c.addConnection(connect(&handler, &Handler::requestTransferErrorNotification, this,
                            &Self::onTransferErrorNotification));
    c.addConnection(connect(&handler, &Handler::requestTransactionHistoryErrorNotification, this,
                            &Self::onTransactionHistoryErrorNotification));
    c.addConnection(connect(&handler, &Handler::requestInformationNotification, this,
                            &Self::onInformationNotification));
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
    c.addConnection(connect(&storage, &Storage::transactionDetailsLoaded, this, &Self::onTransactionDetailsLoaded));
}

void TStoreDialogController::showDialog()
{
    onCategoriesChanged();
    if (dialogItem() == nullptr) {
        // Reached from the server's answer: a view that fails to load is logged, never thrown.
        try {
            createDialogItem();
            TDialogControllerBase::showDialog();
            m_openTimeNanoseconds = m_monotonicClock();
        } catch (const std::exception& error) {
            qWarning() << "The store cannot be shown:" << error.what();
        }
    }
    if (auto* pHandler = handler())
        pHandler->setStoreDialogOpen(true);
}

void TStoreDialogController::closeDialog()
{
    m_pDescriptionManager->clear();
    if (m_pTransactionPage)
        m_pTransactionPage.release()->deleteLater();
    m_transactionHistoryLoading = false;
    QList<QObject*> oldCategories = std::exchange(m_categoryList, {});
    Q_EMIT categoryListChanged();
    QList<QObject*> oldOffers = std::exchange(m_availableOffers, {});
    Q_EMIT availableOffersChanged();
    m_selectedOfferIndex = -1;
    m_viewEventsSent = false;
    m_nameChangeOfferId = 0;
    m_viewTimer.stop();
    TDialogControllerBase::closeDialog();
    closeSubDialogs();
    if (m_pStoreStorage) {
        m_pStoreStorage->setHasCategories(false);
        m_pStoreStorage->setSortOrder(store::TStoreStorage::SORT_ORDER_POPULARITY);
    }
    if (auto* pHandler = handler()) {
        if (m_openTimeNanoseconds != 0) {
            const qint64 elapsedMilliseconds = (m_monotonicClock() - m_openTimeNanoseconds)
                                             / NANOSECONDS_PER_MILLISECOND;
            pHandler->sendStoreClosedEvent(elapsedMilliseconds < 0 ? 0 : elapsedMilliseconds / 1000);
        }
        pHandler->setStoreDialogOpen(false);
    }
    m_openTimeNanoseconds = 0;
    if (const auto& pCursor = mouseCursorControllerInstance)
        pCursor->setPointingHand(false);
    m_pTransactionDetailsDialog->closeDialog();
    deleteObjectsLater(oldCategories);
    deleteObjectsLater(oldOffers);
}

void TStoreDialogController::closeSubDialogs()
{
    m_pConfirmationDialog->closeDialog();
    m_pCharacterNameDialog->closeDialog();
    m_pWorldTransferDialog->closeDialog();
    m_pMainCharacterDialog->closeDialog();
    m_pHirelingDialog->closeDialog();
    m_pTransferCreditsDialog->closeDialog();
    m_pStoreMessageDialog->closeDialog();
    m_pStoreInformationDialog->closeDialog();
    m_pPurchaseSuccessDialog->closeDialog();
    m_pExtraConfirmationDialog->closeDialog();
}

QObject* TStoreDialogController::transactionPage() const
{
    return m_pTransactionPage.get();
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
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

bool TStoreDialogController::askBeforeBuying() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts);
}

void TStoreDialogController::onStoreImageBaseUrlChanged(const QUrl& BaseUrl)
{
    if (m_pImageManager)
        m_pImageManager->setBaseUrl(BaseUrl);
}

void TStoreDialogController::onCategoriesChanged()
{
    QList<QObject*> categories;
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
    if (sameCategories(categories, m_categoryList)) {
        qDeleteAll(categories);
        return;
    }
    std::swap(categories, m_categoryList);
    Q_EMIT categoryListChanged();
    deleteObjectsLater(categories);
}

void TStoreDialogController::setSelectedCategoryName(const QString& name)
{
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
    std::swap(offers, m_availableOffers);
    Q_EMIT filterTagsChanged();
    Q_EMIT selectedFilterTagIndexChanged();
    Q_EMIT availableOffersChanged();
    deleteObjectsLater(offers);
    if (!m_availableOffers.isEmpty()) {
        setSelectedOfferIndex(0);
    } else if (m_selectedOfferIndex != -1) {
        // No offer is selected rather than one past the end.
        m_selectedOfferIndex = -1;
        m_viewTimer.stop();
        Q_EMIT selectedOfferIndexChanged();
    }
}

void TStoreDialogController::selectOfferWithId(store::TOfferID offerId)
{
    for (int index = 0; index < m_availableOffers.size(); ++index) {
        const auto& quantities =
            static_cast<const store::TQmlStoreOffer*>(m_availableOffers.at(index))->getOfferData().quantityConfigurations;
        const bool hasId = std::any_of(quantities.begin(), quantities.end(),
                                       [offerId](const store::TStoreOfferConfigurationData& quantity) {
                                           return quantity.offerId == offerId;
                                       });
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
    const QString base = m_pImageManager ? m_pImageManager->baseUrl().toString() : QString();
    const auto& featured = m_pStoreStorage->getFeaturedOffers();
    m_featuredOffers.clear();
    for (const store::TStoreFeaturedOfferData& offer : featured)
        m_featuredOffers << featuredImageAddress(base, offer.imageIdentifier);
    Q_EMIT featuredOffersChanged();
    m_displayTimePerFeature = int(std::clamp<qint64>(m_pStoreStorage->getDisplayTimePerFeature() * 1000, 0,
                                                     std::numeric_limits<int>::max()));
    Q_EMIT displayTimePerFeatureChanged();
    m_featuredOfferIndex = featured.empty() ? -1
                                            : ::shared::TRandomNumberGenerator::instance()->getRandomNumber(
                                                  0, int(featured.size()) - 1);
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
    setFeaturedOfferIndex((m_featuredOfferIndex + 1) % m_featuredOffers.size());
}

void TStoreDialogController::getPreviousFeaturedOffer()
{
    if (m_featuredOfferIndex < 0 || m_featuredOffers.isEmpty())
        return;
    setFeaturedOfferIndex(m_featuredOfferIndex == 0 ? m_featuredOffers.size() - 1 : m_featuredOfferIndex - 1);
}

void TStoreDialogController::onFeaturedOfferClicked()
{
    if (!m_pGameSession || !m_pStoreStorage || m_featuredOfferIndex < 0)
        return;
    const auto& featured = m_pStoreStorage->getFeaturedOffers();
    if (size_t(m_featuredOfferIndex) < featured.size())
        openStoreAt(featured[size_t(m_featuredOfferIndex)].openParameters);
}

void TStoreDialogController::onOffersChanged(store::TOfferID PreselectedOfferID)
{
    if (!m_pStoreStorage)
        return;
    if (const store::TStoreCategory* pCategory = m_pStoreStorage->getSelectedCategory())
        setSelectedCategoryName(pCategory->name);
    refreshOffers();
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
    if (MoreResultsAvailable && pHandler && m_pStoreStorage && !pHandler->isSearchRefreshedAfterPurchase())
        showInformation(qtTrId("store_search_result_more_results_available").arg(m_pStoreStorage->getSearchText()));
}

void TStoreDialogController::onEmptySearchResultReceived()
{
    auto* pHandler = handler();
    if (!pHandler)
        return;
    openStoreAt(mainPage(SOURCE_GENERIC_CLIENT_DIALOG));
    if (!pHandler->isSearchRefreshedAfterPurchase() && m_pStoreStorage)
        showInformation(qtTrId("store_search_result_empty").arg(m_pStoreStorage->getSearchText()));
}

int TStoreDialogController::sortValueOfText(const QString& text) const
{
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
    refreshOffers();
}

QStringList TStoreDialogController::filterTagsModel() const
{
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
    return found == tags.end() ? 0 : int(found - tags.begin()) + 1;
}

void TStoreDialogController::setSelectedFilterTagIndex(int index)
{
    if (!m_pStoreStorage)
        return;
    // Entry n of the model is the storage's tag n - 1: the tag itself, not its decorated text.
    const std::vector<QString> tags = m_pStoreStorage->getFilterTags();
    if (index < 0 || size_t(index) > tags.size()) {
        qWarning() << "The store ignored the filter index" << index;
        return;
    }
    const QString before = m_pStoreStorage->getActiveFilterTag();
    const QString tag = index == 0 ? QString() : tags[size_t(index - 1)];
    m_pStoreStorage->setActiveFilterTag(tag);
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
    if (index < 0 || index >= m_availableOffers.size()) {
        qWarning() << "The store ignored the offer index" << index << "of" << m_availableOffers.size() << "offers";
        return;
    }
    if (index != m_selectedOfferIndex) {
        m_selectedOfferIndex = index;
        Q_EMIT selectedOfferIndexChanged();
    }
    m_viewEventsSent = false;
    m_viewTimer.start();
}

void TStoreDialogController::onViewEventTimeoutElapsed()
{
    if (m_selectedOfferIndex < 0 || m_selectedOfferIndex >= m_availableOffers.size() || m_viewEventsSent
        || m_selectedCategoryName.isEmpty() || m_selectedCategoryName == HOME_CATEGORY)
        return;
    sendViewEvents(static_cast<const store::TQmlStoreOffer*>(m_availableOffers.at(m_selectedOfferIndex))->getOfferData());
}

void TStoreDialogController::sendViewEvents(const store::TStoreOfferData& offer)
{
    auto* pHandler = handler();
    if (m_viewEventsSent || !pHandler)
        return;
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
    openStoreAt(CategoryName == HOME_CATEGORY
                    ? mainPage(SOURCE_STORE)
                    : store::TStoreOpenParameters::openByCategoryAndFilter(SOURCE_STORE, CategoryName, QString()));
}

void TStoreDialogController::requestSearch(const QString& SearchString)
{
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
    auto* pHandler = handler();
    if (!pHandler)
        return;
    pHandler->openTransactionHistory(TRANSACTION_HISTORY_PAGE_SIZE);
    onTransactionHistoryChanged();
    m_transactionHistoryLoading = true;
    Q_EMIT transactionHistoryLoadingChanged();
}

void TStoreDialogController::nextTransactionPage()
{
    auto* pHandler = handler();
    if (!pHandler || !m_pStoreStorage)
        return;
    const auto& history = m_pStoreStorage->getTransactionHistory();
    if (history.currentPage + 1 >= history.pageCount) {
        qWarning() << "The store history has no page after" << history.currentPage;
        return;
    }
    pHandler->requestTransactionHistoryPage(TRANSACTION_HISTORY_PAGE_SIZE, int(history.currentPage) + 1);
}

void TStoreDialogController::previousTransactionPage()
{
    auto* pHandler = handler();
    if (!pHandler || !m_pStoreStorage)
        return;
    const auto& history = m_pStoreStorage->getTransactionHistory();
    if (history.currentPage == 0) {
        qWarning() << "The store history has no page before the first";
        return;
    }
    pHandler->requestTransactionHistoryPage(TRANSACTION_HISTORY_PAGE_SIZE, int(history.currentPage) - 1);
}

void TStoreDialogController::onTransactionHistoryChanged()
{
    if (!m_pStoreStorage)
        return;
    auto pPage = std::make_unique<store::TQmlStoreTransactionHistoryPage>(m_pStoreStorage->getTransactionHistory());
    std::unique_ptr<store::TQmlStoreTransactionHistoryPage> pOld = std::exchange(m_pTransactionPage, std::move(pPage));
    setSelectedCategoryName(QString());
    m_transactionHistoryLoading = false;
    Q_EMIT transactionHistoryLoadingChanged();
    Q_EMIT transactionPageChanged();
    if (pOld)
        pOld.release()->deleteLater();
}

void TStoreDialogController::requestTransactionDetailsAndShowPage(int TransactionID)
{
    if (m_pTransactionDetailsDialog->dialogItem() == nullptr)
        createAndShowDialog(*m_pTransactionDetailsDialog, "transaction details dialog");
    m_requestedTransactionId = TransactionID;
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionRequestTransactionDetailsFromServer>(quint32(TransactionID)));
}

void TStoreDialogController::onTransactionDetailsLoaded()
{
    if (!m_pStoreStorage)
        return;
    const store::TTransactionDetails& details = m_pStoreStorage->getTransactionDetails();
    if (m_requestedTransactionId < 0 || details.transactionId != quint32(m_requestedTransactionId))
        return;
    m_pTransactionDetailsDialog->setTransactionDetails(details);
}

bool TStoreDialogController::purchaseMayBeSent(store::TOfferID offerId) const
{
    if (m_pStoreStorage && m_pStoreStorage->isPurchasePending()) {
        qWarning() << "The purchase of store offer" << offerId
                   << "is refused: an earlier purchase still waits for the server's answer";
        return false;
    }
    return true;
}

void TStoreDialogController::buyOffer(int QmlOfferID)
{
    if (!m_pGameSession || !m_pStoreStorage)
        return;
    const auto offerId = store::TOfferID(QmlOfferID);
    const store::TStoreOfferData* pOffer = QmlOfferID > 0 ? findOffer(offerId) : nullptr;
    if (pOffer == nullptr) {
        qWarning() << "The store has no offer" << QmlOfferID << "to buy";
        return;
    }
    if (!purchaseMayBeSent(offerId))
        return;
    auto* pHandler = handler();
    if (pHandler == nullptr)
        return;
    if (pOffer->needsUserConfiguration) {
        // The server answers with the configuration it needs.
        pHandler->buyOffer(offerId);
        showStoreMessage("store_configuring_order_caption", qtTrId("store_configuring_order"));
        return;
    }
    if (askBeforeBuying()) {
        m_purchaseKind = PURCHASE_REGULAR;
        m_pConfirmationDialog->showDialog(offerId, *pOffer, m_pDescriptionManager, smoothTextureFiltering(), true);
        return;
    }
    sendViewEvents(*pOffer);
    pHandler->buyOffer(offerId);
    showProcessingMessage();
    finishPurchaseRequest(offerId);
}

void TStoreDialogController::finishPurchaseRequest(store::TOfferID offerId)
{
    m_purchaseKind = PURCHASE_REGULAR;
    m_viewEventsSent = false;
    m_viewTimer.stop();
    if (m_pStoreStorage)
        m_pStoreStorage->setPurchasePending(true);
    m_pendingSelection = offerId;
}

void TStoreDialogController::clearPurchasePending()
{
    if (m_pStoreStorage)
        m_pStoreStorage->setPurchasePending(false);
}

void TStoreDialogController::showProcessingMessage()
{
    showStoreMessage("store_processing_order_caption", qtTrId("store_processing_order"));
}

void TStoreDialogController::showStoreMessage(const char* captionId, const QString& message)
{
    try {
        m_pStoreMessageDialog->showMessage(qtTrId(captionId), message, createOkButtons());
    } catch (const std::exception& error) {
        qWarning() << "The store message cannot be shown:" << error.what();
    }
}

void TStoreDialogController::showInformation(const QString& message)
{
    try {
        m_pStoreInformationDialog->showMessage(qtTrId("store_information"), message, createOkButtons());
    } catch (const std::exception& error) {
        qWarning() << "The store information cannot be shown:" << error.what();
    }
}

void TStoreDialogController::onNewCharacterNameRequested(store::TOfferID OfferID)
{
    // The server's question answers the purchase that was sent.
    m_pStoreMessageDialog->closeDialog();
    clearPurchasePending();
    m_nameChangeOfferId = OfferID;
    try {
        m_pCharacterNameDialog->showDialogWithText(QString());
    } catch (const std::exception& error) {
        qWarning() << "The name dialog cannot be shown:" << error.what();
    }
}

void TStoreDialogController::onCharacterWorldTransferWorldRequested(
    store::TOfferID OfferID, const store::TWorldTransferInformation& Information)
{
    m_pStoreMessageDialog->closeDialog();
    if (!m_pGameSession)
        return;
    clearPurchasePending();
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    m_pWorldTransferDialog->showDialog(OfferID, pPlayer ? pPlayer->getName() : QString(), Information);
}

void TStoreDialogController::onMainCharChangeRequested(
    store::TOfferID OfferID, const std::vector<store::TPossibleMainCharacterInformation>& Candidates)
{
    m_pStoreMessageDialog->closeDialog();
    if (!m_pGameSession)
        return;
    clearPurchasePending();
    m_pMainCharacterDialog->showDialog(OfferID, Candidates);
}

void TStoreDialogController::onHirelingConfigurationRequested(store::TOfferID OfferID)
{
    m_pStoreMessageDialog->closeDialog();
    clearPurchasePending();
    m_pHirelingDialog->showDialog(OfferID);
}

void TStoreDialogController::onConfirmationDialogRequested(store::TOfferID OfferID, const QString& Message)
{
    m_pStoreMessageDialog->closeDialog();
    if (!m_pGameSession)
        return;
    clearPurchasePending();
    m_extraConfirmationOfferId = OfferID;
    const std::vector<TMessageDialogButton> buttons{
        TMessageDialogButton(TMessageDialogButton::OK, qtTrId("ok"), TMessageDialogButton::NO_KEYS),
        TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::ESCAPE)};
    try {
        m_pExtraConfirmationDialog->showMessage(qtTrId("store_extra_confirmation_caption"), Message, buttons);
    } catch (const std::exception& error) {
        qWarning() << "The store's extra confirmation cannot be shown:" << error.what();
    }
}

void TStoreDialogController::showConfirmationForConfiguredPurchase(store::TOfferID offerId, EPurchaseKind kind)
{
    const store::TStoreOfferData* pOffer = findOffer(offerId);
    if (pOffer == nullptr)
        return;
    m_purchaseKind = kind;
    m_pConfirmationDialog->showDialog(offerId, *pOffer, m_pDescriptionManager, smoothTextureFiltering(), false);
}

void TStoreDialogController::onNewCharacterNameEntered(const QString& NewName)
{
    if (!m_pGameSession || !m_pStoreStorage || findOffer(m_nameChangeOfferId) == nullptr)
        return;
    m_newName = NewName;
    showConfirmationForConfiguredPurchase(m_nameChangeOfferId, PURCHASE_CHARACTER_NAME_CHANGE);
}

void TStoreDialogController::onCharacterWorldTransferWorldEntered(store::TOfferID OfferID, const QString& WorldName)
{
    if (!m_pGameSession || !m_pStoreStorage || findOffer(OfferID) == nullptr)
        return;
    m_worldName = WorldName;
    showConfirmationForConfiguredPurchase(OfferID, PURCHASE_CHARACTER_WORLD_CHANGE);
}

void TStoreDialogController::onMainCharChangeConfigurationFinished(store::TOfferID OfferID,
                                                                   const QString& ChosenCharacter)
{
    if (!m_pGameSession || !m_pStoreStorage || findOffer(OfferID) == nullptr)
        return;
    m_mainCharacterName = ChosenCharacter;
    showConfirmationForConfiguredPurchase(OfferID, PURCHASE_MAIN_CHARACTER_CHANGE);
}

void TStoreDialogController::onHirelingConfigurationFinished(store::TOfferID OfferID, const QString& HirelingName,
                                                             creatures::ECreatureSex Sex)
{
    const store::TStoreOfferData* pOffer = m_pGameSession ? findOffer(OfferID) : nullptr;
    if (pOffer == nullptr)
        return;
    m_purchaseKind = PURCHASE_HIRELING;
    m_newName = HirelingName;
    m_hirelingSex = Sex;
    m_pConfirmationDialog->showHirelingPurchaseDialog(OfferID, *pOffer, Sex, m_pDescriptionManager,
                                                      smoothTextureFiltering(), false);
}

void TStoreDialogController::onExtraConfirmDialogClickedOK()
{
    m_purchaseKind = PURCHASE_CONFIRMATION_NEEDED;
    if (findOffer(m_extraConfirmationOfferId) != nullptr)
        onPurchaseConfirmed(m_extraConfirmationOfferId, askBeforeBuying());
    m_pExtraConfirmationDialog->closeDialog();
}

void TStoreDialogController::onExtraConfirmDialogClickedNotOK()
{
    m_pExtraConfirmationDialog->closeDialog();
}

bool TStoreDialogController::sendPurchaseOfKind(store::TOfferID offerId)
{
    auto* pHandler = handler();
    if (!pHandler)
        return false;
    try {
        switch (m_purchaseKind) {
        case PURCHASE_REGULAR:
            pHandler->buyOffer(offerId);
            return true;
        case PURCHASE_CHARACTER_NAME_CHANGE:
            pHandler->buyCharacterNameChange(offerId, m_newName);
            return true;
        case PURCHASE_CHARACTER_WORLD_CHANGE:
            pHandler->buyCharacterWorldTransfer(offerId, m_worldName);
            return true;
        case PURCHASE_HIRELING:
            pHandler->buyHireling(offerId, m_newName, int(m_hirelingSex));
            return true;
        case PURCHASE_MAIN_CHARACTER_CHANGE:
            pHandler->buyMainCharacterChange(offerId, m_mainCharacterName);
            return true;
        case PURCHASE_CONFIRMATION_NEEDED:
            pHandler->confirmPurchase(offerId);
            return true;
        }
    } catch (const std::exception& error) {
        qWarning() << "The purchase of store offer" << offerId << "was not sent:" << error.what();
        return false;
    }
    qWarning() << "The purchase of store offer" << offerId << "has an unknown kind" << int(m_purchaseKind);
    return false;
}

void TStoreDialogController::onPurchaseConfirmed(store::TOfferID OfferIDToPurchase,
                                                 bool AskForConfirmationAgainForOtherPurchases)
{
    if (!m_pGameSession)
        return;
    const store::TStoreOfferData* pOffer = findOffer(OfferIDToPurchase);
    if (pOffer == nullptr || !purchaseMayBeSent(OfferIDToPurchase))
        return;
    const EPurchaseKind kind = m_purchaseKind;
    sendViewEvents(*pOffer);
    if (!sendPurchaseOfKind(OfferIDToPurchase))
        return;
    showProcessingMessage();
    finishPurchaseRequest(OfferIDToPurchase);
    // Only the plain purchase's dialog shows the box; the other confirmations leave the
    // player's choice as it was.
    if (kind == PURCHASE_REGULAR && m_pClientOptions)
        m_pClientOptions->setBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts,
                                        AskForConfirmationAgainForOtherPurchases);
}

void TStoreDialogController::requestTransferCredits()
{
    if (!m_pStoreStorage)
        return;
    const store::TStoreCredits confirmed = m_pStoreStorage->getBalance().transferableCoins;
    const store::TStoreCredits packetSize = m_pStoreStorage->getCreditPacketSize();
    if (confirmed >= packetSize && packetSize > 0)
        m_pTransferCreditsDialog->showDialog(confirmed, packetSize);
    else
        showStoreMessage("store_not_enough_coins_for_transfer_caption", qtTrId("store_not_enough_coins_for_transfer"));
}

void TStoreDialogController::onTransferCoinsReceipientAndAmountSpecified(const QString& Receipient,
                                                                         store::TStoreCredits TransferAmount)
{
    if (auto* pHandler = handler())
        pHandler->transferCredits(Receipient, TransferAmount);
}

void TStoreDialogController::tryOutfitForCurrentOffer()
{
    if (m_selectedOfferIndex < 0 || m_selectedOfferIndex >= m_availableOffers.size() || !m_pGameSession
        || !m_pStoreStorage)
        return;
    const auto& shown = static_cast<const store::TQmlStoreOffer*>(m_availableOffers.at(m_selectedOfferIndex))
                            ->getOfferData();
    if (shown.quantityConfigurations.empty())
        return;
    const store::TStoreOfferData* pOffer = findOffer(shown.quantityConfigurations.front().offerId);
    if (pOffer == nullptr)
        return;
    const store::TStoreVisualisationData& look = pOffer->visualisation;
    quint32 lookType = 0;
    if (look.kind == VISUALISATION_MOUNT || look.kind == VISUALISATION_OUTFIT)
        lookType = look.appearanceTypeId;
    else if (look.kind == VISUALISATION_BOTH_GENDER_OUTFITS)
        lookType = look.gender == int(creatures::ECreatureSex::MALE) ? look.maleAppearanceTypeId
                                                                      : look.femaleAppearanceTypeId;
    else
        return;
    quint32 mode = 0;
    if (pOffer->tryOnMode == TRY_ON_PLAYER_OUTFIT)
        mode = GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT;
    else if (pOffer->tryOnMode == TRY_ON_HIRELING_OUTFIT)
        mode = GETOUTFIT_TRY_HIRELING_OUTFIT;
    else
        return;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionRequestOutfitsFromServer>(mode, lookType, 0));
}

void TStoreDialogController::onPurchaseSuccessNotification(const QString& Message)
{
    m_pStoreMessageDialog->closeDialog();
    clearPurchasePending();
    if (!m_pGameSession)
        return;
    const QString message = Message.trimmed();
    const auto pPlayerData = m_pGameSession->getPlayerData();
    const std::vector<int> states = pPlayerData ? pPlayerData->getPlayerStates() : std::vector<int>();
    const bool fighting = std::find(states.begin(), states.end(), PLAYER_STATE_FIGHTING) != states.end();
    if (!fighting) {
        m_pPurchaseSuccessDialog->showDialog(message);
        return;
    }
    // A dialog would stop the fight: the game window tells the player instead.
    if (m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::GameWindowShowStoreMessages))
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionAddTextMessage>(
            BENEATH_MIDDLE_WORLDMAP_MESSAGE, message,
            QColor(gameactions::TGameActionAddTextMessage::DEFAULT_MESSAGE_COLOUR)));
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionAddTextMessage>(message));
}

void TStoreDialogController::onTransferSuccessNotification(const QString& Message)
{
    showStoreMessage("store_success_caption", Message);
}

void TStoreDialogController::onPurchaseErrorNotification(const QString& Message)
{
    showStoreMessage("store_purchase_failed", Message);
    clearPurchasePending();
    m_pendingSelection = 0;
}

void TStoreDialogController::onTransferErrorNotification(const QString& Message)
{
    showStoreMessage("store_transfer_failed", Message);
}

void TStoreDialogController::onTransactionHistoryErrorNotification(const QString& Message)
{
    showStoreMessage("store_history_error", Message);
    m_transactionHistoryLoading = false;
    Q_EMIT transactionHistoryLoadingChanged();
    m_pTransactionDetailsDialog->closeDialog();
}

void TStoreDialogController::onInformationNotification(const QString& Message)
{
    showStoreMessage("store_information", Message);
}

void TStoreDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    // The ticket dialog takes over from the "configuring" notice.
    if (pGameAction && pGameAction->getType() == TOURNAMENT_TICKET_CONFIGURATION_ACTION)
        m_pStoreMessageDialog->closeDialog();
}

std::unique_ptr<TStorePart> createStorePart(const TFeaturePartContext& context,
                                            std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
                                            std::shared_ptr<config::TClientOptions> pClientOptions)
{
    auto pPart = std::make_unique<TStorePart>(std::make_unique<TStoreDialogController>(
        std::move(pImageManager), std::move(pClientOptions), context.pEngine, context.pDialogPlaceholder));
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
