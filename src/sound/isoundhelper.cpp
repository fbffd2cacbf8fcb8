/*
 * Keeps the one installed sound helper in a shared slot; installing another replaces it, and null
 * empties the slot.
 */
#include "sound/isoundhelper.h"

namespace marok::sound {

namespace {

std::shared_ptr<ISoundHelper>& installedHelper()
{
    // Created on first use, so installing works even during static initialisation.
    static std::shared_ptr<ISoundHelper> pHelper;
    return pHelper;
}

}  // namespace

std::shared_ptr<ISoundHelper> ISoundHelper::installed()
{
    return installedHelper();
}

void ISoundHelper::install(std::shared_ptr<ISoundHelper> pHelper)
{
    installedHelper() = std::move(pHelper);
}

}  // namespace marok::sound
