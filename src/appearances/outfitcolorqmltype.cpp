#include "appearances/outfitcolorqmltype.h"

namespace marok::qmlcomponents {

TOutfitColorQmlType::TOutfitColorQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TOutfitColorQmlType::~TOutfitColorQmlType() = default;

bool TOutfitColorQmlType::isSameColors(const TOutfitColorQmlType& other) const
{
    return m_head == other.m_head && m_torso == other.m_torso && m_legs == other.m_legs && m_detail == other.m_detail;
}

bool TOutfitColorQmlType::setColors(quint8 head, quint8 torso, quint8 legs, quint8 detail)
{
    if (m_head == head && m_torso == torso && m_legs == legs && m_detail == detail)
        return false;
    m_head = head;
    m_torso = torso;
    m_legs = legs;
    m_detail = detail;
    Q_EMIT colorChanged();
    return true;
}

}  // namespace marok::qmlcomponents
