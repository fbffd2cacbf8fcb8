/*
 * Chooses the inspection entries for one player from the inspection bits stored on that creature
 * and from one client option. The id is looked up on each call, and the entries carry both the id
 * and the name. The own character gets a single entry, other players one or two.
 */
#include "creatures/inspectplayergameactionprovider.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gameactions/creatureactions.h"
#include "shared/memory/recycledshared.h"

namespace marok::creatures {

using marok::shared::makeRecycledShared;

namespace {

constexpr int INVITE_TO_INSPECT_PLAYER = 13;
constexpr int ASK_TO_INSPECT_PLAYER = 14;
constexpr int ALLOW_INSPECT_PLAYER = 15;
constexpr int INSPECT_PLAYER = 16;
constexpr int REVOKE_INSPECT_PLAYER = 17;

}  // namespace

TInspectPlayerGameActionProvider::TInspectPlayerGameActionProvider(
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectPlayerGameActionProvider::~TInspectPlayerGameActionProvider() = default;

void TInspectPlayerGameActionProvider::appendGameActions(marok::gameactions::TGameActions& actions,
                                                         quint32 creatureId) const
{
    if (!m_pCreatureStorage)
        return;
    const auto pTarget = m_pCreatureStorage->getCreature(creatureId);
    // Callers may pass any creature id; unknown ids and creatures that are not players add
    // nothing.
    if (!pTarget || !pTarget->isPlayerType())
        return;
    const QString name = pTarget->getName();
    const auto append = [&](int typeId) {
        actions.push_back(
            makeRecycledShared<marok::gameactions::TGameActionCreatureWithName>(typeId, creatureId, 0, name));
    };
    if (pTarget->isPlayer()) {
        append(INSPECT_PLAYER);
        return;
    }
    // Bit 2 decides between inspecting at once and asking first, independently of the entries
    // below.
    append(pTarget->inspectionBit2() ? INSPECT_PLAYER : ASK_TO_INSPECT_PLAYER);
    // Without client options this is false, so the second entry is still offered.
    const bool everybodyMayInspect = m_pClientOptions
        && m_pClientOptions->getBoolOption(marok::config::EClientOption::InspectPlayerAllowAllEnabled);
    if (everybodyMayInspect)
        return;
    // Bit 3 is tested first: with bits 3 and 0 both set, allow is offered and revoke is not.
    if (pTarget->inspectionBit3())
        append(ALLOW_INSPECT_PLAYER);
    else if (pTarget->inspectionBit0())
        append(REVOKE_INSPECT_PLAYER);
    else
        append(INVITE_TO_INSPECT_PLAYER);
}

}  // namespace marok::creatures
