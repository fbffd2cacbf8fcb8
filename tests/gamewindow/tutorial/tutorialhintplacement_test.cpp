// The tutorial's hint box beside its marker, wherever the marker is: at every edge and corner of
// the window, on a sidebar row and on the action bar, in a small window and the two sizes the
// client is played at most, and for every side a hint may name, the box lies inside the window
// and leaves the marker free.
#include "main/quickviewfixture.h"

#include <QQuickItem>
#include <QRectF>

#include <gtest/gtest.h>

#include <vector>

namespace tutorialhintplacement_test {

constexpr const char* OVERLAY_QML = R"(
import QtQuick 2.15
import "qrc:/qmlcomponents"
Item {
    TutorialOverlayTemplate {
        objectName: "overlay"
        showBorder: true
        caption: "Hint"
        htmlText: "You can also attack it from the battle list, or from the map."
    }
}
)";

struct TTarget
{
    const char* name;
    // The marker's place in a window of `size`.
    QRectF (*place)(const QSizeF& size);
};

const std::vector<TTarget> TARGETS{
    {"left edge", [](const QSizeF& s) { return QRectF(0, s.height() / 2 - 16, 32, 32); }},
    {"right edge", [](const QSizeF& s) { return QRectF(s.width() - 32, s.height() / 2 - 16, 32, 32); }},
    {"top edge", [](const QSizeF& s) { return QRectF(s.width() / 2 - 16, 0, 32, 32); }},
    {"bottom edge", [](const QSizeF& s) { return QRectF(s.width() / 2 - 16, s.height() - 32, 32, 32); }},
    {"top left corner", [](const QSizeF&) { return QRectF(0, 0, 32, 32); }},
    {"top right corner", [](const QSizeF& s) { return QRectF(s.width() - 32, 0, 32, 32); }},
    {"bottom left corner", [](const QSizeF& s) { return QRectF(0, s.height() - 32, 32, 32); }},
    {"bottom right corner", [](const QSizeF& s) { return QRectF(s.width() - 32, s.height() - 32, 32, 32); }},
    {"sidebar row", [](const QSizeF& s) { return QRectF(s.width() - 176, 180, 172, 26); }},
    {"action bar", [](const QSizeF& s) { return QRectF(220, s.height() - 40, s.width() - 440, 38); }},
    {"map field", [](const QSizeF& s) { return QRectF(s.width() / 2 - 40, s.height() / 2 - 20, 32, 32); }},
};

const std::vector<const char*> ANCHORS{"topCenter", "bottomLeft", "leftCenter", "rightTop", "bottomRight"};

class TutorialHintPlacementTest : public marok::test::QuickViewTest
{
};

TEST_F(TutorialHintPlacementTest, EveryHintBoxLiesInsideTheWindowAndBesideItsMarker)
{
    QQuickItem* pRoot = createItemInWindow(OVERLAY_QML);
    ASSERT_NE(pRoot, nullptr);
    QQuickItem* pOverlay = findItem(pRoot, QStringLiteral("overlay"));
    ASSERT_NE(pOverlay, nullptr);
    QQuickItem* pBox = findItem(pOverlay, QStringLiteral("hintBox"));
    ASSERT_NE(pBox, nullptr);
    for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1280, 960)}) {
        showWindow(size);
        pRoot->setSize(size);
        const QRectF window(QPointF(0, 0), QSizeF(size));
        for (const TTarget& target : TARGETS) {
            for (const char* anchor : ANCHORS) {
                SCOPED_TRACE(testing::Message()
                             << size.width() << "x" << size.height() << ", " << target.name << ", " << anchor);
                const QRectF marker = target.place(QSizeF(size));
                pOverlay->setPosition(marker.topLeft());
                pOverlay->setSize(marker.size());
                pOverlay->setProperty("textAnchor", QString::fromLatin1(anchor));
                const QRectF box = pBox->mapRectToScene(QRectF(0, 0, pBox->width(), pBox->height()));
                ASSERT_GT(box.width(), 100);
                EXPECT_TRUE(window.contains(box))
                    << "box " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
                EXPECT_FALSE(box.intersects(marker))
                    << "box " << box.x() << "," << box.y() << " over the marker at " << marker.x() << "," << marker.y();
            }
        }
        // The right edge, where the battle list's hint once ran out of the window.
        pOverlay->setPosition(TARGETS[8].place(QSizeF(size)).topLeft());
        pOverlay->setSize(TARGETS[8].place(QSizeF(size)).size());
        pOverlay->setProperty("textAnchor", QStringLiteral("rightCenter"));
        saveScreenshot(QStringLiteral("tutorial"),
                       QStringLiteral("hint-beside-sidebar-row-%1x%2").arg(size.width()).arg(size.height()));
    }
}

}  // namespace tutorialhintplacement_test
