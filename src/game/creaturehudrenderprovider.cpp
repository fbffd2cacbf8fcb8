/*
 * Builds the list of creature HUD records for a frame. Changes of the map set a stale flag, and
 * the next getCreatureHUDRenderInfos gathers the creatures in the visible window again if that
 * flag is set or the window moved. It then fills a record for each creature the options let
 * through, first with what all creatures share and then by creature type. Options are cached by
 * reloadOptions, so a frame reads plain members. The records are rewritten in place, so the
 * returned reference shows new content after the next call.
 */
#include "game/creaturehudrenderprovider.h"

#include "appearances/appearancetype.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "renderer/visiblefloors.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <algorithm>
#include <tuple>

namespace marok::worldmap {

namespace {

using config::EClientOption;

enum ECreatureType : quint8 {
    CREATURE_TYPE_PLAYER = 0,
    CREATURE_TYPE_MONSTER = 1,
    CREATURE_TYPE_NPC = 2,
    CREATURE_TYPE_PLAYER_SUMMON = 3,
};

// The own character's bars stay readable in the dark.
constexpr quint8 OWN_CHARACTER_MINIMUM_BRIGHTNESS = 102;
constexpr quint8 SUMMON_OF_OWN_CHARACTER = 1;
constexpr quint8 SUMMON_OF_OTHER_PLAYER = 2;

// Outfits whose head sits higher than the field's usual anchor.
bool isTallOutfit(quint32 typeId)
{
    return typeId == 1102 || typeId == 1103 || typeId == 1173 || typeId == 1174;
}

bool isTallestOutfitWhenMounted(quint32 typeId)
{
    // These ids must also be in isTallOutfit, because hudAnchor returns before this test for other
    // ids.
    return typeId == 1173 || typeId == 1174;
}

// The HUD's anchor over the creature drawn at `anchor`.
TWorldMapSubfieldCoordinate hudAnchor(const creatures::TCreature& creature, TWorldMapSubfieldCoordinate anchor)
{
    const auto pOutfit = creature.getOutfitInstance();
    if (!pOutfit)
        return anchor;
    const appearances::TAppearanceType& type = pOutfit->getAppearanceType();
    // Ids count only within the outfits category; anything else keeps the plain anchor.
    if (type.m_category != appearances::APPEARANCE_CATEGORY_OUTFITS || !isTallOutfit(type.m_id))
        return anchor;
    const bool mounted = creature.isMounted();
    anchor.x -= 5;
    // The offsets add up: outfit 1173 moves the anchor by 12 in y on foot and by 17 + 5 = 22 when
    // mounted, while a mounted 1102 stops at 17.
    anchor.y -= mounted ? 17 : 12;
    if (mounted && isTallestOutfitWhenMounted(type.m_id))
        anchor.y -= 5;
    return anchor;
}

// Leaves the NPC and summon fields alone, which are filled for other creature types.
void fillPlayerIcons(const creatures::TCreature& creature, creatures::TCreatureIcons& icons)
{
    icons.m_guildFlag = creature.getGuildFlag();
    icons.m_partyFlag = creature.getPartyFlag();
    icons.m_playerKillerFlag = creature.getPlayerKillerFlag();
    icons.m_otherIcons = creature.getIcons();
}

}  // namespace

// The pointers may be null; they are tested where they are used, or once in
// getCreatureHUDRenderInfos for the steps it calls.
TCreatureHUDRenderProvider::TCreatureHUDRenderProvider(
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::worldmap::TWorldMapViewport> pWorldMapViewport,
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pWorldMapRenderProvider,
    std::shared_ptr<marok::game::TPlayerData> pPlayerData,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pWorldMapViewport(std::move(pWorldMapViewport))
    , m_pWorldMapRenderProvider(std::move(pWorldMapRenderProvider))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &config::TClientOptions::creatureHUDRenderProviderOptionsChanged, this,
                &TCreatureHUDRenderProvider::reloadOptions);
    if (m_pWorldMapStorage) {
        connect(m_pWorldMapStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged, this,
                &TCreatureHUDRenderProvider::markCreaturesInViewStale);
        connect(m_pWorldMapStorage.get(), &TWorldMapStorage::storedVolumeHasChanged, this,
                &TCreatureHUDRenderProvider::markCreaturesInViewStale);
    }
    // The signal tells only of later changes, so the current values are read once here.
    reloadOptions();
}

TCreatureHUDRenderProvider::~TCreatureHUDRenderProvider() = default;

// A change of options needs no new creature list: takesCreature and the fill methods read these
// members for every record of the next call.
void TCreatureHUDRenderProvider::reloadOptions()
{
    if (!m_pClientOptions)
        return;
    const config::TClientOptions& options = *m_pClientOptions;
    m_playerHudEnabled = options.getBoolOption(EClientOption::PlayerHudEnabled);
    m_playerHudShowBars = options.getBoolOption(EClientOption::PlayerHudShowBars);
    m_playerHudShowArcs = options.getBoolOption(EClientOption::PlayerHudShowArcs);
    m_playerHudArcDistance = options.getFloatOption(EClientOption::PlayerHudArcDistance);
    m_playerHudArcOpacity = options.getFloatOption(EClientOption::PlayerHudArcOpacity);
    m_playerHudArcHeight = options.getFloatOption(EClientOption::PlayerHudArcHeight);
    m_playerHudArcWidth = options.getIntOption(EClientOption::PlayerHudArcWidth);
    m_playerShowName = options.getBoolOption(EClientOption::PlayerShowName);
    m_playerShowHealth = options.getBoolOption(EClientOption::PlayerShowHealth);
    m_playerShowMana = options.getBoolOption(EClientOption::PlayerShowMana);
    m_playerShowMarks = options.getBoolOption(EClientOption::PlayerShowMarks);
    m_creatureHudEnabled = options.getBoolOption(EClientOption::CreatureHudEnabled);
    m_creatureShowName = options.getBoolOption(EClientOption::CreatureShowName);
    m_creatureShowHealth = options.getBoolOption(EClientOption::CreatureShowHealth);
    m_creatureShowMarks = options.getBoolOption(EClientOption::CreatureShowMarks);
    m_creatureShowNpcIcon = options.getBoolOption(EClientOption::CreatureShowNpcIcon);
}

quint32 TCreatureHUDRenderProvider::playerId() const
{
    return m_pCreatureStorage ? m_pCreatureStorage->getPlayerId() : 0;
}

// The own character follows the player options alone, and other players count as creatures here. A
// HUD that is switched on but has no part to show yields no record.
bool TCreatureHUDRenderProvider::takesCreature(const creatures::TCreature& creature) const
{
    if (creature.isPlayer())
        return m_playerHudEnabled && (m_playerShowName || m_playerShowHealth || m_playerShowMana || m_playerShowMarks);
    return m_creatureHudEnabled
        && (m_creatureShowName || m_creatureShowHealth || m_creatureShowMarks || m_creatureShowNpcIcon);
}

const std::vector<TCreatureHUDRenderInfo>& TCreatureHUDRenderProvider::getCreatureHUDRenderInfos() const
{
    // Both are dereferenced further down without another test.
    if (!m_pWorldMapStorage || !m_pWorldMapViewport) {
        m_infos.clear();
        return m_infos;
    }
    collectCreaturesInView();
    // Has to follow the collecting, as it searches the fresh list. If the own character is in it,
    // pPlayer stays null and no second record is made.
    const bool ownCharacterListed = std::any_of(m_creaturesInView.begin(), m_creaturesInView.end(),
                                                [](const auto& entry) { return entry.pCreature->isPlayer(); });
    const auto pPlayer = ownCharacterListed || !m_pCreatureStorage ? nullptr : m_pCreatureStorage->getPlayer();

    // Computed once per call and passed on to each record.
    const std::int32_t firstFloor = renderer::computeFirstVisibleFloor(*m_pWorldMapStorage,
                                                                       m_pWorldMapViewport->getCenterField());
    // Records are written over last frame's, whose lists keep their capacity.
    std::size_t count = 0;
    const auto fillRecordOf = [&](const creatures::TCreature& creature) {
        if (!takesCreature(creature))
            return;
        // The vector grows only when the frame needs more records than it holds so far.
        if (count == m_infos.size())
            m_infos.emplace_back();
        fillCreatureHUDRenderInfo(creature, firstFloor, m_infos[count]);
        ++count;
    };
    for (const auto& entry : m_creaturesInView)
        fillRecordOf(*entry.pCreature);
    // The own character outside the window comes last, while the map holds it: a full map that
    // does not hold it took it off.
    if (pPlayer && pPlayer->isOnMap())
        fillRecordOf(*pPlayer);
    // Cuts off leftovers: after 12 records last frame and 9 now, the last 3 go.
    m_infos.resize(count);
    return m_infos;
}

void TCreatureHUDRenderProvider::markCreaturesInViewStale()
{
    // Only a flag, so any number of map changes between two frames costs one rebuild.
    m_creaturesInViewStale = true;
}

void TCreatureHUDRenderProvider::collectCreaturesInView() const
{
    // A creature enters, leaves or crosses the window only with a change of a field or of the
    // stored volume, which the storage announces, or when the window itself moves: the list is
    // kept from frame to frame until then.
    const TWorldMapCuboid window = m_pWorldMapViewport->getVisibleWindow();
    if (!m_creaturesInViewStale && window == m_creaturesInViewWindow)
        return;
    m_creaturesInViewStale = false;
    m_creaturesInViewWindow = window;
    // The creature storage knows every creature and where it stands; a window holds some dozens
    // among a few hundred fields, so they are taken from there and put in the order of the
    // fields (x, then y, then floor) and of each field's stack.
    m_creaturesInView.clear();
    if (!m_pCreatureStorage)
        return;
    for (const auto& [id, pCreature] : m_pCreatureStorage->getCreatures()) {
        Q_UNUSED(id)
        if (!pCreature)
            continue;
        const TWorldMapCoordinate position = pCreature->getPosition();
        // The test on the window comes first and spares the field lookup for creatures elsewhere.
        if (!window.contains(position))
            continue;
        // A creature counts where its placeholder stands in a field's stack, not where a stale
        // position says.
        const auto pField = m_pWorldMapStorage->getField(position);
        // A position without a field counts the same as a creature missing from the stack: neither
        // gets listed.
        const quint8 stackPosition = pField ? pField->getStackPosition(pCreature->getPlaceholderInstance())
                                            : TWorldMapField::NO_STACK_POSITION;
        if (stackPosition != TWorldMapField::NO_STACK_POSITION)
            m_creaturesInView.push_back({position, stackPosition, pCreature});
    }
    // The stack position decides last and orders creatures on one field. (100, 50, 7) comes before
    // (100, 51, 6), because y is compared before the floor.
    std::sort(m_creaturesInView.begin(), m_creaturesInView.end(), [](const auto& left, const auto& right) {
        return std::tie(left.position.x, left.position.y, left.position.z, left.stackPosition)
            < std::tie(right.position.x, right.position.y, right.position.z, right.stackPosition);
    });
}

void TCreatureHUDRenderProvider::fillCreatureHUDRenderInfo(const creatures::TCreature& creature,
                                                           std::int32_t firstVisibleFloor,
                                                           TCreatureHUDRenderInfo& info) const
{
    // The icon list is taken out before the reset and put back empty, since clear keeps its
    // memory; otherwise the reset would throw that memory away for every record.
    std::vector<creatures::TCreatureOtherIcon> otherIcons = std::move(info.icons.m_otherIcons);
    otherIcons.clear();
    // Back to the defaults, because the slot may have held another creature last frame.
    info = TCreatureHUDRenderInfo();
    info.icons.m_otherIcons = std::move(otherIcons);
    info.creatureId = creature.getId();
    info.name = creature.getName();
    // Set for all creatures; fillByCreatureType replaces it for the own character.
    info.showCreatureName = m_creatureShowName;
    info.isOwnCharacter = creature.isPlayer();
    // Where the creature is drawn this frame; asked once, as it follows the walk.
    const TWorldMapSubfieldCoordinate drawAnchor = creature.getDrawAnchor();
    // hudAnchor moves only the HUD; the brightness below is taken at the unshifted point where the
    // creature is drawn.
    info.position = hudAnchor(creature, drawAnchor);
    if (m_pWorldMapStorage)
        info.isHiddenByUpperFloor = !renderer::isFreeAboveInPerspective(*m_pWorldMapStorage, creature.getPosition(),
                                                                        firstVisibleFloor);
    info.healthColorBrightness = m_pWorldMapRenderProvider ? m_pWorldMapRenderProvider->lightnessAtSubfield(drawAnchor)
                                                           : 255;
    // Comes last, because it overrides the name flag and may raise the brightness set above.
    fillByCreatureType(creature, info);
}

void TCreatureHUDRenderProvider::fillByCreatureType(const creatures::TCreature& creature,
                                                    TCreatureHUDRenderInfo& info) const
{
    // A type that is not listed keeps the defaults: name by option, no health bar, a percentage of
    // 255.
    switch (creature.getCreatureType()) {
    case CREATURE_TYPE_PLAYER:
        // The player type includes the own character, whose values come from the player data and
        // options; others use what the creature itself carries.
        if (creature.isPlayer()) {
            info.showBars = m_playerHudShowBars;
            info.showArcs = m_playerHudShowArcs;
            info.arcDistance = m_playerHudArcDistance;
            info.arcOpacity = m_playerHudArcOpacity;
            // Keeps the low 16 bits: 10 stays 10, and 65546 becomes 10 too.
            info.arcWidth = static_cast<quint16>(m_playerHudArcWidth & 0xffff);
            info.arcHeight = m_playerHudArcHeight;
            info.showCreatureName = m_playerShowName;
            info.showHealthBar = m_playerShowHealth;
            info.showManaBar = m_playerShowMana;
            // Without player data the health and mana percentages stay at 255 and the mana shield
            // bar stays off.
            if (m_pPlayerData) {
                info.healthPercent = m_pPlayerData->getHitpointsPercent();
                info.manaPercent = m_pPlayerData->getManaPercent();
                info.manaShieldPercent = m_pPlayerData->getManaShieldPercent();
                info.showManaShieldBar = m_pPlayerData->getShowManaShield() != 0;
            }
            // The minimum of 102 is 40 percent of 255: a brightness of 30 is raised to 102, while
            // 200 stays.
            info.healthColorBrightness = std::max(info.healthColorBrightness, OWN_CHARACTER_MINIMUM_BRIGHTNESS);
            if (m_playerShowMarks)
                fillPlayerIcons(creature, info.icons);
        } else {
            info.showHealthBar = m_creatureShowHealth;
            // Mana is not filled for other players, so their mana bar stays off.
            info.healthPercent = creature.getHealthPercent();
            if (m_creatureShowMarks)
                fillPlayerIcons(creature, info.icons);
        }
        break;
    case CREATURE_TYPE_MONSTER:
        info.showHealthBar = m_creatureShowHealth;
        info.healthPercent = creature.getHealthPercent();
        // Monsters get just the icon list; the flags stay at their defaults.
        if (m_creatureShowMarks)
            info.icons.m_otherIcons = creature.getIcons();
        break;
    case CREATURE_TYPE_NPC:
        // No health bar is set for NPCs, so it stays off.
        if (m_creatureShowNpcIcon)
            info.icons.m_npcSpeechFlag = creature.getSpeechCategory();
        break;
    case CREATURE_TYPE_PLAYER_SUMMON:
        info.showHealthBar = m_creatureShowHealth;
        info.healthPercent = creature.getHealthPercent();
        if (m_creatureShowMarks) {
            // The master's id decides: a summon whose master is the session's own player gets 1,
            // any other summon 2.
            info.icons.m_summonRelation = creature.getMasterId() == playerId() ? SUMMON_OF_OWN_CHARACTER
                                                                               : SUMMON_OF_OTHER_PLAYER;
            info.icons.m_partyFlag = creature.getPartyFlag();
        }
        break;
    default:
        break;
    }
}

}  // namespace marok::worldmap
