// The frame's sprite list on the main road: server bodies through the session's receive road and
// handlers, then the session's own frame step (next-frame updater, viewport on the player,
// camera, render volume, render provider), against an independent reference.
#include "gamesessiondouble.h"
#include "kitappearances.h"
#include "worldmapframereference.h"

#include "chat/textstorage.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/gamesessionmetainfo.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmapstorage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;

constexpr qint64 CLOCK_MILLISECONDS = 1250;

TWorldMapCoordinate coordinateOf(const QJsonArray& values)
{
    return TWorldMapCoordinate(values[0].toInt(), values[1].toInt(), values[2].toInt());
}

class WorldMapFrameRoad : public ::testing::Test
{
protected:
    WorldMapFrameRoad()
    {
        marok::test::appearances::loadKitAppearances(*m_services.pAppearancesManager);
        m_services.pClock->setMilliseconds(CLOCK_MILLISECONDS);
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_pFeeder = std::make_unique<marok::test::TSessionBodyFeeder>(*m_pSession);
    }

    // The records against the reference frame, one by one, with the sprite command each makes.
    void expectFrame(const QJsonObject& frame)
    {
        SCOPED_TRACE(frame.value("name").toString().toStdString());
        const QJsonArray volume = frame.value("volume").toArray();
        ASSERT_EQ(m_pSession->getRenderVolumeProvider()->getRenderVolume(),
                  TWorldMapCuboid(coordinateOf(volume), {volume[3].toInt(), volume[4].toInt(), volume[5].toInt()}));
        const auto& records = *m_pSession->getWorldMapRenderProvider()->getSortedSpriteRecords();
        const QJsonArray expected = frame.value("records").toArray();
        ASSERT_EQ(records.size(), std::size_t(expected.size()));
        for (int index = 0; index < expected.size(); ++index) {
            SCOPED_TRACE(index);
            const QJsonArray want = expected[index].toArray();
            const auto& record = records[std::size_t(index)];
            EXPECT_EQ(record.m_pixelX, want[0].toInt());
            EXPECT_EQ(record.m_pixelY, want[1].toInt());
            EXPECT_EQ(record.m_floor, want[2].toInt());
            EXPECT_EQ(record.m_highlightMode, want[3].toInt());
            const QJsonArray rect = want[4].toArray();
            const marok::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand command(record);
            EXPECT_EQ(command.getTargetRect(),
                      QRect(rect[0].toInt(), rect[1].toInt(), rect[2].toInt(), rect[3].toInt()));
        }
    }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::unique_ptr<marok::test::TSessionBodyFeeder> m_pFeeder;
};

TEST_F(WorldMapFrameRoad, TheFramesAfterTheMapAndAfterOneStepAreTheReferencesLists)
{
    const marok::test::TWorldMapFrameReference reference = marok::test::loadWorldMapFrameReference();
    ASSERT_EQ(reference.events.size(), 4);
    ASSERT_TRUE(m_pFeeder->feed(reference.loginBody));

    qint64 frameTime = CLOCK_MILLISECONDS;
    for (const QJsonValue& value : reference.events) {
        const QJsonObject event = value.toObject();
        if (event.value("event").toString() == "bodies") {
            ASSERT_TRUE(m_pFeeder->feedEvent(event));
            continue;
        }
        const auto pPlayer = m_pSession->getCreatureStorage()->getPlayer();
        ASSERT_TRUE(pPlayer);
        m_pSession->getWorldMapRenderProvider()->setHighlightedCoordinate(
            coordinateOf(event.value("highlight").toArray()));
        // Long after any step began, so the creatures stand on their fields.
        frameTime += 5000;
        m_pSession->onPrepareNextFrameToRender(frameTime);
        EXPECT_EQ(pPlayer->getPosition(), coordinateOf(event.value("player").toArray()));
        expectFrame(event);
    }
}

// What the session says about its world's next change by itself: never for an empty world, the
// next frame while the player steps, not while it stands, within a tenth of a second while a timed
// text shows, and while clouds drift once they have moved by a pixel of the map at its scale.
TEST_F(WorldMapFrameRoad, TheSessionSaysWhenItsWorldChangesByItself)
{
    // The light's clouds drift by themselves; they come last.
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, false);
    m_pSession->onPrepareNextFrameToRender(CLOCK_MILLISECONDS);
    EXPECT_EQ(m_pSession->msecUntilChangeByTime(), -1) << "an empty world";
    const marok::test::TWorldMapFrameReference reference = marok::test::loadWorldMapFrameReference();
    ASSERT_EQ(reference.events.size(), 4);
    ASSERT_TRUE(m_pFeeder->feed(reference.loginBody));
    ASSERT_TRUE(m_pFeeder->feedEvent(reference.events[0].toObject()));
    ASSERT_TRUE(m_pFeeder->feedEvent(reference.events[2].toObject()));
    m_pSession->onPrepareNextFrameToRender(CLOCK_MILLISECONDS + 1);
    ASSERT_TRUE(m_pSession->getCreatureStorage()->getPlayer()->isMoving());
    EXPECT_EQ(m_pSession->msecUntilChangeByTime(), 0) << "the player steps";

    m_pSession->onPrepareNextFrameToRender(CLOCK_MILLISECONDS + 10000);
    ASSERT_FALSE(m_pSession->getCreatureStorage()->getPlayer()->isMoving());
    const qint64 afterStep = m_pSession->msecUntilChangeByTime();
    EXPECT_NE(afterStep, 0) << "the player stands";
    // A turn changes the picture once; the next frame draws it and the world rests again.
    m_pSession->getCreatureStorage()->getPlayer()->setDirection(3);
    m_pSession->onPrepareNextFrameToRender(CLOCK_MILLISECONDS + 10000);
    EXPECT_EQ(m_pSession->msecUntilChangeByTime(), afterStep) << "after a turn";

    m_services.pClock->setMilliseconds(CLOCK_MILLISECONDS + 10001);
    m_pSession->getTextStorage()->setStatusLineMessage(QStringLiteral("You are hungry."), Qt::white, false);
    m_pSession->onPrepareNextFrameToRender(CLOCK_MILLISECONDS + 10001);
    ASSERT_TRUE(m_pSession->getTextStorage()->isStatusLineMessageVisible());
    const qint64 withText = m_pSession->msecUntilChangeByTime();
    EXPECT_GE(withText, 0) << "a timed text shows";
    EXPECT_LE(withText, 100) << "a timed text shows";
    if (afterStep >= 0) {
        EXPECT_LE(withText, afterStep) << "a timed text comes on top of what was due";
    }

    // Once the text has gone, the clouds come on top of what else is due (the world's animations).
    constexpr qint64 TEXT_GONE = CLOCK_MILLISECONDS + 60000;
    m_services.pClock->setMilliseconds(TEXT_GONE);
    m_pSession->onPrepareNextFrameToRender(TEXT_GONE);
    ASSERT_FALSE(m_pSession->getTextStorage()->isStatusLineMessageVisible());
    constexpr qint64 NEVER = std::numeric_limits<qint64>::max();
    const qint64 withoutClouds = m_pSession->msecUntilChangeByTime();
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, true);
    m_pSession->onPrepareNextFrameToRender(TEXT_GONE);
    // Where the renderer can light the world at all.
    if (m_pSession->getWorldMapRenderProvider()->getLightMap() != nullptr) {
        // The camera at scale 1: a pixel is a 32nd of a field, less than a tenth of a second away;
        // the clouds move no closer than their own interval, and ask for a frame of their own no
        // sooner than their spacing after the last frame.
        ASSERT_EQ(m_pSession->getWorldMapCamera()->getScaleFactor(), 1.0f);
        const qint64 clouds = std::max({marok::worldmap::TLightMap::msecUntilCloudsDrift(1.0 / 32, TEXT_GONE),
                                        marok::worldmap::TLightMap::cloudsOnlyFrameIntervalMsec(),
                                        marok::worldmap::TLightMap::cloudsOwnFrameSpacingMsec()});
        EXPECT_EQ(m_pSession->msecUntilChangeByTime(), std::min(withoutClouds < 0 ? NEVER : withoutClouds, clouds))
            << "clouds drift by a pixel at scale 1";
    }
}

// A step begun on the map by anything at all (not only news from the server) says so, for the
// resting client to draw it; and the session asks for the next frame until the step is done, also
// after a frame that fell on the pixel of the one before.
TEST_F(WorldMapFrameRoad, AStepBegunOnTheMapIsAnnouncedAndAsksForEveryFrameUntilItIsDone)
{
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, false);
    const marok::test::TWorldMapFrameReference reference = marok::test::loadWorldMapFrameReference();
    ASSERT_TRUE(m_pFeeder->feed(reference.loginBody));
    ASSERT_TRUE(m_pFeeder->feedEvent(reference.events[0].toObject()));
    const auto pPlayer = m_pSession->getCreatureStorage()->getPlayer();
    ASSERT_TRUE(pPlayer);
    m_pSession->onPrepareNextFrameToRender(CLOCK_MILLISECONDS + 5000);
    ASSERT_FALSE(pPlayer->isMoving());
    const qint64 resting = m_pSession->msecUntilChangeByTime();
    ASSERT_NE(resting, 0) << "the player stands";

    m_services.pClock->setMilliseconds(CLOCK_MILLISECONDS + 5000);
    const auto pMap = m_pSession->getWorldMapStorage();
    QSignalSpy started(pMap.get(), &marok::worldmap::TWorldMapStorage::creatureMovementStarted);
    const TWorldMapCoordinate at = pPlayer->getPosition();
    pMap->startCreatureMovement(*pPlayer, {at.x - 1, at.y, at.z}, at, 0, 0);
    ASSERT_TRUE(pPlayer->isMoving());
    EXPECT_EQ(started.count(), 1);
    const qint64 end = pPlayer->getMovementEndTime();
    ASSERT_GT(end, CLOCK_MILLISECONDS + 5001);
    m_pSession->onPrepareNextFrameToRender(CLOCK_MILLISECONDS + 5001);
    m_pSession->onPrepareNextFrameToRender(CLOCK_MILLISECONDS + 5001);
    EXPECT_EQ(m_pSession->msecUntilChangeByTime(), 0) << "a frame on the pixel of the last";
    m_pSession->onPrepareNextFrameToRender(end - 1);
    EXPECT_EQ(m_pSession->msecUntilChangeByTime(), 0) << "the step's last frame is still to come";
    m_pSession->onPrepareNextFrameToRender(end);
    EXPECT_NE(m_pSession->msecUntilChangeByTime(), 0) << "the step is done";

    // A creature set down where it stands is no step to draw.
    pMap->startCreatureMovement(*pPlayer, at, at, 0, 0);
    EXPECT_EQ(started.count(), 1);
}

}  // namespace
