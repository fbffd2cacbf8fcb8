/*
 * Drives the market dialog: user input from the view becomes protocol calls, and the market
 * storage's signals become properties of the view. connectToGameSession drops the old session and
 * wires the new one; the server's open request then fills the item list and creates the view.
 * Filter choices pass through m_choice and buildFilter into m_itemList, after which reselect finds
 * the selected entry again or drops it. The selected type and tier are kept here, and offers are
 * created from them, not from arguments of the view. Display offers are owned here and lent to QML
 * as plain pointers.
 */
#include "gamewindow/market/marketcontroller.h"

#include "appearances/appearancesmanager.h"
#include "appearances/specialappearances.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "exaltation/exaltationstorage.h"
#include "game/gameactionrouter.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gameactions/gameaction.h"
#include "gamewindow/framework/qmlobjectcategory.h"
#include "market/marketarithmetic.h"
#include "market/marketofferdisplay.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "shared/text/marketcategoryname.h"
#include "shared/text/multilengthnumbertext.h"
#include "shared/text/numbertext.h"
#include "store/storegameactions.h"
#include "store/storestorage.h"

#include <QMetaObject>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

namespace marok::market {

namespace {

// Also the state after a name search, which belongs to no category.
constexpr int marketControllerNoCategory = -1;
constexpr int marketControllerPotionsStoreDeeplink = 3;
constexpr int marketControllerRunesStoreDeeplink = 4;

// "buy" and "sell", as the view names the offer kinds.
qint32 marketOfferKindFromString(const QString& offerType)
{
    if (offerType == QLatin1String("buy"))
        return MARKET_OFFER_KIND_BUY;
    if (offerType == QLatin1String("sell"))
        return MARKET_OFFER_KIND_SELL;
    // The callers catch this and log it, so that a bad string from QML does not throw through a Qt
    // slot.
    throw std::invalid_argument(QStringLiteral("Invalid offer type %1").arg(offerType).toStdString());
}

// Prices and amounts from the view are never negative for the market.
quint64 marketControllerNonNegative(qlonglong value)
{
    return value < 0 ? 0 : quint64(value);
}

// An amount of zero or less is charged as one piece, so a fee can be shown as soon as there is a
// price. The price product counts such an amount as 0, so the total of a sell offer then comes out
// as minus the fee.
quint64 marketControllerFee(int amount, qlonglong piecePrice)
{
    if (piecePrice <= 0)
        return 0;
    const quint32 feeAmount = amount <= 0 ? 1 : quint32(amount);
    return uihelpers::marketFee(feeAmount, quint64(piecePrice));
}

// The list carries bare pointers and no ownership: the offers must outlive its use in the view.
QVariant marketOfferListVariant(const TDisplayMarketOffers& offers)
{
    QList<QObject*> list;
    list.reserve(int(offers.size()));
    for (const auto& pOffer : offers)
        list.append(pOffer.get());
    return QVariant::fromValue(list);
}

}  // namespace

// Deletion waits for the event loop, so an offer dropped while QML is still handling something
// from it stays valid until that handler has returned.
void TDisplayMarketOfferLaterDeleter::operator()(TDisplayMarketOffer* pOffer) const
{
    if (pOffer != nullptr)
        pOffer->deleteLater();
}

const QUrl TMarketController::DIALOG_URL(QStringLiteral("qrc:/qml/market.qml"));

TMarketController::TMarketController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                     std::shared_ptr<config::TClientOptions> pClientOptions, QList<QObject*> categories)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_categories(std::move(categories))
    , m_itemList(false, false, true, m_pClientOptions)
    , m_messageDialog(pEngine, pParentItem)
{
    Q_EMIT categoriesModelChanged();
    connect(&m_messageDialog, &gamewindow::TMessageDialogController::acceptClicked, this,
            &TMarketController::onMessageDialogOkay);
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::marketOtpionsChanged, this,
                &TMarketController::onMarketOptionsChagend);
        // The stored option is taken over before the list's signal is connected below, so loading
        // it cannot come back as a change to be saved.
        m_itemList.setShowLockerOnly(m_pClientOptions->getBoolOption(config::EClientOption::MarketShowLockerOnly));
    }
    connect(&m_itemList, &gamewindow::TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
            &TMarketController::onShowLockerOnlyChanged);
}

TMarketController::~TMarketController()
{
    m_connections.disconnectAll();
    // The base version is named on purpose: this class's own destroyDialogItem would also emit
    // signals and reset the session's market storage.
    TDialogControllerBase::destroyDialogItem();
}

QString TMarketController::selectedCategoryName() const
{
    // No category is -1, which as a quint32 would become 4294967295, so it is mapped to 0 first.
    return gamewindow::marketCategoryName(m_selectedCategory < 0 ? 0u : quint32(m_selectedCategory));
}

bool TMarketController::showStoreDeeplink() const
{
    return m_selectedCategory == POTIONS_CATEGORY || m_selectedCategory == RUNES_CATEGORY;
}

QVariant TMarketController::appearanceTypeListModel() const
{
    // The proxy is a member and stays owned by the controller; the cast is needed because a
    // QVariant for QML carries a non-const QObject pointer.
    return QVariant::fromValue(
        static_cast<QObject*>(const_cast<gamewindow::TAppearanceTypeListModelSortFilterProxy*>(&m_itemList)));
}

void TMarketController::setEnableTierSelection(bool enable)
{
    m_choice.setTierEnabled(enable);
}

void TMarketController::setIndexOfSelectedTier(int index)
{
    m_choice.setTierIndex(index);
}

void TMarketController::setIndexOfSelectedClassification(int index)
{
    m_choice.setClassificationIndex(index);
}

QStringList TMarketController::classificationCaptions() const
{
    return appearances::makeClassificationFilterCaptions(selectionAvailable(), m_pGameSession.get());
}

QStringList TMarketController::tierCaptions() const
{
    return appearances::makeTierFilterCaptions(selectionAvailable(), m_pGameSession.get(), classificationSelection());
}

appearances::TObjectFilterSelection TMarketController::classificationSelection() const
{
    return appearances::makeClassificationFilterFromIndex(selectionAvailable(), m_pGameSession.get(),
                                                          m_choice.classificationIndex());
}

// A tier index has meaning only within the list for the chosen classification, so that is resolved
// first. tierCaptions starts from the same classification, which keeps captions and indexes in
// step.
appearances::TObjectFilterSelection TMarketController::tierSelection() const
{
    return appearances::makeTierFilterFromIndex(selectionAvailable(), m_pGameSession.get(), classificationSelection(),
                                                m_choice.tierIndex());
}

// Classification and tier are read from m_choice at the moment of the call, so a handler has to
// update m_choice before it builds the filter.
gamewindow::TAppearanceTypeFilter TMarketController::buildFilter(bool filterByLevel, bool filterByVocation,
                                                                 bool onlyOneHandWeapons, bool onlyTwoHandWeapons) const
{
    gamewindow::TAppearanceTypeFilter filter;
    filter.m_filterByLevel = filterByLevel;
    filter.m_filterByVocation = filterByVocation;
    filter.m_onlyOneHandWeapons = onlyOneHandWeapons;
    filter.m_onlyTwoHandWeapons = onlyTwoHandWeapons;
    filter.m_classification = classificationSelection();
    filter.m_tier = tierSelection();
    return filter;
}

void TMarketController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // This must run while m_pGameSession is still the old session, because it resets that
    // session's market storage. After the assignment below it would reset the new one's.
    destroyDialogItem();
    m_connections.disconnectAll();
    m_pPlayerData.reset();
    m_itemList.clearStorages();
    m_pGameSession = pGameSession;
    const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr;
    const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr;
    // What was chosen in the last session's market is not this one's.
    m_choice.forget();
    // Without a storage or a handler the market stays unwired and its list is emptied, so no items
    // of the previous session remain.
    if (!pStorage || !pHandler) {
        m_itemList.setUpgradeableAppearanceTypes({});
        return;
    }
    m_connections.addConnection(connect(pStorage.get(), &TMarketStorage::marketItemDetailsChanged, this,
                                        &TMarketController::onMarketItemDetailsChanged));
    m_connections.addConnection(
        connect(pStorage.get(), &TMarketStorage::marketOffersChanged, this, &TMarketController::onMarketOffersChanged));
    m_connections.addConnection(connect(pStorage.get(), &TMarketStorage::marketHistoryChanged, this,
                                        &TMarketController::onMarketHistoryChanged));
    m_connections.addConnection(connect(pStorage.get(), &TMarketStorage::marketOwnOffersChanged, this,
                                        &TMarketController::onMarketOwnOffersChanged));
    m_connections.addConnection(connect(pStorage.get(), &TMarketStorage::activeOfferCountChanged, this,
                                        &TMarketController::onActiveOfferCountChanged));
    m_connections.addConnection(connect(pHandler.get(), &TMarketProtocolMessageHandler::requestOpenMarketDialog, this,
                                        &TMarketController::onOpenMarketDialogRequested));
    m_connections.addConnection(connect(pHandler.get(), &TMarketProtocolMessageHandler::requestCloseMarketDialog, this,
                                        &TMarketController::destroyDialogItem));
    m_connections.addConnection(connect(pHandler.get(), &TMarketProtocolMessageHandler::requestMarketMessageDialog,
                                        this, &TMarketController::showMarketMessage));
    m_pPlayerData = m_pGameSession->getPlayerData();
    fillItemList();
    m_itemList.setStorages(m_pPlayerData, m_pGameSession->getItemPriceStorage(), nullptr, pStorage);
    // The captions are computed from the session, so the lists are announced once it is in place.
    m_choice.announceLists();
}

void TMarketController::fillItemList()
{
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (!pAppearances) {
        m_itemList.setUpgradeableAppearanceTypes({});
        return;
    }
    // A type can take up several rows, one for each tier, which is why rows are looked up by type
    // and tier together.
    m_itemList.setUpgradeableAppearanceTypes(
        appearances::expandAppearanceTypesByTier(pAppearances->getMarketAppearanceTypes(), *m_pGameSession));
}

void TMarketController::onOpenMarketDialogRequested()
{
    // A request while the view is already open makes no second one; it only rebuilds the offers
    // from what the storage holds now.
    if (dialogItem() != nullptr) {
        if (const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr)
            onMarketOffersChanged(pStorage->getMarketOffers());
        return;
    }
    // Reached from the server's message: a view that fails to load is logged, never thrown on.
    try {
        fillItemList();
        createDialogItem();
        showDialog();
    } catch (const std::exception& error) {
        qWarning() << "The market cannot be shown:" << error.what();
    }
}

void TMarketController::createDialogItem()
{
    if (dialogItem() != nullptr)
        return;
    createDialogItemFromUrl(DIALOG_URL);
    // onActiveOfferCountChanged ignores counts while no view exists, so a new view has to be given
    // the current one.
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr)
        updateCanCreateNewOffer(pStorage->getActiveOfferCount());
}

// The server's close request is connected straight to this method, so it sends nothing back to the
// server. closeDialog adds leaveMarket and dialogClosed for a close that begins in the view.
void TMarketController::destroyDialogItem()
{
    Q_EMIT disconnectFromControllerRequest();
    for (TOfferTables* pTables : {&m_offers, &m_history, &m_ownOffers}) {
        // The view's properties are emptied before the offers are released; the other way round
        // QML would hold pointers to offers that are about to be deleted.
        emptyOfferTables(*pTables);
        releaseOfferTables(*pTables);
    }
    m_selectedCategory = marketControllerNoCategory;
    m_selectedAppearanceTypeId = 0;
    m_selectedHasTier = false;
    m_selectedTier = 0;
    m_itemList.resetFilter();
    TDialogControllerBase::destroyDialogItem();
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr)
        pStorage->reset();
}

void TMarketController::showDialog()
{
    TDialogControllerBase::showDialog();
}

void TMarketController::closeDialog()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
        pHandler->leaveMarket();
    destroyDialogItem();
    // Index -1 means no choice; onMarketFilterSelected looks for it to switch the choice on again
    // at the next name search.
    m_choice.choose(false, -1);
    Q_EMIT dialogClosed();
}

void TMarketController::onCloseButtonPressed()
{
    closeDialog();
}

void TMarketController::showMarketMessage(const QString& Message)
{
    try {
        m_messageDialog.showMessage(qtTrId("market_message_caption"), Message, gamewindow::createOkButtons());
    } catch (const std::exception& error) {
        qWarning() << "The market's message cannot be shown:" << error.what();
    }
}

void TMarketController::onMessageDialogOkay()
{
    m_messageDialog.closeDialog();
}

void TMarketController::onMarketOptionsChagend()
{
    if (!m_pClientOptions)
        return;
    const bool showLockerOnly = m_pClientOptions->getBoolOption(config::EClientOption::MarketShowLockerOnly);
    // Ends the round trip: a switch made in the list is written to the options, whose change
    // signal leads back here, where both values are now equal.
    if (showLockerOnly == m_itemList.showLockerOnly())
        return;
    m_itemList.setShowLockerOnly(showLockerOnly);
    // Emitted by hand so that onShowLockerOnlyChanged runs and passes the change on to the view.
    Q_EMIT m_itemList.showLockerOnlyChanged();
    m_itemList.invalidate();
}

void TMarketController::onShowLockerOnlyChanged()
{
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(config::EClientOption::MarketShowLockerOnly, m_itemList.showLockerOnly());
    Q_EMIT showLockerOnlyChanged();
}

void TMarketController::updateCanCreateNewOffer(TActiveOfferCount count)
{
    // A count equal to the maximum already blocks new offers.
    setItemProperty("canCreateNewOffer", count < MAXIMUM_ACTIVE_OFFERS);
}

void TMarketController::onActiveOfferCountChanged(TActiveOfferCount NewOfferCount)
{
    if (dialogItem() != nullptr)
        updateCanCreateNewOffer(NewOfferCount);
}

// Without a view the value is dropped and not kept for later, so callers need no check, but a view
// created afterwards has to be given its values anew.
void TMarketController::setItemProperty(const char* name, const QVariant& value)
{
    if (QQuickItem* pItem = dialogItem())
        pItem->setProperty(name, value);
}

void TMarketController::clearDetails()
{
    setItemProperty("itemDetailsModel", QString());
    setItemProperty("itemStatisticsModel", QString());
    // This takes the offers away from the view without deleting them; they are freed by the next
    // rebuild or when the dialog is destroyed.
    emptyOfferTables(m_offers);
}

void TMarketController::emptyOfferTables(TOfferTables& tables)
{
    setItemProperty(tables.buyProperty, QVariant::fromValue(QList<QObject*>()));
    setItemProperty(tables.sellProperty, QVariant::fromValue(QList<QObject*>()));
}

void TMarketController::releaseOfferTables(TOfferTables& tables)
{
    tables.buyOffers.clear();
    tables.sellOffers.clear();
}

void TMarketController::rebuildOfferTables(TOfferTables& tables, const TMarketOfferList& offers)
{
    if (dialogItem() == nullptr || !m_pGameSession)
        return;
    // The old offers are deleted when the vectors are assigned below, so the view has to let go of
    // them first.
    emptyOfferTables(tables);
    TMarketDisplaySources sources;
    sources.pMarketStorage = m_pGameSession->getMarketStorage();
    sources.pAppearancesManager = m_pGameSession->getAppearancesManager();
    sources.pPlayerData = m_pPlayerData;
    // The builder's pointers use the default deleter and do not convert to ones that delete later,
    // so each offer is released and wrapped again. The reserve beforehand means no reallocation
    // can fail between the release and the new owner.
    const auto adopt = [](std::vector<std::unique_ptr<TDisplayMarketOffer>> built) {
        TDisplayMarketOffers owned;
        owned.reserve(built.size());
        for (auto& pOffer : built)
            owned.emplace_back(pOffer.release());
        return owned;
    };
    tables.buyOffers = adopt(buildDisplayMarketOffers(sources, offers.first));
    tables.sellOffers = adopt(buildDisplayMarketOffers(sources, offers.second));
    setItemProperty(tables.buyProperty, marketOfferListVariant(tables.buyOffers));
    setItemProperty(tables.sellProperty, marketOfferListVariant(tables.sellOffers));
}

void TMarketController::onMarketOffersChanged(const TMarketOfferList& NewMarketOffers)
{
    rebuildOfferTables(m_offers, NewMarketOffers);
}

void TMarketController::onMarketHistoryChanged(const TMarketOfferList& NewHistoryOffers)
{
    rebuildOfferTables(m_history, NewHistoryOffers);
}

void TMarketController::onMarketOwnOffersChanged(const TMarketOfferList& NewOwnOffers)
{
    rebuildOfferTables(m_ownOffers, NewOwnOffers);
}

void TMarketController::onMarketItemDetailsChanged(const TMarketItemDetails& NewItemDetails)
{
    // Stays -1 unless the list is narrowed to this item and its row is found, and then the view's
    // selection is left alone at the end.
    int restrictedRow = -1;
    if (m_itemList.rowCount() == 0) {
        // Opened on an item from elsewhere: the list shows that item alone.
        m_selectedAppearanceTypeId = NewItemDetails.appearanceTypeId;
        m_selectedHasTier = NewItemDetails.hasTier;
        m_selectedTier = NewItemDetails.tier;
        setItemProperty("selectedAppearanceTypeID", int(m_selectedAppearanceTypeId));
        m_itemList.setDisplayTypeIdFilter(NewItemDetails.appearanceTypeId);
        m_itemList.invalidate();
        restrictedRow = findItemListRow(NewItemDetails.appearanceTypeId,
                                        NewItemDetails.hasTier ? NewItemDetails.tier : 0);
        Q_EMIT itemListSelectionRequest(0);
    }
    setItemProperty("itemDetailsModel", marketItemDetailsText(NewItemDetails));
    setItemProperty("itemStatisticsModel", marketItemStatisticsText(NewItemDetails));
    // Called last, so that the details and statistics are already set when the view's function
    // runs.
    if (restrictedRow >= 0 && dialogItem() != nullptr)
        QMetaObject::invokeMethod(dialogItem(), "setIndexForItemView", Q_ARG(QVariant, QVariant(restrictedRow)));
}

void TMarketController::applyCategoryFilter(int category, const gamewindow::TAppearanceTypeFilter& filter,
                                            bool showLockerOnly)
{
    // Compared before setShowLockerOnly below overwrites the old value.
    const bool lockerOnlyChanged = m_itemList.showLockerOnly() != showLockerOnly;
    if (m_itemList.selectedMarketCategory() == category && m_itemList.objectCategoryFilter() == filter
        && !lockerOnlyChanged)
        return;
    // Starting from a reset filter keeps earlier restrictions out; invalidate follows once
    // category, filter and switch are all set, so rows are judged by the complete set.
    m_itemList.resetFilter();
    m_itemList.setSelectedMarketCategory(category);
    m_itemList.setObjectCategoryFilter(filter);
    m_itemList.setShowLockerOnly(showLockerOnly);
    m_itemList.invalidate();
    // The depot-only switch is the player's choice wherever it is made: the option follows.
    if (lockerOnlyChanged)
        Q_EMIT m_itemList.showLockerOnlyChanged();
}

void TMarketController::applyFilterChoice(const QString& nameFilter, const gamewindow::TAppearanceTypeFilter& filter,
                                          bool showLockerOnly)
{
    // With no name the category chosen last decides, and after a name search that is
    // marketControllerNoCategory. With a name the category is not passed on.
    if (nameFilter.isEmpty())
        applyCategoryFilter(m_selectedCategory, filter, showLockerOnly);
    else
        m_itemList.setFilter(nameFilter, filter, showLockerOnly);
}

void TMarketController::onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                                                 bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    clearDetails();
    // Worked out early because m_selectedCategory keeps its old value until the list has been
    // filtered.
    const bool categoryChanged = CategoryIdentifier != m_selectedCategory;
    if (m_itemList.hasClassifiedEntryInMarketCategory(CategoryIdentifier)) {
        m_choice.setSelectionEnabled(true);
        m_choice.announceLists();
        // Only a new category goes back to the first entry. When the same category is sent again,
        // for instance with another check box set, the classification and tier choice is kept.
        if (categoryChanged)
            m_choice.choose(true, 0);
    } else {
        m_choice.choose(false, -1);
    }
    applyCategoryFilter(CategoryIdentifier,
                        buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons),
                        ShowLockerOnly);
    reselect();
    if (categoryChanged) {
        // Changed and signalled at the end, so whoever reacts to the signal finds the list already
        // filtered for the new category.
        m_selectedCategory = CategoryIdentifier;
        Q_EMIT selectedCategoryChanged();
    }
}

void TMarketController::onMarketFilterSelected(const QString& NameFilter, bool FilterByLevel, bool FilterByVocation,
                                               bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    clearDetails();
    // Clearing the name drops the selected item. Otherwise the choice is switched on if it was
    // off, and a choice already made survives further typing.
    if (NameFilter.isEmpty())
        onMarketCategoryItemSelected(0, 0);
    else if (m_choice.classificationIndex() < 0)
        m_choice.choose(true, 0);
    m_itemList.setFilter(NameFilter,
                         buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons),
                         ShowLockerOnly);
    reselect();
    // Runs for an empty name too, and signals only if a category was chosen before.
    if (m_selectedCategory != marketControllerNoCategory) {
        m_selectedCategory = marketControllerNoCategory;
        Q_EMIT selectedCategoryChanged();
    }
}

// The view sends the name and the check boxes along with the index, so the filter is rebuilt whole
// from them and m_choice, not patched.
void TMarketController::onClassificationFilterWasSelected(int SelectedIndex, const QString& NameFilter,
                                                          bool FilterByLevel, bool FilterByVocation,
                                                          bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                                          bool ShowLockerOnly)
{
    m_choice.chooseClassification(SelectedIndex);
    clearDetails();
    applyFilterChoice(NameFilter, buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons),
                      ShowLockerOnly);
    reselect();
}

void TMarketController::onTierFilterWasSelected(int SelectedIndex, const QString& NameFilter, bool FilterByLevel,
                                                bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                                bool ShowLockerOnly)
{
    setIndexOfSelectedTier(SelectedIndex);
    clearDetails();
    applyFilterChoice(NameFilter, buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons),
                      ShowLockerOnly);
    reselect();
}

// Searches the rows left by the current filter. With rows (100, tier 0), (100, tier 1), (200, tier
// 0), type 100 at tier 1 gives row 1 and type 200 at tier 2 gives -1. A row without tier data
// reads as 0, so untiered items are looked up with tier 0.
int TMarketController::findItemListRow(quint16 typeId, int tier) const
{
    for (int row = 0; row < m_itemList.rowCount(); ++row) {
        const QModelIndex index = m_itemList.index(row, 0);
        if (m_itemList.displayTypeIdAt(row) == typeId
            && index.data(gamewindow::TAppearanceTypeListModel::UpgradeTierRole).toInt() == tier)
            return row;
    }
    return -1;
}

// Called after each filter change, when the selected item may have moved to another row or
// disappeared. Type id 0 means that nothing is selected.
void TMarketController::reselect()
{
    if (m_selectedAppearanceTypeId != 0) {
        const int row = findItemListRow(m_selectedAppearanceTypeId, m_selectedHasTier ? m_selectedTier : 0);
        if (row >= 0) {
            // The selection fields stay as they are; the view is only told the row where the item
            // stands now.
            Q_EMIT itemListSelectionRequest(row);
            return;
        }
    }
    // Selecting id 0 clears the fields and informs the protocol handler, and the row -1 then
    // clears the selection in the view.
    onMarketCategoryItemSelected(0, 0);
    Q_EMIT itemListSelectionRequest(-1);
}

void TMarketController::onMarketCategoryItemSelected(int AppearanceTypeID, int QmlUpgradeTier)
{
    // Checked before narrowing, since 65537 cast to quint16 would silently select type 1. Ids out
    // of range count as no selection.
    const bool validId = AppearanceTypeID >= 0 && AppearanceTypeID <= std::numeric_limits<quint16>::max();
    m_selectedAppearanceTypeId = validId ? quint16(AppearanceTypeID) : 0;
    // The tier starts out as none and is set again below only for a known type with an upgrade
    // classification, so a tier sent by the view for another item is ignored.
    m_selectedHasTier = false;
    m_selectedTier = 0;
    setItemProperty("selectedAppearanceTypeID", int(m_selectedAppearanceTypeId));
    if (!m_pGameSession)
        return;
    const auto pAppearances = m_pGameSession->getAppearancesManager();
    const quint16 marokCoinId = appearances::getSpecialMeaningAppearanceTypeIDs().m_marokCoinID;
    if (pAppearances) {
        const int objects = appearances::APPEARANCE_CATEGORY_OBJECTS;
        if (m_selectedAppearanceTypeId != 0 && pAppearances->hasAppearanceType(objects, m_selectedAppearanceTypeId)
            && pAppearances->getAppearanceType(objects, m_selectedAppearanceTypeId).m_upgradeClassification) {
            m_selectedHasTier = true;
            // Clamped before the cast: 300 becomes 255 and -1 becomes 0, where a bare cast would
            // give 44 and 255.
            m_selectedTier = quint8(std::clamp(QmlUpgradeTier, 0, int(std::numeric_limits<quint8>::max())));
        }
    }
    // Also called with id 0, so the handler learns that nothing is selected any more.
    if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler())
        pHandler->browseObject(m_selectedAppearanceTypeId, m_selectedHasTier, m_selectedTier);
    int tradePacketSize = 1;
    // The test against 0 keeps an empty selection from matching a coin id of 0. Other items trade
    // in single pieces.
    if (m_selectedAppearanceTypeId != 0 && m_selectedAppearanceTypeId == marokCoinId) {
        const auto pStoreStorage = m_pGameSession->getStoreStorage();
        // The lower bound keeps the packet size at one or more, and the upper one lets it fit the
        // int given to QML.
        if (pStoreStorage)
            tradePacketSize = int(std::clamp<store::TStoreCredits>(pStoreStorage->getCreditPacketSize(), 1,
                                                                   std::numeric_limits<int>::max()));
    }
    setItemProperty("tradePacketSize", tradePacketSize);
}

void TMarketController::onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier)
{
    // The casts take the ints modulo 2^32, so a negative value such as -2147483648 stands for
    // 2147483648.
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
        pHandler->cancelOffer(quint32(OfferTimestamp), quint32(OfferIdentifier));
}

void TMarketController::onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount)
{
    // Rejected before the cast to quint32, where -1 would ask for 4294967295 pieces.
    if (Amount <= 0)
        return;
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
        pHandler->acceptOffer(quint32(OfferTimestamp), quint32(OfferIdentifier), quint32(Amount));
}

void TMarketController::onMarketOfferMaximumAmountRequest(const QString& OfferTypeString, qlonglong PiecePrice)
{
    try {
        const qint32 kind = marketOfferKindFromString(OfferTypeString);
        const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr;
        // Counts for the selected item at this price; a negative price is taken as 0, and without
        // a storage the maximum is 0.
        const quint32 maximum = pStorage
            ? pStorage->getMaximumOfferAmount(m_selectedAppearanceTypeId, m_selectedHasTier, m_selectedTier, kind,
                                              marketControllerNonNegative(PiecePrice))
            : 0;
        // Capped before the cast, as a maximum above 2147483647 would reach the view as a negative
        // number.
        setItemProperty("maximumOfferCreationAmount",
                        int(std::min<quint32>(maximum, quint32(std::numeric_limits<int>::max()))));
        // The amount field's range: an amount may come before the price that bounds it further.
        const quint32 atAnyPrice = pStorage ? pStorage->getMaximumOfferAmountAtAnyPrice(
                                       m_selectedAppearanceTypeId, m_selectedHasTier, m_selectedTier, kind)
                                            : 0;
        setItemProperty("maximumOfferAmount",
                        int(std::min<quint32>(atAnyPrice, quint32(std::numeric_limits<int>::max()))));
    } catch (const std::invalid_argument& error) {
        qWarning() << "The market's offer form:" << error.what();
    }
}

void TMarketController::onMarketOfferCreate(const QString& OfferTypeString, int Amount, qlonglong PiecePrice,
                                            bool CreateAnonymousOffer)
{
    try {
        const qint32 kind = marketOfferKindFromString(OfferTypeString);
        // Both values have to be positive here, which also makes the casts to unsigned types below
        // exact.
        if (Amount <= 0 || PiecePrice <= 0) {
            qWarning() << "The market's offer form: no offer of" << Amount << "pieces at" << PiecePrice;
            return;
        }
        if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
            pHandler->createOffer(kind, m_selectedAppearanceTypeId, m_selectedHasTier, m_selectedTier, quint32(Amount),
                                  quint64(PiecePrice), CreateAnonymousOffer);
    } catch (const std::invalid_argument& error) {
        qWarning() << "The market's offer form:" << error.what();
    }
}

QString TMarketController::getPriceOrProfitMultistring(int Amount, qlonglong PiecePrice) const
{
    // Negative input counts as 0, and a product too large for the signed result stops at its
    // limit. 3 pieces at 1500 give 4500.
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        saturatedSignedProduct(marketControllerNonNegative(Amount), marketControllerNonNegative(PiecePrice)));
}

QString TMarketController::getMarketFeeMultistring(int Amount, qlonglong PiecePrice) const
{
    const quint64 fee = marketControllerFee(Amount, PiecePrice);
    // The fee shown is capped at 4294967295 before it is narrowed; the total price below works
    // with the fee before this cap.
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        quint32(std::min<quint64>(fee, std::numeric_limits<quint32>::max())));
}

QString TMarketController::getTotalPriceOrProfitMultistring(const QString& OfferTypeString, int Amount,
                                                            qlonglong PiecePrice) const
{
    try {
        const qint32 kind = marketOfferKindFromString(OfferTypeString);
        const qint64 product = saturatedSignedProduct(marketControllerNonNegative(Amount),
                                                      marketControllerNonNegative(PiecePrice));
        const auto fee = qint64(marketControllerFee(Amount, PiecePrice));
        // A seller receives the product less the fee, a buyer pays it on top: with a product of
        // 3000 and a fee of 60 that is 2940 or 3060. The buyer's sum is compared with the maximum
        // less the fee before adding, because signed overflow is undefined in C++.
        const qint64 total = kind == MARKET_OFFER_KIND_SELL
            ? product - fee
            : (product > std::numeric_limits<qint64>::max() - fee ? std::numeric_limits<qint64>::max() : product + fee);
        return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(total);
    } catch (const std::invalid_argument& error) {
        qWarning() << "The market's offer form:" << error.what();
        // An unknown offer type leaves the text empty, so the view's binding still gets a string.
        return QString();
    }
}

void TMarketController::onMarketHistoryOpened()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
        pHandler->browseHistory();
}

void TMarketController::onMarketOwnOffersOpened()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
        pHandler->browseOwnOffers();
}

void TMarketController::onMarketRefreshOffers()
{
    // Selecting the same item again sends a new browse request. Both arguments are passed by
    // value, so the tier survives the reset of the fields at the start of that method.
    onMarketCategoryItemSelected(m_selectedAppearanceTypeId, m_selectedTier);
}

void TMarketController::onGetCoinsButtonClicked()
{
    // Unlike the store link below, this leaves the market open.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(COIN_PURCHASE_ACTION));
}

void TMarketController::onStoreDeeplinkClicked()
{
    // The choice below treats whatever is not potions as runes, so other categories have to be
    // turned away first.
    if (!showStoreDeeplink())
        return;
    store::TStoreOpenParameters parameters;
    parameters.openType = 1;
    parameters.categoryDeeplink = m_selectedCategory == POTIONS_CATEGORY ? marketControllerPotionsStoreDeeplink
                                                                         : marketControllerRunesStoreDeeplink;
    parameters.offerDeeplink = -1;
    // The parameters are filled in before this call, because closing resets m_selectedCategory and
    // the link would then point to the wrong category.
    closeDialog();
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(parameters));
}

std::unique_ptr<TMarketPart> createMarketPart(const gamewindow::TFeaturePartContext& context,
                                              std::shared_ptr<config::TClientOptions> pClientOptions)
{
    // The part takes over the controller, so the pointer given to the router below is a borrowed
    // one. Without a router the part is still returned, but its actions are not connected to one.
    auto pPart = std::make_unique<TMarketPart>(
        std::make_unique<TMarketController>(context.pEngine, context.pDialogPlaceholder, std::move(pClientOptions),
                                            gamewindow::createObjectCategoryList()));
    // The market publishes only: the server, not an action, opens it.
    if (context.pGameActionRouter != nullptr)
        context.pGameActionRouter->connectGameActionPublisher(&pPart->controller());
    return pPart;
}

}  // namespace marok::market
