#pragma once

#include "config/sidebarwidgetoptions.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace marok::creatures {
class TCreatureStorage;
}
namespace marok::game {
class IGameSession;
}

namespace marok::gamewindow {

// One battle list's view of the rows: the creatures in view (in the party view, the party
// members wherever they are) that none of its filters hides, in the order of its sort keys and
// then the creature id. It re-sorts and re-filters whenever rows change.
class TBattleListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TBattleListDataModelSortFilterProxy(QObject* pParent = nullptr);
    ~TBattleListDataModelSortFilterProxy() override;

    // Takes the session's creature storage, none without a session, and filters anew.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void setCreatureStorage(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage);
    // The owner calls invalidate() after a change.
    void setOptions(const config::TBattleListWidgetOptions& options) { m_options = options; }
    const config::TBattleListWidgetOptions& options() const { return m_options; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    config::TBattleListWidgetOptions m_options;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
};

}  // namespace marok::gamewindow
