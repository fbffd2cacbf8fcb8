#pragma once

#include "appearances/placeholdercreature.h"
#include "creatures/creatureothericon.h"
#include "creatures/creaturestep.h"
#include "shared/clock/timeunits.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

namespace marok::appearances {
class TCreaturePlaceholderAppearanceInstance;
class TOutfitAppearanceInstance;
}  // namespace marok::appearances

namespace marok::creatures {

class TCreatureMovementTween;

// The server's id of a creature.
using TCreatureID = quint32;

// The light a creature gives.
struct TCreatureLight
{
    quint8 intensity = 0;
    QColor color = QColor(0, 0, 102);

    bool operator==(const TCreatureLight& other) const { return intensity == other.intensity && color == other.color; }
};

// One creature the server has revealed: a player, a monster, an NPC or a summon. It always
// lives in a std::shared_ptr (the creature storage makes it); others hold it by shared or weak
// pointer. Its step animation and its placeholder on the map field belong to it.
class TCreature
    : public QObject
    , public std::enable_shared_from_this<TCreature>
    , public marok::appearances::IPlaceholderCreature
{
    Q_OBJECT

public:
    using TOutfitPointer = std::shared_ptr<marok::appearances::TOutfitAppearanceInstance>;
    using TPlaceholderPointer = std::shared_ptr<marok::appearances::TCreaturePlaceholderAppearanceInstance>;

    // Takes the next arrival number.
    TCreature();
    ~TCreature() override;

    // The creature with its placeholder and step animation, as the creature storage makes it.
    static std::shared_ptr<TCreature> create(quint32 id);

    virtual quint32 getId() const;
    virtual void setId(quint32 id);
    bool isPlayer() const override;
    // The name for a player, the display name (every word capitalised) for everyone else.
    virtual QString getName() const;
    virtual void setName(const QString& name);
    virtual marok::worldmap::TWorldMapCoordinate getPosition() const;
    // A new floor ends the running step first; every call announces the position.
    virtual void setPosition(const marok::worldmap::TWorldMapCoordinate& position);
    // (Position + ordering offset) times 32, plus the draw offset of the running step.
    virtual marok::worldmap::TWorldMapSubfieldCoordinate getSubfieldPosition() const;
    // The subfield position moved up and left by the placeholder's displacement and elevation.
    virtual marok::worldmap::TWorldMapSubfieldCoordinate getDrawAnchor() const;
    // 0 player, 1 monster, 2 NPC, 3 player summon.
    virtual quint8 getCreatureType() const;
    virtual quint32 getMasterId() const;
    virtual void setMasterId(quint32 masterId);
    virtual bool isPlayerType() const;
    virtual void setCreatureType(quint8 creatureType);
    virtual quint8 getGuildFlag() const;
    virtual void setGuildFlag(quint8 guildFlag);
    virtual quint8 getPartyFlag() const;
    virtual void setPartyFlag(quint8 partyFlag);
    virtual quint8 getInspectionState() const;
    virtual void setInspectionState(const quint8& inspectionState);
    virtual quint8 getPlayerKillerFlag() const;
    virtual void setPlayerKillerFlag(quint8 playerKillerFlag);
    // Whether the creature blocks its field.
    virtual bool isUnpassable() const;
    virtual void setUnpassable(bool unpassable);
    virtual const TCreatureLight& getLight() const;
    virtual void setLight(const TCreatureLight& light);
    // 0 north, 1 east, 2 south, 3 west.
    virtual quint8 getDirection() const;
    virtual quint8 getMovementDirection() const;
    virtual void setDirection(quint8 direction);
    virtual void setMovementDirection(quint8 direction);
    bool isMounted() const override;
    virtual void setMounted(bool mounted);
    virtual quint8 getSpeechCategory() const;
    virtual void setSpeechCategory(quint8 speechCategory);
    virtual void setHealthPercent(quint8 healthPercent);
    virtual quint8 getHealthPercent() const;
    virtual float getHealthFraction() const;
    virtual void setManaPercent(quint8 manaPercent);
    virtual float getManaFraction() const;
    // Whether the running step is still animated.
    bool isMoving() const override;
    virtual qint64 getMovementEndTime() const;
    // Drops the running step at once and announces the position.
    virtual void resetMovement();
    // As the server sends it; the speed calculator turns it into step durations.
    virtual quint16 getSpeed() const;
    virtual void setSpeed(quint16 speed);
    virtual void setShowsStatus(bool showsStatus);
    virtual bool getShowsStatus() const;
    virtual quint8 getVocation() const;
    virtual void setVocation(quint8 vocation);
    // Once a frame: the step, the outfit and mount, the temporary mark.
    void updateAnimations(qint64 now) override;
    // The running step's draw offset.
    marok::worldmap::TWorldMapSubfieldExtent getMovementOffset() const override;
    virtual const TPlaceholderPointer& getPlaceholderInstance();
    // The creature a placeholder stands for; empty when it no longer exists or is no creature model.
    static std::shared_ptr<TCreature> ofPlaceholder(
        const marok::appearances::TCreaturePlaceholderAppearanceInstance& placeholder);
    const TOutfitPointer& getOutfitInstance() const override;
    virtual void setOutfitInstance(const TOutfitPointer& pOutfit);
    const TOutfitPointer& getMountInstance() const override;
    virtual void setMountInstance(const TOutfitPointer& pMount);
    // Turns the creature into the step's direction and animates the step, unless it is already
    // animated or another one still runs while the creature has not been placed.
    virtual void startMovement(const TCreatureStep& step);
    virtual std::shared_ptr<TCreatureMovementTween> getMovementTween() const;
    virtual void setTargetFrameColor(const QColor& color);
    // Keeps the colour, only its alpha becomes 0.
    virtual void clearTargetFrame();
    virtual void setPvpFrameColor(const QColor& color);
    virtual void clearPvpFrame();
    virtual void showTemporaryMark(const QColor& color, qint64 now);
    bool hasVisibleFrames() const override;
    marok::appearances::TPlaceholderCreatureLook getPlaceholderLook() const override;
    // This class's own step and look, whatever a subclass makes of updateAnimations.
    marok::appearances::TPlaceholderCreatureLook updateAnimationsAndLook(qint64 now) override;
    quint64 getNextLookChangeTime() const override;
    // Target frame, PvP frame and temporary mark, as the options show them.
    virtual std::vector<QColor> getFrameColors() const;
    // As getFrameColors, without the hover-only frame while the mouse highlights creatures.
    std::vector<QColor> getMapFrameColors() const override;
    const std::shared_ptr<marok::appearances::IAppearanceInstanceSpriteInfo>& getMapFrameSpriteInfo() const override;
    QColor getTargetFrameColor() const { return m_targetFrameColor; }
    QColor getPvpFrameColor() const { return m_pvpFrameColor; }
    bool isTemporaryMarkActive() const { return m_temporaryMarkActive; }
    virtual bool isDead() const;
    virtual bool isOnMap() const;
    virtual void setOnMap();
    virtual void clearOnMap();
    virtual quint32 getSequenceNumber() const;
    virtual void renewSequenceNumber();
    virtual void markAsPlayer();
    virtual bool isPartyLeader() const;
    // In a party, as leader or member, whatever its shared-experience state (flags 3 to 10).
    virtual bool isPartyMember() const;
    virtual bool isPartyLeaderOrSharingMember() const;
    virtual bool hasSharedExperienceState() const;
    virtual bool isSharingExperience() const;
    virtual bool hasGuildWarFlag() const;
    virtual bool inspectionBit0() const;
    virtual bool inspectionBit1() const;
    virtual bool inspectionBit2() const;
    virtual bool inspectionBit3() const;
    virtual void addIcon(const TCreatureOtherIcon& icon);
    virtual const std::vector<TCreatureOtherIcon>& getIcons() const;
    virtual void clearIcons();

    // A step of the client's own prediction: from the current field to a neighbouring one
    // (duration in ms, at least 1); the creature belongs to the destination at once.
    virtual void startWalk(const marok::worldmap::TWorldMapCoordinate& destination,
                           ::shared::TMilliseconds startTimestamp, ::shared::TMilliseconds duration);

    // The arrival number the next creature takes.
    static quint32 peekNextSequenceNumber();

Q_SIGNALS:
    void positionWasUpdated(marok::worldmap::TWorldMapCoordinate Coordinate);
    void playerKillerMarkChanged();
    void playerGuildFlagChanged();
    void playerPartyFlagChanged();
    void inspectionStateChanged();

private:
    // The placeholder the creature makes for itself: it steps its creature (see creature.cpp).
    class TOwnPlaceholder;

    void refreshAppearances(bool force);
    // The bodies of updateAnimations and getPlaceholderLook, inlined where the source calls
    // them, so that updateAnimationsAndLook and the own placeholder make both without a call.
    void stepAnimations(qint64 now, marok::appearances::TCreaturePlaceholderAppearanceInstance* pPlaceholder);
    marok::appearances::TPlaceholderCreatureLook placeholderLook() const;
    bool framesShown() const;
    // Tells the placeholder that the look changed, so that the next frame steps it again
    // however long it meant to rest.
    void lookChanged();
    // Sets a frame colour; the map frames' sprite is made again at its next use if it changed.
    void setFrameColour(QColor& colour, const QColor& newColour);
    static quint32 takeSequenceNumber();

    // What a walker's every frame reads lies together, the small members first, right after the
    // creature's own count: a creature made by create() starts a cache line with its count, and a
    // frame of many walkers reaches the first two lines of each. The placeholder a frame steps
    // hands itself in.
    bool m_temporaryMarkActive = false;
    bool m_isPlayer = false;
    bool m_mounted = false;
    qint64 m_temporaryMarkEnd = 0;
    std::shared_ptr<TCreatureMovementTween> m_pMovementTween;
    TOutfitPointer m_pOutfitInstance;
    TOutfitPointer m_pMountInstance;
    // When the outfit said it is due next, so that a walker's frames between two of its phases
    // do not visit it; 0 after any change of the look (lookChanged), which this creature makes
    // alone, so that the outfit is asked again.
    quint64 m_outfitDueTime = 0;
    TPlaceholderPointer m_pPlaceholderInstance;

    quint32 m_id = 0;
    QString m_name;
    QString m_displayName;
    marok::worldmap::TWorldMapCoordinate m_position;
    quint8 m_creatureType = 0;
    quint32 m_masterId = 0;
    quint8 m_guildFlag = 0;
    quint8 m_partyFlag = 0;
    quint8 m_inspectionState = 0;
    quint8 m_playerKillerFlag = 0;
    bool m_unpassable = false;
    TCreatureLight m_light;
    quint8 m_direction = LOOK_NORTH;
    quint8 m_movementDirection = LOOK_NORTH;
    quint8 m_speechCategory = 0;
    quint16 m_speed = 0;
    bool m_showsStatus = true;
    quint32 m_sequenceNumber;
    quint8 m_vocation = 0;
    quint8 m_healthPercent = 100;
    quint8 m_manaPercent = 100;
    QColor m_targetFrameColor = QColor(0, 0, 0, 0);
    QColor m_pvpFrameColor = QColor(0, 0, 0, 0);
    // Whether the colours above show (alpha above 0), kept beside them for the frame's check.
    bool m_targetFrameShown = false;
    bool m_pvpFrameShown = false;
    QColor m_temporaryMarkColor = QColor(0, 0, 0, 0);
    bool m_onMap = false;
    std::vector<TCreatureOtherIcon> m_icons;

    // The map frames' sprite and what it was made under: whether the mark showed and the options
    // that choose among the frames. A changed colour asks for it anew (setFrameColour), so that
    // a walker's sprites, chosen again at every phase, compare no colours.
    mutable std::shared_ptr<marok::appearances::IAppearanceInstanceSpriteInfo> m_pMapFrameSpriteInfo;
    mutable quint8 m_mapFrameSwitches = 0;
    mutable bool m_mapFrameMarkActive = false;
    mutable bool m_mapFrameColoursChanged = false;
};

}  // namespace marok::creatures

Q_DECLARE_METATYPE(std::weak_ptr<marok::creatures::TCreature>)
