/*
 * Holds the option pages' common base and the clamp that loads a stored -1 as 0 instead of letting
 * it wrap to a huge uint.
 */
#include "gamewindow/framework/optionpageqmlwrapperbase.h"

namespace marok::config {

TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase(QObject* pParent)
    : QObject(pParent)
{
}

TOptionPageQMLWrapperBase::~TOptionPageQMLWrapperBase() = default;

uint optionAsUInt(int value)
{
    return value < 0 ? 0u : static_cast<uint>(value);
}

}  // namespace marok::config
