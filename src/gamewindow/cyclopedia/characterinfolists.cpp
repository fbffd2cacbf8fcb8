/*
 * Supplies the item, looks and title lists of the character pages, each as a model that turns
 * entries into role values and a proxy that contains the model and picks the visible rows. Entries
 * go into the inner model; filter setters store the new value and then invalidate the proxy, which
 * makes Qt ask filterAcceptsRow again. Filters and comparisons read the entries directly by source
 * row instead of through roles, so model rows and entries() must keep the same order.
 * TCharacterTitlesInfoQmlData wraps the title list for one page and looks up the current title in
 * it.
 */
#include "gamewindow/cyclopedia/characterinfolists.h"

#include "config/clientoptions.h"
#include "shared/colors/colorpalette.h"
#include "shared/images/imageurls.h"

#include <QLoggingCategory>

namespace marok::gamewindow {

namespace characterinfolistshelpers {

// Used by the filter setters to report values they refuse; Qt's logging rules can switch it by
// this name.
Q_LOGGING_CATEGORY(characterInfoListsLog, "marok.gamewindow.characterinfo.lists")

// Client option 96's styles of marking an item's value class.
constexpr int LOOT_STYLE_GLOWING_BORDER = 1;
constexpr int LOOT_STYLE_COLORED_EDGE = 2;

}  // namespace characterinfolistshelpers

using characterinfolistshelpers::characterInfoListsLog;

// Shared by the item and title filters. The text may stand anywhere in the name and case is
// ignored: "sword" finds "Magic Sword". An empty filter lets every name through.
bool nameMatchesFilter(const QString& name, const QString& filter)
{
    return filter.isEmpty() || name.contains(filter, Qt::CaseInsensitive);
}

TItemSummaryModel::TItemSummaryModel(std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

// QML delegates address the values by these names, so renaming one breaks its delegates at run
// time, not at compile time.
QHash<int, QByteArray> TItemSummaryModel::roleNames() const
{
    return {{AppearanceTypeIdRole, "appearanceTypeID"},
            {UpgradeTierRole, "upgradeTier"},
            {NameRole, "name"},
            {InventoryAmountRole, "inventoryAmount"},
            {StashAmountRole, "stashAmount"},
            {DepotAmountRole, "depotAmount"},
            {InboxAmountRole, "inboxAmount"},
            {StoreInboxAmountRole, "storeInboxAmount"},
            {TotalAmountRole, "totalAmount"},
            {LootValueSourceUnderRole, "lootValueSourceUnder"},
            {LootValueSourceOverRole, "lootValueSourceOver"}};
}

// Called by the base model for one entry and one role. Without client options the loot style is 0,
// which matches neither marking, so both loot images stay empty.
QVariant TItemSummaryModel::entryData(const marok::cyclopedia::TItemInformation& row, int role) const
{
    using namespace characterinfolistshelpers;
    // Read each time: the player may change the marking while the page is open.
    const int lootStyle = m_pClientOptions ? m_pClientOptions->getColorizeLootStyle() : 0;
    switch (role) {
    case AppearanceTypeIdRole:
        return int(row.appearanceTypeId);
    case UpgradeTierRole:
        // An item without a tier reports 0, just like one of tier 0; the view cannot tell them
        // apart by this role.
        return row.hasUpgradeTier ? int(row.upgradeTier) : 0;
    case NameRole:
        return row.name;
    case InventoryAmountRole:
        return row.inventoryAmount;
    case StashAmountRole:
        return row.stashAmount;
    case DepotAmountRole:
        return row.depotAmount;
    case InboxAmountRole:
        return row.inboxAmount;
    case StoreInboxAmountRole:
        return row.storeInboxAmount;
    case TotalAmountRole:
        // Widening the first operand makes the whole sum 64 bits wide, as the additions run from
        // left to right. Five amounts of 1,000,000,000 give 5,000,000,000, which an int could not
        // hold. The sum covers all five places, including those the proxy's filter has switched
        // off.
        return qlonglong(row.inventoryAmount) + row.stashAmount + row.depotAmount + row.inboxAmount
            + row.storeInboxAmount;
    case LootValueSourceUnderRole:
        // The style equals at most one of the two constants, so an item gets an image under it or
        // over it, not both. Index 0 gets none in either style.
        return lootStyle == LOOT_STYLE_GLOWING_BORDER && row.lootValueIndex != 0
            ? marok::shared::glowingBorderImageUrl(row.lootValueIndex)
            : QString();
    case LootValueSourceOverRole:
        return lootStyle == LOOT_STYLE_COLORED_EDGE && row.lootValueIndex != 0
            ? marok::shared::colorEdgeImageUrl(row.lootValueIndex)
            : QString();
    default:
        // An invalid QVariant tells Qt that this model has nothing for the role, as with its
        // built-in display or decoration roles.
        return {};
    }
}

TItemSummaryModelSortFilterProxy::TItemSummaryModelSortFilterProxy(
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_model(std::move(pClientOptions))
{
    // Done in the body because the base class is constructed before m_model exists. The model is a
    // member, so it lives exactly as long as the proxy that reads it.
    setSourceModel(&m_model);
}

void TItemSummaryModelSortFilterProxy::setPlaceShown(EPlace place, bool show)
{
    // Leaving early on an unchanged value spares a new filter run and stops a two-way binding in
    // the view from triggering itself again.
    if (m_places[place] == show)
        return;
    // Stored before invalidateFilter, which runs filterAcceptsRow on the rows and must already
    // find the new setting.
    m_places[place] = show;
    invalidateFilter();
    Q_EMIT filterChanged();
}

void TItemSummaryModelSortFilterProxy::updateNameFilter(const QString& NameFilter)
{
    if (NameFilter == m_nameFilter)
        return;
    m_nameFilter = NameFilter;
    invalidateFilter();
}

// A row stays when at least one shown place holds some of the item and the name matches. An item
// with 5 pieces in the depot only disappears once the depot is switched off, and with all places
// off the list is empty.
bool TItemSummaryModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The model is a flat list, so a valid parent has no rows. The range check protects the
    // unchecked access to entries() below.
    if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_model.rowCount())
        return false;
    const auto& row = m_model.entries()[static_cast<std::size_t>(sourceRow)];
    // The order has to follow EPlace, because the same index reads m_places and amounts.
    const std::array<int, PlaceCount> amounts{row.inventoryAmount, row.stashAmount, row.depotAmount, row.inboxAmount,
                                              row.storeInboxAmount};
    bool inShownPlace = false;
    for (int place = 0; place < PlaceCount && !inShownPlace; ++place)
        inShownPlace = m_places[place] && amounts[place] > 0;
    return inShownPlace && nameMatchesFilter(row.name, m_nameFilter);
}

// Sorts by name without regard to case, then by tier: "Axe" of tier 0 comes before "axe" of tier
// 2. An item without a tier ranks as tier 0, so those two compare as equal.
bool TItemSummaryModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Qt passes source indexes here, not proxy ones, so row() fits entries() directly.
    const auto& leftRow = m_model.entries()[static_cast<std::size_t>(left.row())];
    const auto& rightRow = m_model.entries()[static_cast<std::size_t>(right.row())];
    const int order = QString::compare(leftRow.name, rightRow.name, Qt::CaseInsensitive);
    if (order != 0)
        return order < 0;
    return (leftRow.hasUpgradeTier ? leftRow.upgradeTier : 0) < (rightRow.hasUpgradeTier ? rightRow.upgradeTier : 0);
}

QHash<int, QByteArray> TOutfitsMountsSummonSkinsModel::roleNames() const
{
    return {{OutfitIdRole, "outfitID"},
            {NameRole, "name"},
            {SourceRole, "source"},
            {OfferIdRole, "offerID"},
            {HasFirstAddonRole, "hasFirstAddon"},
            {HasSecondAddonRole, "hasSecondAddon"},
            {IsOutfitRole, "isOutfit"},
            {IsMountRole, "isMount"},
            {IsSummonSkinRole, "isSummonSkin"}};
}

// Any source other than Quest or Store counts as Standard, so an unknown value neither reaches the
// view nor drops out of the source filter.
TOutfitsMountsSummonSkinsModel::EOutfitMountSummonSkinSource TOutfitsMountsSummonSkinsModel::sourceOf(
    const marok::cyclopedia::TCharacterInfoLookData& look)
{
    return look.source == Quest || look.source == Store ? static_cast<EOutfitMountSummonSkinSource>(look.source)
                                                        : Standard;
}

QVariant TOutfitsMountsSummonSkinsModel::entryData(const TCharacterInfoLookRow& row, int role) const
{
    const bool isOutfit = row.kind == TCharacterInfoLookRow::Outfit;
    switch (role) {
    case OutfitIdRole:
        return int(row.look.id);
    case NameRole:
        return row.look.name;
    case SourceRole:
        return int(sourceOf(row.look));
    case OfferIdRole:
        return uint(row.look.storeOfferId);
    case HasFirstAddonRole:
        // Addons are bits: 1 is the first and 2 the second, so 3 means both. Mounts and summon
        // skins report false whatever their addons field holds.
        return isOutfit && (row.look.addons & 1) != 0;
    case HasSecondAddonRole:
        return isOutfit && (row.look.addons & 2) != 0;
    case IsOutfitRole:
        return isOutfit;
    case IsMountRole:
        return row.kind == TCharacterInfoLookRow::Mount;
    case IsSummonSkinRole:
        return row.kind == TCharacterInfoLookRow::SummonSkin;
    default:
        return {};
    }
}

TOutfitMountSummonSkinsListDataModelSortFilterProxy::TOutfitMountSummonSkinsListDataModelSortFilterProxy(
    QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_model);
}

// Flattens the three lists into one and tags each row with its kind, which is what the type filter
// later goes by. Ids may therefore repeat between kinds; a row is identified by id and kind
// together.
void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setPage(
    const marok::cyclopedia::TOutfitsMountsSummonSkinsStorage& page)
{
    std::vector<TCharacterInfoLookRow> rows;
    auto append = [&rows](const std::vector<marok::cyclopedia::TCharacterInfoLookData>& looks,
                          TCharacterInfoLookRow::EKind kind) {
        for (const auto& look : looks)
            rows.push_back({kind, look});
    };
    append(page.outfits, TCharacterInfoLookRow::Outfit);
    append(page.mounts, TCharacterInfoLookRow::Mount);
    append(page.summonSkins, TCharacterInfoLookRow::SummonSkin);
    m_model.setEntries(rows);
    // The colours belong to the page, not to single rows, and outfits and mounts have separate
    // sets, between which colorAt chooses.
    setColors(m_outfitColors, page.outfitColors);
    setColors(m_mountColors, page.mountColors);
}

// Both arrays and the signal table share one order: head, torso, legs, detail. Each signal goes
// out right after its own part is stored, even if the value is unchanged, so a listener to the
// head signal still reads the previous torso colour.
void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setColors(std::array<quint8, 4>& target,
                                                                    const std::array<quint8, 4>& colors)
{
    using TSignal = void (TOutfitMountSummonSkinsListDataModelSortFilterProxy::*)();
    const TSignal signals_[] = {&TOutfitMountSummonSkinsListDataModelSortFilterProxy::headColorIndexChanged,
                                &TOutfitMountSummonSkinsListDataModelSortFilterProxy::torsoColorIndexChanged,
                                &TOutfitMountSummonSkinsListDataModelSortFilterProxy::legsColorIndexChanged,
                                &TOutfitMountSummonSkinsListDataModelSortFilterProxy::detailColorIndexChanged};
    for (std::size_t part = 0; part < target.size(); ++part) {
        target[part] = colors[part];
        // Called through a copy: the compiler's bounds instrumentation miscompiles a call through an
        // indexed member pointer of a polymorphic class, and the sanitizer build crashed here.
        const TSignal changed = signals_[part];
        Q_EMIT(this->*changed)();
    }
}

// The part must be 0 to 3, in the order of setColors, as the array access is unchecked. The type
// filter selects the colour set; with summon skins chosen the answer is black.
QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::colorAt(int part) const
{
    switch (m_typeFilter) {
    case Outfits:
        return marok::shared::outfitColorFromIndex(m_outfitColors[std::size_t(part)]);
    case Mounts:
        return marok::shared::outfitColorFromIndex(m_mountColors[std::size_t(part)]);
    default:
        return QColor(Qt::black);
    }
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setTypeFilter(EQmlOutfitMountTypeFilter Filter)
{
    // QML can pass any integer for an enumeration, so the value is checked against the first and
    // last enumerator. New types must be placed between these two or the check be widened.
    if (Filter < Outfits || Filter > SummonSkins) {
        qCWarning(characterInfoListsLog) << "The looks page ignores type filter" << int(Filter);
        return;
    }
    if (Filter == m_typeFilter)
        return;
    m_typeFilter = Filter;
    invalidate();
    Q_EMIT typeFilterChanged();
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setSourceFilter(EQmlOutfitMountSourceFilter Filter)
{
    if (Filter < All || Filter > Store) {
        qCWarning(characterInfoListsLog) << "The looks page ignores source filter" << int(Filter);
        return;
    }
    // The page offers no standard mounts and no store summon skins.
    if ((Filter == Standard && m_typeFilter == Mounts) || (Filter == Store && m_typeFilter == SummonSkins))
        return;
    if (Filter == m_sourceFilter)
        return;
    m_sourceFilter = Filter;
    invalidate();
    Q_EMIT sourceFilterChanged();
}

bool TOutfitMountSummonSkinsListDataModelSortFilterProxy::filterAcceptsRow(int sourceRow,
                                                                           const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_model.rowCount())
        return false;
    const auto& row = m_model.entries()[static_cast<std::size_t>(sourceRow)];
    // Filter values lie one above the source values, because All takes a place of its own in
    // front: filter value n accepts source n - 1. Both enumerations have to keep the same order.
    if (m_sourceFilter != All && int(TOutfitsMountsSummonSkinsModel::sourceOf(row.look)) != int(m_sourceFilter) - 1)
        return false;
    switch (m_typeFilter) {
    case Outfits:
        return row.kind == TCharacterInfoLookRow::Outfit;
    case Mounts:
        return row.kind == TCharacterInfoLookRow::Mount;
    case SummonSkins:
        return row.kind == TCharacterInfoLookRow::SummonSkin;
    }
    // Reached only if the type filter holds none of the enumerators; such a row is hidden.
    return false;
}

QHash<int, QByteArray> TTitlesModel::roleNames() const
{
    return {{TitleIdRole, "titleId"},         {NameRole, "name"},
            {DescriptionRole, "description"}, {IsPermanentRole, "isPermanent"},
            {IsUnlockedRole, "isUnlocked"},   {CanBeChosenRole, "canBeChosen"}};
}

QVariant TTitlesModel::entryData(const marok::cyclopedia::TCharacterTitle& row, int role) const
{
    switch (role) {
    case TitleIdRole:
        return int(row.id);
    case NameRole:
        return row.name;
    case DescriptionRole:
        return row.description;
    case IsPermanentRole:
        return row.isPermanent;
    case IsUnlockedRole:
        return row.isUnlocked;
    case CanBeChosenRole:
        // A temporary title can be chosen even while locked; a permanent one must be unlocked
        // first. Only the pair permanent and locked gives false.
        return !row.isPermanent || row.isUnlocked;
    default:
        return {};
    }
}

TTitlesSortProxyModel::TTitlesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_model);
}

void TTitlesSortProxyModel::setNameFilter(const QString& Filter)
{
    if (Filter == m_nameFilter)
        return;
    m_nameFilter = Filter;
    invalidateFilter();
    Q_EMIT filterChanged();
}

void TTitlesSortProxyModel::setTitleFilter(EQmlTitleFilter Filter)
{
    if (Filter < ShowAllTitles || Filter > ShowLockedTitles) {
        qCWarning(characterInfoListsLog) << "The titles page ignores filter" << int(Filter);
        return;
    }
    if (Filter == m_titleFilter)
        return;
    m_titleFilter = Filter;
    invalidateFilter();
    Q_EMIT filterChanged();
}

// The name filter and the title filter must both accept the row. The title choices overlap: a
// temporary title that is locked appears under the temporary and under the locked choice.
bool TTitlesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_model.rowCount())
        return false;
    const auto& title = m_model.entries()[static_cast<std::size_t>(sourceRow)];
    if (!nameMatchesFilter(title.name, m_nameFilter))
        return false;
    switch (m_titleFilter) {
    case ShowPermanentTitles:
        return title.isPermanent;
    case ShowTemporaryTitles:
        return !title.isPermanent;
    case ShowUnlockedTitles:
        return title.isUnlocked;
    case ShowLockedTitles:
        return !title.isUnlocked;
    default:
        return true;
    }
}

// Compares lower-case copies by character code, so "apple" comes before "Bear"; unconverted, the
// capital B (66) would sort ahead of the small a (97). No language rules apply, so accented
// letters come after z.
bool TTitlesSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return m_model.entries()[static_cast<std::size_t>(left.row())].name.toLower()
        < m_model.entries()[static_cast<std::size_t>(right.row())].name.toLower();
}

// Starts from the translated text for no title and replaces it only if the page's current title is
// found in the list. With a null page that text stays and the list remains empty. The shared
// pointer keeps the page alive for later reads.
TCharacterTitlesInfoQmlData::TCharacterTitlesInfoQmlData(
    std::shared_ptr<const marok::cyclopedia::TCharacterTitlesInfoStorage> pPage, QObject* pParent)
    : QObject(pParent)
    , m_pPage(std::move(pPage))
    , m_currentTitle(qtTrId("charinfo_character_title_no_title"))
{
    // A proxy keeps the source order until sort() is called. After this call it orders rows
    // through lessThan, also those set further down.
    m_proxy.sort(0, Qt::AscendingOrder);
    if (!m_pPage)
        return;
    for (const auto& title : m_pPage->titles) {
        if (title.id != m_pPage->currentTitle)
            continue;
        // Id 0 is no title, even where the list names one.
        if (title.id != 0) {
            m_currentTitle = title.name;
            m_isCurrentTitleActive = title.isUnlocked;
            m_currentTitleId = title.id;
        }
        // Ids are taken as unique: the first match ends the search, including a match on id 0,
        // which leaves the no-title text in place.
        break;
    }
    m_proxy.model().setEntries(m_pPage->titles);
    m_proxy.setTitleFilter(TTitlesSortProxyModel::ShowAllTitles);
    m_proxy.setNameFilter(QString());
    m_proxy.invalidate();
}

// Answers from the page's id alone, not from the search in the constructor, and is false for a
// null page.
bool TCharacterTitlesInfoQmlData::hasCurrentTitle() const
{
    return m_pPage && m_pPage->currentTitle != 0;
}

}  // namespace marok::gamewindow
