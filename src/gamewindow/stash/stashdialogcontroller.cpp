/*
 * Turns the stash storage's object counts into a filtered, sorted list of slot objects for QML.
 * connectToGameSession binds the storage, message handler and action provider of one session,
 * whose signals then drive the dialog. A content change rebuilds the category choices before the
 * slots, while a changed filter goes straight to refreshContent, which hands its result to
 * replaceContent. The filters are indexes into m_categories and m_traders, so these lists must
 * stay in step with the model texts. In the other direction, slotClicked maps mouse input to an
 * action and publishes it or opens the context menu.
 */
#include "gamewindow/stash/stashdialogcontroller.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "appearances/traderstorage.h"
#include "config/clientoptions.h"
#include "container/containergameactionprovider.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/qmlitemslotdata.h"
#include "container/stashstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gameactions/contextmenuactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuorders.h"
#include "gamewindow/framework/qmlobjectcategory.h"
#include "gamewindow/framework/routedcontroller.h"
#include "gamewindow/itemlists/objectappearanceinstanceroledata.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "input/mouseinputmapper.h"

#include <QtDebug>

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

namespace stashdialog {

// The type of an entry, or none for an id the appearances do not know: such an entry is shown
// by its id alone, under no category.
const appearances::TAppearanceType* objectType(const appearances::TAppearancesManager* pAppearances, quint16 typeId)
{
    // getAppearanceType returns a reference and so cannot report a missing type, which is why the
    // existence is asked first. The pointer refers to the manager's own object and must not be
    // deleted.
    if (pAppearances == nullptr || !pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId))
        return nullptr;
    return &pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId);
}

quint16 displayTypeOf(const appearances::TAppearanceType& type)
{
    const auto pMarket = type.getMarketProperties();
    return pMarket && pMarket->m_showAsObjectType != 0 ? pMarket->m_showAsObjectType : type.m_id;
}

// Keeps a large count from turning negative in the signed slot field: 3000000000 becomes
// 2147483647, where a plain conversion would give -1294967296.
qint32 clampedCount(quint32 count)
{
    return qint32(std::min<quint32>(count, quint32(std::numeric_limits<qint32>::max())));
}

}  // namespace stashdialog

const QUrl TStashDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/StashDialog.qml"));

TStashDialogController::TStashDialogController(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                                               std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                                               std::shared_ptr<game::TTraderStorage> pTraderStorage,
                                               std::shared_ptr<config::TClientOptions> pClientOptions,
                                               QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pMessageDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pTraderStorage(std::move(pTraderStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
    // This class handles none of the message dialog's buttons, so that dialog has to close by
    // itself.
    m_pMessageDialog->m_CloseDialogOnButtonClick = true;
    // Both filters start with their "all" entry in place, so index 0 is valid before a session or
    // any content arrives. The trader names are read just here; the categories are rebuilt with
    // each content change.
    rebuildTraderFilter(m_pAppearancesManager ? m_pAppearancesManager->getStashTraderNames() : std::set<QString>());
    rebuildCategoryFilter({});
}

TStashDialogController::~TStashDialogController()
{
    // Cut before the members go, as the session's objects may outlive this controller and could
    // still signal into it. The current slots have no parent object and are deleted here directly.
    m_connections.disconnectAll();
    qDeleteAll(m_stashContent);
}

// Moves the dialog from the old session to the new one. The old session is wound up completely
// first, so passing null simply leaves a closed dialog without sources.
void TStashDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    setNameFilter(QString());
    setCategoryFilterIndex(0);
    setTraderFilterIndex(0);
    // Has to run while m_pStashStorage still points to the old session's storage, because
    // closeDialog empties that storage.
    closeDialog();
    m_connections.disconnectAll();
    m_pStashStorage.reset();
    m_pContainerHandler.reset();
    m_pActionProvider.reset();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
        return;
    m_pStashStorage = m_pGameSession->getStashStorage();
    m_pContainerHandler = m_pGameSession->getContainerProtocolMessageHandler();
    m_pActionProvider = m_pGameSession->getContainerGameActionProvider();
    using Handler = container::TContainerProtocolMessageHandler;
    if (m_pContainerHandler) {
        // One signal serves for opening and refreshing; showDialog tells the two apart by whether
        // a dialog item exists.
        m_connections.addConnection(connect(m_pContainerHandler.get(), &Handler::requestShowOrRefreshStashDialog, this,
                                            &TStashDialogController::showDialog));
        m_connections.addConnection(connect(m_pContainerHandler.get(), &Handler::requestCloseStashDialog, this,
                                            &TStashDialogController::closeDialog));
        m_connections.addConnection(connect(m_pContainerHandler.get(), &Handler::requestShowStashMessageDialog, this,
                                            &TStashDialogController::onRequestShowStashMessageDialog));
    }
    if (m_pStashStorage) {
        m_connections.addConnection(connect(m_pStashStorage.get(), &container::TStashStorage::objectCountsChanged, this,
                                            &TStashDialogController::onStashContentChanged));
        m_connections.addConnection(connect(m_pStashStorage.get(),
                                            &container::TStashStorage::remainingDepotStashSlotsChanged, this,
                                            &TStashDialogController::freeSlotsChanged));
    }
    // The slots carry loot value images worked out from the client options, so a configuration
    // change by the user calls for building them again.
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        m_connections.addConnection(connect(
            pConfiguration.get(), &config::TCharacterConfigurationManagerBase::configurationChangedFromUserInput, this,
            &TStashDialogController::refreshContent));
    // The new storage may already hold a slot number it will not announce again, so the views are
    // told to read it now.
    Q_EMIT freeSlotsChanged();
}

void TStashDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

uint TStashDialogController::freeSlots() const
{
    // The detour over 16 bits keeps a negative number from widening to a huge one: -1 comes out as
    // 65535 and not as 4294967295. Without a storage the answer is 0.
    return m_pStashStorage ? uint(quint16(m_pStashStorage->getRemainingDepotStashSlots())) : 0;
}

bool TStashDialogController::hasUnlimitedSize() const
{
    // The server reports no limit as all 16 bits set.
    return m_pStashStorage && m_pStashStorage->isRemainingDepotStashSlotsUnknown();
}

void TStashDialogController::setNameFilter(const QString& filter)
{
    // Writing back the same text ends here, which spares a rebuild of all slots and stops a
    // two-way binding from going round in circles.
    if (m_nameFilter == filter)
        return;
    m_nameFilter = filter;
    Q_EMIT nameFilterChanged();
    refreshContent();
}

void TStashDialogController::setCategoryFilterIndex(int index)
{
    if (m_categoryFilterIndex == index)
        return;
    // The index is stored unchecked. wantedCategory treats one outside the list, such as -1, as
    // all categories.
    m_categoryFilterIndex = index;
    Q_EMIT categoryFilterIndexChanged();
    refreshContent();
}

void TStashDialogController::setTraderFilterIndex(int index)
{
    if (m_traderFilterIndex == index)
        return;
    m_traderFilterIndex = index;
    Q_EMIT traderFilterIndexChanged();
    refreshContent();
}

std::vector<int> TStashDialogController::categoryIdentifiers() const
{
    std::vector<int> identifiers;
    for (const auto& pCategory : m_categories)
        identifiers.push_back(pCategory->categoryIdentifier());
    return identifiers;
}

void TStashDialogController::showDialog()
{
    // Runs before the item is created, so that a new dialog finds its categories and slots ready.
    // For a dialog already open this refresh is the whole work.
    onStashContentChanged();
    if (dialogItem() != nullptr)
        return;
    // This slot is called from a signal, and Qt does not support exceptions leaving a slot, so a
    // failure ends in the log.
    try {
        createDialogItem();
        TDialogControllerBase::showDialog();
    } catch (const std::exception& error) {
        qWarning() << "The supply stash cannot be shown:" << error.what();
    }
}

void TStashDialogController::closeDialog()
{
    m_pMessageDialog->closeDialog();
    // The storage is emptied even if no dialog is open. The slot objects are given up last, after
    // the base class has closed the dialog that shows them.
    if (m_pStashStorage)
        m_pStashStorage->clear();
    TDialogControllerBase::closeDialog();
    replaceContent({});
}

void TStashDialogController::closeButtonClicked()
{
    closeDialog();
}

// Asks the provider for the actions possible on the type, then lets the mouse mapper pick the one
// bound to this button and these modifiers. No match means the click does nothing.
void TStashDialogController::slotClicked(int TypeID, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pActionProvider || !m_pMouseMapper)
        return;
    // Checked before the narrowing below, which would otherwise wrap to some other object: 65636
    // would become type 100.
    if (TypeID < 0 || TypeID > std::numeric_limits<quint16>::max()) {
        qWarning() << "The supply stash ignores a click on the object type" << TypeID << ", which is not a type id";
        return;
    }
    // The retrieve actions name the stash as their source.
    const gameactions::TGameActions candidates = m_pActionProvider->getObjectTypeGameActions(quint16(TypeID), 0);
    const auto pAction = m_pMouseMapper->getGameActionForMouseInput(input::MOUSE_INPUT_AREA_STASH, MouseButtonRaw,
                                                                    KeyboardModifiersRaw, candidates);
    if (!pAction)
        return;
    // A context menu action is not published. It is answered here with the same candidates, put
    // into the stash's menu order; an empty arrangement opens no menu.
    if (pAction->getType() != gameactions::TGameActionContextMenu::TYPE_ID) {
        Q_EMIT publishGameAction(pAction);
        return;
    }
    const gameactions::TGameActions entries = gameactions::arrangeContextMenuGameActions(candidates,
                                                                                         STASH_CONTEXT_MENU_ORDER);
    if (!entries.empty() && contextMenuControllerInstance)
        contextMenuControllerInstance->showContextMenuForObject(entries, input::MOUSE_INPUT_AREA_STASH,
                                                                *m_pMouseMapper);
}

void TStashDialogController::requestOpenManageQuickLootDialog()
{
    // Closing comes first, so the stash is already shut and its storage emptied when the listeners
    // get the action.
    closeDialog();
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(OPEN_QUICK_LOOT_MANAGEMENT_ACTION));
}

void TStashDialogController::onRequestShowStashMessageDialog(const QString& Message)
{
    try {
        m_pMessageDialog->showMessage(qtTrId("info"), Message, createOkButtons());
    } catch (const std::exception& error) {
        qWarning() << "The supply stash's message cannot be shown:" << error.what();
    }
}

void TStashDialogController::onStashContentChanged()
{
    // The set keeps one entry per category however many objects share it. Types unknown to the
    // appearances add none, so they can be seen under "all" alone.
    std::set<int> categories;
    if (m_pStashStorage) {
        for (const auto& entry : m_pStashStorage->getObjectCounts()) {
            if (const auto* pType = stashdialog::objectType(m_pAppearancesManager.get(), entry.first.typeId))
                categories.insert(pType->m_objectCategory);
        }
    }
    // The order matters: refreshContent looks up the wanted category through the index that this
    // rebuild may have moved.
    rebuildCategoryFilter(categories);
    refreshContent();
}

void TStashDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    // The test for an open dialog keeps the action from emptying the storage when no stash is
    // shown.
    if (pGameAction && pGameAction->getType() == CLOSE_STASH_ACTION && dialogItem() != nullptr)
        closeDialog();
}

void TStashDialogController::rebuildCategoryFilter(const std::set<int>& categories)
{
    // The choice is remembered by category number, since positions shift, and must be read before
    // m_categories is replaced. With the list all, 3, 7 and 7 chosen, the index is 2; once 3 is
    // gone, 7 is found again at index 1. If 7 itself is gone, the index falls back to 0.
    const int remembered = wantedCategory();
    std::vector<std::shared_ptr<TQmlObjectCategory>> sorted;
    for (const int category : categories)
        sorted.push_back(std::make_shared<TQmlObjectCategory>(category));
    std::sort(sorted.begin(), sorted.end(), [](const auto& pFirst, const auto& pSecond) {
        return QString::compare(pFirst->text(), pSecond->text(), Qt::CaseInsensitive) < 0;
    });
    // Inserted after the sort so that it stays at index 0, which the resets and fallbacks rely on.
    sorted.insert(sorted.begin(), ALL_OBJECT_CATEGORY);
    m_categories = std::move(sorted);
    m_categoryFilterModel.clear();
    for (const auto& pCategory : m_categories)
        m_categoryFilterModel << QStringLiteral("%1 %2").arg(qtTrId("show"), pCategory->text());
    Q_EMIT categoryFilterModelChanged();
    const auto found = std::find_if(m_categories.begin(), m_categories.end(), [remembered](const auto& pCategory) {
        return pCategory->categoryIdentifier() == remembered;
    });
    m_categoryFilterIndex = found != m_categories.end() ? int(found - m_categories.begin()) : 0;
    // Sent even if the number is the same, because the entry behind it may have changed. The slots
    // are not refreshed here; that is left to the caller.
    Q_EMIT categoryFilterIndexChanged();
}

void TStashDialogController::rebuildTraderFilter(const std::set<QString>& traderNames)
{
    // Remembered by name, as for the categories. On the first call m_traders is still empty, and
    // wantedTrader then returns the text that becomes entry 0.
    const QString remembered = wantedTrader();
    m_traders.clear();
    m_traders << qtTrId("all_trader");
    for (const QString& name : traderNames)
        m_traders << name;
    m_traderFilterModel.clear();
    m_traderFilterModel << qtTrId("stash_no_trader_filter");
    // Starts at 1 because entry 0 has its own wording. Both lists keep the same length, so an
    // index chosen in the model also fits m_traders.
    for (int i = 1; i < m_traders.size(); ++i)
        m_traderFilterModel << QStringLiteral("%1 %2").arg(qtTrId("bought_by"), m_traders.at(i));
    Q_EMIT traderFilterModelChanged();
    // indexOf gives -1 for a trader no longer listed, which max turns into 0, the entry for all
    // traders.
    m_traderFilterIndex = std::max(0, int(m_traders.indexOf(remembered)));
    Q_EMIT traderFilterIndexChanged();
}

int TStashDialogController::wantedCategory() const
{
    if (m_categoryFilterIndex < 0 || m_categoryFilterIndex >= int(m_categories.size()))
        return ALL_CATEGORIES;
    return m_categories[size_t(m_categoryFilterIndex)]->categoryIdentifier();
}

QString TStashDialogController::wantedTrader() const
{
    if (m_traderFilterIndex < 0 || m_traderFilterIndex >= m_traders.size())
        return qtTrId("all_trader");
    return m_traders.at(m_traderFilterIndex);
}

// Builds the slots anew from the storage, letting through the entries that pass the name, category
// and trader filters together. Without a storage the result is an empty list.
void TStashDialogController::refreshContent()
{
    const int category = wantedCategory();
    // An index outside the list stands for every trader, as the first entry does.
    const bool anyTrader = m_traderFilterIndex <= 0 || m_traderFilterIndex >= m_traders.size();
    // An empty set has two meanings, told apart by anyTrader. If a trader is chosen but there is
    // no trader storage, the empty set filters out every entry.
    const std::set<quint16> traderTypes = anyTrader || !m_pTraderStorage
        ? std::set<quint16>()
        : m_pTraderStorage->getObjectTypesOfTrader(wantedTrader());
    const auto pPrices = m_pGameSession ? m_pGameSession->getItemPriceStorage() : nullptr;
    QList<QObject*> content;
    if (m_pStashStorage) {
        for (const auto& [key, count] : m_pStashStorage->getObjectCounts()) {
            const auto* pType = stashdialog::objectType(m_pAppearancesManager.get(), key.typeId);
            // An unknown type has an empty name, so it drops out as soon as a name filter is
            // typed. The match ignores case and position: "wor" finds "Sword".
            const QString name = pType ? pType->m_name : QString();
            if (!m_nameFilter.isEmpty() && !name.contains(m_nameFilter, Qt::CaseInsensitive))
                continue;
            if (category != ALL_CATEGORIES && (!pType || pType->m_objectCategory != category))
                continue;
            if (!anyTrader && traderTypes.count(key.typeId) == 0)
                continue;
            // Created without a parent; the list owns the slot until replaceContent or the
            // destructor deletes it.
            auto* pSlot = new container::TQMLItemSlotData();
            pSlot->setTypeIDs(key.typeId, pType ? stashdialog::displayTypeOf(*pType) : key.typeId);
            pSlot->setCount(stashdialog::clampedCount(count));
            pSlot->setName(name);
            pSlot->setLootValueImageSources(
                lootValueImageSource(m_pClientOptions.get(), pPrices.get(), key.typeId, true),
                lootValueImageSource(m_pClientOptions.get(), pPrices.get(), key.typeId, false));
            content << pSlot;
        }
    }
    // The casts hold because the list contains nothing but the slots created above.
    std::sort(content.begin(), content.end(), [](const QObject* pFirst, const QObject* pSecond) {
        return container::itemSlotDataLess(static_cast<const container::TQMLItemSlotData*>(pFirst),
                                           static_cast<const container::TQMLItemSlotData*>(pSecond));
    });
    replaceContent(std::move(content));
}

void TStashDialogController::replaceContent(QList<QObject*> content)
{
    // The member is swapped before the signal, so views that read stashContent in answer to it get
    // the new list. deleteLater then puts off the deletion until control is back in the event
    // loop.
    const QList<QObject*> old = std::exchange(m_stashContent, std::move(content));
    Q_EMIT displaydStashContentChanged();
    // The view may still hold the old slots until it rebinds.
    for (QObject* pSlot : old)
        pSlot->deleteLater();
}

std::unique_ptr<TStashPart> createStashPart(const TFeaturePartContext& context,
                                            std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                                            std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                                            std::shared_ptr<game::TTraderStorage> pTraderStorage,
                                            std::shared_ptr<config::TClientOptions> pClientOptions)
{
    auto pPart = std::make_unique<TStashPart>(std::make_unique<TStashDialogController>(
        std::move(pMouseMapper), std::move(pAppearancesManager), std::move(pTraderStorage), std::move(pClientOptions),
        context.pEngine, context.pDialogPlaceholder));
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
