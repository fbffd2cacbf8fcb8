#pragma once

#include "friends/frienddata.h"
#include "gamewindow/framework/dialogtabpage.h"
#include "shared/connections/qtconnectionmanager.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// The badges of the player's own account with their states, for the badges page.
class TOwnAccountBadgesModel : public ::shared::TSimpleVectorAbstractListModel<marok::friends::TFriendBadge>
{
    Q_OBJECT

public:
    enum ERole {
        BadgeIdRole = Qt::UserRole + 1,
        BadgeNameRole,
        BadgeDescriptionRole,
        BadgeIconRole,
        IsBadgeVisibleRole,
        IsBadgeUnlockedRole,
    };

    explicit TOwnAccountBadgesModel(QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const marok::friends::TFriendBadge& entry, int role) const override;
};

// The own badges in the server's order, filtered by their state.
class TAccountBadgesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TAccountBadgesSortProxyModel(QObject* pParent = nullptr);

    TOwnAccountBadgesModel& badgesModel() { return m_model; }
    int badgeFilter() const { return m_badgeFilter; }
    void setBadgeFilter(int badgeFilter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    TOwnAccountBadgesModel m_model;
    int m_badgeFilter = 0;
};

// The social dialog's badges page: which badges the account has and which of them others see.
// A visibility change goes to the server; the list changes with the server's next badges.
class TFriendsBadgesPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(EBadgeFilter badgeFilter READ badgeFilter WRITE setBadgeFilter NOTIFY badgeFilterChanged)
    Q_PROPERTY(QObject* badges READ badges CONSTANT)

public:
    enum EBadgeFilter { ShowAll = 0, ShowLocked = 1, ShowUnlocked = 2, ShowPublic = 3, ShowHidden = 4 };
    Q_ENUM(EBadgeFilter)

    TFriendsBadgesPageController();
    ~TFriendsBadgesPageController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;

    EBadgeFilter badgeFilter() const { return static_cast<EBadgeFilter>(m_proxy.badgeFilter()); }
    void setBadgeFilter(EBadgeFilter badgeFilter);
    QObject* badges() { return &m_proxy; }
    TAccountBadgesSortProxyModel& badgesProxy() { return m_proxy; }

    Q_INVOKABLE void updateBadgeVisibility(uint BadgeID, bool ShouldBeVisibleForOthers);

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;

Q_SIGNALS:
    void badgeFilterChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void refreshBadges();

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    TAccountBadgesSortProxyModel m_proxy;
};

}  // namespace marok::gamewindow
