/*
 * Derives what the view draws from the object, with fixed answers when there is none: id 0, count
 * 1, no liquid and no hook direction.
 */
#include "gamewindow/dialogs/edittextuidata.h"

#include "appearances/appearancetype.h"
#include "appearances/objectappearanceinstance.h"

namespace marok::gamewindow {

TEditTextUIData::TEditTextUIData() = default;

TEditTextUIData::~TEditTextUIData() = default;

// The 0 for a missing object also makes hasDisplaySprite false, so the view shows no sprite.
int TEditTextUIData::getObjectID() const
{
    return m_pObject ? int(m_pObject->getAppearanceType().m_id) : 0;
}

int TEditTextUIData::getObjectCount() const
{
    return m_pObject ? TObjectInfo::getQmlCumulativeCount(m_pObject) : 1;
}

TEditTextUIData::TObjectInfo::ELiquidType TEditTextUIData::getLiquidType() const
{
    return m_pObject ? TObjectInfo::getQmlLiquidType(m_pObject) : TObjectInfo::EMPTY;
}

TEditTextUIData::TObjectInfo::EHookDirection TEditTextUIData::getHookDirection() const
{
    return m_pObject ? TObjectInfo::getQmlHookDirection(m_pObject) : TObjectInfo::NONE;
}

}  // namespace marok::gamewindow
