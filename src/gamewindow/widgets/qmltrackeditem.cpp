/*
 * Turns tracked items and their drops into objects that QML can read, with dates and numbers
 * already formatted as text. A tracked item owns the drop objects in its list and replaces them as
 * a whole when the drops differ from those last shown. The setters signal only a real change.
 * Whenever drop objects are deleted, the list has to stop naming them first, which both the
 * destructor and setLootDrops take care of.
 */
#include "gamewindow/widgets/qmltrackeditem.h"

#include "appearances/appearanceinstance.h"
#include "appearances/objecttypedisplayname.h"
#include "cyclopedia/droppedloot.h"
#include "cyclopedia/trackeditem.h"
#include "gamewindow/qmlobjectlist.h"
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
    , m_DropTimestamp(uihelpers::dateTimeText(drop.m_dropTime, true))
    , m_DropCountString(shared::formatNumberWithThousandSeparators(drop.m_count))
    , m_pCreatureOutfit(drop.m_pCreatureLook)
{
}

TQmlDroppedLoot::~TQmlDroppedLoot() = default;

uint TQmlDroppedLoot::creatureOutfitId() const
{
    // A drop without a creature look reports the id 0.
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

// Fits the stored numbers to the types used here. A drop count above the int range is capped, so
// 4294967295 becomes 2147483647 instead of turning negative, and a negative tracking start such as
// -5 becomes 0 before the unsigned cast would make it a date far in the future. Without an
// appearance instance the name falls back to a translated text.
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
    // The member is already empty when the signal goes out, so whoever rereads the list on it
    // cannot pick up a drop that the next line deletes.
    const QList<QObject*> drops = std::exchange(m_LootDrops, {});
    Q_EMIT lootDropsChanged();
    qDeleteAll(drops);
}

QString TQmlTrackedItem::itemValueString() const
{
    return shared::formatNumberWithThousandSeparators(m_ItemValue);
}

QString TQmlTrackedItem::dropCountString() const
{
    // setDropCount accepts negative numbers; without the lower bound, -1 would be cast to
    // 4294967295.
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(quint32(std::max(m_DropCount, 0)));
}

void TQmlTrackedItem::setDropCount(int count)
{
    // An unchanged count sends no signal, which spares the bindings a pointless update.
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

void TQmlTrackedItem::setLootDrops(const std::vector<cyclopedia::TDroppedLoot>& drops)
{
    // The keys stand for the drops now shown, in order. Equal keys mean the existing objects can
    // stay, so repeated updates with the same drops do not rebuild the list. The same drops in
    // another order do count as a change.
    std::vector<std::tuple<QUuid, quint32, quint32, QString>> keys;
    keys.reserve(drops.size());
    for (const cyclopedia::TDroppedLoot& drop : drops)
        keys.emplace_back(drop.m_killId, drop.m_dropTime, drop.m_count, drop.m_monsterName);
    if (keys == m_DropKeys)
        return;
    m_DropKeys = std::move(keys);
    QList<QObject*> replacement;
    replacement.reserve(int(drops.size()));
    for (const cyclopedia::TDroppedLoot& drop : drops)
        replacement.append(new TQmlDroppedLoot(drop));
    // The new objects are complete before the exchange; the callback lets the helper announce the
    // new list itself.
    replaceQmlObjectList(m_LootDrops, std::move(replacement), [this] { Q_EMIT lootDropsChanged(); });
}

}  // namespace marok::gamewindow
