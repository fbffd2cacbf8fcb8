/*
 * Holds the single definition of the display values the header declares.
 */
#include "shared/displayvalues.h"

namespace marok::shared {

TDisplayValues displayValues;

}  // namespace marok::shared
