/*
 * Holds the state of one creature and turns it into what the map draws: a step animation, an
 * outfit and mount, coloured frames and a placeholder that gathers them. Setters that alter the
 * look go through refreshAppearances or lookChanged, which also tell the placeholder; frame
 * setters report through framesChanged instead. Once a frame stepAnimations advances the tween,
 * the outfit, the mount and the temporary mark, and placeholderLook then reads the result, so the
 * step has to come before the look. Creature and placeholder refer to each other, the creature by
 * shared pointer and the placeholder by weak pointer. Creatures, tweens and own placeholders are
 * allocated from one shared cell pool, and arrival numbers come from one counter.
 */
#include "creatures/creature.h"

#include "animation/linecellpool.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/creatureplaceholderstep.h"
#include "appearances/outfitappearanceinstance.h"
#include "creatures/creatureframecolors.h"
#include "creatures/creaturemovementtween.h"
#include "shared/displayvalues.h"
#include "shared/geometry/worldmapdirection.h"
#include "sprites/appearanceinstancespriteinfos.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <utility>

namespace marok::creatures {

namespace {

constexpr qint32 FIELD_PIXELS = 32;

// Every creature of the process takes the next number; the GUI thread alone makes creatures,
// the atomic only keeps tests on other threads honest.
std::atomic<quint32> nextSequenceNumber{0};

// A walker's every frame reads its creature, its step and its placeholder. Made in cells of their
// own, those of the creatures in view share pages and lie in the order they came, so that a frame
// of many walkers reads them as a few even strides rather than three scattered places apiece.
marok::animation::TLineCellPool& creatureCells()
{
    // Never destroyed: a creature may be freed by a static's destructor after this one's.
    static marok::animation::TLineCellPool* const pPool = new marok::animation::TLineCellPool;
    return *pPool;
}

// allocate_shared puts the object and its reference counts into one allocation, so both land in
// the same cell. The allocator takes the pool function as a template argument and needs no pointer
// of its own to the pool.
template <class T, class... Arguments>
std::shared_ptr<T> makeInCreatureCell(Arguments&&... arguments)
{
    return std::allocate_shared<T>(marok::animation::TLineCellAllocator<T, &creatureCells>(),
                                   std::forward<Arguments>(arguments)...);
}

// Only the first letter of each part changes, the rest stays as given: "giant  rat" splits into
// "giant", "" and "rat" and comes back as "Giant  Rat".
QString capitalizedWords(const QString& name)
{
    // Split at single blanks, keeping empty parts, so two blanks in a row stay two.
    QStringList parts = name.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (QString& part : parts) {
        // Two blanks in a row or a blank at either end give an empty part, which has no first
        // character to index.
        if (!part.isEmpty())
            part[0] = part[0].toUpper();
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace

// Steps its creature and makes its picture in one call, with the creature's step and look made
// inline: a walker's every frame, for every walker in view.
class TCreature::TOwnPlaceholder final : public marok::appearances::TCreaturePlaceholderAppearanceInstance
{
public:
    // The base class gets a weak pointer because the creature owns this object through a shared
    // one; two shared pointers would keep both alive forever.
    explicit TOwnPlaceholder(const std::shared_ptr<TCreature>& pCreature)
        : TCreaturePlaceholderAppearanceInstance(std::weak_ptr<marok::appearances::IPlaceholderCreature>(pCreature))
    {
        // The creature reports its changes through creatureChanged, creatureStepped and
        // creatureFramesChanged. A new setter that alters the picture must report as well, or a
        // resting placeholder may go on showing the old one.
        setToldOfCreatureChanges();
    }

    bool updateAnimation(quint64 now) override;
};

// The tween exists from here on and is replaced but never cleared, which is why the other methods
// use it without a null check. The placeholder can't be made here, since no shared pointer owns
// the creature yet.
TCreature::TCreature()
    : m_pMovementTween(makeInCreatureCell<TCreatureMovementTween>())
    , m_sequenceNumber(takeSequenceNumber())
{
}

TCreature::~TCreature()
{
    // Others may still hold the placeholder by shared pointer, so it is told that its creature
    // goes away. It is null for a creature that was never owned by a shared pointer.
    if (m_pPlaceholderInstance)
        m_pPlaceholderInstance->creatureGone();
}

// The placeholder is made last, after the shared pointer exists, because weak_from_this yields
// nothing before that.
std::shared_ptr<TCreature> TCreature::create(quint32 id)
{
    auto pCreature = makeInCreatureCell<TCreature>();
    pCreature->m_id = id;
    pCreature->getPlaceholderInstance();
    return pCreature;
}

quint32 TCreature::takeSequenceNumber()
{
    // fetch_add returns the value before the addition, so the first creature gets 0 and the next
    // one 1.
    return nextSequenceNumber.fetch_add(1);
}

// Only a look ahead: nothing is reserved, and the next creature made or renewed takes this number.
quint32 TCreature::peekNextSequenceNumber()
{
    return nextSequenceNumber.load();
}

quint32 TCreature::getId() const
{
    return m_id;
}

void TCreature::setId(quint32 id)
{
    m_id = id;
}

// Set by markAsPlayer alone and independent of the creature type; isPlayerType is the test for
// type 0.
bool TCreature::isPlayer() const
{
    return m_isPlayer;
}

// The choice is made at each call, so a type set after the name still gives the right form.
QString TCreature::getName() const
{
    return isPlayerType() ? m_name : m_displayName;
}

void TCreature::setName(const QString& name)
{
    m_name = name;
    m_displayName = capitalizedWords(name);
}

marok::worldmap::TWorldMapCoordinate TCreature::getPosition() const
{
    return m_position;
}

// A change of floor announces twice: resetMovement emits while m_position still holds the old
// field, then the new position follows. Setting the same position again also emits.
void TCreature::setPosition(const marok::worldmap::TWorldMapCoordinate& position)
{
    if (position.z != m_position.z)
        resetMovement();
    m_position = position;
    Q_EMIT positionWasUpdated(m_position);
}

// With x = 100, an ordering offset of -1 and a draw offset of 8, the result is (100 - 1) * 32 + 8
// = 3176. The floor takes the ordering offset but no scaling.
marok::worldmap::TWorldMapSubfieldCoordinate TCreature::getSubfieldPosition() const
{
    const marok::worldmap::TWorldMapExtent ordering = m_pMovementTween->getOrderingOffset();
    const marok::worldmap::TWorldMapSubfieldExtent offset = m_pMovementTween->getDrawOffset();
    return marok::worldmap::TWorldMapSubfieldCoordinate((m_position.x + ordering.x) * FIELD_PIXELS + offset.x,
                                                        (m_position.y + ordering.y) * FIELD_PIXELS + offset.y,
                                                        m_position.z + ordering.z);
}

marok::worldmap::TWorldMapSubfieldCoordinate TCreature::getDrawAnchor() const
{
    marok::worldmap::TWorldMapSubfieldCoordinate anchor = getSubfieldPosition();
    if (m_pPlaceholderInstance) {
        // The z part counts on both axes: a displacement of x = 8 and z = 4 moves the anchor 12 to
        // the left.
        const marok::worldmap::TWorldMapSubfieldExtent displacement = m_pPlaceholderInstance->getCreatureDisplacement();
        anchor.x -= displacement.x + displacement.z;
        anchor.y -= displacement.y + displacement.z;
    }
    return anchor;
}

quint8 TCreature::getCreatureType() const
{
    return m_creatureType;
}

quint32 TCreature::getMasterId() const
{
    return m_masterId;
}

void TCreature::setMasterId(quint32 masterId)
{
    m_masterId = masterId;
}

bool TCreature::isPlayerType() const
{
    return m_creatureType == 0;
}

void TCreature::setCreatureType(quint8 creatureType)
{
    m_creatureType = creatureType;
}

quint8 TCreature::getGuildFlag() const
{
    return m_guildFlag;
}

// Emits only on a real change, and after the field is set, so a slot that reads the flag back sees
// the new value. The party, inspection and player-killer setters work the same way.
void TCreature::setGuildFlag(quint8 guildFlag)
{
    if (guildFlag == m_guildFlag)
        return;
    m_guildFlag = guildFlag;
    Q_EMIT playerGuildFlagChanged();
}

quint8 TCreature::getPartyFlag() const
{
    return m_partyFlag;
}

void TCreature::setPartyFlag(quint8 partyFlag)
{
    if (partyFlag == m_partyFlag)
        return;
    m_partyFlag = partyFlag;
    Q_EMIT playerPartyFlagChanged();
}

quint8 TCreature::getInspectionState() const
{
    return m_inspectionState;
}

void TCreature::setInspectionState(const quint8& inspectionState)
{
    if (inspectionState == m_inspectionState)
        return;
    m_inspectionState = inspectionState;
    Q_EMIT inspectionStateChanged();
}

quint8 TCreature::getPlayerKillerFlag() const
{
    return m_playerKillerFlag;
}

void TCreature::setPlayerKillerFlag(quint8 playerKillerFlag)
{
    if (playerKillerFlag == m_playerKillerFlag)
        return;
    m_playerKillerFlag = playerKillerFlag;
    Q_EMIT playerKillerMarkChanged();
}

bool TCreature::isUnpassable() const
{
    return m_unpassable;
}

void TCreature::setUnpassable(bool unpassable)
{
    m_unpassable = unpassable;
}

const TCreatureLight& TCreature::getLight() const
{
    return m_light;
}

void TCreature::setLight(const TCreatureLight& light)
{
    m_light = light;
}

quint8 TCreature::getDirection() const
{
    return m_direction;
}

quint8 TCreature::getMovementDirection() const
{
    return m_movementDirection;
}

void TCreature::setDirection(quint8 direction)
{
    m_direction = direction;
    refreshAppearances(false);
}

void TCreature::setMovementDirection(quint8 direction)
{
    m_movementDirection = direction;
    refreshAppearances(false);
}

bool TCreature::isMounted() const
{
    return m_mounted;
}

void TCreature::setMounted(bool mounted)
{
    m_mounted = mounted;
    refreshAppearances(false);
}

quint8 TCreature::getSpeechCategory() const
{
    return m_speechCategory;
}

void TCreature::setSpeechCategory(quint8 speechCategory)
{
    m_speechCategory = speechCategory;
}

void TCreature::setHealthPercent(quint8 healthPercent)
{
    m_healthPercent = healthPercent;
}

quint8 TCreature::getHealthPercent() const
{
    return m_healthPercent;
}

float TCreature::getHealthFraction() const
{
    return float(m_healthPercent) / 100.0f;
}

void TCreature::setManaPercent(quint8 manaPercent)
{
    m_manaPercent = manaPercent;
}

float TCreature::getManaFraction() const
{
    return float(m_manaPercent) / 100.0f;
}

bool TCreature::isMoving() const
{
    return !m_pMovementTween->isFinished();
}

qint64 TCreature::getMovementEndTime() const
{
    return m_pMovementTween->getEndTime();
}

// Whoever holds the old tween from getMovementTween keeps that step unchanged, but it is then no
// longer this creature's. The position is announced even though it stays the same, because the
// subfield position may jump when the offsets vanish.
void TCreature::resetMovement()
{
    // A step that no one else holds starts again in its own cell: made anew, it would take the
    // cell freed last, somewhere among the other creatures' steps, and over a session the steps
    // of the creatures in view would scatter.
    if (m_pMovementTween.use_count() == 1)
        *m_pMovementTween = TCreatureMovementTween();
    else
        m_pMovementTween = makeInCreatureCell<TCreatureMovementTween>();
    if (m_pPlaceholderInstance)
        m_pPlaceholderInstance->setMovementReset(true);
    refreshAppearances(true);
    Q_EMIT positionWasUpdated(m_position);
}

quint16 TCreature::getSpeed() const
{
    return m_speed;
}

void TCreature::setSpeed(quint16 speed)
{
    m_speed = speed;
}

void TCreature::setShowsStatus(bool showsStatus)
{
    m_showsStatus = showsStatus;
}

bool TCreature::getShowsStatus() const
{
    return m_showsStatus;
}

quint8 TCreature::getVocation() const
{
    return m_vocation;
}

void TCreature::setVocation(quint8 vocation)
{
    m_vocation = vocation;
}

Q_ALWAYS_INLINE void TCreature::stepAnimations(qint64 now,
                                               marok::appearances::TCreaturePlaceholderAppearanceInstance* pPlaceholder)
{
    // The update stands first in the condition so that the tween advances even without a
    // placeholder.
    if (m_pMovementTween->update(now) && pPlaceholder)
        pPlaceholder->setElevation(quint8(m_pMovementTween->getCurrentElevation()));
    // A negative time is raised to 0; cast directly, -1 would become the largest unsigned value
    // and make every animation look due.
    const auto time = quint64(std::max<qint64>(now, 0));
    bool spritesChanged = false;
    // With a due time of 5000 the frame at 4984 skips the outfit and the one at 5000 visits it. A
    // due time of 0, as lookChanged leaves it, lets the next frame through in any case.
    if (m_pOutfitInstance && time >= m_outfitDueTime) {
        spritesChanged = m_pOutfitInstance->updateAnimationIfDue(time);
        m_outfitDueTime = m_pOutfitInstance->getAnimationDueTimeSeen();
    }
    // The mount's call stands before the || on purpose: the other way round, a changed outfit
    // would short-circuit it and the mount would miss its step.
    if (m_pMountInstance)
        spritesChanged = m_pMountInstance->updateAnimationIfDue(time) || spritesChanged;
    // The end is exclusive: a mark ending at 4200 still shows at 4199 and is gone at 4200.
    const bool markActive = now < m_temporaryMarkEnd;
    const bool markChanged = markActive != m_temporaryMarkActive;
    m_temporaryMarkActive = markActive;
    if (pPlaceholder) {
        pPlaceholder->creatureStepped(spritesChanged);
        // Reported only in the frame where the mark switches. An expiring mark changes no colour,
        // so this is what tells the placeholder about it.
        if (Q_UNLIKELY(markChanged))
            pPlaceholder->creatureFramesChanged();
    }
}

void TCreature::updateAnimations(qint64 now)
{
    stepAnimations(now, m_pPlaceholderInstance.get());
}

marok::worldmap::TWorldMapSubfieldExtent TCreature::getMovementOffset() const
{
    return m_pMovementTween->getDrawOffset();
}

const TCreature::TPlaceholderPointer& TCreature::getPlaceholderInstance()
{
    // A creature made outside the storage (tests, tools) gets its placeholder on first use,
    // once a shared pointer owns it.
    if (!m_pPlaceholderInstance) {
        // Inside the constructor, or for a creature no shared pointer owns, the lock fails and the
        // result is a null pointer; a later call tries again.
        if (const std::shared_ptr<TCreature> pSelf = weak_from_this().lock())
            m_pPlaceholderInstance = makeInCreatureCell<TOwnPlaceholder>(pSelf);
    }
    return m_pPlaceholderInstance;
}

const TCreature::TOutfitPointer& TCreature::getOutfitInstance() const
{
    return m_pOutfitInstance;
}

void TCreature::setOutfitInstance(const TOutfitPointer& pOutfit)
{
    // Compares the pointers, not what the outfits show, so changing the same instance from outside
    // triggers no refresh here. A null outfit is accepted and takes the old one away.
    if (pOutfit == m_pOutfitInstance)
        return;
    m_pOutfitInstance = pOutfit;
    // Forced, since a newly assigned instance has not yet been given this creature's orientation.
    refreshAppearances(true);
}

const TCreature::TOutfitPointer& TCreature::getMountInstance() const
{
    return m_pMountInstance;
}

void TCreature::setMountInstance(const TOutfitPointer& pMount)
{
    if (pMount == m_pMountInstance)
        return;
    m_pMountInstance = pMount;
    refreshAppearances(true);
}

// The outfit is told whether the creature is mounted (1 or 0), the mount itself gets 0 there. The
// force flag is handed through to both.
void TCreature::refreshAppearances(bool force)
{
    lookChanged();
    if (m_pOutfitInstance)
        m_pOutfitInstance->setOrientation(m_direction, m_movementDirection, m_mounted ? 1 : 0, force);
    if (m_pMountInstance)
        m_pMountInstance->setOrientation(m_direction, m_movementDirection, 0, force);
}

// May be called twice for one step: first while the creature still stands on the origin, then once
// it has been placed. The direction and the movement times are applied on every call, even when no
// tween is started.
void TCreature::startMovement(const TCreatureStep& step)
{
    const quint8 direction = lookDirectionForStep(step.direction, m_movementDirection);
    // Both fields are written directly rather than through their setters, which would each refresh
    // the appearances unforced before it is known whether a restart is needed.
    m_direction = direction;
    m_movementDirection = direction;

    TCreatureMovementTween& tween = *m_pMovementTween;
    // Must be read before tween.start replaces the end time. A step starting at 6200 after one
    // that ended at 5000 is a restart, since 6000 < 6200; one starting at 5900 continues the walk.
    const bool restart = tween.getEndTime() + 1000 < step.startTime;
    // True once the creature's position has moved away from the step's origin, as startWalk
    // arranges by calling setPosition first.
    const bool placed = step.origin != m_position;
    // A tween in MODE_ON_ORIGIN counts as busy even when finished: it still waits for the creature
    // to be placed.
    const bool busy = !(tween.isFinished() && tween.getMode() == TCreatureMovementTween::MODE_PLACED);
    const marok::worldmap::TWorldMapExtent stepExtent = marok::worldmap::fromDirection(int(step.direction));
    const marok::worldmap::TWorldMapCoordinate stepDestination(
        step.origin.x + stepExtent.x, step.origin.y + stepExtent.y, step.origin.z + stepExtent.z);
    const bool sameStep = tween.getOrigin() == step.origin && tween.getDestination() == stepDestination;
    if (placed) {
        if (tween.getMode() == TCreatureMovementTween::MODE_ON_ORIGIN && busy && sameStep) {
            // The step is already being animated from the origin, so only the mode changes;
            // starting it again would make the creature jump back.
            tween.setMode(TCreatureMovementTween::MODE_PLACED);
        } else {
            tween.start(step, TCreatureMovementTween::MODE_PLACED);
            refreshAppearances(restart);
        }
    } else if (!busy) {
        // The creature still stands on the origin, so the step is animated ahead of its placement.
        // If another step is still busy, this branch is skipped and that one goes on.
        tween.start(step, TCreatureMovementTween::MODE_ON_ORIGIN);
        refreshAppearances(restart);
    }
    const qint64 duration = step.endTime - step.startTime;
    if (m_pOutfitInstance)
        m_pOutfitInstance->setMovement(duration, step.startTime);
    if (m_pMountInstance)
        m_pMountInstance->setMovement(duration, step.startTime);
    // Needed for the paths that skip refreshAppearances, such as the change of mode alone:
    // direction and movement times have changed there too.
    lookChanged();
}

std::shared_ptr<TCreatureMovementTween> TCreature::getMovementTween() const
{
    return m_pMovementTween;
}

// An unchanged colour leaves the flag alone, so the cached frame sprite survives repeated calls
// with the same colour.
void TCreature::setFrameColour(QColor& colour, const QColor& newColour)
{
    if (newColour == colour)
        return;
    colour = newColour;
    m_mapFrameColoursChanged = true;
}

namespace {

// Works on its own copy: (255, 0, 0, 255) gives (255, 0, 0, 0) and the caller's colour stays as it
// was.
QColor withoutAlpha(QColor colour)
{
    colour.setAlpha(0);
    return colour;
}

// Tells the placeholder that the frames changed: it asks for their sprite again, which a step or
// a turn leaves as it was.
void framesChanged(const TCreature::TPlaceholderPointer& pPlaceholder)
{
    if (pPlaceholder)
        pPlaceholder->creatureFramesChanged();
}

}  // namespace

void TCreature::setTargetFrameColor(const QColor& color)
{
    setFrameColour(m_targetFrameColor, color);
    // Kept in step with the colour by hand; code that writes the colour elsewhere must update this
    // flag too, or framesShown gives the wrong answer.
    m_targetFrameShown = color.alpha() > 0;
    framesChanged(m_pPlaceholderInstance);
}

void TCreature::clearTargetFrame()
{
    setFrameColour(m_targetFrameColor, withoutAlpha(m_targetFrameColor));
    m_targetFrameShown = false;
    framesChanged(m_pPlaceholderInstance);
}

void TCreature::setPvpFrameColor(const QColor& color)
{
    setFrameColour(m_pvpFrameColor, color);
    m_pvpFrameShown = color.alpha() > 0;
    framesChanged(m_pPlaceholderInstance);
}

void TCreature::clearPvpFrame()
{
    setFrameColour(m_pvpFrameColor, withoutAlpha(m_pvpFrameColor));
    m_pvpFrameShown = false;
    framesChanged(m_pPlaceholderInstance);
}

// A second call replaces the colour and starts the time again from now.
void TCreature::showTemporaryMark(const QColor& color, qint64 now)
{
    setFrameColour(m_temporaryMarkColor, color);
    m_temporaryMarkEnd = now + marok::shared::displayValues.temporaryMarkDisplayDurationMsec;
    // Since the flag is already set here, the next stepAnimations sees no switch and reports
    // nothing, so the call below has to tell the placeholder that the mark appeared.
    m_temporaryMarkActive = true;
    framesChanged(m_pPlaceholderInstance);
}

bool TCreature::hasVisibleFrames() const
{
    return framesShown();
}

// Each frame needs both its option and its own flag: a target frame with alpha 255 does not count
// while showTargetFrame is off.
inline bool TCreature::framesShown() const
{
    const auto& values = marok::shared::displayValues;
    return (values.showTargetFrame && m_targetFrameShown) || (values.showPvpFrames && m_pvpFrameShown)
        || (values.showCreatureFrames && m_temporaryMarkActive);
}

std::vector<QColor> TCreature::getFrameColors() const
{
    return collectCreatureFrameColors(
        {m_targetFrameColor, m_pvpFrameColor, m_temporaryMarkColor, m_temporaryMarkActive}, false);
}

std::vector<QColor> TCreature::getMapFrameColors() const
{
    return collectCreatureFrameColors(
        {m_targetFrameColor, m_pvpFrameColor, m_temporaryMarkColor, m_temporaryMarkActive},
        !marok::shared::displayValues.noMouseHighlight);
}

// Returns a reference to the cached pointer, which a later call may replace; copy the pointer to
// keep a sprite longer. The mark is compared separately because its expiry changes no colour.
const std::shared_ptr<marok::appearances::IAppearanceInstanceSpriteInfo>& TCreature::getMapFrameSpriteInfo() const
{
    const quint8 switches = marok::shared::displayValues.creatureFrameSwitches();
    if (!m_pMapFrameSpriteInfo || m_mapFrameColoursChanged || switches != m_mapFrameSwitches
        || m_temporaryMarkActive != m_mapFrameMarkActive) {
        m_pMapFrameSpriteInfo = std::make_shared<marok::appearances::TCreatureMarkAppearanceInstanceSpriteInfo>(
            getMapFrameColors());
        m_mapFrameSwitches = switches;
        m_mapFrameMarkActive = m_temporaryMarkActive;
        m_mapFrameColoursChanged = false;
    }
    return m_pMapFrameSpriteInfo;
}

bool TCreature::isDead() const
{
    return m_healthPercent == 0;
}

bool TCreature::isOnMap() const
{
    return m_onMap;
}

void TCreature::setOnMap()
{
    m_onMap = true;
}

void TCreature::clearOnMap()
{
    m_onMap = false;
}

quint32 TCreature::getSequenceNumber() const
{
    return m_sequenceNumber;
}

// Gives up the old number for the newest one, so the creature counts as the latest arrival; the
// old number is not handed out again before the counter wraps.
void TCreature::renewSequenceNumber()
{
    m_sequenceNumber = takeSequenceNumber();
}

void TCreature::markAsPlayer()
{
    m_isPlayer = true;
    lookChanged();
}

// Flag 1 is a leader although isPartyMember, which begins at 3, says no to it; flag 4 satisfies
// both.
bool TCreature::isPartyLeader() const
{
    return m_partyFlag == 1 || m_partyFlag == 4 || m_partyFlag == 6 || m_partyFlag == 8 || m_partyFlag == 10;
}

bool TCreature::isPartyMember() const
{
    return m_partyFlag >= 3 && m_partyFlag <= 10;
}

// True for flag 1 and for 3 to 10, leaving out 0 and 2.
bool TCreature::isPartyLeaderOrSharingMember() const
{
    return hasSharedExperienceState() || m_partyFlag == 1;
}

bool TCreature::hasSharedExperienceState() const
{
    return m_partyFlag >= 3 && m_partyFlag <= 10;
}

// Begins at 5, so flags 3 and 4 have a shared-experience state without counting as sharing.
bool TCreature::isSharingExperience() const
{
    return m_partyFlag >= 5 && m_partyFlag <= 10;
}

// Flag 4 is left out, so this can't be shortened to a range from 1 to 5.
bool TCreature::hasGuildWarFlag() const
{
    return m_guildFlag == 1 || m_guildFlag == 2 || m_guildFlag == 3 || m_guildFlag == 5;
}

// The four bit tests are independent of each other: a state of 5 (binary 0101) sets bits 0 and 2
// and leaves 1 and 3 clear.
bool TCreature::inspectionBit0() const
{
    return (m_inspectionState & 0x01) != 0;
}

bool TCreature::inspectionBit1() const
{
    return (m_inspectionState & 0x02) != 0;
}

bool TCreature::inspectionBit2() const
{
    return (m_inspectionState & 0x04) != 0;
}

bool TCreature::inspectionBit3() const
{
    return (m_inspectionState & 0x08) != 0;
}

void TCreature::addIcon(const TCreatureOtherIcon& icon)
{
    m_icons.push_back(icon);
}

const std::vector<TCreatureOtherIcon>& TCreature::getIcons() const
{
    return m_icons;
}

void TCreature::clearIcons()
{
    m_icons.clear();
}

void TCreature::startWalk(const marok::worldmap::TWorldMapCoordinate& destination,
                          ::shared::TMilliseconds startTimestamp, ::shared::TMilliseconds duration)
{
    TCreatureStep step;
    step.startTime = startTimestamp;
    // At least 1 ms, so that the step ends after it starts: a duration of 0 from 7000 ends at
    // 7001.
    step.endTime = startTimestamp + std::max<::shared::TMilliseconds>(duration, 1);
    // Origin and direction have to be taken before setPosition overwrites the field the creature
    // leaves.
    step.origin = m_position;
    step.direction = quint32(marok::worldmap::getDirectionTo(m_position, destination));
    step.originElevation = step.destinationElevation = m_pPlaceholderInstance ? m_pPlaceholderInstance->getElevation()
                                                                              : 0;
    // Placed before the step starts, so that startMovement finds the origin differing from the
    // position and uses MODE_PLACED. A change of floor also resets the old step here, before the
    // new one begins.
    setPosition(destination);
    startMovement(step);
}

std::shared_ptr<TCreature> TCreature::ofPlaceholder(
    const marok::appearances::TCreaturePlaceholderAppearanceInstance& placeholder)
{
    // A checked cast, because a placeholder may stand for another kind of IPlaceholderCreature; an
    // empty pointer stays empty.
    return std::dynamic_pointer_cast<TCreature>(placeholder.getCreature());
}

// 0 while moving means that every frame counts. Otherwise the earliest of the candidates wins: an
// idle phase due at 5000 and a mark ending at 4200 give 4200, the very time at which
// stepAnimations switches the mark off.
quint64 TCreature::getNextLookChangeTime() const
{
    if (isMoving())
        return 0;
    // A standing creature shows its idle look: only the idle phases change it.
    quint64 next = NEVER_CHANGES;
    if (m_pOutfitInstance)
        next = std::min(next, m_pOutfitInstance->getIdleAnimationDueTime());
    // A mount that is set but not ridden does not show, so its phases must not wake the
    // placeholder.
    if (m_mounted && m_pMountInstance)
        next = std::min(next, m_pMountInstance->getIdleAnimationDueTime());
    if (m_temporaryMarkActive)
        next = std::min(next, quint64(std::max<qint64>(m_temporaryMarkEnd, 0)));
    return next;
}

void TCreature::lookChanged()
{
    // Whatever changed may have changed the outfit's animation too.
    m_outfitDueTime = 0;
    if (m_pPlaceholderInstance)
        m_pPlaceholderInstance->creatureChanged();
}

// The look carries raw pointers to outfit and mount, which are good only while those instances
// live, so it is meant for immediate use.
Q_ALWAYS_INLINE marok::appearances::TPlaceholderCreatureLook TCreature::placeholderLook() const
{
    const TCreatureMovementTween::TPicture step = m_pMovementTween->getPicture();
    // Made whole in the caller's place: no member is set twice.
    return {step.orderingOffset, step.drawOffset, step.elevation,          step.running,
            m_isPlayer,          m_mounted,       m_pOutfitInstance.get(), m_pMountInstance.get()};
}

marok::appearances::TPlaceholderCreatureLook TCreature::getPlaceholderLook() const
{
    return placeholderLook();
}

marok::appearances::TPlaceholderCreatureLook TCreature::updateAnimationsAndLook(qint64 now)
{
    stepAnimations(now, m_pPlaceholderInstance.get());
    return placeholderLook();
}

bool TCreature::TOwnPlaceholder::updateAnimation(quint64 now)
{
    marok::appearances::IPlaceholderCreature* pLive = liveCreature();
    // Without a living creature there is nothing to step, and the base class handles the frame.
    if (!pLive)
        return TCreaturePlaceholderAppearanceInstance::updateAnimation(now);
    // Made by a creature for itself: its creature is one.
    TCreature& creature = static_cast<TCreature&>(*pLive);
    // Hands itself in, which spares reading the creature's own placeholder pointer. The call goes
    // to stepAnimations directly, so a subclass's updateAnimations does not run here.
    creature.stepAnimations(qint64(now), this);
    // The look is read only after the step, so it already shows this frame's offsets and
    // elevation.
    return takeLook(now, creature, creature.placeholderLook());
}

}  // namespace marok::creatures
