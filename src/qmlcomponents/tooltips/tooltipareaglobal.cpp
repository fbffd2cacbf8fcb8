/*
 * Gives out one process-wide object, built on the first call and never replaced.
 */
#include "qmlcomponents/tooltips/tooltipareaglobal.h"

namespace marok::qmlcomponents {

TTooltipAreaGlobal& TTooltipAreaGlobal::instance()
{
    static TTooltipAreaGlobal global;
    return global;
}

}  // namespace marok::qmlcomponents
