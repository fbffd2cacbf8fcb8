/*
 * Keeps the map's effects in one list in order of arrival, and the numbers in a map from field to
 * a queue. A running count of the numbers is kept beside the map, so the shared capacity can be
 * checked without walking it. Each frame, update passes the time to both kinds and then erases
 * what reports itself finished. Three rules hold throughout: no null pointer is stored, no field
 * keeps an empty queue, and the running count changes with each number stored or erased.
 */
#include "effects/effectstorage.h"

#include "appearances/effectinstance.h"
#include "appearances/fieldeffectinstance.h"
#include "effects/numericaleffect.h"

#include <algorithm>

namespace marok::effects {

namespace {

// Stands in for the queue of a field without numbers. Begin and end must come from the same
// container to be comparable, so both come from this one static queue, and a loop over them runs
// zero times.
const TEffectStorage::TNumericalEffects& noNumericalEffects()
{
    static const TEffectStorage::TNumericalEffects none;
    return none;
}

// Erases the effects of the type for which matches also says yes; the others keep their order. The
// type is compared first, so matches runs only for effects of that type. The pointers are used
// unchecked, which relies on addEffect turning null away.
template <class Matches>
void eraseEffectsOfType(std::vector<TEffectStorage::TEffectPointer>& effects, quint16 appearanceTypeId, Matches matches)
{
    effects.erase(std::remove_if(effects.begin(), effects.end(),
                                 [&](const TEffectStorage::TEffectPointer& pEffect) {
                                     return pEffect->getAppearanceType().m_id == appearanceTypeId && matches(pEffect);
                                 }),
                  effects.end());
}

}  // namespace

TEffectStorage::TEffectStorage(quint32 MaximumNumberOfEffects, QObject* pParent)
    : QObject(pParent)
    , m_capacity(MaximumNumberOfEffects)
{
}

TEffectStorage::~TEffectStorage() = default;

quint32 TEffectStorage::getEffectCount() const
{
    return quint32(m_effects.size());
}

void TEffectStorage::addEffect(TEffectPointer pEffect)
{
    // The numbers count too: with a capacity of 100, 60 effects and 40 numbers leave no room, and
    // the new effect is dropped without notice to the caller.
    if (pEffect && getTotalCount() < m_capacity)
        m_effects.push_back(std::move(pEffect));
}

void TEffectStorage::removeEffect(const TEffectPointer& pEffect)
{
    // Compares pointers, not contents, and removes each entry that holds this one. An effect that
    // is not stored changes nothing.
    m_effects.erase(std::remove(m_effects.begin(), m_effects.end(), pEffect), m_effects.end());
}

TEffectStorage::TEffectPointer TEffectStorage::getEffect(quint32 index) const
{
    return index < m_effects.size() ? m_effects[index] : nullptr;
}

std::vector<TEffectStorage::TEffectPointer> TEffectStorage::getEffectsInVolume(
    const worldmap::TWorldMapCuboid& volume) const
{
    std::vector<TEffectPointer> inside;
    getEffectsInVolume(volume, inside);
    return inside;
}

void TEffectStorage::getEffectsInVolume(const worldmap::TWorldMapCuboid& volume,
                                        std::vector<TEffectPointer>& inside) const
{
    const auto& low = volume.first;
    const auto& high = volume.end;
    inside.clear();
    for (const auto& pEffect : m_effects) {
        const worldmap::TWorldMapCoordinate field = pEffect->getPosition().toField();
        // Undoes the shift with which higher and lower floors are laid over each other. With the
        // lowest floor at z 5, an effect on field (100, 200, 7) has a shift of 2 and is tested as
        // (102, 202). The z test uses the unshifted floor, and the upper bounds lie outside the
        // volume.
        const qint32 floorShift = field.z - low.z;
        const qint32 x = field.x + floorShift;
        const qint32 y = field.y + floorShift;
        if (low.x <= x && x < high.x && low.y <= y && y < high.y && low.z <= field.z && field.z < high.z)
            inside.push_back(pEffect);
    }
}

std::vector<TEffectStorage::TEffectPointer> TEffectStorage::getEffects() const
{
    return m_effects;
}

void TEffectStorage::addTutorialEffect(TEffectPointer pEffect)
{
    if (!pEffect)
        return;
    // Copied here first, because the next line gives the pointer away. This list does not count
    // towards the capacity, so it can hold an effect that addEffect drops.
    m_tutorialEffects.push_back(pEffect);
    addEffect(std::move(pEffect));
}

void TEffectStorage::removeTutorialEffects()
{
    // Stopping comes before the removal, which takes only effects that report themselves finished.
    // An effect of another class is merely forgotten by the tutorial list and stays on the map
    // until it ends by itself.
    for (const auto& pEffect : m_tutorialEffects)
        if (auto* pTutorial = dynamic_cast<appearances::TTutorialFieldEffectInstance*>(pEffect.get()))
            pTutorial->stop();
    m_tutorialEffects.clear();
    removeFinishedEffects();
}

void TEffectStorage::addNumericalEffect(std::shared_ptr<TNumericalEffect> pEffect)
{
    if (!pEffect)
        return;
    const worldmap::TWorldMapCoordinate field = pEffect->getCoordinate();
    const auto existing = m_numericalEffects.find(field);
    // Merging is tried before the capacity check, as it needs no new place: a full storage still
    // adds 20 to a 30 already on the field and shows 50. The first stored number that accepts the
    // merge takes it.
    if (existing != m_numericalEffects.end())
        for (const auto& pStored : existing->second)
            if (pStored->merge(*pEffect))
                return;
    if (getTotalCount() >= m_capacity)
        return;
    // The index operator creates the field's queue, so it is used only once the number is certain
    // to be stored. An empty queue left behind would make hasNumericalEffects answer true.
    m_numericalEffects[field].push_back(std::move(pEffect));
    ++m_numericalCount;
}

std::vector<std::shared_ptr<TNumericalEffect>> TEffectStorage::getNumericalEffects() const
{
    std::vector<std::shared_ptr<TNumericalEffect>> all;
    all.reserve(m_numericalCount);
    for (const auto& [field, effects] : m_numericalEffects)
        all.insert(all.end(), effects.begin(), effects.end());
    return all;
}

quint32 TEffectStorage::getNumericalEffectCount() const
{
    return m_numericalCount;
}

TEffectStorage::TNumericalEffects::const_iterator TEffectStorage::numericalEffectsBegin(
    const worldmap::TWorldMapCoordinate& field) const
{
    const auto it = m_numericalEffects.find(field);
    return it == m_numericalEffects.end() ? noNumericalEffects().begin() : it->second.begin();
}

TEffectStorage::TNumericalEffects::const_iterator TEffectStorage::numericalEffectsEnd(
    const worldmap::TWorldMapCoordinate& field) const
{
    const auto it = m_numericalEffects.find(field);
    return it == m_numericalEffects.end() ? noNumericalEffects().end() : it->second.end();
}

std::vector<worldmap::TWorldMapCoordinate> TEffectStorage::getNumericalEffectFields(int zMin, int zMax) const
{
    std::vector<worldmap::TWorldMapCoordinate> fields;
    // Both bounds are included, so equal values ask for a single floor.
    for (const auto& [field, effects] : m_numericalEffects)
        if (zMin <= field.z && field.z <= zMax)
            fields.push_back(field);
    return fields;
}

bool TEffectStorage::hasNumericalEffects(const worldmap::TWorldMapCoordinate& field) const
{
    return m_numericalEffects.count(field) != 0;
}

quint32 TEffectStorage::getTotalCount() const
{
    return m_numericalCount + getEffectCount();
}

void TEffectStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    // Advancing comes first, so an effect that runs out at this frame's time is gone before update
    // returns.
    updateEffects(NextFramePredictedTimestamp);
    updateNumericalEffects(NextFramePredictedTimestamp);
    removeFinished();
}

void TEffectStorage::removeFinished()
{
    removeFinishedEffects();
    removeFinishedNumericalEffects();
}

void TEffectStorage::removeEffectsAt(const worldmap::TWorldMapCoordinate& field, quint16 appearanceTypeId)
{
    eraseEffectsOfType(m_effects, appearanceTypeId,
                       [&](const TEffectPointer& pEffect) { return pEffect->getPosition().toField() == field; });
}

void TEffectStorage::removeEffectsAtPosition(const worldmap::TWorldMapSubfieldCoordinate& position,
                                             quint16 appearanceTypeId)
{
    // Compares the exact point within the field, where removeEffectsAt accepts any point that
    // falls on the field.
    eraseEffectsOfType(m_effects, appearanceTypeId,
                       [&](const TEffectPointer& pEffect) { return pEffect->getPosition() == position; });
}

quint32 TEffectStorage::getCapacity() const
{
    return m_capacity;
}

void TEffectStorage::updateEffects(qint64 now)
{
    // A negative time becomes 0. Cast directly to unsigned, -1 would turn into the largest 64-bit
    // value and look like a time in the far future.
    const auto time = quint64(std::max<qint64>(now, 0));
    for (const auto& pEffect : m_effects)
        pEffect->updateAnimation(time);
}

void TEffectStorage::updateNumericalEffects(qint64 now)
{
    for (const auto& [field, effects] : m_numericalEffects)
        for (const auto& pEffect : effects)
            pEffect->update(now);
}

void TEffectStorage::removeFinishedEffects()
{
    m_effects.erase(std::remove_if(m_effects.begin(), m_effects.end(),
                                   [](const TEffectPointer& pEffect) { return pEffect->isFinished(); }),
                    m_effects.end());
}

void TEffectStorage::removeFinishedNumericalEffects()
{
    for (auto it = m_numericalEffects.begin(); it != m_numericalEffects.end();) {
        TNumericalEffects& effects = it->second;
        const auto before = effects.size();
        effects.erase(
            std::remove_if(effects.begin(), effects.end(),
                           [](const std::shared_ptr<TNumericalEffect>& pEffect) { return pEffect->isFinished(); }),
            effects.end());
        // Must come before the next line, which may erase the queue that effects refers to.
        m_numericalCount -= quint32(before - effects.size());
        // A field whose last number is gone leaves the map. Erasing yields the following field, so
        // the loop advances exactly once either way.
        it = effects.empty() ? m_numericalEffects.erase(it) : std::next(it);
    }
}

void TEffectStorage::setVolume(const marok::worldmap::TWorldMapCuboid& volume)
{
    m_volume = volume;
}

}  // namespace marok::effects
