#pragma once

#include "config/battlelistid.h"
#include "gamewindow/battlelist/battlelistdatamodel.h"
#include "gamewindow/sidebar/instancedwidgetstorage.h"
#include "gamewindow/sidebar/sidebarwidgettype.h"
#include "shared/connections/qtconnectionmanager.h"

#include <memory>

namespace marok::config {
class TSidebarOptions;
}
namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

class TBattleListController;

// Every open battle list, numbered 0 to 19, and the one row model they all show, fed with a
// fresh snapshot each frame. It opens, closes and re-ranks the lists in answer to game actions:
// at most 20 at once, and only the primary list without premium time. When the character's
// login ends it forgets the options of the lists that did not come back.
class TBattleListControllerStorage : public TInstancedWidgetStorage
{
    Q_OBJECT

public:
    static const QColor STATUS_LINE_LIMIT_COLOUR;
    static const QColor STATUS_LINE_PREMIUM_COLOUR;

    TBattleListControllerStorage(std::shared_ptr<TSidebarManager> pSidebarManager, QQuickItem* pGameWindowQuickItem,
                                 std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper = {});
    ~TBattleListControllerStorage() override;

    // Drops every list (saving its options first) and follows the new session.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    void closeAllInstances(bool saveFirst) override;
    // The session's rows, none without a session.
    void updateEveryFrame(::shared::TMilliseconds timestamp) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage) override;

    TBattleListDataModel& dataModel() { return m_model; }
    TBattleListController* battleList(TBattleListID battleListId) const;
    TBattleListController* primaryBattleList() const { return m_pPrimaryList; }
    TBattleListController* partyBattleList() const { return m_pPartyList; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction) override;
    void onLoginRampUpFinished();

private Q_SLOTS:
    void onBattleListClosed(marok::gamewindow::TBattleListID BattleListID);

private:
    void createBattleList(TSidebarID sidebarId, TBattleListID requestedId, bool isPrimary, bool isPartyView);
    // A list that is not open changes nothing.
    void makeBattleListPrimary(TBattleListID battleListId);
    // The requested number when it is free and below 20, else the smallest free one.
    TBattleListID chooseBattleListId(TBattleListID requestedId) const;
    bool hasPremium() const;
    void publishStatusLine(const char* textId, const QColor& colour);

    ::shared::TQtConnectionManager m_storageConnections;
    TBattleListDataModel m_model;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    TBattleListController* m_pPrimaryList = nullptr;
    TBattleListController* m_pPartyList = nullptr;
};

}  // namespace marok::gamewindow
