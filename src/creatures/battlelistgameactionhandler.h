#pragma once

#include <QObject>

#include <memory>

namespace marok::config {
class TSidebarOptions;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::creatures {

class TBattleListRenderProvider;
class TCreatureStorage;

// Carries out the battle list's own actions (sorting, filters). Carrying them out is not
// modelled yet: every action is ignored.
class TBattleListGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TBattleListGameActionHandler(std::shared_ptr<marok::config::TSidebarOptions> pSidebarOptions,
                                 std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                 std::shared_ptr<marok::creatures::TBattleListRenderProvider> pBattleListRenderProvider,
                                 QObject* pParent = nullptr);
    ~TBattleListGameActionHandler() override;

    std::shared_ptr<marok::config::TSidebarOptions> getSidebarOptions() const { return m_pSidebarOptions; }
    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::creatures::TBattleListRenderProvider> getBattleListRenderProvider() const
    {
        return m_pBattleListRenderProvider;
    }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::creatures::TBattleListRenderProvider> m_pBattleListRenderProvider;
};

}  // namespace marok::creatures
