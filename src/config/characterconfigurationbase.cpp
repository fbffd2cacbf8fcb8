/*
 * Gives the settings sections' common base its constructor and an out-of-line destructor.
 */
#include "config/characterconfigurationbase.h"

namespace marok::config {

ICharacterConfigurationBase::ICharacterConfigurationBase(QObject* pParent)
    : QObject(pParent)
{
}

ICharacterConfigurationBase::~ICharacterConfigurationBase() = default;

}  // namespace marok::config
