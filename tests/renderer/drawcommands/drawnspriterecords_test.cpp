// What a world-map item drew last against the next frame: only a frame that would draw another
// picture counts as changed.
#include "renderer/drawnspriterecords.h"

#include "testspriteinfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace marok::renderer {
namespace {

using TRecords = std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>;

TAppearanceInstanceSpriteDrawCommandInfoCompact record(int tag)
{
    TAppearanceInstanceSpriteDrawCommandInfoCompact made;
    made.m_pSpriteInfo = test::makeSpriteInfo(tag);
    made.m_sortKey = quint64(tag);
    made.m_pixelX = 32 * tag;
    made.m_pixelY = 16 * tag;
    return made;
}

// Each step changes the frame as a session's frame would; the kept picture must report a change
// exactly where the drawn picture differs, and a repeat of the same frame is never a change.
TEST(TDrawnSpriteRecords, OnlyAFrameThatDrawsAnotherPictureIsAChange)
{
    TRecords records;
    for (int tag = 0; tag < 6; ++tag)
        records.push_back(record(tag));
    QMatrix4x4 view;
    const auto spareSprite = test::makeSpriteInfo(99);
    struct TStep
    {
        const char* name;
        std::function<void()> change;
        bool changed;
    };
    const TStep steps[] = {
        {"the first frame", [] {}, true},
        {"the same frame again", [] {}, false},
        {"another animation phase", [&] { records[2].m_pSpriteInfo = spareSprite; }, true},
        {"a step's pixel", [&] { records[4].m_pixelX += 1; }, true},
        {"a sort key alone draws the same", [&] { records[1].m_sortKey += 1000; }, false},
        {"a hidden flag alone draws the same: hidden records are not in the sorted list",
         [&] { records[1].m_hidden = 1; }, false},
        {"a hover highlight", [&] { records[0].m_highlightMode = 2; }, true},
        {"a record more", [&] { records.push_back(record(7)); }, true},
        {"a record less", [&] { records.pop_back(); }, true},
        {"a record without a sprite draws nothing", [&] { records.push_back({}); }, false},
        {"the view moved", [&] { view.translate(-1.0f, 0.0f); }, true},
        {"the view scaled", [&] { view.scale(2.0f); }, true},
        {"the last records dropped", [&] { records.resize(2); }, true},
        {"nothing any more", [&] { records.clear(); }, true},
        {"still nothing", [] {}, false},
    };
    TDrawnSpriteRecords drawn;
    for (const TStep& step : steps) {
        step.change();
        EXPECT_EQ(drawn.keepIfChanged(records, view), step.changed) << step.name;
    }
}

TEST(TDrawnSpriteRecords, AForgottenPictureMakesTheNextFrameAChange)
{
    const TRecords records{record(1), record(2)};
    TDrawnSpriteRecords drawn;
    ASSERT_TRUE(drawn.keepIfChanged(records, QMatrix4x4()));
    ASSERT_FALSE(drawn.keepIfChanged(records, QMatrix4x4()));
    drawn.forget();
    EXPECT_TRUE(drawn.keepIfChanged(records, QMatrix4x4()));
    EXPECT_FALSE(drawn.keepIfChanged(records, QMatrix4x4()));
}

}  // namespace
}  // namespace marok::renderer
