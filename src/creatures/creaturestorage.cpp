/*
 * Keeps the session's creatures in a map by id and, beside it, the ids of the player and of the
 * highlighted, followed and attacked creatures, where 0 means none. Those ids are separate from
 * the map, so they can outlive an entry, and addCreature puts the player mark and target frame on
 * a new object of the same id. Follow and attack share setTarget, which ends one when the other is
 * set.
 */
#include "creatures/creaturestorage.h"

#include "creatures/creature.h"
#include "creatures/creaturemarkcolors.h"

namespace marok::creatures {

// Pointers to members let setTarget work on either id; the colours are references and must outlive
// the call.
struct TCreatureStorage::TTargetRole
{
    quint32 TCreatureStorage::*pTargetId;
    quint32 TCreatureStorage::*pOtherTargetId;
    const QColor& color;
    const QColor& highlightedColor;
};

TCreatureStorage::TCreatureStorage(QObject* pParent)
    : QObject(pParent)
{
}

TCreatureStorage::~TCreatureStorage() = default;

std::shared_ptr<TCreature> TCreatureStorage::getCreature(quint32 id) const
{
    const auto it = m_creatures.find(id);
    return it == m_creatures.end() ? nullptr : it->second;
}

// Storing goes through addCreature so that a new object also receives the player mark or target
// frame due to its id.
std::shared_ptr<TCreature> TCreatureStorage::createCreature(quint32 id)
{
    auto pCreature = TCreature::create(id);
    addCreature(pCreature);
    return pCreature;
}

void TCreatureStorage::addCreature(const std::shared_ptr<TCreature>& pCreature)
{
    if (!pCreature)
        return;
    const quint32 id = pCreature->getId();
    m_creatures[id] = pCreature;
    // m_playerId is 0 until it is set, so without the second test a creature with id 0 would be
    // marked as the player.
    if (id == m_playerId && id != 0)
        pCreature->markAsPlayer();
    // The frame belongs on the new object of that id.
    if (id == m_followTargetId)
        setFollowTarget(m_followTargetId);
    else if (id == m_attackTargetId)
        setAttackTarget(m_attackTargetId);
}

// The player and target ids stay as they are, so a creature added again under the same id regains
// its marks.
int TCreatureStorage::removeCreature(quint32 id)
{
    return int(m_creatures.erase(id));
}

// Does not mark a creature already stored; addCreature does the marking, so the id has to be set
// first.
void TCreatureStorage::setPlayerId(quint32 id)
{
    m_playerId = id;
}

std::shared_ptr<TCreature> TCreatureStorage::getPlayer() const
{
    return m_playerId == 0 ? nullptr : getCreature(m_playerId);
}

bool liesInBattleListVolume(const marok::worldmap::TWorldMapCuboid& volume,
                            const marok::worldmap::TWorldMapCoordinate& position)
{
    // Seen from the volume's lowest floor, a floor higher up lies one field south-east.
    const qint32 d = position.z - volume.first.z;
    // With first (100,100,5) and end (110,110,8), position (98,99,7) gives d = 2 and counts as
    // (100,101), inside. Position (108,100,7) counts as (110,102), outside, because the end is
    // exclusive.
    const qint32 x = position.x + d;
    const qint32 y = position.y + d;
    return volume.first.x <= x && x < volume.end.x && volume.first.y <= y && y < volume.end.y
        && volume.first.z <= position.z && position.z < volume.end.z;
}

TCreatureStorage::TCreatures TCreatureStorage::getBattleListCreatures(
    const marok::worldmap::TWorldMapCuboid& volume) const
{
    TCreatures selection;
    for (const auto& [id, pCreature] : m_creatures) {
        // Tested first, so neither a dead creature nor the player gets in by sharing experience.
        if (pCreature->isDead() || pCreature->isPlayer())
            continue;
        const bool inside = liesInBattleListVolume(volume, pCreature->getPosition());
        // Shared experience lists a creature wherever it is; the others must be both on the map
        // and inside.
        if (pCreature->hasSharedExperienceState() || (inside && pCreature->isOnMap()))
            selection.emplace(id, pCreature);
    }
    return selection;
}

void TCreatureStorage::setHighlightedCreature(quint32 id)
{
    // The previous creature loses its highlight but gets its plain attack or follow colour back if
    // it is still a target.
    if (const auto pPrevious = getCreature(m_highlightedId)) {
        pPrevious->clearTargetFrame();
        if (m_highlightedId == m_attackTargetId)
            pPrevious->setTargetFrameColor(CREATURE_MARK_ATTACK_COLOR);
        else if (m_highlightedId == m_followTargetId)
            pPrevious->setTargetFrameColor(CREATURE_MARK_FOLLOW_COLOR);
    }
    const auto pCreature = id == 0 ? nullptr : getCreature(id);
    if (!pCreature) {
        // An unknown id is not kept, so a creature added under it later is not highlighted.
        m_highlightedId = 0;
        return;
    }
    m_highlightedId = id;
    if (id == m_attackTargetId)
        pCreature->setTargetFrameColor(CREATURE_MARK_ATTACK_HIGHLIGHT_COLOR);
    else if (id == m_followTargetId)
        pCreature->setTargetFrameColor(CREATURE_MARK_FOLLOW_HIGHLIGHT_COLOR);
    else
        pCreature->setTargetFrameColor(CREATURE_MARK_HIGHLIGHT_COLOR);
}

void TCreatureStorage::setTarget(quint32 id, const TTargetRole& role)
{
    if (const auto pOld = getCreature(this->*role.pTargetId)) {
        // Only dropping the target outright leaves the highlight frame on a highlighted creature.
        if (id == 0 && this->*role.pTargetId == m_highlightedId)
            pOld->setTargetFrameColor(CREATURE_MARK_HIGHLIGHT_COLOR);
        else
            pOld->clearTargetFrame();
    }
    if (const auto pOther = getCreature(this->*role.pOtherTargetId))
        pOther->clearTargetFrame();
    // Happens for 0 and unknown ids too: while 7 is followed, setAttackTarget(0) also ends the
    // follow.
    this->*role.pOtherTargetId = 0;
    const auto pCreature = id == 0 ? nullptr : getCreature(id);
    if (!pCreature) {
        this->*role.pTargetId = 0;
        return;
    }
    this->*role.pTargetId = id;
    // Painted after the clearing above, because the new target may be the old or the other one:
    // when a followed 7 is attacked, its follow frame goes first.
    pCreature->setTargetFrameColor(id == m_highlightedId ? role.highlightedColor : role.color);
}

void TCreatureStorage::setFollowTarget(quint32 id)
{
    setTarget(id,
              {&TCreatureStorage::m_followTargetId, &TCreatureStorage::m_attackTargetId, CREATURE_MARK_FOLLOW_COLOR,
               CREATURE_MARK_FOLLOW_HIGHLIGHT_COLOR});
}

void TCreatureStorage::setAttackTarget(quint32 id)
{
    setTarget(id,
              {&TCreatureStorage::m_attackTargetId, &TCreatureStorage::m_followTargetId, CREATURE_MARK_ATTACK_COLOR,
               CREATURE_MARK_ATTACK_HIGHLIGHT_COLOR});
}

void TCreatureStorage::setCreatureOnMap(quint32 id)
{
    if (const auto pCreature = getCreature(id))
        pCreature->setOnMap();
}

void TCreatureStorage::clearCreatureOnMap(quint32 id)
{
    if (const auto pCreature = getCreature(id))
        pCreature->clearOnMap();
}

void TCreatureStorage::clearAllCreaturesOnMap()
{
    for (const auto& entry : m_creatures)
        entry.second->clearOnMap();
}

// Neither setPlayerId nor addCreature emits this signal, so the caller decides when. Receivers get
// a weak pointer and must lock it before use.
void TCreatureStorage::announcePlayer(const std::shared_ptr<TCreature>& pPlayer)
{
    Q_EMIT playerAdded(pPlayer);
}

}  // namespace marok::creatures
