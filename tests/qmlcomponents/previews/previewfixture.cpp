/*
 * Loads the kit's assets for a test suite and builds, for each test, the objects a preview needs:
 * sprite resolver, window, texture provider, storages manager and QML engine. createItem() turns a
 * QML snippet into an object hung into the window, showWindow() exposes it, and render() waits for
 * commands and sprites, then grabs and saves a picture. The command helpers read sprite ids and
 * target rectangles out of a renderer's draw tree, so a test can compare them with the picture.
 * Set-up and teardown order matters, because the objects refer to each other by raw pointer.
 */
#include "previewfixture.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "config/rendererchoice.h"
#include "qmlcomponents/previews/appearanceinstancerendererbase.h"
#include "qmlcomponents/registerqmltypes.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/appearanceinstancespriteinfos.h"
#include "sprites/spriteresolver.h"

#include "kitassetroad.h"
#include "main/checkoutpaths.h"
#include "main/testwaits.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QTest>

namespace marok::test::previews {

std::unique_ptr<marok::assets::TAssetLoadingRoad> PreviewTest::s_pRoad;

// Constructor and destructor are defined here because the header only forward-declares types held
// by unique_ptr, and destroying those needs the complete types.
PreviewTest::PreviewTest() = default;
PreviewTest::~PreviewTest() = default;

bool PreviewTest::openGlRequested()
{
    // The comparison is exact and case-sensitive. An unset variable reads as an empty array and so
    // means software.
    return qgetenv("MAROK_TEST_SCENEGRAPH") == "gl";
}

// Runs once per test suite, so several times in a process with more than one suite built on this
// fixture.
void PreviewTest::SetUpTestSuite()
{
    const bool gl = openGlRequested();
    // Qt takes the scene graph backend only before the first QQuickWindow is made, so this belongs
    // here and not in SetUp(). The active renderer below must name the same choice.
    QQuickWindow::setSceneGraphBackend(gl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
    marok::config::setActiveRenderer(gl ? marok::config::EQtRenderer::OpenGL : marok::config::EQtRenderer::Software);
    // Outlives the suites: the resources and QML types are registered once per process, while the
    // assets below load again after each TearDownTestSuite().
    static bool registered = false;
    if (!registered) {
        marok::qmlcomponents::initQmlComponentsResources();
        marok::qmlcomponents::registerQmlTypes();
        registered = true;
    }
    if (!s_pRoad)
        s_pRoad = marok::test::assetkit::loadKitAssetRoad();
}

void PreviewTest::TearDownTestSuite()
{
    s_pRoad.reset();
}

void PreviewTest::SetUp()
{
    // A failed load ends SetUp() here. TearDown() still runs and copes, since resetting an empty
    // unique_ptr does nothing.
    ASSERT_NE(s_pRoad, nullptr);
    m_pResolver = std::make_shared<marok::sprites::TSpriteResolver>(s_pRoad->m_pSpritesheetManager, nullptr);
    m_pWindow = std::make_unique<QQuickWindow>();
    m_pWindow->setColor(Qt::black);
    m_pTextureProvider = std::make_unique<marok::renderer::TSpriteTextureProvider>(m_pWindow.get(), m_pResolver);
    m_pStoragesManager = std::make_unique<marok::appearances::TAppearanceInstanceGenericStoragesManager>(
        std::make_shared<marok::appearances::TAppearanceInstanceFactory>(s_pRoad->m_pAppearancesManager));
    m_pEngine = std::make_unique<QQmlEngine>();
    QObject::connect(m_pEngine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            m_qmlWarnings << warning.toString();
    });
    // The context does not own the provider; the fixture does. The property is set before any
    // component is created, so bindings find it at their first evaluation.
    m_pEngine->rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pTextureProvider.get());
}

void PreviewTest::TearDown()
{
    // The textures go before the window whose scene graph made them.
    m_pItem.reset();
    m_pTextureProvider.reset();
    m_pWindow.reset();
    // The engine goes after the item it created, and the warnings are checked last so that those
    // raised during teardown count too.
    m_pEngine.reset();
    EXPECT_TRUE(m_qmlWarnings.isEmpty()) << m_qmlWarnings.join('\n').toStdString();
}

// The fixture owns the result. A second call in the same test destroys the object of the first, so
// older pointers must not be used afterwards.
QObject* PreviewTest::createItem(const QByteArray& qml, bool withStorageManager)
{
    // The name stays defined with the value null, since reading an undefined name in QML would
    // itself raise a warning.
    m_pEngine->rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"),
                                                 withStorageManager ? m_pStoragesManager.get() : nullptr);
    QQmlComponent component(m_pEngine.get());
    component.setData("import QtQuick 2.15\nimport com.brantel.qmlcomponents 1.0\n" + qml,
                      QUrl(QStringLiteral("qrc:/previewprobe.qml")));
    m_pItem.reset(component.create());
    EXPECT_NE(m_pItem, nullptr) << component.errorString().toStdString();
    // Sets the visual parent only; ownership stays with m_pItem.
    if (auto* pItem = qobject_cast<QQuickItem*>(m_pItem.get()))
        pItem->setParentItem(m_pWindow->contentItem());
    return m_pItem.get();
}

void PreviewTest::showWindow(const QSize& size)
{
    m_pWindow->resize(size);
    m_pWindow->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
}

QImage PreviewTest::render(marok::qmlcomponents::TAppearanceInstanceRendererBase& renderer,
                           const QString& screenshotName)
{
    // Waiting runs the event loop, which lets a shown window polish its items and build the
    // commands. A timeout fails the test but execution goes on, hence the null check on the tree.
    EXPECT_TRUE(QTest::qWaitFor([&] { return renderer.getScenegraphDrawCommands() != nullptr; },
                                marok::test::waitLimitMilliseconds()));
    const auto* pTree = dynamic_cast<const marok::renderer::TScenegraphDrawCommandWithChilds*>(
        renderer.getScenegraphDrawCommands().get());
    if (pTree != nullptr)
        for (const auto& pChild : pTree->getChildren()) {
            const auto& sprite = static_cast<const marok::renderer::TSpriteScenegraphDrawCommand&>(*pChild);
            EXPECT_TRUE(QTest::qWaitFor([&] { return m_pResolver->resolve(*sprite.getSpriteIdentifier()) != nullptr; },
                                        marok::test::waitLimitMilliseconds()));
        }
    // Two frames: the first may still meet textures asked for during it.
    for (int pass = 0; pass < 2; ++pass) {
        renderer.update();
        QTest::qWait(50);
    }
    QImage image;
    if (openGlRequested()) {
        image = m_pWindow->grabWindow();
    } else {
        // This grab is asynchronous: the image is there only after ready has been emitted, and a
        // null result leaves `image` null.
        const QSharedPointer<QQuickItemGrabResult> pResult = m_pWindow->contentItem()->grabToImage();
        bool ready = false;
        if (!pResult.isNull()) {
            QObject::connect(pResult.data(), &QQuickItemGrabResult::ready, [&ready] { ready = true; });
            EXPECT_TRUE(QTest::qWaitFor([&ready] { return ready; }, marok::test::waitLimitMilliseconds()));
            image = pResult->image();
        }
    }
    // Dropping the alpha channel gives pixels alpha 255, which an exact comparison with an opaque
    // QColor needs.
    image = image.convertToFormat(QImage::Format_RGB32);
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/qmlcomponents"));
    QDir().mkpath(directory);
    image.save(
        QStringLiteral("%1/%2-%3.png")
            .arg(directory, screenshotName, openGlRequested() ? QStringLiteral("gl") : QStringLiteral("software")));
    return image;
}

QColor PreviewTest::markerColour(quint32 spriteId)
{
    // The low 21 bits are split into three groups of seven, highest in red. The set top bit keeps
    // each channel at 128 or more, so a marker is never black. Id 300 is 2 * 128 + 44 and gives
    // red 128, green 130, blue 172.
    return QColor(0x80 | ((spriteId >> 14) & 0x7F), 0x80 | ((spriteId >> 7) & 0x7F), 0x80 | (spriteId & 0x7F));
}

namespace {

// Returns null without a tree, for an index outside it, or for a child that is no sprite command.
// The pointer is borrowed from the renderer's commands and must not be kept across a rebuild.
const marok::renderer::TSpriteScenegraphDrawCommand* previewCommandAt(
    marok::qmlcomponents::TAppearanceInstanceRendererBase& renderer, int index)
{
    const auto* pTree = dynamic_cast<const marok::renderer::TScenegraphDrawCommandWithChilds*>(
        renderer.getScenegraphDrawCommands().get());
    if (pTree == nullptr || index < 0 || std::size_t(index) >= pTree->getChildren().size())
        return nullptr;
    return dynamic_cast<const marok::renderer::TSpriteScenegraphDrawCommand*>(
        pTree->getChildren()[std::size_t(index)].get());
}

}  // namespace

quint32 PreviewTest::spriteIdOfCommand(marok::qmlcomponents::TAppearanceInstanceRendererBase& renderer, int index)
{
    const auto* pCommand = previewCommandAt(renderer, index);
    if (pCommand == nullptr)
        return 0;
    const auto* pInfo = dynamic_cast<const marok::appearances::TSpritesheetAppearanceInstanceSpriteInfo*>(
        pCommand->getSpriteIdentifier());
    return pInfo != nullptr ? pInfo->getSpriteId() : 0;
}

QRect PreviewTest::targetOfCommand(marok::qmlcomponents::TAppearanceInstanceRendererBase& renderer, int index)
{
    const auto* pCommand = previewCommandAt(renderer, index);
    return pCommand != nullptr ? pCommand->getTargetRect() : QRect();
}

}  // namespace marok::test::previews
