/*
 * Supplies the list models of the outfit dialog: rows held in a vector, exposed to QML by role
 * name. The character list sits inside a sorting and filtering proxy that owns its source model
 * and compares the raw entries directly, without going through roles. Changing a filter value
 * makes the proxy test its rows again, while the order depends on type and id alone. Saved presets
 * use a simpler model without a proxy. In both models a role needs an entry in roleNames and a
 * case in entryData to reach QML with a value.
 */
#include "gamewindow/outfits/customisecharactermodels.h"

namespace marok::gamewindow {

namespace {

// Owned outfits first, then the unavailable golden and token outfits, then every other.
int outfitTypeRank(EOutfitType type)
{
    switch (type) {
    case EOutfitType::OutfitTypeOwned:
        return 1;
    case EOutfitType::OutfitTypeUnavailableGoldenOutfit:
        return 2;
    case EOutfitType::OutfitTypeUnavailableTokenOutfit:
        return 3;
    // Any type not named above shares the last rank, so a new enum value sorts to the end until it
    // gets its own case.
    default:
        return 4;
    }
}

}  // namespace

TCustomiseCharacterModel::TCustomiseCharacterModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // Needed for the count property, whose notify signal would otherwise not follow inserted and
    // removed rows.
    announceRowCountChanges(this);
}

QHash<int, QByteArray> TCustomiseCharacterModel::roleNames() const
{
    return {{OUTFIT_ID_ROLE, "outfitID"},
            {OUTFIT_NAME_ROLE, "outfitName"},
            {OUTFIT_SOURCE_ROLE, "outfitSource"},
            {OUTFIT_TYPE_ROLE, "outfitType"},
            {FIRST_ADDON_ROLE, "firstAddOn"},
            {SECOND_ADDON_ROLE, "secondAddOn"},
            {CAN_BE_COLORIZED_ROLE, "canBeColorized"},
            {OFFER_ID_ROLE, "offerID"},
            {OUTFIT_GENDER_ROLE, "outfitGender"},
            {OTHER_GENDER_OUTFIT_ID_ROLE, "otherGenderOutfitID"}};
}

// Ids are widened to int and enums are wrapped with their own type, so QML can compare them. An
// unknown role gives an invalid QVariant.
QVariant TCustomiseCharacterModel::entryData(const TCustomiseCharacterOutfitData& row, int role) const
{
    switch (role) {
    case OUTFIT_ID_ROLE:
        return int(row.outfitId);
    case OUTFIT_NAME_ROLE:
        return row.outfitName;
    case OUTFIT_SOURCE_ROLE:
        return QVariant::fromValue(row.outfitSource);
    case OUTFIT_TYPE_ROLE:
        return QVariant::fromValue(row.outfitType);
    case FIRST_ADDON_ROLE:
        // Add-ons are bits: a value of 2 gives false here and true for the second add-on.
        return (row.addons & 1) != 0;
    case SECOND_ADDON_ROLE:
        return (row.addons & 2) != 0;
    case CAN_BE_COLORIZED_ROLE:
        return row.canBeColorized;
    case OFFER_ID_ROLE:
        return uint(row.offerId);
    case OUTFIT_GENDER_ROLE:
        return row.outfitGender;
    case OTHER_GENDER_OUTFIT_ID_ROLE:
        return int(row.otherGenderOutfitId);
    default:
        return {};
    }
}

TCustomizeCharacterSortProxyModel::TCustomizeCharacterSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    // The source is set before sorting starts. Without the sort call the proxy would keep the
    // source order and not use lessThan.
    setSourceModel(&m_model);
    sort(0, Qt::AscendingOrder);
}

TCustomizeCharacterSortProxyModel::~TCustomizeCharacterSortProxyModel()
{
    // The source model is a member: the proxy lets go of it before it goes.
    setSourceModel(nullptr);
}

// Counts the source rows, so the result does not depend on the active filters.
int TCustomizeCharacterSortProxyModel::getNumberOfOwnedOutfits() const
{
    int owned = 0;
    for (const TCustomiseCharacterOutfitData& row : m_model.entries())
        owned += row.outfitType == EOutfitType::OutfitTypeOwned ? 1 : 0;
    return owned;
}

void TCustomizeCharacterSortProxyModel::setShowOnlyOwnOutfits(bool value)
{
    if (value == m_showOnlyOwnOutfits)
        return;
    m_showOnlyOwnOutfits = value;
    invalidateFilter();
}

void TCustomizeCharacterSortProxyModel::setOutfitNameFilter(const QString& value)
{
    if (value == m_outfitNameFilter)
        return;
    m_outfitNameFilter = value;
    invalidateFilter();
}

// Clears both filters directly and refilters once; going through the two setters could do it
// twice.
void TCustomizeCharacterSortProxyModel::resetFilter()
{
    m_showOnlyOwnOutfits = false;
    m_outfitNameFilter.clear();
    invalidateFilter();
}

// The type's rank decides first and the id only breaks ties: a token outfit with id 900 (rank 3)
// comes before a rank 4 outfit with id 5. Equal rows must compare as false both ways, as sorting
// requires a strict order.
bool TCustomizeCharacterSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto& rows = m_model.entries();
    if (left.row() < 0 || right.row() < 0 || left.row() >= int(rows.size()) || right.row() >= int(rows.size()))
        return false;
    const TCustomiseCharacterOutfitData& a = rows[std::size_t(left.row())];
    const TCustomiseCharacterOutfitData& b = rows[std::size_t(right.row())];
    const int rankA = outfitTypeRank(a.outfitType);
    const int rankB = outfitTypeRank(b.outfitType);
    if (rankA != rankB)
        return rankA < rankB;
    return a.outfitId < b.outfitId;
}

// The row number refers to the source model, not to the filtered list. A row has to pass both
// filters; an empty name filter lets every name through, and "kni" finds "Knight".
bool TCustomizeCharacterSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const auto& rows = m_model.entries();
    if (sourceRow < 0 || sourceRow >= int(rows.size()))
        return false;
    const TCustomiseCharacterOutfitData& row = rows[std::size_t(sourceRow)];
    if (m_showOnlyOwnOutfits && row.outfitType != EOutfitType::OutfitTypeOwned)
        return false;
    return m_outfitNameFilter.isEmpty() || row.outfitName.contains(m_outfitNameFilter, Qt::CaseInsensitive);
}

// The proxy is created without a parent, so the returned pointer is its sole owner.
std::unique_ptr<TCustomizeCharacterSortProxyModel> createCustomizeCharacterSortProxyModel()
{
    return std::make_unique<TCustomizeCharacterSortProxyModel>();
}

TOutfitPresetsModel::TOutfitPresetsModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    announceRowCountChanges(this);
}

QHash<int, QByteArray> TOutfitPresetsModel::roleNames() const
{
    return {{JSON_DATA_ROLE, "jsondata"}, {EVERYTHING_OWNED_ROLE, "everythingowned"}};
}

QVariant TOutfitPresetsModel::entryData(const QJsonObject& row, int role) const
{
    switch (role) {
    case JSON_DATA_ROLE:
        return row;
    case EVERYTHING_OWNED_ROLE:
        // A missing key or a value that is not a bool reads as false, so such a preset counts as
        // not fully owned.
        return row.value(QStringLiteral("everythingOwned")).toBool();
    default:
        return {};
    }
}

}  // namespace marok::gamewindow
