#pragma once

#include <QImage>

class QQuickItem;
class QQuickWindow;

namespace marok::test {

// The picture of a window that draws `item`, as 32-bit RGB: OpenGL reads the window back, the
// software scene graph grabs the item (it cannot grab an offscreen window). Null when the grab
// did not finish in time. Part of the view-test library.
QImage grabSceneImage(QQuickWindow& window, QQuickItem& item, bool openGl);

// Whether the test runs with OpenGL's scene graph (MAROK_TEST_SCENEGRAPH=gl, under Xvfb) rather
// than the software one.
bool openGlSceneGraphRequested();

}  // namespace marok::test
