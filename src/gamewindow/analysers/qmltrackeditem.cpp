/*
 * Feeds the loot tracker's QML with tracked items and their recent drops. A tracked item passes
 * each new list of drops to its list model, which compares it with the keys of the rows it shows,
 * removes and inserts rows where they differ, and hands back the objects that left. The item then
 * announces the change and disposes of those objects. In the model, m_keys and m_objects run
 * parallel, row by row, so both must change together.
 */
#include "gamewindow/analysers/qmltrackeditem.h"

#include "appearances/appearanceinstance.h"
#include "appearances/objecttypedisplayname.h"
#include "cyclopedia/droppedloot.h"
#include "cyclopedia/trackeditem.h"
#include "gamewindow/framework/qmlobjectlist.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"
#include "shared/text/multilengthnumbertext.h"
#include "shared/text/numbertext.h"
#include "uihelpers/texts.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace marok::gamewindow {

using TOutfitValues = qmlcomponents::TOutfitAppearanceInstanceQmlType;

TQmlDroppedLoot::TQmlDroppedLoot(const cyclopedia::TDroppedLoot& drop)
    : m_monsterName(drop.m_monsterName)
    , m_dropTime(drop.m_dropTime)
    , m_dropCountString(shared::formatNumberWithThousandSeparators(drop.m_count))
    , m_pCreatureOutfit(drop.m_pCreatureLook)
{
}

TQmlDroppedLoot::~TQmlDroppedLoot() = default;

QString TQmlDroppedLoot::dropTimestamp() const
{
    // An empty text means that nothing is formatted yet; the member is mutable so that this const
    // getter can keep the result.
    if (m_dropTimestamp.isEmpty())
        m_dropTimestamp = uihelpers::dateTimeText(m_dropTime, true);
    return m_dropTimestamp;
}

uint TQmlDroppedLoot::creatureOutfitId() const
{
    return m_pCreatureOutfit ? uint(m_pCreatureOutfit->getAppearanceType().m_id) : 0u;
}

QColor TQmlDroppedLoot::creatureHeadColor() const
{
    return TOutfitValues::getQmlHeadColor(m_pCreatureOutfit);
}

QColor TQmlDroppedLoot::creatureTorsoColor() const
{
    return TOutfitValues::getQmlTorsoColor(m_pCreatureOutfit);
}

QColor TQmlDroppedLoot::creatureLegsColor() const
{
    return TOutfitValues::getQmlLegsColor(m_pCreatureOutfit);
}

QColor TQmlDroppedLoot::creatureDetailColor() const
{
    return TOutfitValues::getQmlDetailColor(m_pCreatureOutfit);
}

bool TQmlDroppedLoot::creatureFirstAddOn() const
{
    return TOutfitValues::getQmlFirstAddOn(m_pCreatureOutfit);
}

bool TQmlDroppedLoot::creatureSecondAddOn() const
{
    return TOutfitValues::getQmlSecondAddOn(m_pCreatureOutfit);
}

int TQmlDroppedLootListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_objects.size();
}

QVariant TQmlDroppedLootListModel::data(const QModelIndex& index, int role) const
{
    if (role != DROP_ROLE || !index.isValid() || index.row() >= m_objects.size())
        return {};
    return QVariant::fromValue(m_objects.at(index.row()));
}

QHash<int, QByteArray> TQmlDroppedLootListModel::roleNames() const
{
    return {{DROP_ROLE, "drop"}};
}

void TQmlDroppedLootListModel::removeRow(int row, QList<QObject*>& gone)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_keys.erase(m_keys.begin() + row);
    // The object is taken out, not deleted, as QML may still use it; the caller that passed `gone`
    // must dispose of it.
    gone.append(m_objects.takeAt(row));
    endRemoveRows();
}

TQmlDroppedLootListModel::TDropKey TQmlDroppedLootListModel::keyOf(const cyclopedia::TDroppedLoot& drop)
{
    // shows() reads these parts by position, so a change of their order must be made there too.
    return {drop.m_killId, drop.m_dropTime, drop.m_count, drop.m_monsterName};
}

bool TQmlDroppedLootListModel::shows(const std::vector<const cyclopedia::TDroppedLoot*>& drops) const
{
    // With both ends given, std::equal also answers false for lists of unequal length.
    return std::equal(drops.begin(), drops.end(), m_keys.begin(), m_keys.end(),
                      [](const cyclopedia::TDroppedLoot* pDrop, const TDropKey& key) {
                          return std::get<0>(key) == pDrop->m_killId && std::get<1>(key) == pDrop->m_dropTime
                              && std::get<2>(key) == pDrop->m_count && std::get<3>(key) == pDrop->m_monsterName;
                      });
}

bool TQmlDroppedLootListModel::setDrops(const std::vector<const cyclopedia::TDroppedLoot*>& drops,
                                        QList<QObject*>& gone)
{
    if (shows(drops))
        return false;
    std::vector<TDropKey> keys;
    keys.reserve(drops.size());
    for (const cyclopedia::TDroppedLoot* pDrop : drops)
        keys.push_back(keyOf(*pDrop));
    // The rows that stay are those whose drop is still listed, in the new order; the new drops
    // come newest first and the old ones leave at the end, so this keeps nearly every row.
    std::size_t next = 0;
    // Each search starts behind the last match, so equal keys match separate places. Shown A B C
    // with new N A B: A is found at 1, B at 2, and C is removed. When A B becomes B A, B goes here
    // and comes back below as a new object. After a removal `row` stays, as the next row has moved
    // into it.
    for (int row = 0; row < int(m_keys.size());) {
        const auto found = std::find(keys.begin() + std::ptrdiff_t(next), keys.end(), m_keys[std::size_t(row)]);
        if (found == keys.end()) {
            removeRow(row, gone);
            continue;
        }
        next = std::size_t(found - keys.begin()) + 1;
        ++row;
    }
    // What is left is a subsequence of `keys`, so a mismatch can only mean a missing row: N goes
    // in at 0, then A and B match at 1 and 2. Rows before `position` are already final.
    for (std::size_t position = 0; position < keys.size(); ++position) {
        const int row = int(position);
        if (position < m_keys.size() && m_keys[position] == keys[position])
            continue;
        beginInsertRows(QModelIndex(), row, row);
        m_keys.insert(m_keys.begin() + std::ptrdiff_t(position), keys[position]);
        m_objects.insert(row, new TQmlDroppedLoot(*drops[position]));
        endInsertRows();
    }
    return true;
}

void TQmlDroppedLootListModel::clear(QList<QObject*>& gone)
{
    beginResetModel();
    m_keys.clear();
    gone.append(std::exchange(m_objects, {}));
    endResetModel();
}

// The count is cut to what an int holds, so 3,000,000,000 becomes 2,147,483,647, and a negative
// start time becomes 0 before it turns unsigned.
TQmlTrackedItem::TQmlTrackedItem(const cyclopedia::TTrackedItem& item)
    : m_objectType(item.m_appearanceTypeId)
    , m_itemName(item.m_pAppearanceInstance ? appearances::getObjectTypeDisplayName(*item.m_pAppearanceInstance)
                                            : qtTrId("dummy_unknown"))
    , m_dropCount(int(std::min<quint32>(item.m_dropCount, quint32(std::numeric_limits<int>::max()))))
    , m_trackingStartTime(uihelpers::dateTimeText(quint32(std::max<qint32>(item.m_trackedSince, 0)), true))
{
}

TQmlTrackedItem::~TQmlTrackedItem()
{
    QList<QObject*> drops;
    // The list is emptied and the change signalled before the objects are deleted, so that
    // bindings read an empty list and not dangling pointers.
    m_lootDrops.clear(drops);
    Q_EMIT lootDropsChanged();
    qDeleteAll(drops);
}

QString TQmlTrackedItem::itemValueString() const
{
    return shared::formatNumberWithThousandSeparators(m_itemValue);
}

QString TQmlTrackedItem::dropCountString() const
{
    // setDropCount takes negative values too; without the lower bound, -1 would turn into
    // 4,294,967,295.
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        quint32(std::max(m_dropCount, 0)));
}

void TQmlTrackedItem::setDropCount(int count)
{
    if (count == m_dropCount)
        return;
    m_dropCount = count;
    Q_EMIT dropCountChanged();
}

void TQmlTrackedItem::setItemValue(quint64 value)
{
    if (value == m_itemValue)
        return;
    m_itemValue = value;
    Q_EMIT itemValueChanged();
}

void TQmlTrackedItem::setLootDrops(const std::vector<const cyclopedia::TDroppedLoot*>& drops)
{
    QList<QObject*> gone;
    if (!m_lootDrops.setDrops(drops, gone))
        return;
    Q_EMIT lootDropsChanged();
    deleteQmlObjectsLater(gone);
}

}  // namespace marok::gamewindow
