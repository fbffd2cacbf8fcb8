// The per-frame step of a session: the time-dependent storages advance in a fixed order, the
// player's creature walks, the viewport and the camera follow it and the frame is prepared.
#include "wiredsession.h"

#include "chat/textstorage.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/progressstorage.h"
#include "effects/effectstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/cooldownstorage.h"
#include "game/gamesessionmetainfo.h"
#include "main/messagecapture.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "sound/objectsoundcontroller.h"
#include "sound/soundcontroller.h"
#include "sound/soundstorage.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>
#include <vector>

using marok::test::TGameSessionServices;
using marok::test::TWiredSession;
using marok::worldmap::TWorldMapCoordinate;

namespace {

// A per-frame component that notes which of the twelve it is and the time it was given.
struct TFrameRecord
{
    // Counted from 1, so it is one more than the component's index in the updater's argument list.
    int component;
    ::shared::TMilliseconds timestamp;
};

// Stands in for a storage. Several instances write to one shared vector, so the order of its
// entries is the order in which the updater called them.
class TRecordingFrameComponent : public ::shared::INextFrameUpdatable
{
public:
    // The vector is held by reference and belongs to the test; it must outlive the component and
    // the updater that owns the component.
    TRecordingFrameComponent(int component, std::vector<TFrameRecord>& records, bool throws = false)
        : m_component(component)
        , m_records(records)
        , m_throws(throws)
    {
    }
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override
    {
        // Recorded before the throw, so a failing component still leaves an entry and the tests
        // can count it among those that were called.
        m_records.push_back({m_component, NextFramePredictedTimestamp});
        if (m_throws)
            throw std::runtime_error("unhandled enum value");
    }

private:
    int m_component;
    std::vector<TFrameRecord>& m_records;
    bool m_throws;
};

// Twelve recording components; the one numbered `throwing` (1-based, 0 for none) throws.
std::shared_ptr<marok::renderer::TNextFrameUpdater> recordingUpdater(std::vector<TFrameRecord>& records,
                                                                     int throwing = 0)
{
    std::vector<std::shared_ptr<::shared::INextFrameUpdatable>> c;
    for (int component = 1; component <= 12; ++component)
        c.push_back(std::make_shared<TRecordingFrameComponent>(component, records, component == throwing));
    // The constructor takes twelve separate arguments, so the position in the call decides the
    // order: c[0] is component 1 and c[11] is component 12.
    return std::make_shared<marok::renderer::TNextFrameUpdater>(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8],
                                                                c[9], c[10], c[11]);
}

// Fails in the player's own step of the frame, outside the updater, so it exercises the session's
// handling of an exception and not the one inside TNextFrameUpdater.
class TThrowingCreature : public marok::creatures::TCreature
{
public:
    void updateAnimations(qint64) override { throw std::runtime_error("Invalid direction"); }
};

// Sessions are made on request and not in SetUp, so that a test can change m_services first, as
// the sound controller test does.
class SessionFrame : public ::testing::Test
{
protected:
    std::shared_ptr<TWiredSession> makeSession()
    {
        auto pSession = std::make_shared<TWiredSession>(m_services, marok::test::TWiredSessionOptions{});
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        return pSession;
    }

    // The creature storage announces the player, as the creature handler makes it do; the
    // session holds it weakly, so the caller keeps it.
    std::shared_ptr<marok::creatures::TCreature> addPlayer(TWiredSession& session, const TWorldMapCoordinate& position,
                                                           std::shared_ptr<marok::creatures::TCreature> pPlayer = {})
    {
        // The default is an ordinary creature; a test passes its own object to replace the
        // behaviour of the player.
        if (!pPlayer)
            pPlayer = std::make_shared<marok::creatures::TCreature>();
        // Set before the signal goes out, so the receivers of playerAdded already find the player
        // in his place.
        pPlayer->setPosition(position);
        Q_EMIT session.getCreatureStorage()->playerAdded(pPlayer);
        return pPlayer;
    }

    TGameSessionServices m_services;
};

TEST(NextFrameUpdater, PassesTheTimestampToItsTwelveComponentsInOrder)
{
    std::vector<TFrameRecord> records;
    const auto pUpdater = recordingUpdater(records);

    pUpdater->updateNextFrame(123456789);

    // Ends the test on a wrong count, since the loop below indexes twelve entries.
    ASSERT_EQ(records.size(), 12u);
    for (int index = 0; index < 12; ++index) {
        EXPECT_EQ(records[index].component, index + 1);
        EXPECT_EQ(records[index].timestamp, 123456789);
    }
}

TEST(NextFrameUpdater, AThrowingComponentIsLoggedAndTheOthersStillAdvance)
{
    std::vector<TFrameRecord> records;
    // The fourth component throws, so eight are left behind it to show that the round goes on.
    const auto pUpdater = recordingUpdater(records, 4);
    marok::test::TMessageCapture capture;

    EXPECT_NO_THROW(pUpdater->updateNextFrame(5));

    // Twelve and not eleven: component 4 made its entry before throwing, and components 5 to 12
    // were still called.
    EXPECT_EQ(records.size(), 12u);
    // One failure gives one critical message, which has to carry the text of the exception.
    ASSERT_EQ(capture.messages(QtCriticalMsg).size(), 1);
    EXPECT_TRUE(capture.messages(QtCriticalMsg).first().contains("unhandled enum value"));
}

// A session may lack a component, a sound storage when sound is off for one.
TEST(NextFrameUpdater, SkipsEmptyComponents)
{
    // The first, a middle and the last position, so that a gap is tried at both ends of the round
    // as well as inside it.
    for (const int missing : {1, 7, 12}) {
        SCOPED_TRACE(missing);
        std::vector<TFrameRecord> records;
        std::vector<std::shared_ptr<::shared::INextFrameUpdatable>> c;
        // The missing number keeps its slot as a null pointer. Leaving it out would move the later
        // components forward by one place.
        for (int component = 1; component <= 12; ++component)
            c.push_back(component == missing ? nullptr
                                             : std::make_shared<TRecordingFrameComponent>(component, records));
        marok::renderer::TNextFrameUpdater updater(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10],
                                                   c[11]);

        updater.updateNextFrame(77);

        ASSERT_EQ(records.size(), 11u);
        int expected = 1;
        for (const TFrameRecord& record : records) {
            // Steps over the gap. With 7 missing the records run 1 to 6 and then 8 to 12: after 6
            // the counter stands at 7, is raised to 8 and matches the next record. With 12 missing
            // the records end at 11 and the gap is not reached.
            if (expected == missing)
                ++expected;
            EXPECT_EQ(record.component, expected++);
            EXPECT_EQ(record.timestamp, 77);
        }
    }
}

// The session's updater holds the session's own storages, in the order of the frame.
TEST_F(SessionFrame, TheUpdaterAdvancesTheSessionsStoragesInTheFramesOrder)
{
    const auto pSession = makeSession();
    const auto pManager = pSession->getCharacterConfigurationManager();
    // The list gives the order of the frame, and a storage that changes places in the updater has
    // to change places here too. The elements are base class pointers, the same type the updater's
    // components yield, so the comparison is one of object identity.
    const std::vector<::shared::INextFrameUpdatable*> expected = {
        pSession->getWorldMapStorage().get(),       pSession->effectStorage().get(),
        pSession->getTextStorage().get(),           pSession->getCooldownStorage().get(),
        pSession->getAmbientLightStorage().get(),   pManager->getItemTrackingStorage().get(),
        pManager->getGainWasteStorage().get(),      pManager->getImpactStorage().get(),
        pManager->getDamageInputStorage().get(),    pManager->getProgressStorage().get(),
        pManager->getHuntingSessionStorage().get(), pSession->soundStorage().get()};
    const auto& components = pSession->nextFrameUpdater()->getComponents();
    for (std::size_t index = 0; index < expected.size(); ++index) {
        SCOPED_TRACE(index);
        // Without this check a storage the session failed to create would pass, because a null
        // component equals a null expectation.
        EXPECT_NE(expected[index], nullptr);
        EXPECT_EQ(components[index].get(), expected[index]);
    }
}

TEST_F(SessionFrame, WithoutAPlayerTheFramesStillCountAdvanceAndRender)
{
    const auto pSession = makeSession();
    std::vector<TFrameRecord> records;
    // Replaces the updater the session built, so the calls can be counted without looking into the
    // real storages.
    pSession->setNextFrameUpdater(recordingUpdater(records));
    QSignalSpy cameraMoved(pSession->getWorldMapCamera().get(),
                           &marok::renderer::TWorldMapCamera::cameraViewportChanged);

    pSession->onPrepareNextFrameToRender(1000);
    pSession->onPrepareNextFrameToRender(1016);

    EXPECT_EQ(pSession->getRenderedFrameCount(), 2);
    // Two frames of twelve components. The last entry belongs to the second frame and so must
    // carry its time, 1016.
    EXPECT_EQ(records.size(), 24u);
    EXPECT_EQ(records.back().timestamp, 1016);
    EXPECT_EQ(pSession->getRenderVolumeProvider()->getFrameCount(), 2);
    EXPECT_EQ(pSession->getWorldMapRenderProvider()->getFrameCount(), 2);
    // The hook runs at the end of a frame even when there is no player to follow.
    EXPECT_EQ(pSession->getPrepareNextFrameHookCalls(), 2);
    // The camera keeps its last position.
    EXPECT_EQ(cameraMoved.count(), 0);
}

TEST_F(SessionFrame, APlayerStandingStillMovesTheCameraOnlyOnce)
{
    const auto pSession = makeSession();
    const auto pPlayer = addPlayer(*pSession, TWorldMapCoordinate(100, 200, 7));
    QSignalSpy cameraMoved(pSession->getWorldMapCamera().get(),
                           &marok::renderer::TWorldMapCamera::cameraViewportChanged);

    // Five frames 16 ms apart, from 1000 to 1064, with no change of position between them.
    for (int frame = 0; frame < 5; ++frame)
        pSession->onPrepareNextFrameToRender(1000 + 16 * frame);

    // The first frame brings the camera to the player; the other four compute the same corner and
    // must not signal again.
    EXPECT_EQ(cameraMoved.count(), 1);
    // The view's top-left corner: 7 fields left of and 5 above the player's field, in subfields,
    // on the player's floor.
    EXPECT_EQ(pSession->getWorldMapCamera()->getTopLeftSubfieldCoordinate(),
              marok::worldmap::TWorldMapSubfieldCoordinate((100 - 7) * 32, (200 - 5) * 32, 7));
    // The render volume is the viewport's, centred on the player; with nothing above him every
    // floor is drawn, the top one shifted to cover his screen area.
    const marok::worldmap::TWorldMapCuboid viewportVolume = pSession->getWorldMapViewport()->getVolume();
    EXPECT_EQ(pSession->getRenderVolumeProvider()->getRenderVolume(),
              marok::worldmap::TWorldMapCuboid({viewportVolume.first.x + 7, viewportVolume.first.y + 7, 0},
                                               viewportVolume.extent));
    EXPECT_TRUE(pSession->getWorldMapViewport()->getVolume().contains(TWorldMapCoordinate(100, 200, 7)));
}

TEST_F(SessionFrame, AWalkingPlayerMovesTheCameraEveryFrameUntilTheStepEnds)
{
    const auto pSession = makeSession();
    const auto pPlayer = addPlayer(*pSession, TWorldMapCoordinate(100, 200, 7));
    // Brings the camera to the player before the spy exists, so that this first move is not
    // counted with those of the walk.
    pSession->onPrepareNextFrameToRender(0);
    // One field to the right, begun at time 0 and finished at 320, so a frame's time gives the
    // progress of the step directly.
    pPlayer->startWalk(TWorldMapCoordinate(101, 200, 7), 0, 320);
    QSignalSpy cameraMoved(pSession->getWorldMapCamera().get(),
                           &marok::renderer::TWorldMapCamera::cameraViewportChanged);

    pSession->onPrepareNextFrameToRender(160);
    // Half of the 320 ms has passed, which is half of a field's 32 subfields: 93 * 32 + 16 = 2992.
    EXPECT_EQ(pSession->getWorldMapCamera()->getTopLeftSubfieldCoordinate().x, (100 - 7) * 32 + 16);
    // The step ends exactly here, at 94 * 32 = 3008. The frame at 336 comes after it and must
    // leave the camera alone.
    pSession->onPrepareNextFrameToRender(320);
    pSession->onPrepareNextFrameToRender(336);

    // The moves at 160 and 320; a third would mean that the finished walk still shifts the camera.
    EXPECT_EQ(cameraMoved.count(), 2);
    EXPECT_EQ(pSession->getWorldMapCamera()->getTopLeftSubfieldCoordinate().x, (101 - 7) * 32);
}

TEST_F(SessionFrame, GoingDeeperUndergroundMovesTheFloorRange)
{
    const auto pSession = makeSession();
    const auto pPlayer = addPlayer(*pSession, TWorldMapCoordinate(100, 200, 9));
    const auto pViewport = pSession->getWorldMapViewport();
    pSession->onPrepareNextFrameToRender(0);
    EXPECT_EQ(pViewport->getVolume().first.z, 8);
    // The last floor is the first plus the extent less one: 8 + 4 - 1 = 11.
    EXPECT_EQ((pViewport->getVolume().first.z + pViewport->getVolume().extent.z - 1), 11);
    // Attached after the first frame, so the change to floors 8 to 11 stays out of the count.
    QSignalSpy volumeChanged(pViewport.get(), &marok::worldmap::TWorldMapViewport::worldMapVolumeChanged);

    // A jump of five floors without a walk. The viewport takes it up in the next frame, not at
    // this call.
    pPlayer->setPosition(TWorldMapCoordinate(100, 200, 14));
    pSession->onPrepareNextFrameToRender(16);

    EXPECT_EQ(pViewport->getVolume().first.z, 12);
    EXPECT_EQ((pViewport->getVolume().first.z + pViewport->getVolume().extent.z - 1), 15);
    // The range moves in one step, from 8 to 11 straight to 12 to 15. Both hold four floors, so
    // the signal has to answer to the changed start and not to a changed size.
    EXPECT_EQ(volumeChanged.count(), 1);
}

TEST(WorldMapViewport, FloorRangesAboveAndBelowGround)
{
    struct TCase
    {
        int floor, first, last;
    };
    // On floors 0 and 7 the range is 0 to 7. Underground it is two floors either way, cut off at 8
    // and 15: floor 12 gives 10 to 14, floor 9 would begin at 7 and is held at 8, and floor 14
    // would end at 16 and is held at 15.
    for (const TCase& testCase : {TCase{0, 0, 7}, TCase{7, 0, 7}, TCase{8, 8, 10}, TCase{9, 8, 11}, TCase{12, 10, 14},
                                  TCase{14, 12, 15}, TCase{15, 13, 15}}) {
        SCOPED_TRACE(testCase.floor);
        marok::worldmap::TWorldMapViewport viewport;
        // 3200 subfields are 100 fields of 32, the field that the contains check below asks for.
        viewport.setCenter(marok::worldmap::TWorldMapSubfieldCoordinate(3200, 3200, testCase.floor));
        EXPECT_EQ(viewport.getVolume().first.z, testCase.first);
        EXPECT_EQ((viewport.getVolume().first.z + viewport.getVolume().extent.z - 1), testCase.last);
        EXPECT_EQ(viewport.getVolume().extent.z, testCase.last - testCase.first + 1);
        EXPECT_TRUE(viewport.getVolume().contains(TWorldMapCoordinate(100, 100, testCase.floor)));
    }
}

TEST_F(SessionFrame, TheObjectSoundsAreCountedOnlyWithASoundController)
{
    for (const bool withSoundController : {false, true}) {
        SCOPED_TRACE(withSoundController ? "with a sound controller" : "without a sound controller");
        // Has to be set before makeSession(), since the session is built from these services.
        m_services.pSoundController = withSoundController ? std::make_shared<marok::sound::TSoundController>()
                                                          : nullptr;
        const auto pSession = makeSession();

        pSession->onPrepareNextFrameToRender(1000);

        EXPECT_EQ(pSession->getRenderedFrameCount(), 1);
        EXPECT_EQ(pSession->getWorldMapRenderProvider()->getFrameCount(), 1);
        // Compares presence with the flag, so a controller that turns up without sound fails as
        // well. The test ends here on a mismatch, before the pointer is used.
        ASSERT_EQ(pSession->getObjectSoundController() != nullptr, withSoundController);
        if (withSoundController) {
            EXPECT_EQ(pSession->getObjectSoundController()->getFrameCount(), 1);
        }
    }
}

// A step that throws is logged; the frame driver never sees it and the later steps still run.
TEST_F(SessionFrame, AThrowingStepIsLoggedAndTheRestOfTheFrameRuns)
{
    const auto pSession = makeSession();
    // The session reaches this object through the base class, so the override of
    // updateAnimations() throws in the middle of the frame.
    const auto pPlayer = addPlayer(*pSession, TWorldMapCoordinate(100, 200, 7), std::make_shared<TThrowingCreature>());
    // Begun after the session and the player are set up, so the count below covers the messages of
    // the frame alone.
    marok::test::TMessageCapture capture;

    EXPECT_NO_THROW(pSession->onPrepareNextFrameToRender(1000));

    ASSERT_EQ(capture.messages(QtCriticalMsg).size(), 1);
    EXPECT_TRUE(capture.messages(QtCriticalMsg).first().contains("Invalid direction"));
    // The volume, the rendering and the hook come after the failed step, and one call of each
    // shows that the exception did not cut the frame short.
    EXPECT_EQ(pSession->getRenderVolumeProvider()->getFrameCount(), 1);
    EXPECT_EQ(pSession->getWorldMapRenderProvider()->getFrameCount(), 1);
    EXPECT_EQ(pSession->getPrepareNextFrameHookCalls(), 1);
}

}  // namespace
