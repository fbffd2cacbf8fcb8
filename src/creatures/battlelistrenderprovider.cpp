/*
 * Builds one draw command for each creature that the storage selects for the battle list in the
 * current render volume. Between calls it remembers which creatures it listed, so that one that
 * newly appears, or returns after an absence, gets a new sequence number and with it a new age in
 * the sort order. Rows come out in the selection's order; filtering and sorting are left to the
 * caller. Tutorial markers are kept by creature id and take effect in the next rows built.
 */
#include "creatures/battlelistrenderprovider.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "shared/colors/healthbarcolor.h"
#include "shared/displayvalues.h"
#include "shared/geometry/rendervolumesource.h"
#include "shared/images/imageurls.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace marok::creatures {

namespace {

// The creature type of a player's summon.
constexpr quint8 CREATURE_TYPE_PLAYER_SUMMON = 3;

// Puts the process-wide target-frame flag back however the list build ends.
class TTargetFrameFlagOverride
{
public:
    explicit TTargetFrameFlagOverride(bool showTargetFrame)
        : m_saved(marok::shared::displayValues.showTargetFrame)
    {
        // The old value is already saved by the initializer list, which runs before this body.
        marok::shared::displayValues.showTargetFrame = showTargetFrame;
    }
    ~TTargetFrameFlagOverride() { marok::shared::displayValues.showTargetFrame = m_saved; }
    // A copy would write the saved value back a second time, at the end of its own life.
    TTargetFrameFlagOverride(const TTargetFrameFlagOverride&) = delete;
    TTargetFrameFlagOverride& operator=(const TTargetFrameFlagOverride&) = delete;

private:
    bool m_saved;
};

quint8 summonRelationOf(const TCreature& creature, const TCreature& player)
{
    if (creature.getCreatureType() != CREATURE_TYPE_PLAYER_SUMMON)
        return 0;
    // 1 marks the player's own summon and 2 somebody else's; 0 above stands for a creature that is
    // no summon.
    return creature.getMasterId() == player.getId() ? 1 : 2;
}

QList<QString> iconSourcesOf(const TCreatureIcons& icons)
{
    static const QString SUMMON = QStringLiteral("creaturestateflags-summon");
    static const QString GUILD = QStringLiteral("creaturestateflags-guild");
    static const QString PARTY = QStringLiteral("creaturestateflags-party");
    static const QString PLAYER_KILLER = QStringLiteral("creaturestateflags-playerkiller");
    QList<QString> sources;
    for (const TCreatureOtherIcon& icon : icons.m_otherIcons) {
        if (icon.hasCreatureIcon())
            sources << icon.getImageSource();
    }
    // These four are added whatever the flags hold, so they are always the last four sources, in
    // this order, after a varying number of other icons.
    sources << marok::shared::imagestripUrl(icons.m_summonRelation, SUMMON)
            << marok::shared::imagestripUrl(icons.m_guildFlag, GUILD)
            << marok::shared::imagestripUrl(icons.m_partyFlag, PARTY)
            << marok::shared::imagestripUrl(icons.m_playerKillerFlag, PLAYER_KILLER);
    return sources;
}

}  // namespace

TBattleListRenderProvider::TBattleListRenderProvider(
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::worldmap::IRenderVolumeSource> pRenderVolumeProvider,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent)
    : QObject(pParent)
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TBattleListRenderProvider::~TBattleListRenderProvider() = default;

std::vector<TBattleListDrawCommand> TBattleListRenderProvider::createDrawCommands()
{
    std::vector<TBattleListDrawCommand> commands;
    const std::shared_ptr<TCreature> pPlayer = m_pCreatureStorage ? m_pCreatureStorage->getPlayer() : nullptr;
    // Returning here leaves the known ids alone, so a moment without a player does not make the
    // listed creatures count as new afterwards.
    if (!pPlayer || !m_pRenderVolumeProvider)
        return commands;
    const marok::worldmap::TWorldMapCuboid volume = m_pRenderVolumeProvider->getRenderVolume();
    const TCreatureStorage::TCreatures selection = m_pCreatureStorage->getBattleListCreatures(volume);
    // With nothing remembered, the whole selection is taken as known and keeps the sequence
    // numbers it has. Otherwise the loop below would renew them all in the order of iteration.
    // This also applies after a pass that found no creatures.
    if (m_knownIds.empty()) {
        for (const auto& entry : selection)
            m_knownIds.insert(entry.first);
    }
    {
        const bool showTargetFrame = m_pClientOptions
            && (m_pClientOptions->getBoolOption(marok::config::EClientOption::GameWindowShowTargetFrame)
                || m_pClientOptions->getBoolOption(marok::config::EClientOption::GameWindowShowTargetHighlight));
        // The flag is process-wide, so it is changed only inside this block. The object needs a
        // name: a temporary would restore the flag before the first row is built.
        const TTargetFrameFlagOverride targetFrame(showTargetFrame);
        const quint32 highlightedId = m_pCreatureStorage->getHighlightedCreatureId();
        commands.reserve(selection.size());
        for (const auto& [id, pCreature] : selection) {
            // insert() reports true only for an id that was not yet known. The renewal must come
            // before makeDrawCommand, which copies the sequence number into the row.
            if (m_knownIds.insert(id).second)
                pCreature->renewSequenceNumber();
            commands.push_back(makeDrawCommand(*pCreature, *pPlayer, volume, highlightedId));
        }
    }
    // Forgets the creatures that left the selection. If 5 and 9 were known and only 5 is still
    // selected, 9 is erased and gets a new sequence number when it comes back. erase() returns the
    // next iterator, so the loop advances by itself only when it keeps an id.
    for (auto known = m_knownIds.begin(); known != m_knownIds.end();) {
        if (selection.count(*known) == 0)
            known = m_knownIds.erase(known);
        else
            ++known;
    }
    return commands;
}

void TBattleListRenderProvider::setTutorialMarker(quint32 creatureId, quint32 markerId)
{
    // A second marker for the same creature replaces the first. The creature need not be listed
    // yet; the marker waits until a row is built for it.
    m_tutorialMarkers[creatureId] = markerId;
}

void TBattleListRenderProvider::clearTutorialMarkers()
{
    m_tutorialMarkers.clear();
}

TBattleListDrawCommand TBattleListRenderProvider::makeDrawCommand(TCreature& creature, const TCreature& player,
                                                                  const marok::worldmap::TWorldMapCuboid& volume,
                                                                  quint32 highlightedId)
{
    TBattleListDrawCommand command;
    command.m_creatureId = creature.getId();
    command.m_name = creature.getName();
    command.m_healthFraction = creature.getHealthFraction();
    command.m_healthColor = marok::uihelpers::healthBarColor(command.m_healthFraction);
    command.m_manaFraction = creature.getManaFraction();
    command.m_frameColors = creature.getFrameColors();
    for (const QColor& color : command.m_frameColors)
        command.m_frameColorNames << color.name();
    command.m_icons.m_summonRelation = summonRelationOf(creature, player);
    command.m_icons.m_guildFlag = creature.getGuildFlag();
    command.m_icons.m_partyFlag = creature.getPartyFlag();
    command.m_icons.m_playerKillerFlag = creature.getPlayerKillerFlag();
    command.m_icons.m_otherIcons = creature.getIcons();
    // Reads the icons set just above, so it has to stay behind them.
    command.m_iconSources = iconSourcesOf(command.m_icons);
    command.m_pOutfitInstance = creature.getOutfitInstance();
    const auto marker = m_tutorialMarkers.find(command.m_creatureId);
    // Looking up with find() keeps creatures without a marker from leaving empty entries in the
    // map.
    command.m_tutorialMarkerId = marker != m_tutorialMarkers.end() ? marker->second : 0;
    command.m_sequenceNumber = creature.getSequenceNumber();
    const marok::worldmap::TWorldMapCoordinate position = creature.getPosition();
    const marok::worldmap::TWorldMapCoordinate playerPosition = player.getPosition();
    // The coordinates are widened before the subtraction, so a creature west or north of the
    // player gives a negative difference and not a wrapped one. From the player at (100, 100) to
    // (103, 98) the differences are 3 and 2, so the distance is 3. The floor is not counted.
    command.m_distance = static_cast<quint32>(std::max(std::abs(static_cast<qint64>(position.x) - playerPosition.x),
                                                       std::abs(static_cast<qint64>(position.y) - playerPosition.y)));
    // Id 0 means that nothing is highlighted, so it must not match a creature.
    command.m_isHighlighted = highlightedId != 0 && creature.getId() == highlightedId;
    // Stricter than the party filter, which does not ask whether the creature is a player.
    command.m_isPartyPlayer = creature.hasSharedExperienceState() && creature.isPlayerType();
    command.m_showsStatus = creature.getShowsStatus();
    // The position is tested only for a creature on the map; one that is off it still gets its
    // row, marked as not visible.
    command.m_isVisible = creature.isOnMap() && liesInBattleListVolume(volume, position);
    command.m_vocation = creature.getVocation();
    // One matching icon is enough, wherever it stands in the list.
    for (const TCreatureOtherIcon& icon : creature.getIcons())
        command.m_hasFiendishIcon = command.m_hasFiendishIcon || icon.isFiendishMonsterIcon();
    return command;
}

}  // namespace marok::creatures
