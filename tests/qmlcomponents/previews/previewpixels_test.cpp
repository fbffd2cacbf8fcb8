// Preview pixels, software and OpenGL: every drawn kit sprite shows its 4 x 4 id marker where
// the preview's placement rules put it, in the item's own pixels.

#include "qmlcomponents/previews/appearanceinstancerenderer.h"
#include "qmlcomponents/previews/singleobjectappearanceinstancerenderer.h"
#include "qmlcomponents/valuetypes/appearanceinstanceinfoqmltype.h"
#include "renderer/scenegraphdrawcommand.h"

#include "previewfixture.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace previewpixels_test {

using marok::qmlcomponents::TAppearanceInstanceInfoQmlType;
using marok::qmlcomponents::TAppearanceInstanceRenderer;
using marok::qmlcomponents::TAppearanceInstanceRendererBase;
using marok::qmlcomponents::TSingleObjectAppearanceInstanceRenderer;

// Expected places come from the draw commands and bounds, expected colours from the sprite ids in
// those commands; both are then looked up in the grabbed picture.
class PreviewPixels : public marok::test::previews::PreviewTest
{
protected:
    // The marker's centre of a sprite drawn into `target` (world pixels) under a camera at
    // `topLeft` and `scale`, in item pixels.
    static QPoint markerCentre(const QRect& target, const QPoint& topLeft, double scale)
    {
        // QRect::right() is the last pixel inside, so the four marker pixels of a 32 pixel frame
        // at 0 are 28 to 31 and their middle is 31 - 1.5 = 29.5. Adding 0.5 before floor rounds to
        // the nearest pixel, here 30. At scale 0.5 a 64 pixel frame gives 61.5 * 0.5 + 0.5 =
        // 31.25, so pixel 31.
        return QPoint(int(std::floor((target.right() - 1.5 - topLeft.x()) * scale + 0.5)),
                      int(std::floor((target.bottom() - 1.5 - topLeft.y()) * scale + 0.5)));
    }

    static float cameraScale(TAppearanceInstanceRendererBase& renderer)
    {
        const auto* pCamera = dynamic_cast<const marok::renderer::TCameraScenegraphDrawCommand*>(
            renderer.getScenegraphDrawCommands().get());
        // Element (0, 0) is the horizontal scale. A tree whose root is no camera gives 0, which
        // matches none of the scales expected here.
        return pCamera != nullptr ? pCamera->getTransform()(0, 0) : 0.0F;
    }

    void expectMarker(const QImage& image, const QPoint& pixel, quint32 spriteId, const char* what)
    {
        // Id 0 means that no sprite was found. The assertion leaves only this helper; the calling
        // test goes on.
        ASSERT_NE(spriteId, 0U) << what;
        const QColor expected = markerColour(spriteId);
        const QColor actual = image.pixelColor(pixel);
        // The limit of 6 is for the three channel differences added together, not for each one,
        // and leaves room for small rounding in drawing.
        EXPECT_LE(std::abs(actual.red() - expected.red()) + std::abs(actual.green() - expected.green())
                      + std::abs(actual.blue() - expected.blue()),
                  6)
            << what << " at " << pixel.x() << "," << pixel.y() << ": " << actual.name().toStdString() << " not "
            << expected.name().toStdString();
    }
};

// The item is twice as wide and high as the object, yet the object is neither enlarged nor
// centred.
TEST_F(PreviewPixels, AFieldSizedObjectKeepsItsFieldAtTheTopLeft)
{
    auto* pRenderer = create<TSingleObjectAppearanceInstanceRenderer>(
        "SingleObjecAppearanceInstanceRenderer { width: 64; height: 64; typeid: 100 }");
    ASSERT_NE(pRenderer, nullptr);
    showWindow(QSize(64, 64));
    const QImage image = render(*pRenderer, QStringLiteral("preview-single-field"));

    EXPECT_EQ(pRenderer->getCompleteBoundingRect(), QRect(0, 0, 32, 32));
    EXPECT_FLOAT_EQ(cameraScale(*pRenderer), 1.0F);
    // The frame ends at the field's bottom right whatever part of it is drawn.
    expectMarker(image, QPoint(29, 29), spriteIdOfCommand(*pRenderer, 0), "marker at the field's corner");
    // The marker covers pixels 28 to 31, so a picture shifted up or left by one pixel would still
    // pass at 29 but fail here.
    expectMarker(image, QPoint(31, 31), spriteIdOfCommand(*pRenderer, 0), "marker's last pixel");
    EXPECT_EQ(image.pixelColor(48, 48), QColor(Qt::black)) << "nothing beyond the field";
}

TEST_F(PreviewPixels, ALargeObjectShrinksToHalfAndIsCentred)
{
    // The Great Oak: one 64 x 64 sprite.
    auto* pRenderer = create<TSingleObjectAppearanceInstanceRenderer>(
        "SingleObjecAppearanceInstanceRenderer { width: 32; height: 32; typeid: 137 }");
    ASSERT_NE(pRenderer, nullptr);
    showWindow(QSize(32, 32));
    const QImage image = render(*pRenderer, QStringLiteral("preview-single-shrunk"));

    const QRect bounds = pRenderer->getCompleteBoundingRect();
    const QRect target = targetOfCommand(*pRenderer, 0);
    // With a single sprite the complete bounds are exactly that sprite's target.
    EXPECT_EQ(bounds, target);
    // Fitting takes the tighter of the two axes; a 64 x 64 frame in a 32 x 32 item gives 32 / 64 =
    // 0.5 on both.
    const float scale = std::min(32.0F / float(bounds.width()), 32.0F / float(bounds.height()));
    EXPECT_FLOAT_EQ(cameraScale(*pRenderer), 0.5F) << "a full 64 x 64 frame";
    EXPECT_FLOAT_EQ(cameraScale(*pRenderer), scale);
    // At scale 0.5 the item shows int(32 / 0.5) = 64 world pixels, so nothing is left over to
    // centre and the camera's corner is the corner of the bounds.
    const QPoint topLeft(bounds.left() - (int(32 / scale) - bounds.width()) / 2,
                         bounds.top() - (int(32 / scale) - bounds.height()) / 2);
    expectMarker(image, markerCentre(target, topLeft, scale), spriteIdOfCommand(*pRenderer, 0), "shrunk marker");
}

TEST_F(PreviewPixels, ObjectsAndAnOutfitLieWhereTheirPositionsPutThemAroundTheCentre)
{
    auto* pRenderer = create<TAppearanceInstanceRenderer>(
        "AppearanceInstanceRenderer {\n"
        "  width: 200; height: 140; center: true\n"
        "  appearanceInstances: [\n"
        "    ObjectAppearanceInstance { typeid: 100; position: Qt.point(0, 0) },\n"
        "    ObjectAppearanceInstance { typeid: 130; position: Qt.point(32, 64) },\n"
        "    OutfitAppearanceInstance { typeid: 203; position: Qt.point(101, 3);"
        " lookDirection: OutfitAppearanceInstance.SOUTH }\n"
        "  ]\n"
        "}\n");
    ASSERT_NE(pRenderer, nullptr);
    // The spy is in place before the window is shown, so the announcement of the first build is
    // counted as well.
    QSignalSpy boundsAnnounced(pRenderer, &TAppearanceInstanceRenderer::completeBoundingRectChanged);
    showWindow(QSize(200, 140));
    const QImage image = render(*pRenderer, QStringLiteral("preview-list-centred"));

    // Objects stand in their field; an outfit moves by its position within the field too.
    ASSERT_EQ(pRenderer->instanceCount(), 3);
    std::vector<QRect> targets;
    QRect bounds;
    for (int index = 0; index < pRenderer->instanceCount(); ++index) {
        const TAppearanceInstanceInfoQmlType& info = *pRenderer->instanceAt(index);
        // Division and remainder truncate toward zero, so this split holds for positions of 0 and
        // above, as used here. The outfit's (101, 3) gives field (3, 0) and (5, 3) within it.
        const QPoint field(info.getPosition().x() / 32, info.getPosition().y() / 32);
        const QPoint withinField = index == 2 ? QPoint(info.getPosition().x() % 32, info.getPosition().y() % 32)
                                              : QPoint();
        // A frame ends at its field's bottom right and grows up and left. A 64 x 64 frame in field
        // (1, 2) starts at (2 * 32 - 64, 3 * 32 - 64) = (0, 32). The bounding rectangle counts
        // from that corner, so it is shifted by it.
        const QPoint frameTopLeft = (field + QPoint(1, 1)) * 32 + withinField
            - QPoint(info.getSpriteSize().width(), info.getSpriteSize().height());
        targets.push_back(info.getBoundingRect().translated(frameTopLeft));
        bounds = bounds.united(targets.back());
    }
    EXPECT_EQ(pRenderer->getCompleteBoundingRect(), bounds);
    EXPECT_EQ(boundsAnnounced.count(), 1);
    // Centring puts half of the free space on each side: bounds 100 wide in the 200 wide item
    // begin 50 pixels from its left edge.
    const QPoint topLeft(bounds.left() - (200 - bounds.width()) / 2, bounds.top() - (140 - bounds.height()) / 2);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(targetOfCommand(*pRenderer, index), targets[std::size_t(index)]) << "entry " << index;
        expectMarker(image, markerCentre(targets[std::size_t(index)], topLeft, 1.0),
                     spriteIdOfCommand(*pRenderer, index), index == 2 ? "outfit marker" : "object marker");
    }

    // Writing what is there announces nothing; a moved entry announces the new bounds once.
    QSignalSpy rendererChanged(pRenderer, &TAppearanceInstanceRenderer::rendererChanged);
    // Center was set to true in the QML above. The scale factor was not, so 1 is the value it
    // starts with.
    pRenderer->setCenter(true);
    pRenderer->setScaleFactor(1.0F);
    EXPECT_EQ(rendererChanged.count(), 0);
    pRenderer->instanceAt(1)->setPosition(QPoint(32, 96));
    // The announcement comes from the event loop, not from within setPosition(). The further 50
    // milliseconds give a second, unwanted one time to show up.
    ASSERT_TRUE(boundsAnnounced.wait());
    QTest::qWait(50);
    EXPECT_EQ(boundsAnnounced.count(), 2);
    // The object moves one field straight down, so the left and right edges stay and the other
    // entries hold the top edge. Only then does joining the old bounds with the moved rectangle
    // give the new bounds.
    EXPECT_EQ(pRenderer->getCompleteBoundingRect(), bounds.united(targets[1].translated(0, 32)));
}

}  // namespace previewpixels_test
