// Where a sprite texture lies in the scene: its texture rectangle divided by the sprite's
// scale, rounded.

#include "renderer/spritetexture.h"

#include "main/casenames.h"

#include <QSGTexture>

#include <gtest/gtest.h>

#include <memory>

namespace {

using marok::renderer::TSpriteTexture;

// Leaves isAtlasTexture() at Qt's default; these tests need a size and nothing else.
class TFixedSizeTexture : public QSGTexture
{
public:
    explicit TFixedSizeTexture(const QSize& size)
        : m_size(size)
    {
    }
    int textureId() const override { return 0; }
    QSize textureSize() const override { return m_size; }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    void bind() override { }

private:
    QSize m_size;
};

// One row of the table. The expected texture rectangle needs no field, since it is the offset and
// the texture size unchanged.
struct SceneRectCase
{
    std::string name;
    QPoint offset;
    QSize textureSize;
    double scale;
    QRect sceneRect;
};

class SpriteTextureSceneRect : public ::testing::TestWithParam<SceneRectCase>
{
};

TEST_P(SpriteTextureSceneRect, IsTheTextureRectangleOverTheScale)
{
    const TSpriteTexture texture(std::make_shared<TFixedSizeTexture>(GetParam().textureSize), GetParam().offset,
                                 GetParam().scale);
    EXPECT_EQ(texture.getTextureRect(), QRect(GetParam().offset, GetParam().textureSize));
    // Corner and size are rounded separately, not the two edges. In halves_round_up, x is 7 / 2 ->
    // 4 and the width 5 / 2 -> 3, so the rectangle ends at 7, although the right edge (7 + 5) / 2
    // would be 6.
    EXPECT_EQ(texture.getSceneRect(), GetParam().sceneRect);
    EXPECT_FALSE(texture.isDoNotCache());
}

// The rows cover a scale below one, which enlarges (384 / (1/32) = 12288), and scales above one,
// which shrink. A pixel at scale 3 gives 1 / 3 -> 0 and so an empty rectangle. A scale of zero
// must not reach the division.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteTextureSceneRect,
    ::testing::Values(SceneRectCase{"scale_one", QPoint(3, 5), QSize(20, 10), 1.0, QRect(3, 5, 20, 10)},
                      // A map image of 1/32: one texture pixel spans a 32-pixel field.
                      SceneRectCase{"one_texture_pixel_per_field", QPoint(1, 2), QSize(384, 384), 1.0 / 32,
                                    QRect(32, 64, 12288, 12288)},
                      // qRound: 7 / 2 = 3.5 -> 4, 5 / 2 = 2.5 -> 3.
                      SceneRectCase{"halves_round_up", QPoint(7, 5), QSize(5, 7), 2.0, QRect(4, 3, 3, 4)},
                      SceneRectCase{"below_half_rounds_down", QPoint(1, 1), QSize(1, 1), 3.0, QRect(0, 0, 0, 0)},
                      SceneRectCase{"zero_scale_counts_as_one", QPoint(2, 2), QSize(4, 4), 0.0, QRect(2, 2, 4, 4)}),
    marok::test::TCaseNameMember());

TEST(SpriteTexture, WithoutATextureItIsEmptyAtItsOffset)
{
    // A null texture counts as size 0 by 0, while the offset is still kept.
    const TSpriteTexture texture(nullptr, QPoint(4, 4), 1.0);
    EXPECT_EQ(texture.getTextureRect(), QRect(4, 4, 0, 0));
    EXPECT_EQ(texture.getSceneRect(), QRect(4, 4, 0, 0));
}

}  // namespace
