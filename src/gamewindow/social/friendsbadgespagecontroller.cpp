/*
 * Feeds the badges page: rows go from the friends storage into a list model, then through a
 * filtering proxy that QML reads. Showing the tab resets the filter, fills the model, subscribes
 * to storage changes and asks the server for the current badges; hiding it ends the subscription.
 * The chosen filter is kept only in the proxy. A visibility change is sent as a request and edits
 * no row here.
 */
#include "gamewindow/social/friendsbadgespagecontroller.h"

#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "gamewindow/social/socialpagesession.h"
#include "shared/images/imageurls.h"

namespace marok::gamewindow {

TOwnAccountBadgesModel::TOwnAccountBadgesModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

// QML delegates bind to these strings, so a renamed role must be renamed there as well.
QHash<int, QByteArray> TOwnAccountBadgesModel::roleNames() const
{
    return {{BadgeIdRole, "badgeID"},
            {BadgeNameRole, "badgeName"},
            {BadgeDescriptionRole, "badgeDescription"},
            {BadgeIconRole, "badgeIcon"},
            {IsBadgeVisibleRole, "isBadgeVisible"},
            {IsBadgeUnlockedRole, "isBadgeUnlocked"}};
}

QVariant TOwnAccountBadgesModel::entryData(const marok::friends::TFriendBadge& entry, int role) const
{
    switch (role) {
    case BadgeIdRole:
        return entry.badgeID;
    case BadgeNameRole:
        return entry.badgeName;
    case BadgeDescriptionRole:
        return entry.badgeDescription;
    case BadgeIconRole:
        return marok::shared::friendBadgeIconImageUrl(static_cast<int>(entry.badgeID));
    case IsBadgeVisibleRole:
        return entry.isBadgeVisible;
    case IsBadgeUnlockedRole:
        return entry.isBadgeUnlocked;
    default:
        return {};
    }
}

TAccountBadgesSortProxyModel::TAccountBadgesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_model);
}

void TAccountBadgesSortProxyModel::setBadgeFilter(int badgeFilter)
{
    m_badgeFilter = badgeFilter;
    invalidateFilter();
}

// Decides from the model's own roles, so the filter and the view read the same values. A locked
// but visible badge, for example, passes ShowAll, ShowLocked and ShowPublic and fails the other
// two.
bool TAccountBadgesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = m_model.index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const bool unlocked = index.data(TOwnAccountBadgesModel::IsBadgeUnlockedRole).toBool();
    const bool visible = index.data(TOwnAccountBadgesModel::IsBadgeVisibleRole).toBool();
    switch (m_badgeFilter) {
    case TFriendsBadgesPageController::ShowAll:
        return true;
    case TFriendsBadgesPageController::ShowLocked:
        return !unlocked;
    case TFriendsBadgesPageController::ShowUnlocked:
        return unlocked;
    case TFriendsBadgesPageController::ShowPublic:
        return visible;
    case TFriendsBadgesPageController::ShowHidden:
        return !visible;
    // The filter is a plain int here, because the controller's enum is declared after this class.
    // A number outside that enum gives an empty list.
    default:
        return false;
    }
}

TFriendsBadgesPageController::TFriendsBadgesPageController() = default;

TFriendsBadgesPageController::~TFriendsBadgesPageController() = default;

void TFriendsBadgesPageController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
}

void TFriendsBadgesPageController::setBadgeFilter(EBadgeFilter badgeFilter)
{
    // Without this check, setting the same value again would refilter the rows and emit a change
    // signal for nothing.
    if (badgeFilter == this->badgeFilter())
        return;
    m_proxy.setBadgeFilter(badgeFilter);
    Q_EMIT badgeFilterChanged();
}

void TFriendsBadgesPageController::showDialogTab()
{
    // The reset comes before the storage check, so the page opens unfiltered even when there is no
    // session.
    setBadgeFilter(ShowAll);
    const auto pStorage = friendsStorageOf(m_pGameSession);
    if (!pStorage)
        return;
    refreshBadges();
    // Dropping the old connection first keeps a repeated show from subscribing twice and
    // refreshing twice per change.
    m_connections.disconnectAll();
    m_connections.addConnection(connect(pStorage.get(), &marok::friends::TFriendsStorage::accountBadgesChanged, this,
                                        &TFriendsBadgesPageController::refreshBadges));
    if (const auto pHandler = friendsHandlerOf(m_pGameSession))
        pHandler->requestBadges();
}

void TFriendsBadgesPageController::hideDialogTab()
{
    m_connections.disconnectAll();
}

// Runs both directly when the tab opens and on each storage signal. Without a storage the rows
// stay as they are.
void TFriendsBadgesPageController::refreshBadges()
{
    if (const auto pStorage = friendsStorageOf(m_pGameSession)) {
        m_proxy.badgesModel().setEntries(pStorage->badges());
        m_proxy.invalidate();
    }
}

void TFriendsBadgesPageController::updateBadgeVisibility(uint BadgeID, bool ShouldBeVisibleForOthers)
{
    if (const auto pHandler = friendsHandlerOf(m_pGameSession))
        pHandler->changeBadgeVisibility(BadgeID, ShouldBeVisibleForOthers);
}

}  // namespace marok::gamewindow
