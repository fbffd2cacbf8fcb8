#include "skillwheel/skillwheelstorage.h"

namespace marok::skillwheel {

TSkillWheelStorage::TSkillWheelStorage(QObject* pParent)
    : QObject(pParent)
{
}

TSkillWheelStorage::~TSkillWheelStorage() = default;

}  // namespace marok::skillwheel
