/*
 * Tests ascending, exclusive upper bounds, so the first match decides: 0.05 is not below 0.04 but
 * is below 0.1, giving (192, 0, 0).
 */
#include "shared/colors/healthbarcolor.h"

namespace marok::uihelpers {

QColor healthBarColor(float healthFraction)
{
    if (healthFraction < 0.04f)
        return QColor(96, 0, 0);
    if (healthFraction < 0.1f)
        return QColor(192, 0, 0);
    if (healthFraction < 0.3f)
        return QColor(192, 48, 48);
    if (healthFraction < 0.6f)
        return QColor(192, 192, 0);
    if (healthFraction < 0.95f)
        return QColor(96, 192, 96);
    return QColor(0, 192, 0);
}

}  // namespace marok::uihelpers
