/*
 * Holds the values of one list entry and derives its display texts from them on each read. The
 * setters compare first and then store and signal, so a binding reads the new values when it
 * reacts.
 */
#include "container/qmlitemslotdata.h"

#include "shared/text/numbertext.h"

#include <algorithm>

namespace marok::container {

TQMLItemSlotData::TQMLItemSlotData(QObject* pParent)
    : QObject(pParent)
{
}

TQMLItemSlotData::~TQMLItemSlotData() = default;

int TQMLItemSlotData::getCumulativeCount() const
{
    return std::min(m_count, MAXIMUM_CUMULATIVE_COUNT);
}

QString TQMLItemSlotData::getCountString() const
{
    // Negative counts become 0 before the cast, since -1 would otherwise turn into 4294967295.
    return marok::shared::formatCountAsMultiString(static_cast<quint32>(std::max(m_count, 0)));
}

QString TQMLItemSlotData::getTooltipString() const
{
    if (m_name.isEmpty())
        return QString();
    // Both arguments go into one arg() call, so a name that itself contains "%1" is not
    // substituted again.
    return QStringLiteral("%1x %2").arg(marok::shared::formatNumberWithThousandSeparators(m_count), m_name);
}

void TQMLItemSlotData::setTypeIDs(quint16 typeId, quint16 displayTypeId)
{
    if (m_typeId == typeId && m_displayTypeId == displayTypeId)
        return;
    m_typeId = typeId;
    m_displayTypeId = displayTypeId;
    Q_EMIT typeIDchanged();
}

void TQMLItemSlotData::setCount(qint32 count)
{
    if (m_count == count)
        return;
    m_count = count;
    Q_EMIT countChanged();
}

void TQMLItemSlotData::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    // The name has no signal of its own: it reaches QML through the tooltip, which notifies with
    // countChanged.
    Q_EMIT countChanged();
}

void TQMLItemSlotData::setLootValueImageSources(const QString& underItem, const QString& overItem)
{
    if (m_lootValueImageSourceUnderItem == underItem && m_lootValueImageSourceOverItem == overItem)
        return;
    m_lootValueImageSourceUnderItem = underItem;
    m_lootValueImageSourceOverItem = overItem;
    Q_EMIT lootvalueCategoryChanged();
}

bool itemSlotDataLess(const TQMLItemSlotData* pLeft, const TQMLItemSlotData* pRight)
{
    const int byName = QString::compare(pLeft->getName(), pRight->getName(), Qt::CaseInsensitive);
    // "Sword" and "sword" compare equal here, so their type ids decide.
    if (byName != 0)
        return byName < 0;
    return pLeft->getTypeID() < pRight->getTypeID();
}

}  // namespace marok::container
