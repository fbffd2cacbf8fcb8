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
    : m_MonsterName(drop.m_monsterName)
    , m_DropTime(drop.m_dropTime)
    , m_DropCountString(shared::formatNumberWithThousandSeparators(drop.m_count))
    , m_pCreatureOutfit(drop.m_pCreatureLook)
{
}

TQmlDroppedLoot::~TQmlDroppedLoot() = default;

QString TQmlDroppedLoot::dropTimestamp() const
{
    if (m_DropTimestamp.isEmpty())
        m_DropTimestamp = uihelpers::dateTimeText(m_DropTime, true);
    return m_DropTimestamp;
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
    return parent.isValid() ? 0 : m_Objects.size();
}

QVariant TQmlDroppedLootListModel::data(const QModelIndex& index, int role) const
{
    if (role != DROP_ROLE || !index.isValid() || index.row() >= m_Objects.size())
        return {};
    return QVariant::fromValue(m_Objects.at(index.row()));
}

QHash<int, QByteArray> TQmlDroppedLootListModel::roleNames() const
{
    return {{DROP_ROLE, "drop"}};
}

void TQmlDroppedLootListModel::removeRow(int row, QList<QObject*>& gone)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_Keys.erase(m_Keys.begin() + row);
    gone.append(m_Objects.takeAt(row));
    endRemoveRows();
}

TQmlDroppedLootListModel::TDropKey TQmlDroppedLootListModel::keyOf(const cyclopedia::TDroppedLoot& drop)
{
    return {drop.m_killId, drop.m_dropTime, drop.m_count, drop.m_monsterName};
}

bool TQmlDroppedLootListModel::shows(const std::vector<const cyclopedia::TDroppedLoot*>& drops) const
{
    return std::equal(drops.begin(), drops.end(), m_Keys.begin(), m_Keys.end(),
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
    for (int row = 0; row < int(m_Keys.size());) {
        const auto found = std::find(keys.begin() + std::ptrdiff_t(next), keys.end(), m_Keys[std::size_t(row)]);
        if (found == keys.end()) {
            removeRow(row, gone);
            continue;
        }
        next = std::size_t(found - keys.begin()) + 1;
        ++row;
    }
    for (std::size_t position = 0; position < keys.size(); ++position) {
        const int row = int(position);
        if (position < m_Keys.size() && m_Keys[position] == keys[position])
            continue;
        beginInsertRows(QModelIndex(), row, row);
        m_Keys.insert(m_Keys.begin() + std::ptrdiff_t(position), keys[position]);
        m_Objects.insert(row, new TQmlDroppedLoot(*drops[position]));
        endInsertRows();
    }
    return true;
}

void TQmlDroppedLootListModel::clear(QList<QObject*>& gone)
{
    beginResetModel();
    m_Keys.clear();
    gone.append(std::exchange(m_Objects, {}));
    endResetModel();
}

TQmlTrackedItem::TQmlTrackedItem(const cyclopedia::TTrackedItem& item)
    : m_ObjectType(item.m_appearanceTypeId)
    , m_ItemName(item.m_pAppearanceInstance ? appearances::getObjectTypeDisplayName(*item.m_pAppearanceInstance)
                                            : qtTrId("dummy_unknown"))
    , m_DropCount(int(std::min<quint32>(item.m_dropCount, quint32(std::numeric_limits<int>::max()))))
    , m_TrackingStartTime(uihelpers::dateTimeText(quint32(std::max<qint32>(item.m_trackedSince, 0)), true))
{
}

TQmlTrackedItem::~TQmlTrackedItem()
{
    QList<QObject*> drops;
    m_LootDrops.clear(drops);
    Q_EMIT lootDropsChanged();
    qDeleteAll(drops);
}

QString TQmlTrackedItem::itemValueString() const
{
    return shared::formatNumberWithThousandSeparators(m_ItemValue);
}

QString TQmlTrackedItem::dropCountString() const
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        quint32(std::max(m_DropCount, 0)));
}

void TQmlTrackedItem::setDropCount(int count)
{
    if (count == m_DropCount)
        return;
    m_DropCount = count;
    Q_EMIT dropCountChanged();
}

void TQmlTrackedItem::setItemValue(quint64 value)
{
    if (value == m_ItemValue)
        return;
    m_ItemValue = value;
    Q_EMIT itemValueChanged();
}

void TQmlTrackedItem::setLootDrops(const std::vector<const cyclopedia::TDroppedLoot*>& drops)
{
    QList<QObject*> gone;
    if (!m_LootDrops.setDrops(drops, gone))
        return;
    Q_EMIT lootDropsChanged();
    deleteQmlObjectsLater(gone);
}

}  // namespace marok::gamewindow
