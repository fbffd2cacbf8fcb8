/*
 * Offers the spell storage as a list sorted by name and, by default, cut down to the spells the
 * player knows. The proxy owns the source model and reads names and ids through its roles. The
 * player's change signal refreshes a set of known ids, which the row filter consults.
 */
#include "gamewindow/widgets/spelllistmodels.h"

#include "game/igamesession.h"
#include "game/playerdata.h"
#include "game/spellinfostorage.h"
#include "shared/images/imageurls.h"

#include <iterator>

namespace marok::gamewindow {

TSpellListDataModel::TSpellListDataModel(game::TSpellInfoStorage* pStorage, QObject* pParent)
    : QAbstractListModel(pParent)
    , m_pStorage(pStorage)
{
}

TSpellListDataModel::~TSpellListDataModel() = default;

int TSpellListDataModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no rows below a valid index. The zero for a null storage also makes data()
    // return before it touches the pointer.
    return parent.isValid() || m_pStorage == nullptr ? 0 : m_pStorage->getSpellCount();
}

QVariant TSpellListDataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    auto spell = m_pStorage->begin();
    // The storage is walked from its first spell, so row 3 costs three steps and later rows cost
    // more.
    for (int row = 0; row < index.row(); ++row)
        ++spell;
    switch (role) {
    case SpellIdRole:
        return uint(spell->id);
    case NameRole:
        return spell->name;
    case FormulaRole:
        return spell->formula;
    case IconUrlRole:
        return shared::spellIconImageUrl(spell->iconIndex);
    case ParameterHintsRole:
        return spell->parameterHints;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TSpellListDataModel::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    // A new role needs an entry here as well as a case in data(); the base class's roles stay
    // available.
    roles.insert(SpellIdRole, "enumId");
    roles.insert(NameRole, "name");
    roles.insert(FormulaRole, "formula");
    roles.insert(IconUrlRole, "iconUrl");
    roles.insert(ParameterHintsRole, "parameterHints");
    return roles;
}

TSpellListDataModelSortFilterProxy::TSpellListDataModelSortFilterProxy(game::TSpellInfoStorage* pStorage,
                                                                       QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_sourceModel(pStorage)
{
    setSourceModel(&m_sourceModel);
    setDynamicSortFilter(true);
    // Without this call the proxy would keep the storage's order and not use lessThan().
    sort(0, Qt::AscendingOrder);
}

TSpellListDataModelSortFilterProxy::~TSpellListDataModelSortFilterProxy() = default;

void TSpellListDataModelSortFilterProxy::setPlayerDataSource(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Dropped first, so that a change of the previous player no longer reaches this list.
    m_connections.disconnectAll();
    m_pPlayerData = pGameSession ? pGameSession->getPlayerData() : nullptr;
    if (m_pPlayerData)
        m_connections.addConnection(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                            &TSpellListDataModelSortFilterProxy::onPlayerDataChanged));
    m_knownSpells.clear();
    onPlayerDataChanged();
}

void TSpellListDataModelSortFilterProxy::setShowUnknownSpells(bool show)
{
    // An unchanged value neither filters again nor emits, which keeps a binding on filterChanged()
    // from running in circles.
    if (m_showUnknownSpells == show)
        return;
    m_showUnknownSpells = show;
    invalidateFilter();
    Q_EMIT filterChanged();
}

void TSpellListDataModelSortFilterProxy::onPlayerDataChanged()
{
    std::unordered_set<quint16> known = m_pPlayerData ? m_pPlayerData->getKnownSpells() : std::unordered_set<quint16>();
    if (known == m_knownSpells && m_pPlayerData)
        return;
    m_knownSpells = std::move(known);
    invalidateFilter();
}

bool TSpellListDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = m_sourceModel.index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    // The id is narrowed to the key type of the set. When unknown spells are shown, the set is not
    // consulted.
    return m_showUnknownSpells
        || m_knownSpells.count(quint16(index.data(TSpellListDataModel::SpellIdRole).toUInt())) != 0;
}

bool TSpellListDataModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Compares code units, not by locale: an accented first letter such as "é" sorts after "z".
    return left.data(TSpellListDataModel::NameRole).toString().toLower()
        < right.data(TSpellListDataModel::NameRole).toString().toLower();
}

}  // namespace marok::gamewindow
