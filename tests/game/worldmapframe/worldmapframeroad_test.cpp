// The frame's sprite list on the main road: server bodies through the session's receive road and
// handlers, then the session's own frame step (next-frame updater, viewport on the player,
// camera, render volume, render provider), against an independent reference.
#include "gamesessiondouble.h"
#include "kitappearances.h"
#include "worldmapframereference.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/gamesessionmetainfo.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/worldmaprenderprovider.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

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

}  // namespace
