/*
 * Turns clicks on the VIP list, dialog answers and handled game actions into published game
 * actions, opened dialogs or changes of sorting and filtering. Rows travel from the session's VIP
 * storage through m_model and m_proxy to the item's vipModel property. Answers of the dialogs are
 * published as game actions and leave the storage untouched here. View options go both ways: the
 * proxy's configChanged saves them, and stored ones are applied to the proxy. Without a session
 * the storage is null, so single clicks and the edit dialogs do nothing.
 */
#include "gamewindow/vip/vipwidgetcontroller.h"

#include "chat/chatgameactions.h"
#include "chat/vipwidgetgameactionprovider.h"
#include "config/sidebaroptions.h"
#include "creatures/vipgameactions.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/gameaction.h"
#include "gameactions/socialactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/vip/editvipdialogcontroller.h"
#include "input/mouseinputmapper.h"
#include "qmlcomponents/soundhelperservice.h"

#include <QLoggingCategory>
#include <QQuickItem>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcVipWidget, "marok.gamewindow.vipwidget")

constexpr int VIP_SORT_BY_NAME = 132;
// The three sort types must stay consecutive, because handleGameAction subtracts VIP_SORT_BY_NAME
// to get the sort key: 133 gives 1 and 134 gives 2.
constexpr int VIP_SORT_BY_ICON = 133;
constexpr int VIP_SORT_BY_STATUS = 134;
// Hide and show are separate types that each name the wanted state, so handling the same one twice
// changes nothing the second time.
constexpr int VIP_HIDE_OFFLINE = 135;
constexpr int VIP_SHOW_OFFLINE = 136;
constexpr int VIP_SHOW_GROUPS = 137;
constexpr int VIP_HIDE_GROUPS = 138;

}  // namespace

const char* const TVipWidgetController::WIDGET_URL = "qrc:/qml/vipwidget.qml";

// The entries 132 to 138 repeat the constants above as plain numbers, so a change there must be
// made here too. Both types of a pair have a place, 135 with 136 and 138 with 137.
const std::vector<int> TVipWidgetController::CONTEXT_MENU_ORDER = {
    125, 124, 44, 122, 1, 130, 129, 127, 1, 132, 133, 134, 135, 136, 138, 137, 1, 149, 1, 264, 265, 1, 59,
};

TVipWidgetController::TVipWidgetController(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                                           QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine)
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pAddVipDialog(std::make_unique<TGenericEnterTextDialogController>(
          qtTrId("add_new_vip_caption"), qtTrId("add_new_vip_text"), MAX_NAME_LENGTH, pQmlEngine,
          dialogPlaceholderOf(pGameWindowQuickItem)))
    , m_pAddGroupDialog(std::make_unique<TGenericEnterTextDialogController>(
          qtTrId("add_new_vip_group_caption"), qtTrId("add_new_vip_group_text"), MAX_NAME_LENGTH, pQmlEngine,
          dialogPlaceholderOf(pGameWindowQuickItem)))
    , m_pEditGroupDialog(std::make_unique<TGenericEnterTextDialogController>(
          qtTrId("edit_vip_group_caption"), qtTrId("edit_vip_group_text"), MAX_NAME_LENGTH, pQmlEngine,
          dialogPlaceholderOf(pGameWindowQuickItem)))
    , m_pEditVipDialog(
          std::make_unique<TEditVipDialogController>(pQmlEngine, dialogPlaceholderOf(pGameWindowQuickItem)))
    , m_editedGroup(creatures::notFoundVipGroup())
    , m_pMessageDialog(
          std::make_unique<TMessageDialogController>(pQmlEngine, dialogPlaceholderOf(pGameWindowQuickItem)))
{
    // The proxy is linked to the still empty model first; the rows come later, when
    // connectToGameSession hands the model a storage.
    m_proxy.setSourceModel(&m_model);
    m_pMessageDialog->m_CloseDialogOnButtonClick = true;
    // The dialogs belong to this controller, so these connections are made once and hold for its
    // whole life, unlike those to a storage, which change with the session.
    connect(m_pAddVipDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onPlayerNameToAddToVipListReceived);
    connect(m_pAddGroupDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onGroupNameToAddToVipListReceived);
    connect(m_pEditGroupDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onGroupNameEditedReceived);
    connect(m_pEditVipDialog.get(), &TEditVipDialogController::vipDataUpdated, this,
            &TVipWidgetController::onVipDataEdited);
    // Only changes made through the proxy's setters arrive here. Applying stored options emits no
    // configChanged and so is not saved again.
    connect(&m_proxy, &TVipWidgetDataModelSortFilterProxy::configChanged, this,
            &TVipWidgetController::saveWidgetOptions);
    publishControllerToItem();
    if (QQuickItem* pItem = getWidgetQuickItem())
        pItem->setProperty("vipModel", QVariant::fromValue<QObject*>(&m_proxy));
}

TVipWidgetController::~TVipWidgetController()
{
    // The item goes later than the models: its rows must not read them meanwhile.
    if (QQuickItem* pItem = getWidgetQuickItem()) {
        pItem->setProperty("vipModel", QVariant::fromValue<QObject*>(nullptr));
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    }
    m_proxy.setSourceModel(nullptr);
}

// Asks the session each time instead of keeping a pointer, so the answer follows a change of
// session. It is null without a session, which callers have to check.
std::shared_ptr<creatures::TVipStorage> TVipWidgetController::vipStorage() const
{
    return m_pGameSession ? m_pGameSession->getVipStorage() : nullptr;
}

void TVipWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pAddVipDialog->closeDialog();
    m_pAddGroupDialog->closeDialog();
    m_pEditVipDialog->closeDialog();
    // The session has to be replaced before the steps below, since vipStorage() reads
    // m_pGameSession.
    resetGameSession(pGameSession);
    if (m_pGameSession) {
        // The stored options are applied before the model gets its storage at the end, so the
        // first rows are already sorted and filtered as the player chose.
        const bool hasOptions = takeSidebarOptionsFollowing(&config::TSidebarOptions::vipWidgetOptionsChanged);
        if (const auto pStorage = vipStorage())
            m_SessionConnections.addConnection(connect(pStorage.get(),
                                                       &creatures::TVipStorage::loginOrLogoutStateUpdate, this,
                                                       &TVipWidgetController::onLoginOrLogoutStateUpdate));
        if (hasOptions)
            onWidgetOptionsChanged();
    }
    // This runs without a session too: a null storage makes the model drop its rows and its
    // connections to the old storage.
    m_model.setVipStorage(vipStorage());
}

// Only the moments of login and logout have a sound. The lasting states, such as VIP_STATE_ONLINE,
// pass in silence.
void TVipWidgetController::onLoginOrLogoutStateUpdate(creatures::EVipState State)
{
    if (State == creatures::VIP_STATE_LOGOUT)
        qmlcomponents::TSoundHelperService::playSound(int(qmlcomponents::TSoundHelperService::VIP_LIST_LOGOUT));
    else if (State == creatures::VIP_STATE_INITIAL_LOGIN)
        qmlcomponents::TSoundHelperService::playSound(int(qmlcomponents::TSoundHelperService::VIP_LIST_LOGIN));
}

// A double click skips the mouse mapper and opens the chat channel directly. An empty name means
// that no VIP was hit.
void TVipWidgetController::onVipDoubleClicked(const QString& VipName)
{
    if (VipName.isEmpty())
        return;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenMessageToChatChannel>(VipName));
}

// A click beside the rows counts as one with neither VIP nor group: both names are empty, so the
// checks for vanished entries are skipped and the provider decides what fits the bare list.
void TVipWidgetController::onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw)
{
    onVipOrGroupClicked(QString(), QString(), MouseButtonRaw, KeyboardModifiersRaw);
}

// The provider lists the actions that fit the spot, and the mapper picks one by button and
// modifiers. A context menu action is not published but shows the same candidates as a menu;
// another action is published at once.
void TVipWidgetController::onVipOrGroupClicked(const QString& VipName, const QString& GroupName, int MouseButtonRaw,
                                               int KeyboardModifiersRaw)
{
    if (!m_pGameSession || !m_pMouseMapper)
        return;
    const auto pProvider = m_pGameSession->getVipWidgetGameActionProvider();
    const auto pStorage = vipStorage();
    if (!pProvider || !pStorage)
        return;
    // A row or section that went away with the last answer of the server.
    if (!VipName.isEmpty() && pStorage->getVipDataByName(VipName).isNull()) {
        qCInfo(lcVipWidget) << "A click on a VIP the list no longer holds";
        return;
    }
    // The ungrouped section is a label the model makes up, not a group of the storage. Its
    // translated name therefore becomes an empty one; otherwise the lookup below would take it for
    // a group that is gone.
    const bool ungrouped = GroupName == qtTrId("vip_ungrouped_group_name");
    const QString groupName = ungrouped ? QString() : GroupName;
    if (!groupName.isEmpty() && pStorage->getVipGroupByName(groupName).id == creatures::notFoundVipGroup().id) {
        qCInfo(lcVipWidget) << "A click on a VIP group the list no longer holds";
        return;
    }
    // The last argument is true while groups are hidden, the reverse of showGroups().
    const gameactions::TGameActions candidates = pProvider->getVipGameActions(VipName, groupName, m_proxy.hideOffline(),
                                                                              !m_proxy.showGroups());
    const auto pAction = m_pMouseMapper->getGameActionForMouseInput(VIP_LIST_MOUSE_AREA, MouseButtonRaw,
                                                                    KeyboardModifiersRaw, candidates);
    if (!pAction)
        return;
    if (pAction->getType() != gameactions::TGameActionContextMenu::TYPE_ID) {
        Q_EMIT publishGameAction(pAction);
        return;
    }
    const gameactions::TGameActions entries = gameactions::arrangeContextMenuGameActions(candidates,
                                                                                         CONTEXT_MENU_ORDER);
    // No menu opens when the ordering leaves no entry or when there is no context menu controller.
    if (!entries.empty() && contextMenuControllerInstance)
        contextMenuControllerInstance->showContextMenuForObject(entries, VIP_LIST_MOUSE_AREA, *m_pMouseMapper);
}

void TVipWidgetController::onPlayerNameToAddToVipListReceived(const QString& PlayerName)
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionAddNewVip>(PlayerName));
}

void TVipWidgetController::onVipDataEdited(const creatures::TVipData& VipData)
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionRequestVipDataUpdate>(VipData));
}

void TVipWidgetController::onGroupNameToAddToVipListReceived(const QString& GroupName)
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionAddNewVipGroup>(GroupName));
}

// Sends the group that openEditVipGroupDialog remembered, with a new name but the same id and
// editable flag. The remembered group is reset before publishing, so a second answer without a new
// opening stops at the id check.
void TVipWidgetController::onGroupNameEditedReceived(const QString& GroupName)
{
    creatures::TVipGroup group = m_editedGroup;
    group.name = GroupName;
    m_editedGroup = creatures::notFoundVipGroup();
    // Nothing was being edited: the dialog's answer came after a new session closed the edit.
    if (group.id == creatures::notFoundVipGroup().id)
        return;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionRequestVipGroupUpdate>(group));
}

void TVipWidgetController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The type is recorded before the switch, so it also covers actions this widget does not act
    // on.
    m_lastHandledGameActionType = pGameAction->getType();
    switch (pGameAction->getType()) {
    case gameactions::TGameActionOpenAddVipDialog::TYPE_ID:
        m_pAddVipDialog->showDialogWithText(QString());
        break;
    case gameactions::TGameActionOpenEditVipDialog::TYPE_ID:
        // The type id selects the case, but the name is reachable only through the VIP class. An
        // action of another class is ignored.
        if (const auto* pVip = dynamic_cast<const gameactions::TGameActionVip*>(pGameAction.get()))
            openEditVipDialog(pVip->getName());
        break;
    case gameactions::TGameActionOpenAddVipGroupDialog::TYPE_ID:
        openAddVipGroupDialog();
        break;
    case gameactions::TGameActionOpenEditVipGroupDialog::TYPE_ID:
        if (const auto* pGroup = dynamic_cast<const gameactions::TGameActionVipGroup*>(pGameAction.get()))
            openEditVipGroupDialog(pGroup->getName());
        break;
    case VIP_SORT_BY_NAME:
    case VIP_SORT_BY_ICON:
    case VIP_SORT_BY_STATUS:
        // For example, type 134 minus 132 selects key 2. The proxy moves it to the front and emits
        // configChanged, which saves the new order.
        m_proxy.selectSortKey(pGameAction->getType() - VIP_SORT_BY_NAME);
        break;
    case VIP_HIDE_OFFLINE:
    case VIP_SHOW_OFFLINE:
        m_proxy.setHideOffline(pGameAction->getType() == VIP_HIDE_OFFLINE);
        break;
    case VIP_SHOW_GROUPS:
    case VIP_HIDE_GROUPS:
        m_proxy.setShowGroups(pGameAction->getType() == VIP_SHOW_GROUPS);
        break;
    default:
        break;
    }
}

// The action carries only a name, so the entry is looked up afresh. If the VIP has left the list
// meanwhile, no dialog opens.
void TVipWidgetController::openEditVipDialog(const QString& vipName)
{
    const auto pStorage = vipStorage();
    if (!pStorage)
        return;
    const creatures::TVipData vip = pStorage->getVipDataByName(vipName);
    if (vip.isNull())
        return;
    m_pEditVipDialog->showDialogWithVipData(vip, pStorage->getVipGroupMap());
}

void TVipWidgetController::openAddVipGroupDialog()
{
    const auto pStorage = vipStorage();
    // Without a storage the number counts as 0, so the player gets the message instead of a
    // dialog.
    const qint32 remaining = pStorage ? pStorage->getGroupLimit() : 0;
    if (remaining > 0) {
        // arg() returns a filled copy, so the caption starts from the translated text each time to
        // show the current number.
        m_pAddGroupDialog->setCaption(qtTrId("add_new_vip_group_caption").arg(remaining));
        m_pAddGroupDialog->showDialogWithText(QString());
        return;
    }
    m_pMessageDialog->showMessage(qtTrId("no_more_userdefined_groups_caption"),
                                  qtTrId("no_more_userdefined_groups_text"), createOkButtons());
}

void TVipWidgetController::openEditVipGroupDialog(const QString& groupName)
{
    const auto pStorage = vipStorage();
    if (!pStorage)
        return;
    // The dialog answers with nothing but a text, so the group is kept here for its id until
    // onGroupNameEditedReceived runs.
    m_editedGroup = pStorage->getVipGroupByName(groupName);
    const creatures::TVipGroup& none = creatures::notFoundVipGroup();
    if (m_editedGroup.id == none.id && m_editedGroup.name == none.name && m_editedGroup.editable == none.editable)
        return;
    m_pEditGroupDialog->showDialogWithText(m_editedGroup.name);
}

// Loads the stored options into the widget. The proxy emits no configChanged for them, so loading
// does not lead back to saveWidgetOptions.
void TVipWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TVipWidgetOptions options = m_pSidebarOptions->getVipWidgetOptions();
    applyContentOptions(options.content);
    m_proxy.applyStoredOptions(options.sortOrder, options.hideOfflineVips, options.showGrouped);
}

void TVipWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // The options are stored as a whole set, so an option added to the widget has to be filled in
    // here as well as applied in onWidgetOptionsChanged.
    config::TVipWidgetOptions options;
    fillContentOptions(options.content);
    options.sortOrder = m_proxy.sortKeys();
    options.hideOfflineVips = m_proxy.hideOffline();
    options.showGrouped = m_proxy.showGroups();
    m_pSidebarOptions->setVipWidgetOptions(options);
}

}  // namespace marok::gamewindow
