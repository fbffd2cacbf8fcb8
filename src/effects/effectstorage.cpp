#include "effects/effectstorage.h"

#include "effects/numericaleffect.h"

#include <algorithm>

namespace marok::effects {

TEffectStorage::TEffectStorage(quint32 MaximumNumberOfEffects, QObject* pParent)
    : QObject(pParent)
    , m_maximumNumberOfEffects(MaximumNumberOfEffects)
{
}

TEffectStorage::~TEffectStorage() = default;

void TEffectStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    m_numericalEffects.erase(std::remove_if(m_numericalEffects.begin(), m_numericalEffects.end(),
                                            [&NextFramePredictedTimestamp](const auto& pEffect) {
                                                pEffect->update(NextFramePredictedTimestamp);
                                                return pEffect->isFinished();
                                            }),
                             m_numericalEffects.end());
}

void TEffectStorage::setVolume(const marok::worldmap::TWorldMapCuboid& volume)
{
    m_volume = volume;
}

void TEffectStorage::addNumericalEffect(std::shared_ptr<TNumericalEffect> pEffect)
{
    if (!pEffect)
        return;
    for (const auto& pShown : m_numericalEffects) {
        if (pShown->getCoordinate() == pEffect->getCoordinate() && pShown->merge(*pEffect))
            return;
    }
    if (m_numericalEffects.size() < m_maximumNumberOfEffects)
        m_numericalEffects.push_back(std::move(pEffect));
}

}  // namespace marok::effects
