/*
 * Runs the dialog that assigns containers to loot categories and edits the quick-loot blacklist or
 * whitelist. Clicks become published game actions or calls on the session's storages, and the
 * display follows when those storages signal a change. Choosing a container leaves the dialog for
 * a while: the request hides it and starts a target selection, handleGameAction() receives the
 * chosen target and the end of the selection, and then the dialog returns.
 * m_awaitingTargetSelection marks that span, and target actions outside it are ignored. A change
 * of session closes the dialog and ends a running selection.
 */
#include "gamewindow/quickloot/managelootcontainerdialogcontroller.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "game/premiumtimestorage.h"
#include "gameactions/combatactions.h"
#include "gameactions/cyclopediaactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/lootactions.h"
#include "gamewindow/framework/routedcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/quickloot/lootcontainerqmlinfo.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootstorage.h"
#include "store/storegameactions.h"

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcManageLoot, "marok.gamewindow.manageloot")

namespace marok::gamewindow {

namespace {

constexpr int CYCLOPEDIA_ITEM_PAGE = 0;
constexpr int STORE_CATEGORY_PREMIUM_TIME = 0;

// Corpses open like containers but are never a place to collect loot in.
bool isLootContainerType(const appearances::TAppearanceType& type)
{
    return type.m_container && !type.m_corpse && !type.m_playerCorpse;
}

// The place counts as well as the type: for any other context type the target is refused, even if
// the object is a suitable container.
bool isLootContainerLocation(int contextType)
{
    return contextType == gameactions::IGameActionContext::Inventory
        || contextType == gameactions::IGameActionContext::ContainerWithSlot
        || contextType == gameactions::IGameActionContext::DepotSearchDepotItem;
}

}  // namespace

const QUrl TManageLootContainerDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/ManageLootContainerDialog.qml"));

TManageLootContainerDialogController::TManageLootContainerDialogController(
    QQmlEngine* pEngine, QQuickItem* pParentItem, std::shared_ptr<config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pInvalidContainerMessage(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pConfirmClearMessage(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pListItems(
          std::make_unique<TAppearanceTypeListModelSortFilterProxy>(false, true, false, std::move(pClientOptions)))
{
    m_pInvalidContainerMessage->m_CloseDialogOnButtonClick = true;
    m_pConfirmClearMessage->m_CloseDialogOnButtonClick = true;
    for (const int category : TLootContainerQMLInfo::dialogCategories()) {
        auto pInfo = std::make_shared<TLootContainerQMLInfo>(category);
        m_Connections.addConnection(connect(pInfo.get(), &TLootContainerQMLInfo::requestSelectLootContainer, this,
                                            &TManageLootContainerDialogController::onRequestSelectLootContainer));
        m_Connections.addConnection(connect(pInfo.get(), &TLootContainerQMLInfo::requestClearLootContainer, this,
                                            &TManageLootContainerDialogController::onRequestClearLootContainer));
        m_Connections.addConnection(connect(pInfo.get(), &TLootContainerQMLInfo::requestOpenLootContainer, this,
                                            &TManageLootContainerDialogController::onRequestOpenLootContainer));
        // m_lootContainers takes a plain pointer and m_lootContainerInfos the ownership. The
        // pointer has to be taken first, because the move below leaves pInfo null.
        m_lootContainers.append(pInfo.get());
        m_lootContainerInfos.push_back(std::move(pInfo));
    }
    m_Connections.addConnection(connect(m_pInvalidContainerMessage.get(), &TMessageDialogController::dialogClosed, this,
                                        &TManageLootContainerDialogController::onInvalidContainerMessageClosed));
    // Only acceptance is connected for this question, so closing it in another way leaves the list
    // as it is.
    m_Connections.addConnection(connect(m_pConfirmClearMessage.get(), &TMessageDialogController::acceptClicked, this,
                                        &TManageLootContainerDialogController::onClearItemBlackWhitelistConfirmed));
}

TManageLootContainerDialogController::~TManageLootContainerDialogController()
{
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
    // Kept apart from the session's connections because the premium storage is set on its own and
    // stays connected when the session changes.
    QObject::disconnect(m_premiumConnection);
}

// Creates the item on first use and keeps it for later calls. A failure arrives as an exception,
// which showDialog() catches and logs; the item then stays null, and openDialog() tests for that.
void TManageLootContainerDialogController::createDialogItem()
{
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

void TManageLootContainerDialogController::showDialog()
{
    try {
        createDialogItem();
    } catch (const std::exception& error) {
        qCWarning(lcManageLoot) << "the loot containers cannot be shown:" << error.what();
        return;
    }
    TDialogControllerBase::showDialog();
}

void TManageLootContainerDialogController::closeDialog()
{
    // The message's end brings this dialog back, which a close must not.
    m_closing = true;
    m_pInvalidContainerMessage->closeDialog();
    m_pConfirmClearMessage->closeDialog();
    // The flag covers just the two calls above. A message that the player closes later has to
    // bring the dialog back again.
    m_closing = false;
    TDialogControllerBase::closeDialog();
    // The next dialog's filter field starts empty, and so does the list's filter.
    setFilterString(QString());
}

void TManageLootContainerDialogController::closeButtonClicked()
{
    closeDialog();
}

// Looked up anew on each call, so it always belongs to the current session. The result is null
// without a session or configuration manager, and callers must check it.
std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage>
TManageLootContainerDialogController::blackWhitelistStorage() const
{
    const auto pConfiguration = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pConfiguration ? pConfiguration->getQuickLootBlackWhitelistStorage() : nullptr;
}

void TManageLootContainerDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Done while the old session is still set. This also closes the question about clearing the
    // list, which could otherwise be confirmed later and clear the list of the next session's
    // character.
    closeDialog();
    m_SessionConnections.disconnectAll();
    // A selection begun in the old session is dropped, so a late target from it cannot choose a
    // container in the new one.
    m_awaitingTargetSelection = false;
    m_pListItems->clearStorages();
    m_pGameSession = pGameSession;
    m_pQuickLootStorage.reset();
    if (m_pGameSession) {
        m_pQuickLootStorage = m_pGameSession->getQuickLootStorage();
        if (m_pQuickLootStorage) {
            m_SessionConnections.addConnection(connect(m_pQuickLootStorage.get(),
                                                       &quickloot::TQuickLootStorage::lootContainersUpdated, this,
                                                       &TManageLootContainerDialogController::onLootContainersUpdated));
            m_SessionConnections.addConnection(
                connect(m_pQuickLootStorage.get(), &quickloot::TQuickLootStorage::useMainBackpackAsFallbackChanged,
                        this, &TManageLootContainerDialogController::useMainBackpackAsFallbackChanged));
        }
        if (const auto pLists = blackWhitelistStorage())
            m_SessionConnections.addConnection(
                connect(pLists.get(), &quickloot::TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput,
                        this, &TManageLootContainerDialogController::onLootBlackWhitelisteChanged));
        const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
        m_pListItems->setStorages(m_pGameSession->getPlayerData(), m_pGameSession->getItemPriceStorage(),
                                  pConfiguration ? pConfiguration->getItemTrackingStorage() : nullptr, nullptr);
        // The storage's signal reports later changes only, so the first contents are loaded here,
        // after the storages above are set.
        refillList();
    }
    // These three run with or without a session, because what they report depends on the session
    // just replaced. Without a quick-loot storage each row goes back to type 0 and the fallback
    // reads false.
    onLootContainersUpdated();
    Q_EMIT useMainBackpackAsFallbackChanged();
    Q_EMIT lootBlackWhitelistChanged();
}

void TManageLootContainerDialogController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The old storage has to be disconnected before the new connection overwrites the handle. On
    // the first call there is no connection yet, and disconnecting then does nothing.
    QObject::disconnect(m_premiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_premiumConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TManageLootContainerDialogController::onPremiumTimeChanged);
    // Sent for a null storage too, since isPremium() then reads false.
    Q_EMIT premiumStatusChanged();
}

bool TManageLootContainerDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

int TManageLootContainerDialogController::blackWhiteListType() const
{
    const auto pLists = blackWhitelistStorage();
    // Without a storage the mode reads as blacklist, so the result is one of the known modes even
    // before a session starts.
    return pLists ? pLists->getListType() : quickloot::TQuickLootBlackWhitelistStorage::LOOT_LIST_BLACKLIST;
}

bool TManageLootContainerDialogController::useMainBackpackAsFallback() const
{
    return m_pQuickLootStorage && m_pQuickLootStorage->useMainBackpackAsFallback();
}

void TManageLootContainerDialogController::setUseMainBackpackAsFallback(bool useMainBackpack)
{
    // The server's answer changes the property; until then it shows what the server said.
    if (useMainBackpack == useMainBackpackAsFallback())
        return;
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionSetLootContainerFallback>(useMainBackpack ? 1 : 0));
}

void TManageLootContainerDialogController::setFilterString(const QString& filter)
{
    // closeDialog() calls this with an empty text each time. The check spares the list another
    // filter run when the text is empty already.
    if (filter == m_filterString)
        return;
    m_filterString = filter;
    m_pListItems->setFilter(filter, TAppearanceTypeFilter(), false);
    Q_EMIT filterStringChanged();
}

void TManageLootContainerDialogController::onPremiumTimeChanged()
{
    Q_EMIT premiumStatusChanged();
}

void TManageLootContainerDialogController::getPremiumClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        marok::store::TStoreOpenParameters::openByCategoryType(0, STORE_CATEGORY_PREMIUM_TIME)));
}

void TManageLootContainerDialogController::requestClearItemBlackWhitelist()
{
    if (!m_pGameSession)
        return;
    // The mode only selects the texts here. What gets cleared is the list selected when the player
    // confirms, in onClearItemBlackWhitelistConfirmed().
    const bool whitelist = blackWhiteListType() == quickloot::TQuickLootBlackWhitelistStorage::LOOT_LIST_WHITELIST;
    try {
        m_pConfirmClearMessage->showMessage(qtTrId(whitelist ? "managelootcontainer_confirm_clear_whitelist_caption"
                                                             : "managelootcontainer_confirm_clear_blacklist_caption"),
                                            qtTrId(whitelist ? "managelootcontainer_confirm_clear_whitelist_text"
                                                             : "managelootcontainer_confirm_clear_blacklist_text"),
                                            createOkCancelButtons());
    } catch (const std::exception& error) {
        qCWarning(lcManageLoot) << "the question before clearing the list cannot be shown:" << error.what();
    }
}

void TManageLootContainerDialogController::onClearItemBlackWhitelistConfirmed()
{
    if (const auto pLists = blackWhitelistStorage())
        pLists->clearSelectedList();
}

void TManageLootContainerDialogController::requestLootBlackWhitelistSwitch(int NewListMode)
{
    // The mode arrives as a plain int, so any value but the two known ones is refused before it
    // can reach the storage.
    if (NewListMode != quickloot::TQuickLootBlackWhitelistStorage::LOOT_LIST_BLACKLIST
        && NewListMode != quickloot::TQuickLootBlackWhitelistStorage::LOOT_LIST_WHITELIST) {
        qCWarning(lcManageLoot) << "refused the quick-loot list mode" << NewListMode;
        return;
    }
    const auto pLists = blackWhitelistStorage();
    if (!pLists)
        return;
    // The storage announces a real switch itself; the same mode only refills.
    if (pLists->getListType() != NewListMode)
        pLists->setListType(NewListMode);
    refillList();
}

void TManageLootContainerDialogController::requestAddItemBlackWhitelist()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenCyclopedia>(CYCLOPEDIA_ITEM_PAGE));
}

// Accepts 1 to 65535, the non-zero range of quint16. Without this check the cast in
// removeItemFromList() would turn 65537 into 1 and remove a different type. `what` names the
// refused request in the log.
bool TManageLootContainerDialogController::acceptsTypeId(int typeId, const char* what)
{
    if (typeId >= 1 && typeId <= 0xffff)
        return true;
    qCWarning(lcManageLoot) << "refused" << what << "of object type" << typeId;
    return false;
}

void TManageLootContainerDialogController::removeItemFromList(int AppearanceTypeIDRaw)
{
    const auto pLists = blackWhitelistStorage();
    if (pLists && acceptsTypeId(AppearanceTypeIDRaw, "the removal"))
        pLists->removeObjectType(quint16(AppearanceTypeIDRaw));
}

void TManageLootContainerDialogController::showItemDetails(int AppearanceTypeIDRaw)
{
    if (!acceptsTypeId(AppearanceTypeIDRaw, "the details"))
        return;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenCyclopedia>(
        CYCLOPEDIA_ITEM_PAGE, marok::worldmap::TWorldMapCoordinate{}, quint32(AppearanceTypeIDRaw)));
}

void TManageLootContainerDialogController::onLootContainersUpdated()
{
    const quickloot::TQuickLootStorage::TLootContainers containers = m_pQuickLootStorage
        ? m_pQuickLootStorage->getLootContainers()
        : quickloot::TQuickLootStorage::TLootContainers();
    // Each row is set, not just those in the map, so that a container no longer assigned
    // disappears. With {31: 2000} row 31 gets 2000 and row 30 gets 0. Rows whose id stays the same
    // send no signal.
    for (const auto& pInfo : m_lootContainerInfos) {
        const auto found = containers.find(pInfo->category());
        pInfo->setAppearanceTypeId(found != containers.end() ? found->second : 0);
    }
}

void TManageLootContainerDialogController::onRequestSelectLootContainer(int Category)
{
    // Both members are set before the action is published, so that an answer arriving during the
    // emit already finds them. onTargetSelected() later joins the chosen target with this
    // category.
    m_awaitingTargetSelection = true;
    m_selectionCategory = Category;
    hideDialog();
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionStartTargetSelection>());
}

void TManageLootContainerDialogController::onRequestClearLootContainer(int Category)
{
    // The row keeps showing its container until the storage reports new containers through
    // lootContainersUpdated.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionClearLootContainer>(Category));
}

void TManageLootContainerDialogController::onRequestOpenLootContainer(int Category)
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenLootContainer>(Category));
}

void TManageLootContainerDialogController::onLootBlackWhitelisteChanged()
{
    // Refilled before the signal, so that whoever reacts to it finds the entries of the current
    // list.
    refillList();
    Q_EMIT lootBlackWhitelistChanged();
}

void TManageLootContainerDialogController::refillList()
{
    const auto pLists = blackWhitelistStorage();
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    // If either is missing the model keeps the entries it has.
    if (!pLists || !pAppearances)
        return;
    std::vector<appearances::TAppearanceType> types;
    // Ids without a known object type are left out of the display only; they stay in the stored
    // list. The test comes first so that a type is requested only if it exists.
    for (const quint16 typeId : pLists->getSelectedList()) {
        if (pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId))
            types.push_back(pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId));
    }
    m_pListItems->setAppearanceTypes(types);
    // Without a name filter the whole list shows.
    m_pListItems->setShowAllWithoutFilter(true);
    m_pListItems->invalidate();
}

void TManageLootContainerDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case gameactions::TGameActionTargetSelected::TYPE_ID:
        // The cast is checked as well as the type id, so an action of another class with the same
        // id is passed over. A target chosen while this dialog waits for none is ignored.
        if (const auto* pSelected = dynamic_cast<const gameactions::TGameActionTargetSelected*>(pGameAction.get());
            pSelected != nullptr && m_awaitingTargetSelection)
            onTargetSelected(*pSelected);
        break;
    case TARGET_SELECTION_FINISHED_ACTION:
        if (m_awaitingTargetSelection)
            onTargetSelectionFinished();
        break;
    case OPEN_ACTION:
        openDialog(false);
        break;
    case OPEN_SCROLLED_DOWN_ACTION:
        openDialog(true);
        break;
    default:
        break;
    }
}

void TManageLootContainerDialogController::openDialog(bool scrollDown)
{
    showDialog();
    // showDialog() logs a failed creation instead of throwing it, so the missing item is the sign
    // that there is nothing to scroll.
    if (dialogItem() == nullptr)
        return;
    // The parameter hides the signal of the same name, so the emit below needs `this->`. Scrolling
    // comes after showing, because on the first opening the item does not exist before.
    if (scrollDown)
        Q_EMIT this->scrollDown();
    else
        Q_EMIT scrollToTop();
}

void TManageLootContainerDialogController::onTargetSelected(const gameactions::TGameActionTargetSelected& selected)
{
    const auto pObject = std::dynamic_pointer_cast<gameactions::TObjectApperanceTypeGameActionContext>(
        selected.getObject());
    const auto pLocation = selected.getLocation();
    // A target that is not an object is dropped without a message. The wait goes on until the end
    // of the selection is reported.
    if (!pObject || !m_pGameSession)
        return;
    const auto pAppearances = m_pGameSession->getAppearancesManager();
    const quint16 typeId = pObject->getAppearanceTypeId();
    const bool known = pAppearances
        && pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId);
    // The order of the tests matters: `known` is true only with a non-null pAppearances, which the
    // last test dereferences, and pLocation is tested before its type is read.
    if (known && pLocation && isLootContainerLocation(pLocation->getType())
        && isLootContainerType(pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId))) {
        Q_EMIT publishGameAction(
            std::make_shared<gameactions::TGameActionSelectLootContainer>(m_selectionCategory, pObject, pLocation));
        // The dialog is not shown again here; onTargetSelectionFinished() does that when the
        // selection ends.
        return;
    }
    // While this message is open the dialog stays hidden, and closing the message brings it back.
    // If the message cannot be shown, onTargetSelectionFinished() finds none visible and shows the
    // dialog itself.
    try {
        m_pInvalidContainerMessage->showMessage(qtTrId("managelootcontainer_invalid_container_caption"),
                                                qtTrId("managelootcontainer_invalid_container_text"),
                                                createOkButtons());
    } catch (const std::exception& error) {
        qCWarning(lcManageLoot) << "the invalid-container message cannot be shown:" << error.what();
    }
}

void TManageLootContainerDialogController::onTargetSelectionFinished()
{
    m_awaitingTargetSelection = false;
    QQuickItem* pItem = dialogItem();
    QQuickItem* pMessage = m_pInvalidContainerMessage->dialogItem();
    // An open message about an unsuitable container takes precedence. Showing the dialog now would
    // put both on screen, so its return is left to onInvalidContainerMessageClosed().
    const bool messageShown = pMessage != nullptr && pMessage->isVisible();
    // Only a dialog that was created and is now hidden comes back; one already visible is not
    // shown a second time.
    if (pItem != nullptr && !pItem->isVisible() && !messageShown)
        showDialog();
}

void TManageLootContainerDialogController::onInvalidContainerMessageClosed()
{
    // Cleared here too, since the message may be closed before the end of the selection is
    // reported. That later report is then ignored, as the dialog is already back.
    m_awaitingTargetSelection = false;
    if (!m_closing && dialogItem() != nullptr)
        showDialog();
}

std::unique_ptr<TManageLootContainerPart> createManageLootContainerPart(
    const TFeaturePartContext& context, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    auto pPart = std::make_unique<TManageLootContainerPart>(std::make_unique<TManageLootContainerDialogController>(
        context.pEngine, context.pDialogPlaceholder, std::move(pClientOptions)));
    // The premium storage is set before the router is connected, so that the first action routed
    // here meets a controller that already knows the premium status.
    pPart->controller().setPremiumTimeStorage(std::move(pPremiumTimeStorage));
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
