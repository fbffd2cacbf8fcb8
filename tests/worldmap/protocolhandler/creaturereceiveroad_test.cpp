// Server bytes of the creature messages through the session's receive road (packet processor,
// translator and message queue) into the creature handler, with a real creature storage and
// world-map storage around it.
#include "handlerrig.h"

#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "config/clientoptions.h"
#include "creatures/battlelistrenderprovider.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturemovementtween.h"
#include "main/messagecapture.h"
#include "protocol/servercodec/serverpipeline.h"
#include "shared/geometry/rendervolumesource.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace marok::test::worldmap {
namespace {

using marok::creatures::TCreature;
using marok::creatures::TCreatureOtherIcon;
using marok::worldmap::TWorldMapCoordinate;
using TIds = std::vector<quint32>;
using TFields = std::vector<TWorldMapCoordinate>;

constexpr unsigned CREATURE_DATA = 3;
constexpr unsigned LOGIN_SUCCESS = 23;
constexpr unsigned FULL_MAP = 100;
constexpr unsigned MOVE_CREATURE = 109;
constexpr unsigned INSPECTION_STATE = 119;
constexpr unsigned CREATURE_UPDATE = 139;
constexpr unsigned CREATURE_HEALTH = 140;
constexpr unsigned CREATURE_LIGHT = 141;
constexpr unsigned CREATURE_OUTFIT = 142;
constexpr unsigned CREATURE_SPEED = 143;
constexpr unsigned CREATURE_SKULL = 144;
constexpr unsigned CREATURE_PARTY = 145;
constexpr unsigned CREATURE_UNPASS = 146;
constexpr unsigned CREATURE_MARKS = 147;
constexpr unsigned CLEAR_TARGET = 163;
// Stands in the place of the x coordinate in a move message: with this value a creature id comes
// next, with any other the rest of the position and a stack index.
constexpr unsigned CREATURE_ID_FOLLOWS = 0xFFFF;
// Type id of the short creature record, which holds only the creature id, the direction and the
// unpassable byte.
constexpr unsigned DIRECTION_MARKER = 99;

constexpr quint32 PLAYER = 0x10000001;
constexpr quint32 RAT = 0x40000001;
constexpr quint32 WOLF = 0x40000002;
constexpr quint32 BEAR = 0x40000003;
constexpr quint32 UNKNOWN = 0x4000FFFF;
constexpr unsigned WANDERER = 201;  // outfits of the kit
constexpr unsigned STRIDER = 203;

// A double on the wire: precision 0, the value shifted into the unsigned range.
TWireBytes& wireDouble(TWireBytes& bytes, int value)
{
    // Widening to 64 bits before the shift keeps a positive value from overflowing int. A value of
    // 200 goes out as 2147483847, after the precision byte 0. The same buffer is returned, so
    // calls can be nested.
    return bytes.u8(0).u32(unsigned(qint64(value) + 2147483647));
}

// The beat of 50 and the formula 0, 0, 200 are the values the fixture also sets on the speed
// calculator by hand, so a login changes no expected step duration.
TWireBytes loginSuccess(quint32 playerId)
{
    TWireBytes bytes;
    bytes.u8(LOGIN_SUCCESS).u32(playerId).u16(50);
    // The innermost call writes first, which puts the three numbers on the wire as 0, 0, 200.
    wireDouble(wireDouble(wireDouble(bytes, 0), 0), 200);
    bytes.u8(0).u8(0).u8(0).text("").u16(0).u8(0).u8(0);
    return bytes;
}

// The tests fill this by position, as in {0, WOLF, 1, "grey wolf", 0, 0, {}}, so a field that is
// moved or inserted shifts the meaning of those lists.
struct TNewCreature
{
    quint32 replaced = 0;
    quint32 id = 0;
    // Type 0 is a player, type 1 a monster. The value also decides whether a vocation is written.
    unsigned type = 1;
    QByteArray name;
    // 0 means no outfit and selects a shorter form on the wire.
    unsigned outfit = 0;
    // Reaches the wire for type 0 only; for other types the value is ignored.
    unsigned vocation = 0;
    // (value, set) of each icon; set 0 player icons, 1 creature icons.
    std::vector<std::pair<unsigned, unsigned>> icons;
};

// A CreatureData message introducing a creature, replacing `replaced` when it is not 0.
TWireBytes creatureData(const TNewCreature& c)
{
    TWireBytes bytes;
    bytes.u8(CREATURE_DATA).u32(c.replaced).u32(c.id).u8(c.type).text(c.name);
    // Health 100 and direction 2, the same for each creature built here.
    bytes.u8(100).u8(2);
    // The two forms differ in length: an outfit id brings five more bytes, while id 0 brings one
    // more 16-bit value, 0 for no object shown instead. The wrong form would shift all that
    // follows.
    if (c.outfit != 0)
        bytes.u16(c.outfit).u8(10).u8(20).u8(30).u8(40).u8(0);
    else
        bytes.u16(0).u16(0);
    bytes.u16(0);                // no mount
    bytes.u8(0).u8(0).u16(220);  // light, speed
    // The count has to agree with the entries written next, since the reader has no other sign of
    // where the icons end.
    bytes.u8(unsigned(c.icons.size()));
    for (const auto& [value, set] : c.icons)
        bytes.u8(value).u8(set).u16(1);
    // The type appears a second time here, and the vocation byte follows it only for a player.
    // Written for a monster, it would be read as the speech byte.
    bytes.u8(0).u8(0).u8(0).u8(c.type);  // skull, party, guild, type
    if (c.type == 0)
        bytes.u8(c.vocation);
    bytes.u8(0).u8(255).u8(0).u8(0);  // speech, no PvP frame, inspection, passable
    return bytes;
}

// Joins a message pipeline to the handlers of the rig, so that a test feeds raw bytes and then
// looks at the storages. Each test gets a fresh rig and pipeline.
class CreatureReceiveRoad : public ::testing::Test
{
protected:
    CreatureReceiveRoad()
    {
        // The signal spy on playerAdded stores its argument in a QVariant, which needs this type
        // to be known to the meta-type system.
        qRegisterMetaType<std::weak_ptr<TCreature>>();
        using Q = marok::protocol::TProtocolMessageQueue;
        using H = marok::creatures::TCreatureProtocolMessageHandler;
        auto* pQueue = m_pipeline.pQueue.get();
        auto* pCreatures = m_rig.pCreatureHandler.get();
        // The full map is the one message that goes to the world-map handler; the others go to the
        // creature handler. A message whose signal is not connected here leaves the rig's storages
        // as they were.
        QObject::connect(pQueue, &Q::receivedFullMapMessage, m_rig.pHandler.get(),
                         &marok::worldmap::TWorldmapProtocolMessageHandler::handleFullMapMessage);
        QObject::connect(pQueue, &Q::receivedLoginSuccessMessage, pCreatures, &H::handleLoginSuccessMessage);
        QObject::connect(pQueue, &Q::receivedMoveCreatureMessage, pCreatures, &H::handleMoveCreatureMessage);
        QObject::connect(pQueue, &Q::receivedCreatureDataMessage, pCreatures, &H::handleCreatureDataMessage);
        QObject::connect(pQueue, &Q::receivedCreatureUpdateMessage, pCreatures, &H::handleCreatureUpdateMessage);
        QObject::connect(pQueue, &Q::receivedCreatureOutfitMessage, pCreatures, &H::handleCreatureOutfitMessage);
        QObject::connect(pQueue, &Q::receivedCreatureHealthMessage, pCreatures, &H::handleCreatureHealthMessage);
        QObject::connect(pQueue, &Q::receivedCreatureSpeedMessage, pCreatures, &H::handleCreatureSpeedMessage);
        QObject::connect(pQueue, &Q::receivedCreatureSkullMessage, pCreatures, &H::handleCreatureSkullMessage);
        QObject::connect(pQueue, &Q::receivedCreaturePartyMessage, pCreatures, &H::handleCreaturePartyMessage);
        QObject::connect(pQueue, &Q::receivedInspectionStateMessage, pCreatures, &H::handleInspectionStateMessage);
        QObject::connect(pQueue, &Q::receivedCreatureUnpassMessage, pCreatures, &H::handleCreatureUnpassMessage);
        QObject::connect(pQueue, &Q::receivedCreatureMarksMessage, pCreatures, &H::handleCreatureMarksMessage);
        QObject::connect(pQueue, &Q::receivedCreatureLightMessage, pCreatures, &H::handleCreatureLightMessage);
        QObject::connect(pQueue, &Q::receivedClearTargetMessage, pCreatures, &H::handleClearTargetMessage);
        // The rig hands the tile storage to the world-map handler only. The creature handler needs
        // it as well, because the move test reads the changed fields from it.
        pCreatures->setMinimapTileStorage(m_rig.pTiles);
        // The login handling that hands the formula over is the game handler's.
        const auto pCalculator = m_rig.pStorage->getCreatureMovementSpeedCalculator();
        // expectedDuration repeats the 200 and the 50 in its own arithmetic, so the numbers have
        // to change in both places.
        pCalculator->setSpeedFormula(0, 0, 200);
        pCalculator->setBeatDuration(50);
    }

    // Sends one message body and returns once it has been dispatched, so the assertions after a
    // call see its effect. The wait runs the event loop for up to ten seconds. A failed ASSERT
    // leaves only this function, not the calling test.
    void feed(const QByteArray& body)
    {
        // Taken before the bytes go in, so that a message dispatched during the feed itself still
        // counts as new.
        const std::size_t dispatchedBefore = m_pipeline.received.size();
        ASSERT_TRUE(m_pipeline.feed(body));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pipeline.received.size() > dispatchedBefore; }, 10000));
    }

    // Flagstone on (92, 94), (92, 95), (93, 94) and (93, 95) of floor 7; the rat on the first.
    void feedMap()
    {
        // The map around (100, 100) starts at (92, 94) and runs through y first, 14 cells to a
        // column, so cell 14 is the first one with x 93. The number given to emptyField ends the
        // current cell and skips that many after it: 12 after cell 1 leads to cell 14.
        TWireBytes full;
        full.u8(FULL_MAP).coordinate(100, 100, 7);
        full.u16(FLAGSTONE);
        newCreature(full, RAT, "rat").emptyField(0);  // cell 0: (92, 94)
        full.u16(FLAGSTONE).emptyField(12);           // cell 1: (92, 95)
        full.u16(FLAGSTONE).emptyField(0);            // cell 14: (93, 94)
        full.u16(FLAGSTONE).emptyField(0);            // cell 15: (93, 95)
        // Cells 0 to 15 are written above, which leaves 2000 of the 2016 to be covered.
        emptyCells(full, 18 * 14 * 8 - 16);
        feed(full);
        // Drops the changes made by loading the map, so that a test reads only those of its own
        // moves.
        m_rig.pTiles->takeChangedFields();
    }

    // The step duration of the formula set above: effective speed 200, beats of 50 ms.
    qint64 expectedDuration(const TWorldMapCoordinate& to) const
    {
        // The ground speed is that of the field stepped onto. A ground speed of 151 would give 755
        // ms, rounded up to 800 by whole beats of 50.
        const double time = std::floor(m_rig.pStorage->getGroundSpeed(to) * 1000.0 / 200.0);
        return qint64(std::ceil(time / 50.0) * 50.0);
    }

    // Declared before the pipeline and therefore destroyed after it, so the handlers outlive the
    // queue whose signals they receive.
    THandlerRig m_rig;
    TServerPipeline m_pipeline;
};

// The steps build on each other: the wolf added first is replaced by a new record, then by the
// bear, which is then updated in place.
TEST_F(CreatureReceiveRoad, NewReplacingAndInPlaceCreatureData)
{
    // Has to exist before the first message, since it records only signals emitted after its
    // creation.
    QSignalSpy playerAdded(m_rig.pCreatures.get(), &marok::creatures::TCreatureStorage::playerAdded);
    feed(loginSuccess(PLAYER));
    EXPECT_EQ(m_rig.pCreatures->getPlayerId(), PLAYER);

    // A lower bound is enough for the check below, which does not ask how many numbers are used up
    // on the way.
    const quint32 firstNumber = TCreature::peekNextSequenceNumber();
    feed(creatureData({0, PLAYER, 0, "hero", WANDERER, 3, {{2, 0}, {1, 1}}}));
    const auto pPlayer = m_rig.pCreatures->getCreature(PLAYER);
    ASSERT_TRUE(pPlayer);
    EXPECT_TRUE(pPlayer->isPlayer());
    ASSERT_EQ(playerAdded.count(), 1);
    EXPECT_EQ(playerAdded.at(0).at(0).value<std::weak_ptr<TCreature>>().lock(), pPlayer);
    EXPECT_EQ(pPlayer->getName(), "hero");
    EXPECT_EQ(pPlayer->getVocation(), 3);
    EXPECT_EQ(pPlayer->getSpeed(), 220);
    EXPECT_GE(pPlayer->getSequenceNumber(), firstNumber);
    ASSERT_TRUE(pPlayer->getOutfitInstance()) << "the outfit is applied with the rest of the record";
    EXPECT_EQ(pPlayer->getOutfitInstance()->getAppearanceType().m_id, WANDERER);
    EXPECT_FALSE(pPlayer->isMounted());
    EXPECT_EQ(pPlayer->getIcons(), (std::vector<TCreatureOtherIcon>{{TCreatureOtherIcon::PLAYER_ICON, 2, 1}}))
        << "a creature icon on a player adds nothing";

    // The monster's name comes out with capitals, while the player's "hero" stays as sent. The
    // icon of set 1 that the player lost is kept here.
    feed(creatureData({0, WOLF, 1, "grey wolf", 0, 0, {{1, 1}}}));
    const auto pWolf = m_rig.pCreatures->getCreature(WOLF);
    ASSERT_TRUE(pWolf);
    EXPECT_EQ(pWolf->getName(), "Grey Wolf");
    EXPECT_EQ(pWolf->getIcons(), (std::vector<TCreatureOtherIcon>{{TCreatureOtherIcon::CREATURE_ICON, 1, 1}}));
    EXPECT_EQ(playerAdded.count(), 1);

    // A new record for a known id replaces the object and numbers it anew.
    feed(creatureData({0, WOLF, 1, "grey wolf", 0, 0, {}}));
    // The test still holds the old wolf, so the new object cannot reuse its address and comparing
    // the pointers is meaningful.
    const auto pNewWolf = m_rig.pCreatures->getCreature(WOLF);
    EXPECT_NE(pNewWolf, pWolf);
    EXPECT_GT(pNewWolf->getSequenceNumber(), pWolf->getSequenceNumber());

    // A record replacing the wolf by a bear forgets the wolf.
    feed(creatureData({WOLF, BEAR, 1, "bear", 0, 0, {}}));
    EXPECT_FALSE(m_rig.pCreatures->getCreature(WOLF));
    ASSERT_TRUE(m_rig.pCreatures->getCreature(BEAR));

    // Updated in place: the direction-only state of a known creature.
    const auto pBear = m_rig.pCreatures->getCreature(BEAR);
    const quint32 bearNumber = pBear->getSequenceNumber();
    TWireBytes inPlace;
    // The bear's id is sent twice, once for the message and once in the record behind the marker.
    // The last two bytes are the direction and the unpassable state checked below.
    inPlace.u8(CREATURE_UPDATE).u32(BEAR).u8(0).u16(DIRECTION_MARKER).u32(BEAR).u8(1).u8(1);
    feed(inPlace);
    EXPECT_EQ(m_rig.pCreatures->getCreature(BEAR), pBear);
    EXPECT_EQ(pBear->getDirection(), 1);
    EXPECT_TRUE(pBear->isUnpassable());
    EXPECT_EQ(pBear->getSequenceNumber(), bearNumber);

    // Updated in place but unknown: only the warning.
    TMessageCapture capture;
    // The short record has no name, outfit or type to build a creature from, so an unknown id must
    // leave the storage without an entry.
    TWireBytes unknown;
    unknown.u8(CREATURE_UPDATE).u32(UNKNOWN).u8(0).u16(DIRECTION_MARKER).u32(UNKNOWN).u8(1).u8(0);
    feed(unknown);
    EXPECT_FALSE(m_rig.pCreatures->getCreature(UNKNOWN));
    EXPECT_TRUE(capture.warnings().contains(
        QStringLiteral("updateOrCreateCreatureFromProtobuf: no creature with id %1 found").arg(UNKNOWN)))
        << capture.warnings().join('\n').toStdString();
}

TEST_F(CreatureReceiveRoad, SingleFieldUpdatesReachTheCreature)
{
    feedMap();
    // Held for the whole test: each value is read through this pointer, which shows that the
    // messages change the existing object and do not replace it.
    const auto pRat = m_rig.pCreatures->getCreature(RAT);
    ASSERT_TRUE(pRat);
    QSignalSpy skull(pRat.get(), &TCreature::playerKillerMarkChanged);
    QSignalSpy party(pRat.get(), &TCreature::playerPartyFlagChanged);
    QSignalSpy inspection(pRat.get(), &TCreature::inspectionStateChanged);

    feed(TWireBytes().u8(CREATURE_HEALTH).u32(RAT).u8(40));
    EXPECT_EQ(pRat->getHealthPercent(), 40);
    // Two speeds are sent, and getSpeed returns the second.
    feed(TWireBytes().u8(CREATURE_SPEED).u32(RAT).u16(100).u16(300));
    EXPECT_EQ(pRat->getSpeed(), 300);
    feed(TWireBytes().u8(CREATURE_SKULL).u32(RAT).u8(4));
    EXPECT_EQ(pRat->getPlayerKillerFlag(), 4);
    feed(TWireBytes().u8(CREATURE_PARTY).u32(RAT).u8(5));
    EXPECT_EQ(pRat->getPartyFlag(), 5);
    feed(TWireBytes().u8(INSPECTION_STATE).u32(RAT).u8(3));
    EXPECT_EQ(pRat->getInspectionState(), 3);
    // The skull, party and inspection messages each bring a new value, which makes three signals
    // in total.
    EXPECT_EQ(skull.count() + party.count() + inspection.count(), 3);
    feed(TWireBytes().u8(CREATURE_LIGHT).u32(RAT).u8(5).u8(215));
    EXPECT_EQ(pRat->getLight().intensity, 5);
    EXPECT_EQ(pRat->getLight().color, QColor(255, 255, 255));
    feed(TWireBytes().u8(CREATURE_UNPASS).u32(RAT).u8(1));
    EXPECT_TRUE(pRat->isUnpassable());

    // Outfit and mount; a mount of id 0 dismounts and keeps the mount.
    TWireBytes mounted;
    mounted.u8(CREATURE_OUTFIT).u32(RAT).u16(WANDERER).u8(1).u8(2).u8(3).u8(4).u8(0);
    // A mount id other than 0 is followed by four more bytes; the id 0 sent further down ends the
    // message.
    mounted.u16(STRIDER).u8(1).u8(2).u8(3).u8(4);
    feed(mounted);
    ASSERT_TRUE(pRat->getOutfitInstance());
    ASSERT_TRUE(pRat->getMountInstance());
    EXPECT_EQ(pRat->getMountInstance()->getAppearanceType().m_id, STRIDER);
    EXPECT_TRUE(pRat->isMounted());
    const auto pMount = pRat->getMountInstance();
    feed(TWireBytes().u8(CREATURE_OUTFIT).u32(RAT).u16(WANDERER).u8(1).u8(2).u8(3).u8(4).u8(0).u16(0));
    EXPECT_FALSE(pRat->isMounted());
    EXPECT_EQ(pRat->getMountInstance(), pMount);
}

TEST_F(CreatureReceiveRoad, MarksAndClearTarget)
{
    feedMap();
    const auto pRat = m_rig.pCreatures->getCreature(RAT);
    ASSERT_TRUE(pRat);

    // The byte after the id selects the kind of mark: 2 sets the lasting frame, 1 the temporary
    // mark. The colour code follows, here 180 for pure red.
    feed(TWireBytes().u8(CREATURE_MARKS).u32(RAT).u8(2).u8(180));
    EXPECT_EQ(pRat->getPvpFrameColor(), QColor(255, 0, 0));
    feed(TWireBytes().u8(CREATURE_MARKS).u32(RAT).u8(2).u8(255));
    EXPECT_EQ(pRat->getPvpFrameColor().alpha(), 0) << "code 255 clears the frame";
    feed(TWireBytes().u8(CREATURE_MARKS).u32(RAT).u8(1).u8(215));
    EXPECT_TRUE(pRat->isTemporaryMarkActive());
    // The fake clock stands still, so the mark began at the current time. It is still active after
    // 999 ms and gone at exactly 1000.
    pRat->updateAnimations(m_rig.pClock->currentTimestampMilliseconds() + 999);
    EXPECT_TRUE(pRat->isTemporaryMarkActive());
    pRat->updateAnimations(m_rig.pClock->currentTimestampMilliseconds() + 1000);
    EXPECT_FALSE(pRat->isTemporaryMarkActive());

    TMessageCapture capture;
    feed(TWireBytes().u8(CREATURE_MARKS).u32(UNKNOWN).u8(2).u8(180));
    EXPECT_TRUE(capture.warnings().contains(
        QStringLiteral("handleCreatureMarksMessage: no creature with id %1 found").arg(UNKNOWN)));

    m_rig.pCreatures->setAttackTarget(RAT);
    // The id has to match the current target; a message for another creature must not end the
    // attack.
    feed(TWireBytes().u8(CLEAR_TARGET).u32(UNKNOWN));
    EXPECT_EQ(m_rig.pCreatures->getAttackTargetId(), RAT) << "neither attacked nor followed: nothing";
    feed(TWireBytes().u8(CLEAR_TARGET).u32(RAT));
    EXPECT_EQ(m_rig.pCreatures->getAttackTargetId(), 0u);
    // The same message also ends following. The attack was cleared before, so this checks the
    // follow target by itself.
    m_rig.pCreatures->setFollowTarget(RAT);
    feed(TWireBytes().u8(CLEAR_TARGET).u32(RAT));
    EXPECT_EQ(m_rig.pCreatures->getFollowTargetId(), 0u);
}

TEST_F(CreatureReceiveRoad, MovesOfACreatureAndOfAThing)
{
    feedMap();
    const auto pRat = m_rig.pCreatures->getCreature(RAT);
    ASSERT_TRUE(pRat);
    // The fake clock moves only when told to, so the start and end times of the tween can be
    // compared exactly.
    const qint64 now = m_rig.pClock->currentTimestampMilliseconds();

    // By id: one step east, animated with the formula's duration from now. The creature leaves
    // its origin, so that it is drawn once.
    feed(TWireBytes().u8(MOVE_CREATURE).u16(CREATURE_ID_FOLLOWS).u32(RAT).coordinate(93, 94, 7));
    EXPECT_EQ(pRat->getPosition(), TWorldMapCoordinate(93, 94, 7));
    EXPECT_EQ(m_rig.stackAt({92, 94, 7}), TIds{FLAGSTONE});
    EXPECT_EQ(m_rig.stackAt({93, 94, 7}), (TIds{FLAGSTONE, CREATURE_TYPE_ID}));
    const auto pTween = pRat->getMovementTween();
    EXPECT_EQ(pTween->getStartTime(), now);
    EXPECT_EQ(pTween->getEndTime(), now + expectedDuration({93, 94, 7}));
    EXPECT_EQ(pTween->getOrigin(), TWorldMapCoordinate(92, 94, 7));
    EXPECT_EQ(pRat->getDirection(), 1);
    // The field left comes before the field entered. Taking the list also empties it, so the check
    // after the second move sees that move alone.
    EXPECT_EQ(m_rig.pTiles->takeChangedFields(), (TFields{{92, 94, 7}, {93, 94, 7}}));

    // By position: the creature at stack position 1 of (93, 94) steps south.
    m_rig.pClock->advanceMilliseconds(1000);
    // The flagstone is at stack position 0, which puts the rat at 1.
    feed(TWireBytes().u8(MOVE_CREATURE).coordinate(93, 94, 7).u8(1).coordinate(93, 95, 7));
    EXPECT_EQ(pRat->getPosition(), TWorldMapCoordinate(93, 95, 7));
    EXPECT_EQ(pRat->getDirection(), 2);
    EXPECT_EQ(m_rig.stackAt({93, 94, 7}), TIds{FLAGSTONE});
    EXPECT_EQ(m_rig.stackAt({93, 95, 7}), (TIds{FLAGSTONE, CREATURE_TYPE_ID}));
    EXPECT_EQ(pRat->getMovementTween()->getEndTime(), now + 1000 + expectedDuration({93, 95, 7}));
    EXPECT_EQ(m_rig.pTiles->takeChangedFields(), (TFields{{93, 94, 7}, {93, 95, 7}}));

    // A move of a creature the storage lacks is dropped at the queue, which logs it.
    TMessageCapture capture;
    feed(TWireBytes().u8(MOVE_CREATURE).u16(CREATURE_ID_FOLLOWS).u32(UNKNOWN).coordinate(93, 94, 7));
    EXPECT_EQ(pRat->getPosition(), TWorldMapCoordinate(93, 95, 7));
    const QString errors = capture.messages(QtCriticalMsg).join('\n');
    EXPECT_TRUE(errors.contains(QStringLiteral("no creature with id %1 found").arg(UNKNOWN))) << errors.toStdString();
}

// The floor-7 fields of the kit's map that the battle list looks at.
class TKitVolume : public marok::worldmap::IRenderVolumeSource
{
public:
    // Eight by eight fields from (90, 90) take in all four flagstones, and with them the rat and
    // the second player.
    marok::worldmap::TWorldMapCuboid getRenderVolume() const override
    {
        return marok::worldmap::TWorldMapCuboid(TWorldMapCoordinate(90, 90, 7),
                                                marok::worldmap::TWorldMapExtent(8, 8, 1));
    }
};

TEST_F(CreatureReceiveRoad, BattleListRowsOfCreaturesFromServerBytes)
{
    feed(loginSuccess(PLAYER));
    feed(creatureData({0, PLAYER, 0, "hero", WANDERER, 3, {}}));
    feedMap();
    // Another player with a player icon and a creature icon, which the road drops.
    feed(creatureData({0, WOLF, 0, "stranger", WANDERER, 2, {{3, 0}, {1, 1}}}));
    // A creature record carries no position, so the test sets one before it puts the creature on
    // the map.
    m_rig.pCreatures->getCreature(WOLF)->setPosition({93, 95, 7});
    m_rig.pCreatures->setCreatureOnMap(WOLF);
    feed(TWireBytes().u8(CREATURE_HEALTH).u32(RAT).u8(95));
    // Skull 4 shows up below as picture 3 in the last of the four icon places.
    feed(TWireBytes().u8(CREATURE_SKULL).u32(RAT).u8(4));

    marok::creatures::TBattleListRenderProvider provider(m_rig.pCreatures, std::make_shared<TKitVolume>(),
                                                         std::make_shared<marok::config::TClientOptions>());
    const auto commands = provider.createDrawCommands();
    // Stops the test on a wrong count, as the lines below index both rows. The player's own
    // creature was never given a place on the map and has no row.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].m_creatureId, RAT);
    EXPECT_EQ(commands[0].m_healthColor, QColor(0, 192, 0));
    EXPECT_EQ(commands[0].m_iconSources, (QList<QString>{"", "", "", "image://creaturestateflags-playerkiller/3"}));
    EXPECT_EQ(commands[1].m_creatureId, WOLF);
    EXPECT_EQ(commands[1].m_vocation, 2);
    EXPECT_EQ(commands[1].m_iconSources, (QList<QString>{"", "", "", ""})) << "no source for a player's icons";

    // One percent less than the 95 above moves the bar to the next colour, so the limit lies
    // between the two. The provider is the same one, which shows that it reads the health anew on
    // each call.
    feed(TWireBytes().u8(CREATURE_HEALTH).u32(RAT).u8(94));
    EXPECT_EQ(provider.createDrawCommands().at(0).m_healthColor, QColor(96, 192, 96));
}

}  // namespace
}  // namespace marok::test::worldmap
