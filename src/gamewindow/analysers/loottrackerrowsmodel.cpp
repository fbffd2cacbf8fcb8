/*
 * Flattens tracked items and their drops into one list by keeping, per item, a section with its
 * first row and drop count, and translating between list rows and drop positions through these.
 * Setting the items rebuilds the sections and connects to each item and its drop model. From then
 * on each change in a drop model arrives as a pair of signals: the first opens an insert or
 * removal at the translated rows, the second updates the section's count, moves the later sections
 * and closes it. Roles read from the item or drop go through a table of Qt properties, so reading
 * a row copies nothing into the model.
 */
#include "gamewindow/analysers/loottrackerrowsmodel.h"

#include "gamewindow/analysers/qmltrackeditem.h"

#include <QLoggingCategory>
#include <QMetaProperty>

#include <algorithm>
#include <iterator>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcLootTrackerRows, "marok.gamewindow.loottracker")

using TRows = TLootTrackerRowsModel;

// A role that reads a property of the row's item or of its drop; a row of the other kind has
// the property type's empty value.
struct TPropertyRole
{
    TRows::ERole role;
    // Role names share one namespace across items and drops while property names do not: both
    // classes have a dropCountString, so the item's is published as itemDropCountString.
    const char* roleName;
    const char* propertyName;
    bool ofDrop;
};

// In the order of the roles.
constexpr TPropertyRole PROPERTY_ROLES[] = {
    {TRows::APPEARANCE_TYPE_ROLE, "appearanceTypeID", "appearanceTypeID", false},
    {TRows::ITEM_NAME_ROLE, "itemName", "itemName", false},
    {TRows::ITEM_VALUE_ROLE, "itemValueString", "itemValueString", false},
    {TRows::ITEM_DROP_COUNT_ROLE, "itemDropCountString", "dropCountString", false},
    {TRows::TRACKING_START_ROLE, "trackingStartTime", "trackingStartTime", false},
    {TRows::MONSTER_NAME_ROLE, "monsterName", "monsterName", true},
    {TRows::DROP_COUNT_ROLE, "dropCountString", "dropCountString", true},
    {TRows::DROP_TIME_ROLE, "dropTimestamp", "dropTimestamp", true},
    {TRows::CREATURE_OUTFIT_ROLE, "creatureOutfitId", "creatureOutfitId", true},
    {TRows::CREATURE_HEAD_COLOR_ROLE, "creatureHeadColor", "creatureHeadColor", true},
    {TRows::CREATURE_TORSO_COLOR_ROLE, "creatureTorsoColor", "creatureTorsoColor", true},
    {TRows::CREATURE_LEGS_COLOR_ROLE, "creatureLegsColor", "creatureLegsColor", true},
    {TRows::CREATURE_DETAIL_COLOR_ROLE, "creatureDetailColor", "creatureDetailColor", true},
    {TRows::CREATURE_FIRST_ADD_ON_ROLE, "creatureFirstAddOn", "creatureFirstAddOn", true},
    {TRows::CREATURE_SECOND_ADD_ON_ROLE, "creatureSecondAddOn", "creatureSecondAddOn", true},
};
constexpr int PROPERTY_ROLE_COUNT = int(std::size(PROPERTY_ROLES));

// Takes an index into PROPERTY_ROLES, not a role, and the caller checks its range. The lookup by
// name runs once, on the first call, and later reads use the resolved properties.
const QMetaProperty& propertyOf(int propertyRole)
{
    static const std::vector<QMetaProperty> properties = [] {
        std::vector<QMetaProperty> resolved;
        for (const TPropertyRole& entry : PROPERTY_ROLES) {
            const QMetaObject& meta = entry.ofDrop ? TQmlDroppedLoot::staticMetaObject
                                                   : TQmlTrackedItem::staticMetaObject;
            // The names are plain strings, so a property renamed in its class still compiles here;
            // indexOfProperty then gives -1 and the resulting QMetaProperty is invalid.
            resolved.push_back(meta.property(meta.indexOfProperty(entry.propertyName)));
        }
        return resolved;
    }();
    return properties[std::size_t(propertyRole)];
}

}  // namespace

int TLootTrackerRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

// With items of 2, 0 and 3 drops the sections start at rows 0, 3 and 4, with 8 rows in all. Row 3
// is the second item itself, with drop index -1; row 5 lies in the third section and gives 5 - 4 -
// 1 = 0, its newest drop.
QVariant TLootTrackerRowsModel::data(const QModelIndex& index, int role) const
{
    const int sectionIndex = index.isValid() ? sectionAt(index.row()) : -1;
    if (sectionIndex < 0)
        return {};
    const TSection& section = m_sections[std::size_t(sectionIndex)];
    const int dropIndex = index.row() - section.firstRow - 1;
    QObject* pDrop = dropIndex >= 0 ? section.pDrops->objects().value(dropIndex) : nullptr;
    switch (role) {
    case TRACKED_ITEM_ROLE:
        return QVariant::fromValue<QObject*>(section.pItem);
    case DROP_ROLE:
        return QVariant::fromValue(pDrop);
    case DROP_INDEX_ROLE:
        return dropIndex;
    case LAST_DROP_ROLE:
        return dropIndex >= 0 && dropIndex == section.dropCount - 1;
    default:
        break;
    }
    // The table position is the distance from the first property role, so the enum and
    // PROPERTY_ROLES must keep the same order without gaps: DROP_COUNT_ROLE is 6 past
    // APPEARANCE_TYPE_ROLE and reads entry 6. Qt's own roles, such as DisplayRole, come out
    // negative and are refused.
    const int propertyRole = role - APPEARANCE_TYPE_ROLE;
    if (propertyRole < 0 || propertyRole >= PROPERTY_ROLE_COUNT)
        return {};
    const QMetaProperty& property = propertyOf(propertyRole);
    const QObject* pSource = PROPERTY_ROLES[propertyRole].ofDrop ? pDrop : dropIndex < 0 ? section.pItem : nullptr;
    // The empty value keeps its type because an invalid QVariant would reach QML as undefined.
    return pSource != nullptr ? property.read(pSource) : QVariant(property.userType(), nullptr);
}

QHash<int, QByteArray> TLootTrackerRowsModel::roleNames() const
{
    QHash<int, QByteArray> names{{TRACKED_ITEM_ROLE, "trackedItem"},
                                 {DROP_ROLE, "drop"},
                                 {DROP_INDEX_ROLE, "dropIndex"},
                                 {LAST_DROP_ROLE, "lastDrop"}};
    for (const TPropertyRole& entry : PROPERTY_ROLES)
        names.insert(entry.role, entry.roleName);
    return names;
}

void TLootTrackerRowsModel::setTrackedItems(const QList<QObject*>& items)
{
    beginResetModel();
    // The old connections go first, so that an item listed again is not followed twice.
    m_Connections.disconnectAll();
    m_sections.clear();
    m_rowCount = 0;
    for (QObject* pObject : items) {
        auto* pItem = qobject_cast<TQmlTrackedItem*>(pObject);
        // An item already listed is refused too: sectionOf finds the first match only, so the rows
        // of a second copy would never be updated.
        if (pItem == nullptr || sectionOf(&pItem->lootDropsModel()) >= 0) {
            qCWarning(lcLootTrackerRows) << "Left out of the loot tracker's rows:" << pObject;
            continue;
        }
        TSection section;
        section.pItem = pItem;
        section.pDrops = &pItem->lootDropsModel();
        // The count is kept here, not asked for on each read, because the drop model changes
        // before this list has told its views; rowCount must match what they were told.
        section.dropCount = section.pDrops->rowCount();
        section.firstRow = m_rowCount;
        m_rowCount += 1 + section.dropCount;
        m_sections.push_back(section);
    }
    for (TSection& section : m_sections)
        follow(section);
    endResetModel();
}

// The handlers capture the item and drop model pointers and look the section up on each signal,
// since a section's place and first row change as others grow, shrink or go.
void TLootTrackerRowsModel::follow(const TSection& section)
{
    const QAbstractItemModel* pDrops = section.pDrops;
    auto forwardRows = [this, pDrops](auto signal, void (TRows::*handler)(const QAbstractItemModel*, int, int)) {
        m_Connections.addConnection(
            connect(pDrops, signal, this, [this, pDrops, handler](const QModelIndex&, int first, int last) {
                (this->*handler)(pDrops, first, last);
            }));
    };
    forwardRows(&QAbstractItemModel::rowsAboutToBeInserted, &TRows::onDropsAboutToBeInserted);
    forwardRows(&QAbstractItemModel::rowsInserted, &TRows::onDropsInserted);
    forwardRows(&QAbstractItemModel::rowsAboutToBeRemoved, &TRows::onDropsAboutToBeRemoved);
    forwardRows(&QAbstractItemModel::rowsRemoved, &TRows::onDropsRemoved);
    m_Connections.addConnection(connect(pDrops, &QAbstractItemModel::modelAboutToBeReset, this,
                                        [this, pDrops] { onDropsAboutToBeReset(pDrops); }));
    m_Connections.addConnection(
        connect(pDrops, &QAbstractItemModel::modelReset, this, [this, pDrops] { onDropsReset(pDrops); }));
    const TQmlTrackedItem* pItem = section.pItem;
    m_Connections.addConnection(connect(pItem, &TQmlTrackedItem::itemValueChanged, this,
                                        [this, pItem] { tellItemChanged(pItem, ITEM_VALUE_ROLE); }));
    m_Connections.addConnection(connect(pItem, &TQmlTrackedItem::dropCountChanged, this,
                                        [this, pItem] { tellItemChanged(pItem, ITEM_DROP_COUNT_ROLE); }));
    // destroyed comes from the QObject destructor, when the derived part is already gone, so the
    // handler may only compare the pointer.
    m_Connections.addConnection(connect(pItem, &QObject::destroyed, this, &TRows::onItemDestroyed));
}

int TLootTrackerRowsModel::sectionOf(const QObject* pItemOrDrops) const
{
    const auto found = std::find_if(m_sections.begin(), m_sections.end(), [pItemOrDrops](const TSection& section) {
        return section.pItem == pItemOrDrops || section.pDrops == pItemOrDrops;
    });
    return found == m_sections.end() ? -1 : int(found - m_sections.begin());
}

int TLootTrackerRowsModel::sectionAt(int row) const
{
    if (row < 0 || row >= m_rowCount)
        return -1;
    // First rows rise strictly, as each section has at least its item's row, and the first is 0.
    // The search therefore finds the section after the wanted one and never the first.
    const auto after = std::upper_bound(m_sections.begin(), m_sections.end(), row,
                                        [](int wanted, const TSection& section) { return wanted < section.firstRow; });
    return int(after - m_sections.begin()) - 1;
}

// The given section keeps its first row, since its drops change below it; only the later ones and
// the total move.
void TLootTrackerRowsModel::shiftSectionsAfter(int section, int rows)
{
    for (auto it = m_sections.begin() + section + 1; it != m_sections.end(); ++it)
        it->firstRow += rows;
    m_rowCount += rows;
}

int TLootTrackerRowsModel::firstDropRowOf(const QObject* pDrops) const
{
    const int section = sectionOf(pDrops);
    return section < 0 ? -1 : m_sections[std::size_t(section)].firstRow + 1;
}

void TLootTrackerRowsModel::onDropsAboutToBeInserted(const QAbstractItemModel* pDrops, int first, int last)
{
    const int firstDropRow = firstDropRowOf(pDrops);
    if (firstDropRow >= 0)
        beginInsertRows(QModelIndex(), firstDropRow + first, firstDropRow + last);
}

// To be called between the begin and end calls of the model change. The pointer it returns goes
// into m_sections and holds until sections are added or erased.
TLootTrackerRowsModel::TSection* TLootTrackerRowsModel::resizeSection(const QObject* pDrops, int dropsAdded)
{
    const int sectionIndex = sectionOf(pDrops);
    if (sectionIndex < 0)
        return nullptr;
    TSection& section = m_sections[std::size_t(sectionIndex)];
    section.dropCount += dropsAdded;
    shiftSectionsAfter(sectionIndex, dropsAdded);
    return &section;
}

void TLootTrackerRowsModel::onDropsInserted(const QAbstractItemModel* pDrops, int first, int last)
{
    const TSection* pSection = resizeSection(pDrops, last - first + 1);
    if (pSection == nullptr)
        return;
    endInsertRows();
    // dataChanged must name rows as they are after the insert, hence after endInsertRows. One drop
    // inserted at 0 before three others makes the count 4, and drops 1 to 3 get new indexes.
    tellDropsMoved(*pSection, last + 1);
    // Drops added after the oldest one take the branch's end from it.
    if (first > 0 && last == pSection->dropCount - 1)
        tellLastDropChanged(*pSection, first - 1);
}

void TLootTrackerRowsModel::onDropsAboutToBeRemoved(const QAbstractItemModel* pDrops, int first, int last)
{
    const int firstDropRow = firstDropRowOf(pDrops);
    if (firstDropRow >= 0)
        beginRemoveRows(QModelIndex(), firstDropRow + first, firstDropRow + last);
}

void TLootTrackerRowsModel::onDropsRemoved(const QAbstractItemModel* pDrops, int first, int last)
{
    const TSection* pSection = resizeSection(pDrops, -(last - first + 1));
    if (pSection == nullptr)
        return;
    endRemoveRows();
    // Removing drops 2 and 3 of four leaves a count of 2: nothing has moved up, but drop 1 is now
    // the last and is told so below.
    tellDropsMoved(*pSection, first);
    // With the oldest drops gone, the branch ends at the oldest that stays.
    if (pSection->dropCount > 0 && first == pSection->dropCount)
        tellLastDropChanged(*pSection, pSection->dropCount - 1);
}

// A reset of one item's drops becomes a removal here and an insert in onDropsReset, so views keep
// their other rows. With no drops there is no range to remove, and no removal is opened.
void TLootTrackerRowsModel::onDropsAboutToBeReset(const QAbstractItemModel* pDrops)
{
    const int section = sectionOf(pDrops);
    if (section < 0 || m_sections[std::size_t(section)].dropCount == 0)
        return;
    const TSection& reset = m_sections[std::size_t(section)];
    beginRemoveRows(QModelIndex(), reset.firstRow + 1, reset.firstRow + reset.dropCount);
}

void TLootTrackerRowsModel::onDropsReset(const QAbstractItemModel* pDrops)
{
    const int sectionIndex = sectionOf(pDrops);
    if (sectionIndex < 0)
        return;
    const TSection& section = m_sections[std::size_t(sectionIndex)];
    // Tests the same count as onDropsAboutToBeReset, so endRemoveRows runs only when a removal was
    // opened.
    if (section.dropCount > 0) {
        resizeSection(pDrops, -section.dropCount);
        endRemoveRows();
    }
    const int dropCount = pDrops->rowCount();
    if (dropCount == 0)
        return;
    // The reference still holds, as resizeSection changes the section in place; its count is now 0
    // and its first row is unchanged.
    beginInsertRows(QModelIndex(), section.firstRow + 1, section.firstRow + dropCount);
    resizeSection(pDrops, dropCount);
    endInsertRows();
}

void TLootTrackerRowsModel::onItemDestroyed(const QObject* pItem)
{
    const int sectionIndex = sectionOf(pItem);
    if (sectionIndex < 0)
        return;
    const auto found = m_sections.begin() + sectionIndex;
    // Its owner lets an item go only after replacing the rows; its rows must not outlive it.
    qCWarning(lcLootTrackerRows) << "A tracked item went while its rows were listed";
    beginRemoveRows(QModelIndex(), found->firstRow, found->firstRow + found->dropCount);
    // Done before the erase, while the index and the drop count still belong to this section.
    shiftSectionsAfter(sectionIndex, -(1 + found->dropCount));
    m_sections.erase(found);
    endRemoveRows();
}

void TLootTrackerRowsModel::tellDropsMoved(const TSection& section, int firstMovedDrop)
{
    // Nothing lies behind the change when it touched the end of the drops, and the range below
    // would run backwards.
    if (firstMovedDrop >= section.dropCount)
        return;
    Q_EMIT dataChanged(index(section.firstRow + 1 + firstMovedDrop), index(section.firstRow + section.dropCount),
                       {DROP_INDEX_ROLE});
}

void TLootTrackerRowsModel::tellLastDropChanged(const TSection& section, int dropIndex)
{
    const QModelIndex row = index(section.firstRow + 1 + dropIndex);
    Q_EMIT dataChanged(row, row, {LAST_DROP_ROLE});
}

void TLootTrackerRowsModel::tellItemChanged(const QObject* pItem, int role)
{
    const int sectionIndex = sectionOf(pItem);
    if (sectionIndex < 0)
        return;
    // Only the item's own row is told, because its drop rows give empty values for these roles.
    const QModelIndex row = index(m_sections[std::size_t(sectionIndex)].firstRow);
    Q_EMIT dataChanged(row, row, {role});
}

}  // namespace marok::gamewindow
