// The world map's sprite commands kept from frame to frame: what a command draws, which commands
// a changed frame rewrites (and renews the ids of), and that a frame never needs a command it did
// not have before unless it has more sprites than any frame before.

#include "renderer/spriterecordcommands.h"

#include "testspriteinfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace marok::renderer {
namespace {

using test::makeSpriteInfo;
using TRecords = std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>;

// Builds a record from the sprite and its pixels. It carries no size: the command's width and
// height come from the sprite's rectangle.
TAppearanceInstanceSpriteDrawCommandInfoCompact record(const std::shared_ptr<test::TTestSpriteInfo>& pSprite,
                                                       int pixelX, int pixelY, int highlightMode = 0)
{
    TAppearanceInstanceSpriteDrawCommandInfoCompact result;
    result.m_pSpriteInfo = pSprite;
    result.m_pixelX = pixelX;
    result.m_pixelY = pixelY;
    result.m_highlightMode = highlightMode;
    return result;
}

const TSpriteScenegraphDrawCommand& sprite(const TSpriteRecordCommands::TChildren& children, std::size_t index)
{
    // The cast is unchecked and relies on every child being a sprite command, as
    // TSpriteRecordCommands fills the list. An index past the end throws through at().
    return static_cast<const TSpriteScenegraphDrawCommand&>(*children.at(index));
}

// Addresses tell whether a command object was reused, while ids() below tells whether its content
// was rewritten. The tests need both, as a rewritten command keeps its address and gets a new id.
std::vector<const IScenegraphDrawCommand*> addresses(const TSpriteRecordCommands::TChildren& children)
{
    std::vector<const IScenegraphDrawCommand*> result;
    for (const auto& pChild : children)
        result.push_back(pChild.get());
    return result;
}

std::vector<int> ids(const TSpriteRecordCommands::TChildren& children)
{
    std::vector<int> result;
    for (const auto& pChild : children)
        result.push_back(pChild->getId());
    return result;
}

class SpriteRecordCommands : public ::testing::Test
{
protected:
    std::shared_ptr<test::TTestSpriteInfo> m_pGround = makeSpriteInfo(1, QRect(0, 0, 32, 32));
    std::shared_ptr<test::TTestSpriteInfo> m_pTree = makeSpriteInfo(2, QRect(4, 2, 60, 62), QSize(64, 64));
    std::shared_ptr<test::TTestSpriteInfo> m_pRat = makeSpriteInfo(3, QRect(8, 8, 24, 20));
    // Members are initialised in the order of declaration, so the three sprites must stay above
    // the records that share them. The ground and the rat stand on the same pixels, and the tree
    // alone is highlighted.
    TRecords m_records{record(m_pGround, 100, 200), record(m_pTree, 68, 168, 2), record(m_pRat, 100, 200)};
    TSpriteRecordCommands m_commands;
    TSpriteRecordCommands::TChildren m_children;
};

TEST_F(SpriteRecordCommands, EachRecordWithASpriteBecomesOneCommandAtItsPixelsMovedByTheOffset)
{
    // The empty record goes between the ground and the tree, so the test also shows that the
    // commands behind a skipped record move up without leaving a gap.
    m_records.insert(m_records.begin() + 1, TAppearanceInstanceSpriteDrawCommandInfoCompact());
    m_commands.write(m_children, m_records, QPoint(-50, 10), 1);

    ASSERT_EQ(m_children.size(), 3u) << "a record without a sprite makes no command";
    // Each target is the record's pixels plus the offset (-50, 10), with the size of the sprite.
    // For the tree, 68 - 50 = 18 and 168 + 10 = 178, 60 by 62 large; its sprite's own offset (4,
    // 2) is not added.
    const struct
    {
        const test::TTestSpriteInfo* pSprite;
        QRect target;
        int highlightMode;
    } expected[] = {
        {m_pGround.get(), QRect(50, 210, 32, 32), 0},
        {m_pTree.get(), QRect(18, 178, 60, 62), 2},
        {m_pRat.get(), QRect(50, 210, 24, 20), 0},
    };
    for (std::size_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const TSpriteScenegraphDrawCommand& command = sprite(m_children, index);
        EXPECT_EQ(command.getType(), DRAW_COMMAND_TYPE_SPRITE);
        EXPECT_EQ(command.getSpriteIdentifier(), expected[index].pSprite) << "shared, not copied";
        EXPECT_EQ(command.getTargetRect(), expected[index].target);
        EXPECT_EQ(command.getHighlightMode(), expected[index].highlightMode);
        EXPECT_EQ(command.getSmoothFiltering(), 1);
        EXPECT_EQ(command.getOpacity(), 1.0);
        EXPECT_EQ(command.needsRepaint(), 0);
    }
}

TEST_F(SpriteRecordCommands, AFrameRewritesOnlyTheCommandsWhoseRecordsChanged)
{
    m_commands.write(m_children, m_records, QPoint(0, 0), 0);
    const auto commandsBefore = addresses(m_children);
    const auto idsBefore = ids(m_children);

    // Same records, offset and filtering as before, so both objects and ids must survive.
    m_commands.write(m_children, m_records, QPoint(0, 0), 0);
    EXPECT_EQ(addresses(m_children), commandsBefore);
    EXPECT_EQ(ids(m_children), idsBefore) << "an unchanged frame changes no command";

    // The tree's next animation phase, the rat a step further and highlighted.
    const auto pTreeNextPhase = makeSpriteInfo(4, QRect(0, 0, 64, 64), QSize(64, 64));
    // The pixels stay the same and the sprite is exchanged, which alone must count as a change.
    // The target grows from 60 by 62 to 64 by 64.
    m_records[1].m_pSpriteInfo = pTreeNextPhase;
    m_records[2].m_pixelX += 4;
    m_records[2].m_highlightMode = 1;
    m_commands.write(m_children, m_records, QPoint(0, 0), 0);
    EXPECT_EQ(addresses(m_children), commandsBefore) << "rewritten in place";
    // The ids carry the news of a change: sprite commands compare by type and id, so a command
    // rewritten under its old id would still equal a clone of its earlier state.
    const auto idsAfter = ids(m_children);
    EXPECT_EQ(idsAfter[0], idsBefore[0]);
    EXPECT_NE(idsAfter[1], idsBefore[1]);
    EXPECT_NE(idsAfter[2], idsBefore[2]);
    EXPECT_EQ(sprite(m_children, 1).getSpriteIdentifier(), pTreeNextPhase.get());
    EXPECT_EQ(sprite(m_children, 1).getTargetRect(), QRect(68, 168, 64, 64)) << "the new sprite's size";
    EXPECT_EQ(sprite(m_children, 2).getTargetRect(), QRect(104, 200, 24, 20));
    EXPECT_EQ(sprite(m_children, 2).getHighlightMode(), 1);

    // A walking camera moves every sprite; smooth filtering switched on touches every one too.
    m_commands.write(m_children, m_records, QPoint(1, 0), 1);
    const auto idsMoved = ids(m_children);
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_NE(idsMoved[index], idsAfter[index]) << index;
        EXPECT_EQ(sprite(m_children, index).getSmoothFiltering(), 1);
    }
    EXPECT_EQ(sprite(m_children, 0).getTargetRect(), QRect(101, 200, 32, 32));
}

TEST_F(SpriteRecordCommands, CommandsOfASmallerFrameWaitAsSparesWithoutTheirSprites)
{
    m_commands.write(m_children, m_records, QPoint(0, 0), 0);
    const auto commandsBefore = addresses(m_children);
    // Taken while the rat's command still holds its share, so exactly one owner fewer is expected
    // once that command becomes a spare.
    const long ratUsers = m_pRat.use_count();

    const TRecords one{m_records[0]};
    m_commands.write(m_children, one, QPoint(0, 0), 0);
    ASSERT_EQ(m_children.size(), 1u);
    // The surviving record keeps the command at its own position, and the two commands behind it
    // become spares.
    EXPECT_EQ(m_children[0].get(), commandsBefore[0]);
    EXPECT_EQ(m_commands.spareCount(), 2u);
    EXPECT_EQ(m_pRat.use_count(), ratUsers - 1) << "a spare lets its sprite go";

    // The larger frame again takes the spares: no command is made anew.
    m_commands.write(m_children, m_records, QPoint(0, 0), 0);
    ASSERT_EQ(m_children.size(), 3u);
    EXPECT_EQ(m_commands.spareCount(), 0u);
    // Spares may come back in another order than they were put away, so both address lists are
    // sorted and compared as sets.
    auto commandsAfter = addresses(m_children);
    std::sort(commandsAfter.begin(), commandsAfter.end());
    auto sortedBefore = commandsBefore;
    std::sort(sortedBefore.begin(), sortedBefore.end());
    EXPECT_EQ(commandsAfter, sortedBefore);
    EXPECT_EQ(sprite(m_children, 2).getSpriteIdentifier(), m_pRat.get());
    EXPECT_EQ(sprite(m_children, 2).getTargetRect(), QRect(100, 200, 24, 20));

    // Clearing gives the commands back as spares instead of destroying them, so all three are
    // ready for a later frame.
    m_commands.clear(m_children);
    EXPECT_TRUE(m_children.empty());
    EXPECT_EQ(m_commands.spareCount(), 3u);
    // An empty frame on an empty list is allowed and takes none of the spares.
    m_commands.write(m_children, {}, QPoint(0, 0), 0);
    EXPECT_TRUE(m_children.empty());
}

}  // namespace
}  // namespace marok::renderer
