#pragma once

#include "creatures/vipstorage.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/vip/vipwidgetmodels.h"

#include <QString>

#include <memory>
#include <vector>

namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

class TEditVipDialogController;
class TGenericEnterTextDialogController;
class TMessageDialogController;

// The sidebar widget of the VIP list: the player's VIPs by group and state, sorted and filtered
// as the player chose, a login lit for a second with a sound. Every edit leaves it as a game
// action; the list follows what the server answers. It owns the dialogs of those edits.
class TVipWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    static const char* const WIDGET_URL;
    static constexpr int NO_GAME_ACTION = -1;
    static constexpr int MAX_NAME_LENGTH = 29;
    // The mouse mapper's area of the VIP list.
    static constexpr int VIP_LIST_MOUSE_AREA = 7;
    // The order of the list's context menu by action type; 1 is a separator.
    static const std::vector<int> CONTEXT_MENU_ORDER;

    TVipWidgetController(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                         QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TVipWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    TVipWidgetDataModel& vipModel() { return m_model; }
    TVipWidgetDataModelSortFilterProxy& vipProxy() { return m_proxy; }
    TGenericEnterTextDialogController& addVipDialog() const { return *m_pAddVipDialog; }
    TGenericEnterTextDialogController& addGroupDialog() const { return *m_pAddGroupDialog; }
    TGenericEnterTextDialogController& editGroupDialog() const { return *m_pEditGroupDialog; }
    TEditVipDialogController& editVipDialog() const { return *m_pEditVipDialog; }
    TMessageDialogController& messageDialog() const { return *m_pMessageDialog; }
    // The type of the last action the manager handed in.
    int lastHandledGameActionType() const { return m_lastHandledGameActionType; }

public Q_SLOTS:
    void onVipDoubleClicked(const QString& VipName);
    void onVipOrGroupClicked(const QString& VipName, const QString& GroupName, int MouseButtonRaw,
                             int KeyboardModifiersRaw);
    void onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw);
    void onPlayerNameToAddToVipListReceived(const QString& PlayerName);
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction) override;
    void onVipDataEdited(const marok::creatures::TVipData& VipData);
    void saveWidgetOptions() override;
    void onGroupNameToAddToVipListReceived(const QString& GroupName);
    void onGroupNameEditedReceived(const QString& GroupName);

private Q_SLOTS:
    void onWidgetOptionsChanged() override;
    void onLoginOrLogoutStateUpdate(marok::creatures::EVipState State);

private:
    std::shared_ptr<creatures::TVipStorage> vipStorage() const;
    void openEditVipDialog(const QString& vipName);
    void openAddVipGroupDialog();
    void openEditVipGroupDialog(const QString& groupName);

    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    TVipWidgetDataModel m_model;
    TVipWidgetDataModelSortFilterProxy m_proxy;
    std::unique_ptr<TGenericEnterTextDialogController> m_pAddVipDialog;
    std::unique_ptr<TGenericEnterTextDialogController> m_pAddGroupDialog;
    std::unique_ptr<TGenericEnterTextDialogController> m_pEditGroupDialog;
    std::unique_ptr<TEditVipDialogController> m_pEditVipDialog;
    creatures::TVipGroup m_editedGroup;
    std::unique_ptr<TMessageDialogController> m_pMessageDialog;
    int m_lastHandledGameActionType = NO_GAME_ACTION;
};

}  // namespace marok::gamewindow
