#include "game/creaturehudrenderprovider.h"

#include "appearances/appearancetype.h"
#include "appearances/outfitappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "renderer/visiblefloors.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <algorithm>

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
    return typeId == 1173 || typeId == 1174;
}

TWorldMapSubfieldCoordinate hudAnchor(const creatures::TCreature& creature)
{
    TWorldMapSubfieldCoordinate anchor = creature.getDrawAnchor();
    const auto pOutfit = creature.getOutfitInstance();
    if (!pOutfit)
        return anchor;
    const appearances::TAppearanceType& type = pOutfit->getAppearanceType();
    if (type.m_category != appearances::APPEARANCE_CATEGORY_OUTFITS || !isTallOutfit(type.m_id))
        return anchor;
    const bool mounted = creature.isMounted();
    anchor.x -= 5;
    anchor.y -= mounted ? 17 : 12;
    if (mounted && isTallestOutfitWhenMounted(type.m_id))
        anchor.y -= 5;
    return anchor;
}

creatures::TCreatureIcons playerIcons(const creatures::TCreature& creature)
{
    creatures::TCreatureIcons icons;
    icons.m_guildFlag = creature.getGuildFlag();
    icons.m_partyFlag = creature.getPartyFlag();
    icons.m_playerKillerFlag = creature.getPlayerKillerFlag();
    icons.m_otherIcons = creature.getIcons();
    return icons;
}

}  // namespace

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
    reloadOptions();
}

TCreatureHUDRenderProvider::~TCreatureHUDRenderProvider() = default;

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

bool TCreatureHUDRenderProvider::takesCreature(const creatures::TCreature& creature) const
{
    if (creature.isPlayer())
        return m_playerHudEnabled && (m_playerShowName || m_playerShowHealth || m_playerShowMana || m_playerShowMarks);
    return m_creatureHudEnabled
        && (m_creatureShowName || m_creatureShowHealth || m_creatureShowMarks || m_creatureShowNpcIcon);
}

std::vector<TCreatureHUDRenderInfo> TCreatureHUDRenderProvider::getCreatureHUDRenderInfos() const
{
    std::vector<TCreatureHUDRenderInfo> infos;
    if (!m_pWorldMapStorage || !m_pWorldMapViewport)
        return infos;
    auto creatures = m_pWorldMapStorage->getCreaturesInVolume(m_pWorldMapViewport->getVisibleWindow());
    const bool ownCharacterListed = std::any_of(
        creatures.begin(), creatures.end(), [](const auto& pCreature) { return pCreature && pCreature->isPlayer(); });
    if (!ownCharacterListed && m_pCreatureStorage)
        if (auto pPlayer = m_pCreatureStorage->getPlayer())
            creatures.push_back(std::move(pPlayer));

    infos.reserve(creatures.size());
    const std::int32_t firstFloor = renderer::computeFirstVisibleFloor(*m_pWorldMapStorage,
                                                                       m_pWorldMapViewport->getCenterField());
    for (const auto& pCreature : creatures)
        if (pCreature && takesCreature(*pCreature))
            infos.push_back(createCreatureHUDRenderInfo(pCreature, firstFloor));
    return infos;
}

TCreatureHUDRenderInfo TCreatureHUDRenderProvider::createCreatureHUDRenderInfo(
    const std::shared_ptr<marok::creatures::TCreature>& pCreature, std::int32_t firstVisibleFloor) const
{
    TCreatureHUDRenderInfo info;
    if (!pCreature)
        return info;
    const creatures::TCreature& creature = *pCreature;
    info.creatureId = creature.getId();
    info.name = creature.getName();
    info.showCreatureName = m_creatureShowName;
    info.isOwnCharacter = creature.isPlayer();
    info.position = hudAnchor(creature);
    if (m_pWorldMapStorage)
        info.isHiddenByUpperFloor = !renderer::isFreeAboveInPerspective(*m_pWorldMapStorage, creature.getPosition(),
                                                                        firstVisibleFloor);
    info.healthColorBrightness = m_pWorldMapRenderProvider
        ? m_pWorldMapRenderProvider->lightnessAtSubfield(creature.getDrawAnchor())
        : 255;
    fillByCreatureType(creature, info);
    return info;
}

void TCreatureHUDRenderProvider::fillByCreatureType(const creatures::TCreature& creature,
                                                    TCreatureHUDRenderInfo& info) const
{
    switch (creature.getCreatureType()) {
    case CREATURE_TYPE_PLAYER:
        if (creature.isPlayer()) {
            info.showBars = m_playerHudShowBars;
            info.showArcs = m_playerHudShowArcs;
            info.arcDistance = m_playerHudArcDistance;
            info.arcOpacity = m_playerHudArcOpacity;
            info.arcWidth = static_cast<quint16>(m_playerHudArcWidth & 0xffff);
            info.arcHeight = m_playerHudArcHeight;
            info.showCreatureName = m_playerShowName;
            info.showHealthBar = m_playerShowHealth;
            info.showManaBar = m_playerShowMana;
            if (m_pPlayerData) {
                info.healthPercent = m_pPlayerData->getHitpointsPercent();
                info.manaPercent = m_pPlayerData->getManaPercent();
                info.manaShieldPercent = m_pPlayerData->getManaShieldPercent();
                info.showManaShieldBar = m_pPlayerData->getShowManaShield() != 0;
            }
            info.healthColorBrightness = std::max(info.healthColorBrightness, OWN_CHARACTER_MINIMUM_BRIGHTNESS);
            if (m_playerShowMarks)
                info.icons = playerIcons(creature);
        } else {
            info.showHealthBar = m_creatureShowHealth;
            info.healthPercent = creature.getHealthPercent();
            if (m_creatureShowMarks)
                info.icons = playerIcons(creature);
        }
        break;
    case CREATURE_TYPE_MONSTER:
        info.showHealthBar = m_creatureShowHealth;
        info.healthPercent = creature.getHealthPercent();
        if (m_creatureShowMarks)
            info.icons.m_otherIcons = creature.getIcons();
        break;
    case CREATURE_TYPE_NPC:
        if (m_creatureShowNpcIcon)
            info.icons.m_npcSpeechFlag = creature.getSpeechCategory();
        break;
    case CREATURE_TYPE_PLAYER_SUMMON:
        info.showHealthBar = m_creatureShowHealth;
        info.healthPercent = creature.getHealthPercent();
        if (m_creatureShowMarks) {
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
