// The tile manager between the sprite resolver, the live tiles and the disk: snapshots, reads
// in flight and the cache invalidations it publishes and obeys.
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilemanager.h"
#include "minimap/minimaptilespriteactions.h"
#include "minimap/minimaptilestorage.h"
#include "sprites/minimaptilespritesheetidentifier.h"
#include "sprites/resourcespriteidentifier.h"
#include "sprites/spritegameactions.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using marok::minimap::TMinimapTile;
using marok::minimap::TMinimapTileManager;
using marok::minimap::TMinimapTileStorage;
using marok::worldmap::TWorldMapCoordinate;

// The origin is a multiple of 256 on both axes (2 * 256 and 3 * 256), as tile origins are. FIELD
// lies inside this tile at pixel (8, 2).
const TWorldMapCoordinate ORIGIN(512, 768, 7);
const TWorldMapCoordinate FIELD(520, 770, 7);

// Records the reads asked for; the test answers them through the disk I/O's signals.
class TRecordingDiskIO : public marok::minimap::TMinimapDiskIO
{
public:
    // The base class gets no file system helper. That works because the overrides below neither
    // touch the disk nor use it.
    TRecordingDiskIO()
        : TMinimapDiskIO(nullptr)
    {
    }
    // Only notes the request and emits nothing, so a read stays in flight until the test itself
    // emits the succeeded or failed signal.
    void loadTileFromFileSystemIfItExists(const TWorldMapCoordinate& origin) override { reads.push_back(origin); }
    void saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile>) override { }
    void loadMinimapMarkerFileContentFromDiskIfPossible() override { }
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<marok::protobuf::minimap::MinimapMarkerFileContent>) override
    {
    }
    bool waitForPendingDiskOperations() override { return true; }

    std::vector<TWorldMapCoordinate> reads;
};

// The constructor body runs after the members are built, so the connection can use the manager
// although that is declared further down. Each removal the manager publishes is noted as a pair of
// origin and layer and then handed back to it.
class MinimapTileManager : public ::testing::Test
{
protected:
    MinimapTileManager()
    {
        // As the game-action routing does: synchronously, back to the manager too.
        QObject::connect(
            &m_manager, &TMinimapTileManager::publishGameAction,
            [this](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                const auto* pRemoval = dynamic_cast<marok::gameactions::TGameActionRemoveSpriteIdentifierFromCache*>(
                    pAction.get());
                // An ASSERT in the lambda returns from the lambda only. It marks the test as
                // failed, and the code that emitted the signal carries on.
                ASSERT_TRUE(pRemoval);
                const auto* pIdentifier = dynamic_cast<const marok::sprites::TMinimapTileSpritesheetIdentifier*>(
                    pRemoval->getSpriteIdentifier());
                ASSERT_TRUE(pIdentifier);
                EXPECT_FLOAT_EQ(pIdentifier->getScale(), 0.03125F);
                m_invalidations.emplace_back(pIdentifier->getCoordinate(), pIdentifier->getLayer());
                // The manager is entered again while it is still publishing. It has to cope with
                // its own removal, and the tests below rely on a snapshot still being there after
                // this round trip.
                m_manager.handleGameAction(pAction);
            });
    }

    std::shared_ptr<TRecordingDiskIO> m_pDiskIO = std::make_shared<TRecordingDiskIO>();
    std::shared_ptr<TMinimapTileStorage> m_pTiles = std::make_shared<TMinimapTileStorage>();
    // Declared after the disk I/O and the tile storage, since its initializer passes both pointers
    // on.
    TMinimapTileManager m_manager{m_pDiskIO, m_pTiles, std::make_shared<marok::minimap::TMinimapTileSpriteActions>()};
    std::vector<std::pair<TWorldMapCoordinate, int>> m_invalidations;
};

TEST_F(MinimapTileManager, TwoRequestsStartOneReadAndTheResultBecomesTheSnapshot)
{
    EXPECT_EQ(m_manager.getMinimapTile(ORIGIN), nullptr);
    // The read for the same origin is still unanswered, so the second request also gets null but
    // must not start another one.
    EXPECT_EQ(m_manager.getMinimapTile(ORIGIN), nullptr);
    EXPECT_EQ(m_pDiskIO->reads, std::vector<TWorldMapCoordinate>{ORIGIN});

    TMinimapTile fromDisk(ORIGIN);
    fromDisk.setColor(FIELD, QColor(255, 0, 0));
    // Emitted by the test in place of the disk. No events are processed before the checks, so the
    // manager has to take the tile over within this call.
    Q_EMIT m_pDiskIO->loadingMinimapTileSucceeded(fromDisk);
    // One tile gives two removals, layer 1 before layer 0, because both layers have their own
    // identifier in the sprite cache.
    EXPECT_EQ(m_invalidations, (std::vector<std::pair<TWorldMapCoordinate, int>>{{ORIGIN, 1}, {ORIGIN, 0}}));
    const auto pSnapshot = m_manager.getMinimapTile(ORIGIN);
    ASSERT_TRUE(pSnapshot);
    EXPECT_EQ(pSnapshot->getColor(FIELD), QColor(255, 0, 0));
    // Still the one read from the start: the snapshot answers the later request even after the
    // removals came back to the manager.
    EXPECT_EQ(m_pDiskIO->reads.size(), 1u);
}

TEST_F(MinimapTileManager, AFailedReadIsAskedForAgain)
{
    EXPECT_EQ(m_manager.getMinimapTile(ORIGIN), nullptr);
    // A failure has to end the in-flight state. If the origin stayed marked, the next request
    // would wait for an answer that no longer comes.
    Q_EMIT m_pDiskIO->loadingMinimapTileFailed(ORIGIN);
    EXPECT_EQ(m_manager.getMinimapTile(ORIGIN), nullptr);
    EXPECT_EQ(m_pDiskIO->reads, (std::vector<TWorldMapCoordinate>{ORIGIN, ORIGIN}));
    // Nothing was drawn from this tile, so there is no cached sprite to drop.
    EXPECT_TRUE(m_invalidations.empty());
}

TEST_F(MinimapTileManager, AHeldTileGivesASnapshotAtOnceAndALiveWriteReplacesItOnlyForLaterRequests)
{
    m_pTiles->setFieldData(FIELD, QColor(0, 153, 0), 100, false, false);
    // The storage announces a change through the event loop. Delivering it here and clearing the
    // list keeps the removals of this first write out of the checks that follow.
    QCoreApplication::processEvents();
    m_invalidations.clear();

    const auto pOld = m_manager.getMinimapTile(ORIGIN);
    ASSERT_TRUE(pOld);
    EXPECT_EQ(pOld->getColor(FIELD), QColor(0, 153, 0));
    // The tile is already in memory, so the snapshot is taken from it without a read.
    EXPECT_TRUE(m_pDiskIO->reads.empty());
    EXPECT_EQ(m_invalidations, (std::vector<std::pair<TWorldMapCoordinate, int>>{{ORIGIN, 1}, {ORIGIN, 0}}));
    // The same pointer again: without an announced change, requests share one snapshot.
    EXPECT_EQ(m_manager.getMinimapTile(ORIGIN), pOld);

    m_invalidations.clear();
    m_pTiles->setFieldData(FIELD, QColor(255, 255, 0), 100, false, false);
    // The live tile is already yellow here, but the snapshot is swapped on the announcement and
    // not on the write.
    EXPECT_EQ(m_manager.getMinimapTile(ORIGIN), pOld) << "until the change is announced";
    QCoreApplication::processEvents();
    EXPECT_EQ(m_invalidations, (std::vector<std::pair<TWorldMapCoordinate, int>>{{ORIGIN, 1}, {ORIGIN, 0}}));

    const auto pNew = m_manager.getMinimapTile(ORIGIN);
    ASSERT_TRUE(pNew);
    // The old snapshot is still held, so its address cannot have been reused and different
    // pointers do mean different objects.
    EXPECT_NE(pNew, pOld);
    EXPECT_EQ(pNew->getColor(FIELD), QColor(255, 255, 0));
    EXPECT_EQ(pOld->getColor(FIELD), QColor(0, 153, 0)) << "an old snapshot keeps its pixels";
}

TEST_F(MinimapTileManager, AnUnmodifiedTileAndOtherActionsChangeNothing)
{
    // Nobody asked for this tile. A result that arrives without a request is kept as a snapshot
    // all the same.
    Q_EMIT m_pDiskIO->loadingMinimapTileSucceeded(TMinimapTile(ORIGIN));
    const auto pSnapshot = m_manager.getMinimapTile(ORIGIN);
    ASSERT_TRUE(pSnapshot);
    m_invalidations.clear();

    // The signal is emitted by hand with a new tile whose modified flag is not set, which is the
    // case in which the manager must keep its snapshot and publish nothing.
    Q_EMIT m_pTiles->minimapTileChanged(std::make_shared<TMinimapTile>(ORIGIN));
    EXPECT_TRUE(m_invalidations.empty()) << "read from disk and never written";

    // The right action with an identifier of another kind. The next call has it the other way
    // round, the tile's own identifier in an action that resolves instead of removing, and the
    // last one passes null.
    m_manager.handleGameAction(std::make_shared<marok::gameactions::TGameActionRemoveSpriteIdentifierFromCache>(
        std::make_unique<marok::sprites::TImageResourceSpriteIdentifier>(QStringLiteral("icons"), QRect(0, 0, 8, 8))));
    m_manager.handleGameAction(std::make_shared<marok::gameactions::TGameActionResolveSprite>(
        std::make_unique<marok::sprites::TMinimapTileSpritesheetIdentifier>(ORIGIN, 0, 0.03125F)));
    m_manager.handleGameAction(nullptr);
    EXPECT_EQ(m_manager.getMinimapTile(ORIGIN), pSnapshot);
}

}  // namespace
