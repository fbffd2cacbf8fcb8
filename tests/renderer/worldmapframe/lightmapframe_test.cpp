// The frame's light map as the render provider builds it: when there is one, what the provider
// and the picker read from it, and how the outdoor answers follow roofs put onto the map.
#include "framerig.h"

#include "config/rendererchoice.h"
#include "main/casenames.h"
#include "worldmap/lightmap.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <string>

namespace marok::renderer::test {
namespace {

using marok::config::EClientOption;
using marok::config::EQtRenderer;

const TWorldMapCoordinate PLAYER(100, 100, 7);

// The active renderer is process-wide; every test leaves it as it found it.
class TActiveRenderer
{
public:
    explicit TActiveRenderer(EQtRenderer renderer)
        : m_before(marok::config::activeRenderer())
    {
        marok::config::setActiveRenderer(renderer);
    }
    ~TActiveRenderer() { marok::config::setActiveRenderer(m_before); }

private:
    EQtRenderer m_before;
};

// Ground on the player's floor around the player, a white light of brightness 5 on the
// player's field, and no ambient light, so that only the light shows.
struct TLitFrame
{
    TLitFrame()
    {
        rig.pViewport->setCenterField(PLAYER);
        rig.setVolume(TWorldMapCuboid({PLAYER.x - 7, PLAYER.y - 5, 7}, {15, 11, 1}));
        rig.pOptions->setFloatOption(EClientOption::LightAmbientLevel, 0.0f);
        rig.pOptions->setFloatOption(EClientOption::LightAttenuationCloudsIndoor, 1.0f);
        const TAppearanceType& lamp = rig.makeType([](TAppearanceType& type) {
            type.m_lightBrightness = 5;
            type.m_lightColor = Qt::white;
        });
        for (qint32 y = PLAYER.y - 5; y <= PLAYER.y + 5; ++y)
            for (qint32 x = PLAYER.x - 7; x <= PLAYER.x + 7; ++x)
                rig.place({x, y, 7}, {rig.object(rig.groundType())});
        rig.place(PLAYER, {rig.object(rig.groundType()), rig.object(lamp)});
    }

    TFrameRig rig;
};

struct TSwitchCase
{
    std::string name;
    bool lightEffects;
    EQtRenderer renderer;
    bool lightMap;
};

class WorldMapRenderProviderLightMap : public ::testing::TestWithParam<TSwitchCase>
{
};

TEST_P(WorldMapRenderProviderLightMap, IsBuiltWithLightEffectsOnAndAHardwareRenderer)
{
    const TSwitchCase& c = GetParam();
    const TActiveRenderer renderer(c.renderer);
    TLitFrame lit;
    lit.rig.pOptions->setBoolOption(EClientOption::LightEffectsEnabled, c.lightEffects);
    lit.rig.frame();

    const TWorldMapCoordinate twoEast(PLAYER.x + 2, PLAYER.y, 7);
    const auto pMap = lit.rig.pProvider->getLightMap();
    ASSERT_EQ(pMap != nullptr, c.lightMap);
    // Full light at the lamp, 0.6 of it two fields away; everything lit without a map.
    const int expectedTwoEast = c.lightMap ? 153 : 255;
    EXPECT_EQ(lit.rig.pProvider->lightnessAtField(PLAYER), 255);
    EXPECT_EQ(lit.rig.pProvider->lightnessAtField(twoEast), expectedTwoEast);
    // Halfway between the lamp's field (255) and the next one east (204).
    const marok::worldmap::TWorldMapSubfieldCoordinate halfwayEast(32 * PLAYER.x + 16, 32 * PLAYER.y, 7);
    EXPECT_EQ(lit.rig.pProvider->lightnessAtSubfield(halfwayEast), c.lightMap ? 230 : 255);

    const QPoint point(32 * (twoEast.x + twoEast.z) + 5, 32 * (twoEast.y + twoEast.z) + 9);
    const auto picked = lit.rig.pPicker->pick(point.x(), point.y());
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->lightLevel, expectedTwoEast);
}

INSTANTIATE_TEST_SUITE_P(Table, WorldMapRenderProviderLightMap,
                         ::testing::Values(TSwitchCase{"on_with_opengl", true, EQtRenderer::OpenGL, true},
                                           TSwitchCase{"on_with_the_automatic_choice", true, EQtRenderer::Auto, true},
                                           TSwitchCase{"off", false, EQtRenderer::OpenGL, false},
                                           TSwitchCase{"on_with_the_software_renderer", true, EQtRenderer::Software,
                                                       false}),
                         marok::test::TCaseNameMember());

TEST(WorldMapRenderProviderLightMap, SwitchingLightEffectsOffDropsTheMapOfTheLastFrame)
{
    const TActiveRenderer renderer(EQtRenderer::OpenGL);
    TLitFrame lit;
    lit.rig.frame();
    ASSERT_TRUE(lit.rig.pProvider->getLightMap());
    lit.rig.pOptions->setBoolOption(EClientOption::LightEffectsEnabled, false);
    lit.rig.frame();
    EXPECT_FALSE(lit.rig.pProvider->getLightMap());
}

TEST(WorldMapRenderProviderLightMap, ARoofPutOntoTheMapMakesTheFieldsBelowIndoorInTheNextFrame)
{
    const TActiveRenderer renderer(EQtRenderer::OpenGL);
    TLitFrame lit;
    // Surface light without ambient colour: blue 127; outdoors at least half of it under the
    // clouds, indoors a quarter.
    lit.rig.pOptions->setFloatOption(EClientOption::LightAmbientLevel, 1.0f);
    lit.rig.pOptions->setFloatOption(EClientOption::LightAttenuationCloudsIndoor, 0.5f);
    const TWorldMapCoordinate watched(PLAYER.x - 5, PLAYER.y - 3, 7);
    lit.rig.frame();
    const auto pOpen = lit.rig.pProvider->getLightMap();
    ASSERT_TRUE(pOpen);
    EXPECT_GE(pOpen->colorAt(watched).blue(), 63);

    lit.rig.place({watched.x, watched.y, 6}, {lit.rig.object(lit.rig.groundType())});
    lit.rig.frame();
    const auto pRoofed = lit.rig.pProvider->getLightMap();
    ASSERT_TRUE(pRoofed);
    EXPECT_NEAR(pRoofed->colorAt(watched).blue(), 32, 1);
    // The map handed out before keeps its picture.
    EXPECT_GE(pOpen->colorAt(watched).blue(), 63);
}

}  // namespace
}  // namespace marok::renderer::test
