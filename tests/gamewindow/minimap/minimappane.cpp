/*
 * Puts a minimap item and its marker overlay into a window and wires them to the storages a kit
 * session fills, so that a test can feed server bodies and look at the result. The process-wide
 * preparation has to run before the first pane; the constructor then builds storages, QML and
 * providers, and returns early if the QML lacks a part, which isReady() reports. Both render
 * providers, the item, the overlay and click() share one visible area, so they agree on which
 * field lies at a pixel. Storage changes trigger updates by signal, whereas a changed view needs
 * refresh().
 */
#include "minimappane.h"

#include "config/rendererchoice.h"
#include "gameactions/contextmenuactions.h"
#include "gamewindow/minimap/minimapmarkeroverlaycontroller.h"
#include "gamewindow/minimap/minimapquickitem.h"
#include "input/mouseinputmapper.h"
#include "minimap/minimapgameactionprovider.h"
#include "minimap/minimapmarkergameactions.h"
#include "minimap/minimapmarkerrenderprovider.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaprenderprovider.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"
#include "shared/product/imageproviders.h"

#include "clientqmlsetup.h"
#include "main/checkoutpaths.h"
#include "main/quickviewfixture.h"
#include "main/testwaits.h"
#include "mapreference.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QResource>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace marok::test {

namespace minimappane_detail {
// The constructor finds both items by these object names. The overlay comes after the minimap and
// fills the same area, so markers paint on top and share its pixel coordinates.
const QByteArray MINIMAP_PANE_QML = "import QtQuick 2.15\n"
                                    "import com.brantel.qmlcomponents 1.0\n"
                                    "Item {\n"
                                    "    width: 180; height: 180\n"
                                    "    Minimap { objectName: \"minimap\"; anchors.fill: parent }\n"
                                    "    Item { objectName: \"minimapMarkerOverlay\"; anchors.fill: parent }\n"
                                    "}\n";
}  // namespace minimappane_detail

bool TMinimapPane::openGlRequested()
{
    return qgetenv("MAROK_TEST_SCENEGRAPH") == "gl";
}

void TMinimapPane::prepare()
{
    const bool gl = openGlRequested();
    // Qt takes the backend only before the first QQuickWindow is constructed. The client's own
    // renderer setting must name the same one, because the minimap's texture handling differs
    // between the two.
    QQuickWindow::setSceneGraphBackend(gl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
    marok::config::setActiveRenderer(gl ? marok::config::EQtRenderer::OpenGL : marok::config::EQtRenderer::Software);
    QResource::registerResource(marok::test::graphicsResourcesFile());
    marok::client::test::prepareClientQml();
}

TMinimapPane::TMinimapPane()
    : m_pTiles(std::make_shared<marok::minimap::TMinimapTileStorage>())
    , m_pMarkers(std::make_shared<marok::minimap::TMinimapMarkerStorage>())
    , m_pArea(std::make_shared<marok::minimap::TMinimapVisibleArea>())
    , m_pActionProvider(std::make_unique<marok::minimap::TMinimapGameActionProvider>())
    , m_pMapper(std::make_unique<marok::input::TMouseInputToGameActionMapper>())
{
    marok::input::insertBuiltInControlSchemes(*m_pMapper);
    // The session writes into the very storages the pane draws from. Without a loaded kit the pane
    // is still built, but isReady() stays false.
    if (m_kitSession.isLoaded())
        m_kitSession.pSession->setMinimapStorages(m_pTiles, m_pMarkers, nullptr);
    marok::shared::registerImageProviders(&m_engine);
    m_window.resize(SIZE, SIZE);
    m_window.setColor(QColor(40, 80, 200));

    QQmlComponent component(&m_engine);
    component.setData(minimappane_detail::MINIMAP_PANE_QML, QUrl(QStringLiteral("qrc:/minimappane.qml")));
    m_pRoot = qobject_cast<QQuickItem*>(component.create());
    EXPECT_NE(m_pRoot, nullptr) << component.errorString().toStdString();
    if (m_pRoot == nullptr)
        return;
    // This places the root in the scene but does not hand over ownership; the destructor deletes
    // it.
    m_pRoot->setParentItem(m_window.contentItem());
    m_pItem = m_pRoot->findChild<marok::minimap::TMinimapQuickItem*>(QStringLiteral("minimap"));
    m_pOverlayItem = m_pRoot->findChild<QQuickItem*>(QStringLiteral("minimapMarkerOverlay"));
    EXPECT_NE(m_pItem, nullptr);
    if (m_pItem == nullptr || m_pOverlayItem == nullptr)
        return;

    m_pArea->setViewportSize(int(m_pItem->width()), int(m_pItem->height()));
    m_pRenderProvider = std::make_shared<marok::minimap::TMinimapRenderProvider>(m_pTiles, m_pArea);
    m_pMarkerRenderProvider = std::make_shared<marok::minimap::TMinimapMarkerRenderProvider>(m_pArea, m_pMarkers);
    m_pItem->setRenderProviderAndVisibleArea(m_pRenderProvider, m_pArea);
    m_pOverlay = std::make_unique<marok::minimap::TMinimapMarkerOverlayController>(m_pOverlayItem,
                                                                                   m_pMarkerRenderProvider, m_pArea);
    QObject::connect(m_pMarkers.get(), &marok::minimap::TMinimapMarkerStorage::markersChanged, m_pOverlay.get(),
                     &marok::minimap::TMinimapMarkerOverlayController::update);
    // The item as context object ends the connection when it is deleted, so a tile storage that
    // lives on cannot call into it.
    QObject::connect(m_pTiles.get(), &marok::minimap::TMinimapTileStorage::minimapTileChanged, m_pItem,
                     [this] { m_pItem->update(); });

    m_window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
}

TMinimapPane::~TMinimapPane()
{
    // The overlay controller works on an item inside m_pRoot, so it goes first. The root follows
    // while engine and window, both members, still exist.
    m_pOverlay.reset();
    delete m_pRoot;
    m_window.close();
}

// Each call starts again with the login body, and the named step is fed too. An unknown name gives
// false only after every step has been fed.
bool TMinimapPane::feedReferenceUpTo(const QString& stepName)
{
    const marok::test::worldmap::TMapReference reference = marok::test::worldmap::loadMapReference();
    if (reference.steps.isEmpty() || !m_kitSession.pFeeder->feed(reference.loginBody))
        return false;
    for (const QJsonValue& value : reference.steps) {
        const QJsonObject step = value.toObject();
        if (!m_kitSession.pFeeder->feed(marok::test::worldmap::stepBody(step)))
            return false;
        if (step.value("name").toString() == stepName)
            return true;
    }
    return false;
}

void TMinimapPane::showAround(const marok::worldmap::TWorldMapCoordinate& centre)
{
    m_pArea->setCenter(centre);
    refresh();
}

void TMinimapPane::refresh()
{
    // This only schedules a repaint, while the overlay's update changes its controllers before it
    // returns.
    m_pItem->update();
    m_pOverlay->update();
}

QImage TMinimapPane::grab()
{
    // An update is merely pending until events run, so each pass waits 30 ms for the frame. RGB32
    // then makes every pixel opaque, comparable with plain colours.
    for (int pass = 0; pass < 2; ++pass) {
        m_pItem->update();
        QTest::qWait(30);
    }
    if (openGlRequested())
        return m_window.grabWindow().convertToFormat(QImage::Format_RGB32);
    return marok::test::grabItemImage(m_pRoot).convertToFormat(QImage::Format_RGB32);
}

void TMinimapPane::saveScreenshot(const QImage& image, const QString& name) const
{
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/minimap"));
    // The renderer in the file name, as in markers-software.png, keeps the runs of both renderers
    // apart.
    QDir().mkpath(directory);
    image.save(QStringLiteral("%1/%2-%3.png")
                   .arg(directory, name, openGlRequested() ? QStringLiteral("gl") : QStringLiteral("software")));
}

std::vector<std::shared_ptr<marok::gameactions::IGameAction>> TMinimapPane::click(int x, int y, Qt::MouseButton button,
                                                                                  Qt::KeyboardModifiers modifiers)
{
    // No mouse event is sent: the pixel becomes a field, the field gives the candidate actions,
    // and button and modifiers select among them.
    const auto candidates = m_pActionProvider->getGameActionsForCoordinate(m_pArea->mapToWorld(x, y));
    const auto pPicked = m_pMapper->getGameActionForMouseInput(marok::input::MOUSE_INPUT_AREA_MINIMAP, int(button),
                                                               int(modifiers), candidates);
    if (!pPicked)
        return {};
    if (pPicked->getType() != marok::gameactions::TGameActionContextMenu::TYPE_ID)
        return {pPicked};
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> entries;
    // For the menu, only the candidates that open the create-marker dialog are returned, in the
    // provider's order; the menu action itself is left out.
    for (const auto& pCandidate : candidates)
        if (pCandidate->getType() == marok::gameactions::TGameActionShowDialogCreateMinimapMarker::TYPE_ID)
            entries.push_back(pCandidate);
    return entries;
}

QColor minimapColourOfCode(int code)
{
    // The code is an index into the palette, so it must lie within it; 129 gives the ground grey
    // (153, 153, 153).
    return QColor(marok::minimap::TMinimapTile::colorCodePalette().at(code));
}

}  // namespace marok::test
