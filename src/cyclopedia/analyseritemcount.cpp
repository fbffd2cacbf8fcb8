/*
 * Checks the type's cumulative flag before the cast, so the cost of dynamic_cast is paid only for
 * instances whose type can stack.
 */
#include "cyclopedia/analyseritemcount.h"

#include "appearances/cumulativeobjectappearanceinstance.h"

namespace marok::cyclopedia {

quint32 analyserItemCount(const marok::appearances::TAppearanceInstance& instance)
{
    if (!instance.getAppearanceType().m_cumulative)
        return 1;
    const auto* pStack = dynamic_cast<const marok::appearances::TCumulativeObjectAppearanceInstance*>(&instance);
    return pStack ? quint32(pStack->getCount()) : 1;
}

}  // namespace marok::cyclopedia
