#pragma once

#include "config/battlelistid.h"
#include "config/sidebarwidgetoptions.h"
#include "gameactions/gameaction.h"
#include "gamewindow/battlelist/battlelistdatamodelsortfilterproxy.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"

#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

class TBattleListDataModel;
class TGenericEnterTextDialogController;

// One battle list in a sidebar: its filters, sort order, name and flags are its own entry of the
// character's battle-list options; it shows the shared rows through its own sort/filter proxy,
// turns clicks on rows into the game actions the mouse bindings name, opens the creature menu and
// its configuration menu, and highlights the creature under the pointer.
class TBattleListController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int battleListId READ battleListId CONSTANT)
    Q_PROPERTY(bool filterButtonsVisible READ filterButtonsVisible NOTIFY optionsChanged)
    Q_PROPERTY(bool isPartyView READ isPartyView NOTIFY optionsChanged)
    Q_PROPERTY(QString name READ name NOTIFY optionsChanged)
    Q_PROPERTY(bool isPrimary READ isPrimary NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList activeFilters READ activeFilters NOTIFY optionsChanged)
    Q_PROPERTY(bool hasPremiumStatus READ hasPremiumStatus NOTIFY premiumTimeChanged)
    Q_PROPERTY(QVariant battleListModel READ battleListModel CONSTANT)

public:
    enum EBattleListWidgetFilterKey : int {
        HIDE_PLAYERS = 0,
        HIDE_KNIGHTS = 1,
        HIDE_PALADINS = 2,
        HIDE_DRUIDS = 3,
        HIDE_SORCERERS = 4,
        HIDE_NPCS = 5,
        HIDE_MONSTERS = 6,
        HIDE_NON_SKULLED_PLAYERS = 7,
        HIDE_PARTY_MEMBERS = 8,
        HIDE_PLAYER_SUMMONS = 9,
        HIDE_MEMBERS_OF_OWN_GUILD = 10,
        _EBattleListWidgetFilterKey_AfterLast = 11,
    };
    Q_ENUM(EBattleListWidgetFilterKey)

    static const char* const WIDGET_URL;
    static constexpr int RENAME_MAX_LENGTH = 30;
    static constexpr int HIGHLIGHT_CREATURE_GAME_ACTION_TYPE = 37;
    // The creature menu's entries, in order; 1 is a separator.
    static const std::vector<int> CREATURE_MENU_TYPES;
    // The configuration menu's sort entries, by sort key.
    static const char* const SORT_MENU_TEXT_IDS[8];

    TBattleListController(TBattleListID battleListId,
                          std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                          TBattleListDataModel* pDataModel, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TBattleListController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    int battleListId() const { return m_battleListId; }
    bool filterButtonsVisible() const { return m_options.showFilters; }
    bool isPartyView() const { return m_options.isPartyView; }
    QString name() const { return m_options.name; }
    bool isPrimary() const { return m_options.isPrimary; }
    QVariantList activeFilters() const;
    bool hasPremiumStatus() const;
    QVariant battleListModel() const;
    const config::TBattleListWidgetOptions& options() const { return m_options; }
    TBattleListDataModelSortFilterProxy& proxy() { return m_proxy; }
    TGenericEnterTextDialogController* renameDialog() const { return m_pRenameDialog.get(); }
    quint32 hoveredCreatureId() const { return m_hoveredCreatureId; }
    quint32 contextMenuCreatureId() const { return m_contextMenuCreatureId; }
    // Where the hover reads the keys held with the mouse: the application's keyboard state,
    // which a test cannot hold, unless replaced.
    using TKeyboardModifiersSource = std::function<Qt::KeyboardModifiers()>;
    void setKeyboardModifiersSource(TKeyboardModifiersSource Source);

Q_SIGNALS:
    void optionsChanged();
    void premiumTimeChanged();
    void battleListClosed(marok::gamewindow::TBattleListID BattleListID);

public Q_SLOTS:
    void onShowConfigurationMenu();
    void onRequestClose() override;
    void onFilterButtonsVisibleClicked();
    void saveWidgetOptions() override;
    bool isFilterActive(marok::gamewindow::TBattleListController::EBattleListWidgetFilterKey FilterKey) const;
    // A key outside the table changes nothing.
    void toggleFilter(marok::gamewindow::TBattleListController::EBattleListWidgetFilterKey FilterKey);
    void requestOpenSecondaryBattleList();
    void requestEditName();
    // Stored as typed; views show it as plain text.
    void onNewNameEntered(const QString& EnteredName);
    void requestMakePrimary();
    void removeThisBattleListOptionsIfNotSpecialBattleList();
    // Sort by the key first, then by age.
    void sortBy(int SortKey);

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onThisWidgetOptionsChanged(marok::gamewindow::TBattleListID BattleListID);
    void onContextMenuControllerMenuClosed();
    void onCurrentlyHoveredCreatureChanged(int CreatureID);
    void onCreatureClicked(int CreatureID, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onCreatureTargetSelected(int CreatureIDRaw);

private:
    int mouseContext() const;
    gameactions::TGameActions candidatesFor(quint32 creatureId) const;
    void showCreatureContextMenu(const gameactions::TGameActions& entries);

    TBattleListID m_battleListId;
    ::shared::TQtConnectionManager m_Connections;
    std::unique_ptr<TGenericEnterTextDialogController> m_pRenameDialog;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_premiumConnection;
    QMetaObject::Connection m_menuClosedConnection;
    TBattleListDataModelSortFilterProxy m_proxy;
    quint32 m_contextMenuCreatureId = 0;
    quint32 m_hoveredCreatureId = 0;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    TKeyboardModifiersSource m_keyboardModifiers;
    config::TBattleListWidgetOptions m_options;
};

}  // namespace marok::gamewindow
