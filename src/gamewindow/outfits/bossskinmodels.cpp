/*
 * Offers the boss skins to QML as list rows, sorted by name and narrowed by a search text.
 * TBossSkinModel turns each stored entry into role values, and TBossSkinSortProxyModel owns such a
 * model and puts order and filter on top. Rows enter through the inner model, while rowOfRace
 * counts rows as the proxy shows them, so the two numberings must not be mixed.
 */
#include "gamewindow/outfits/bossskinmodels.h"

#include "gamewindow/outfits/customisecharactermodels.h"
#include "qmlcomponents/marokenumsqmltype.h"
#include "shared/colors/colorpalette.h"

namespace marok::gamewindow {

TBossSkinModel::TBossSkinModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    announceRowCountChanges(this);
}

QHash<int, QByteArray> TBossSkinModel::roleNames() const
{
    return {{OUTFIT_ID_ROLE, "outfitID"},
            {OUTFIT_NAME_ROLE, "outfitName"},
            {OUTFIT_TYPE_ROLE, "outfitType"},
            {FIRST_ADDON_ROLE, "firstAddOn"},
            {SECOND_ADDON_ROLE, "secondAddOn"},
            {HEAD_COLOR_ROLE, "headColor"},
            {TORSO_COLOR_ROLE, "torsoColor"},
            {LEGS_COLOR_ROLE, "legsColor"},
            {DETAIL_COLOR_ROLE, "detailColor"},
            {IS_OBJECT_OUTFIT_ROLE, "isObjectOutfit"},
            {RACE_ROLE, "race"}};
}

QVariant TBossSkinModel::entryData(const marok::game::TBossSkinData& row, int role) const
{
    const marok::game::TOutfitDialogLook& look = row.outfit;
    switch (role) {
    case OUTFIT_ID_ROLE:
        return int(look.lookType);
    case OUTFIT_NAME_ROLE:
        return row.name;
    case OUTFIT_TYPE_ROLE:
        return QVariant::fromValue(marok::qmlcomponents::TMarokEnumsQmlType::EOutfitType::OutfitTypeOwned);
    case FIRST_ADDON_ROLE:
        // The addons are bits: 1 gives only the first, 2 only the second, 3 both.
        return (look.addons & 1) != 0;
    case SECOND_ADDON_ROLE:
        return (look.addons & 2) != 0;
    case HEAD_COLOR_ROLE:
        return marok::shared::outfitColorFromIndex(look.head);
    case TORSO_COLOR_ROLE:
        return marok::shared::outfitColorFromIndex(look.torso);
    case LEGS_COLOR_ROLE:
        return marok::shared::outfitColorFromIndex(look.legs);
    case DETAIL_COLOR_ROLE:
        return marok::shared::outfitColorFromIndex(look.detail);
    case IS_OBJECT_OUTFIT_ROLE:
        return look.isObjectOutfit;
    case RACE_ROLE:
        return int(row.raceId);
    default:
        return {};
    }
}

TBossSkinSortProxyModel::TBossSkinSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_model);
    setSortRole(TBossSkinModel::OUTFIT_NAME_ROLE);
    // One call is enough: the proxy's dynamic sorting, on by default, also places rows that arrive
    // later.
    sort(0, Qt::AscendingOrder);
}

TBossSkinSortProxyModel::~TBossSkinSortProxyModel()
{
    // m_model is destroyed before the base class, so it's detached while this object is still
    // whole; otherwise the base would react to the loss of its source half destroyed.
    setSourceModel(nullptr);
}

void TBossSkinSortProxyModel::setOutfitNameFilter(const QString& value)
{
    if (value == m_outfitNameFilter)
        return;
    m_outfitNameFilter = value;
    invalidateFilter();
}

void TBossSkinSortProxyModel::resetFilter()
{
    m_outfitNameFilter.clear();
    invalidateFilter();
}

int TBossSkinSortProxyModel::rowOfRace(int race) const
{
    // Walks the visible rows only, so a skin hidden by the filter gives -1.
    for (int row = 0; row < rowCount(); ++row) {
        if (data(index(row, 0), TBossSkinModel::RACE_ROLE).toInt() == race)
            return row;
    }
    return -1;
}

bool TBossSkinSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const auto& rows = m_model.entries();
    // Checked before the cast, which would turn -1 into a huge index.
    if (sourceRow < 0 || sourceRow >= int(rows.size()))
        return false;
    return m_outfitNameFilter.isEmpty()
        || rows[std::size_t(sourceRow)].name.contains(m_outfitNameFilter, Qt::CaseInsensitive);
}

}  // namespace marok::gamewindow
