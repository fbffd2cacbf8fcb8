// Textures of sprite images under the headless recipe of the client process tests: the
// software scene graph on the offscreen platform.

#include "sprites/qttextureatlastexturecreator.h"

#include "main/testwaits.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using marok::sprites::TQtTextureAtlasTextureCreator;

QImage spriteImage()
{
    QImage image(32, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(0, 0, 100, 100));
    return image;
}

class TextureCreatorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }
};

TEST_F(TextureCreatorTest, WithoutAWindowEveryTextureIsNull)
{
    const TQtTextureAtlasTextureCreator withoutWindow(nullptr);
    EXPECT_EQ(withoutWindow.createTextureFromImage(spriteImage()), nullptr);
    EXPECT_EQ(withoutWindow.createNonAtlasTextureFromImage(spriteImage()), nullptr);
}

TEST_F(TextureCreatorTest, AShownWindowMakesAtlasAndOwnTextures)
{
    auto pWindow = std::make_unique<QQuickWindow>();
    pWindow->resize(64, 64);
    pWindow->show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pWindow->isSceneGraphInitialized(); }, marok::test::waitLimitMilliseconds()));
    const TQtTextureAtlasTextureCreator creator(pWindow.get());

    const auto pAtlas = creator.createTextureFromImage(spriteImage());
    const auto pOwn = creator.createNonAtlasTextureFromImage(spriteImage());
    ASSERT_NE(pAtlas, nullptr);
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(pAtlas->textureSize(), QSize(32, 64));
    EXPECT_EQ(pOwn->textureSize(), QSize(32, 64));
    EXPECT_TRUE(pOwn->hasAlphaChannel());
    EXPECT_EQ(creator.createTextureFromImage(QImage()), nullptr);

    // Textures outlive the window's scene graph safely; a creator whose window is gone makes none.
    pWindow.reset();
    EXPECT_EQ(creator.createTextureFromImage(spriteImage()), nullptr);
    EXPECT_EQ(creator.createNonAtlasTextureFromImage(spriteImage()), nullptr);
}

}  // namespace
