/*
 * Supplies the passive ability list in two layers. The source model turns rows into storage
 * entries in table order and knows nothing of the player. The proxy above it sorts by name,
 * follows the vocation and level of the session's player, and uses the vocation both for its
 * optional filter and for the per-row usability role. A new session or changed player data leads
 * to refreshPlayerValues, which rebuilds the mapping when needed.
 */
#include "gamewindow/actionbars/passiveabilitylistmodel.h"

#include "game/igamesession.h"
#include "game/passiveabilityinfostorage.h"
#include "game/playerdata.h"
#include "shared/images/imageurls.h"

#include <QtDebug>

#include <iterator>

namespace marok::gamewindow {

TPassiveAbilityListDataModel::TPassiveAbilityListDataModel(game::TPassiveAbilityInfoStorage* pStorage, QObject* pParent)
    : QAbstractListModel(pParent)
    , m_pStorage(pStorage)
{
}

TPassiveAbilityListDataModel::~TPassiveAbilityListDataModel() = default;

int TPassiveAbilityListDataModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children, so a valid parent gives 0 rows.
    return parent.isValid() || m_pStorage == nullptr ? 0 : m_pStorage->getPassiveAbilityCount();
}

QVariant TPassiveAbilityListDataModel::data(const QModelIndex& index, int role) const
{
    // This also covers a null storage: rowCount is 0 then, so no row passes and the pointer is not
    // followed.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    auto entry = m_pStorage->begin();
    // The storage is walked from its start, so row 3 is the fourth entry in its order.
    std::advance(entry, index.row());
    const game::TPassiveAbilityInfo info = entry->second;
    switch (role) {
    case EnumIdRole:
        return uint(info.id);
    case NameRole:
        return info.name;
    case IconIndexRole:
        return int(info.iconIndex);
    case IconUrlRole:
        return shared::passiveAbilityIconImageUrl(info.iconIndex);
    // The usability role ends here too; the proxy answers it, as it alone knows the vocation.
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TPassiveAbilityListDataModel::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    roles.insert(EnumIdRole, "enumId");
    roles.insert(NameRole, "name");
    roles.insert(IconIndexRole, "iconIndex");
    roles.insert(IconUrlRole, "iconUrl");
    roles.insert(UsableByCurrentVocationRole, "usableByCurrentVocation");
    return roles;
}

TPassiveAbilityListDataModelSortFilterProxy::TPassiveAbilityListDataModelSortFilterProxy(
    std::shared_ptr<TPassiveAbilityListDataModel> pSourceModel, QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pSourceModel(std::move(pSourceModel))
{
    // Qt does not take ownership of a source model; the shared pointer member keeps it alive.
    setSourceModel(m_pSourceModel.get());
    setDynamicSortFilter(true);
    // Dynamic sorting takes effect only once a sort column is set, and this call sets it.
    sort(0, Qt::AscendingOrder);
}

TPassiveAbilityListDataModelSortFilterProxy::~TPassiveAbilityListDataModelSortFilterProxy() = default;

void TPassiveAbilityListDataModelSortFilterProxy::setVocationFilterEnabled(bool enabled)
{
    if (m_vocationFilterEnabled == enabled)
        return;
    m_vocationFilterEnabled = enabled;
    invalidateFilter();
}

void TPassiveAbilityListDataModelSortFilterProxy::setGameSession(
    const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The old player's signal is cut before its data is released, so a former session can no
    // longer trigger a refresh.
    m_connections.disconnectAll();
    m_pPlayerData.reset();
    m_pGameSession = pGameSession;
    if (m_pGameSession) {
        m_pPlayerData = m_pGameSession->getPlayerData();
        if (m_pPlayerData)
            m_connections.addConnection(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                &TPassiveAbilityListDataModelSortFilterProxy::onPlayerDataChanged));
    }
    // Runs for a null session as well, which brings vocation and level back to 0.
    refreshPlayerValues();
}

void TPassiveAbilityListDataModelSortFilterProxy::onPlayerDataChanged()
{
    refreshPlayerValues();
}

void TPassiveAbilityListDataModelSortFilterProxy::refreshPlayerValues()
{
    const quint8 vocation = m_pPlayerData ? m_pPlayerData->getVocation() : 0;
    const quint16 level = m_pPlayerData ? m_pPlayerData->getLevel() : 0;
    // Player data may change in ways that matter little here; the same vocation and level keep the
    // mapping. Without player data the list is rebuilt regardless. A step from level 20 to 21 also
    // rebuilds it.
    if (m_pPlayerData && vocation == m_vocation && level == m_level)
        return;
    m_vocation = vocation;
    m_level = level;
    invalidate();
}

bool TPassiveAbilityListDataModelSortFilterProxy::usableByVocation(quint8 ability) const
{
    if (m_pSourceModel->storage() == nullptr)
        return false;
    const auto info = m_pSourceModel->storage()->findPassiveAbilityInfo(ability);
    // An ability the storage does not know counts as unusable.
    return info && info->allowedVocations.count(m_vocation) != 0;
}

QVariant TPassiveAbilityListDataModelSortFilterProxy::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    // Computed here from the row's id, and read anew at each call, so it follows the current
    // vocation.
    if (role == TPassiveAbilityListDataModel::UsableByCurrentVocationRole)
        return usableByVocation(
            quint8(QSortFilterProxyModel::data(index, TPassiveAbilityListDataModel::EnumIdRole).toUInt()));
    return QSortFilterProxyModel::data(index, role);
}

QVariant TPassiveAbilityListDataModelSortFilterProxy::getDataWithRoleName(int RowIndex,
                                                                          const QByteArray& RoleName) const
{
    // Rows come from QML: one out of range gives an empty text.
    if (RowIndex < 0 || RowIndex >= rowCount()) {
        qWarning() << "Passive ability list: no row" << RowIndex;
        return QVariant(QString());
    }
    // The source is asked directly below and has its own row order, so the sorted row must be
    // mapped first.
    const QModelIndex sourceIndex = mapToSource(index(RowIndex, 0));
    const QHash<int, QByteArray> roles = roleNames();
    // An unknown name falls back to role 0, Qt::DisplayRole, for which the source has no value:
    // the result is an empty text.
    const int role = roles.key(RoleName, 0);
    return QVariant(m_pSourceModel->data(sourceIndex, role).toString());
}

bool TPassiveAbilityListDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex sourceIndex = m_pSourceModel->index(sourceRow, 0, sourceParent);
    if (!sourceIndex.isValid())
        return false;
    if (!m_vocationFilterEnabled)
        return true;
    return usableByVocation(quint8(sourceIndex.data(TPassiveAbilityListDataModel::EnumIdRole).toUInt()));
}

bool TPassiveAbilityListDataModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Both indexes belong to the source model. Lower case on both sides puts "alpha" before
    // "Beta", which plain comparison would reverse.
    return left.data(TPassiveAbilityListDataModel::NameRole).toString().toLower()
        < right.data(TPassiveAbilityListDataModel::NameRole).toString().toLower();
}

}  // namespace marok::gamewindow
