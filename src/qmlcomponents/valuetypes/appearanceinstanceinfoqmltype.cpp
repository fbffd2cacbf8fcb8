/*
 * Holds one entry's drawing values for QML and the renderers. Each setter drops an equal value and
 * otherwise stores first and signals after, so bindings read the new state and are not woken for
 * nothing.
 */
#include "qmlcomponents/valuetypes/appearanceinstanceinfoqmltype.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"

#include <algorithm>

namespace marok::qmlcomponents {

TAppearanceInstanceInfoQmlType::TAppearanceInstanceInfoQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TAppearanceInstanceInfoQmlType::~TAppearanceInstanceInfoQmlType() = default;

int TAppearanceInstanceInfoQmlType::getQmlAppearanceTypeId(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    if (!pInstance)
        return 0;
    return pInstance->getAppearanceType().m_id;
}

float TAppearanceInstanceInfoQmlType::getCalculatedScaleFactorForZoom() const
{
    // The right and bottom of a QRect are the last pixels inside it, hence the + 1. A default
    // QRect has left 0 and right -1, so its width comes to 0 and so does the result.
    const int boundingWidth = m_boundingRect.right() - m_boundingRect.left() + 1;
    const int boundingHeight = m_boundingRect.bottom() - m_boundingRect.top() + 1;
    if (boundingWidth == 0 || boundingHeight == 0)
        return 0.0F;
    // The smaller ratio keeps the whole part inside the sprite: a 64 by 64 sprite with a part 32
    // wide and 16 high gives min(4, 2) = 2.
    return std::min(float(m_spriteSize.height()) / float(boundingHeight),
                    float(m_spriteSize.width()) / float(boundingWidth));
}

void TAppearanceInstanceInfoQmlType::setTypeID(int typeID)
{
    if (m_typeID == typeID)
        return;
    m_typeID = typeID;
    Q_EMIT typeIDChanged();
}

void TAppearanceInstanceInfoQmlType::setPosition(const QPoint& position)
{
    if (m_position == position)
        return;
    m_position = position;
    Q_EMIT positionChanged();
}

void TAppearanceInstanceInfoQmlType::setSpriteSizeAndBoundingRect(const QSize& spriteSize, const QRect& boundingRect)
{
    if (m_spriteSize == spriteSize && m_boundingRect == boundingRect)
        return;
    // Both are stored before the one signal, which also announces the scale factor calculated from
    // them.
    m_spriteSize = spriteSize;
    m_boundingRect = boundingRect;
    Q_EMIT spriteSizeChanged();
}

void TAppearanceInstanceInfoQmlType::setShift(const QPoint& shift)
{
    if (m_shift == shift)
        return;
    m_shift = shift;
    Q_EMIT shiftChanged();
}

void TAppearanceInstanceInfoQmlType::setElevation(int elevation)
{
    if (m_elevation == elevation)
        return;
    m_elevation = elevation;
    Q_EMIT elevationChanged();
}

}  // namespace marok::qmlcomponents
