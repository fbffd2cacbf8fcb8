/*
 * Registers one progress type with Qt under three spellings, because lookups by type name compare
 * the text literally.
 */
#include "shared/progress/normalizedprogress.h"

namespace shared {

void registerNormalizedProgressMetaType()
{
    qRegisterMetaType<NormalizedProgress>("shared::NormalizedProgress");
    qRegisterMetaType<NormalizedProgress>("::shared::NormalizedProgress");
    qRegisterMetaType<NormalizedProgress>("NormalizedProgress");
}

}  // namespace shared
