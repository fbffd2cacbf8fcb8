/*
 * Gives view tests a QML engine and a window, with helpers that find items, take pictures and walk
 * the keyboard focus. The constructor settles the scene-graph backend before it creates the
 * window, and the engine's warnings gather in `m_qmlWarnings`, which `TearDown` expects to be
 * empty unless the test took them out. The focus checks compare pictures from `grabItemImage`,
 * which runs the event loop until a picture is ready, so items can change or vanish during a grab.
 */
#include "main/quickviewfixture.h"

#include "main/checkoutpaths.h"
#include "main/scenegrab.h"
#include "main/testwaits.h"
#include "qmlcomponents/controlsstyle.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace marok::test {

// `m_translator` is declared before `m_loaded`, so it is already built when its `load` runs here.
TScopedClientTranslation::TScopedClientTranslation()
    : m_loaded(m_translator.load(buildPath(QStringLiteral("bin/client.en"))))
{
    if (m_loaded)
        QCoreApplication::installTranslator(&m_translator);
}

TScopedClientTranslation::~TScopedClientTranslation()
{
    if (m_loaded)
        QCoreApplication::removeTranslator(&m_translator);
}

bool installClientTranslation()
{
    // The initialiser runs once, so later calls repeat the first outcome, a failed load included.
    // The application object owns the translator and must exist before the first call.
    static QTranslator* pTranslator = [] {
        auto* pLoaded = new QTranslator(QCoreApplication::instance());
        if (!pLoaded->load(buildPath(QStringLiteral("bin/client.en")))) {
            delete pLoaded;
            return static_cast<QTranslator*>(nullptr);
        }
        QCoreApplication::installTranslator(pLoaded);
        return pLoaded;
    }();
    return pTranslator != nullptr;
}

QuickViewTest::QuickViewTest()
{
    // Before the first window: a view test draws without a GPU unless it runs under Xvfb for
    // OpenGL.
    static const bool backendChosen = [] {
        QQuickWindow::setSceneGraphBackend(openGlSceneGraphRequested() ? QSGRendererInterface::OpenGL
                                                                       : QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(backendChosen)
    // The views are tested in the look the client gives them.
    qmlcomponents::useClientControlsStyle();
    m_pEngine = std::make_unique<QQmlEngine>();
    m_pEngine->setOutputWarningsToStandardError(true);
    QObject::connect(m_pEngine.get(), &QQmlEngine::warnings, m_pEngine.get(), [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            m_qmlWarnings.append(warning.toString());
    });
    m_pWindow = std::make_unique<QQuickWindow>();
}

QuickViewTest::~QuickViewTest()
{
    // Qt frees the window's scene-graph textures before it purges its image cache on
    // destruction, so the textures of cached images would stay behind: purge while the window
    // lives, and let one more frame free them (a window never shown drew none).
    m_pWindow->releaseResources();
    if (m_pWindow->isExposed())
        m_pWindow->grabWindow();
    // The window's items may refer to the engine's objects.
    m_pWindow.reset();
    // Reset while `m_qmlWarnings` still lives: left to member destruction, the list would go
    // first, and the engine's warning handler appends to it.
    m_pEngine.reset();
}

void QuickViewTest::SetUp()
{
    // The result is not checked: without the translation file the views show bare text ids.
    installClientTranslation();
}

void QuickViewTest::TearDown()
{
    // Deferred deletions and bindings that run on the next turn may still warn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_qmlWarnings.isEmpty()) << m_qmlWarnings.join('\n').toStdString();
}

QQuickItem* QuickViewTest::createItemInWindow(const char* qml)
{
    QQmlComponent component(m_pEngine.get());
    // The URL names the document in messages and is the base for its relative URLs.
    component.setData(QByteArray(qml), QUrl(QStringLiteral("qrc:/test/View.qml")));
    auto* pItem = qobject_cast<QQuickItem*>(component.create());
    EXPECT_NE(pItem, nullptr) << component.errorString().toStdString();
    if (pItem == nullptr)
        return nullptr;
    // The QObject parent owns and deletes the item, while the parent item places it in the scene
    // so that it is drawn.
    pItem->setParent(contentItem());
    pItem->setParentItem(contentItem());
    return pItem;
}

void QuickViewTest::showWindow(const QSize& size)
{
    m_pWindow->resize(size);
    m_pWindow->show();
    m_pWindow->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
}

QImage grabSceneImage(QQuickWindow& window, QQuickItem& item, bool openGl)
{
    // The OpenGL way grabs the whole window and leaves `item` unused. Both ways convert to one
    // pixel format, so their results can be compared.
    if (openGl)
        return window.grabWindow().convertToFormat(QImage::Format_RGB32);
    return grabItemImage(&item).convertToFormat(QImage::Format_RGB32);
}

bool openGlSceneGraphRequested()
{
    return qgetenv("MAROK_TEST_SCENEGRAPH") == "gl";
}

QImage QuickViewTest::saveScreenshot(const QString& feature, const QString& name)
{
    const bool openGl = openGlSceneGraphRequested();
    const QImage image = openGl ? grabSceneImage(*m_pWindow, *m_pWindow->contentItem(), true)
                                : grabItemImage(m_pWindow->contentItem());
    const QString directory = buildPath(QStringLiteral("tests/screenshots/") + feature);
    QDir().mkpath(directory);
    // The suffix keeps the pictures of the two renderers from overwriting each other.
    const QString file = directory + '/' + name + (openGl ? QStringLiteral("-gl.png") : QStringLiteral(".png"));
    EXPECT_TRUE(image.save(file)) << name.toStdString();
    return image;
}

QQuickItem* QuickViewTest::findItem(QQuickItem* pRoot, const QString& objectName)
{
    if (pRoot == nullptr)
        return nullptr;
    // `pRoot` itself is not compared. A match deep below the first child comes before the second
    // child itself.
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (pChild->objectName() == objectName)
            return pChild;
        if (QQuickItem* pFound = findItem(pChild, objectName))
            return pFound;
    }
    return nullptr;
}

QQuickItem* findItemNamed(QQuickItem* pRoot, const QString& objectName, const std::function<bool(QQuickItem*)>& accept)
{
    if (pRoot == nullptr)
        return nullptr;
    if (pRoot->objectName() == objectName && accept(pRoot))
        return pRoot;
    // An item with the right name that `accept` refuses does not end the search; its children are
    // still looked at.
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (QQuickItem* pFound = findItemNamed(pChild, objectName, accept))
            return pFound;
    }
    return nullptr;
}

QStringList QuickViewTest::takeQmlWarnings()
{
    // Leaves the list empty, so `TearDown` sees only warnings that come after this call.
    return std::exchange(m_qmlWarnings, {});
}

QString QuickViewTest::englishText(const char* textId)
{
    return qtTrId(textId);
}

namespace {

QQuickItem* namedItemOrParent(QQuickItem* pItem)
{
    // The focus may sit on an unnamed inner part of a control, so this climbs to the nearest
    // ancestor with a name; null when there is none.
    while (pItem != nullptr && pItem->objectName().isEmpty())
        pItem = pItem->parentItem();
    return pItem;
}

}  // namespace

QString QuickViewTest::shownContentText(QQuickItem* pControl)
{
    // Read as a property, so no control type has to be known here; an object without a content
    // item gives null too.
    auto* pContent = pControl != nullptr ? pControl->property("contentItem").value<QQuickItem*>() : nullptr;
    return pContent != nullptr ? pContent->property("text").toString() : QStringLiteral("<no content item>");
}

// Started on A in a dialog of A, B and C, the round is B, C, A. Whether a stop draws its focus is
// known only one press later, by comparing its picture with the focus to one without it. If
// `limit` cuts the round short, the last stop keeps `focusDrawn` false.
std::vector<QuickViewTest::TTabStop> QuickViewTest::tabRound(bool forward, int limit)
{
    // A guarded pointer, since the item may be destroyed during the round; it then turns null and
    // the round can no longer end by reaching it.
    const QPointer<QQuickItem> pStart = namedItemOrParent(m_pWindow->activeFocusItem());
    QImage startWithoutFocus;
    std::vector<TTabStop> round;
    // A stop's picture without the focus is taken as soon as the focus has left it: a view may
    // drop the rows it scrolled away from, the stop's among them, a few stops later.
    QPointer<QQuickItem> pPrevious;
    QImage previousWithFocus;
    for (int press = 0; press < limit; ++press) {
        QTest::keyClick(m_pWindow.get(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
        QQuickItem* pNow = namedItemOrParent(m_pWindow->activeFocusItem());
        if (pNow == nullptr)
            break;
        // The first press has just moved the focus away, so this shows the start without it. When
        // the start is the only stop, the focus stays and both pictures show it focused.
        if (round.empty() && pStart)
            startWithoutFocus = grabItemImage(pStart);
        // A previous stop that is gone, or that still has the focus, counts as drawing none.
        if (!round.empty())
            round.back().focusDrawn = pPrevious && pPrevious != pNow && grabItemImage(pPrevious) != previousWithFocus;
        pPrevious = pNow;
        previousWithFocus = grabItemImage(pNow);
        round.push_back(TTabStop{pNow->objectName(), false});
        if (pNow == pStart) {
            // Back where it began, which showed itself without the focus at the round's first step.
            round.back().focusDrawn = startWithoutFocus != previousWithFocus;
            break;
        }
    }
    return round;
}

QStringList QuickViewTest::backwardRound(const QStringList& forwardRound)
{
    if (forwardRound.isEmpty())
        return {};
    // {B, C, A} loses its last stop, turns into {C, B} and gets A back at the end: {C, B, A}.
    QStringList backward = forwardRound.mid(0, forwardRound.size() - 1);
    std::reverse(backward.begin(), backward.end());
    backward.append(forwardRound.last());
    return backward;
}

void QuickViewTest::expectTabRoundBothWays(const QStringList& stops, int limit)
{
    // The second round starts where the first left the focus, which is the same starting item only
    // if the first came full circle.
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        QStringList names;
        for (const TTabStop& stop : tabRound(forward, limit)) {
            names.append(stop.name);
            EXPECT_TRUE(stop.focusDrawn) << stop.name.toStdString() << " draws no focus";
        }
        // Whole lists are compared, so a missing, extra or misplaced stop shows, as does a round
        // cut off by `limit`.
        EXPECT_EQ(names, forward ? stops : backwardRound(stops));
    }
}

QImage grabItemImage(QQuickItem* pItem)
{
    QImage image;
    // Null when there is no item or the grab cannot start; the image then stays null and the check
    // below fails the test.
    const QSharedPointer<QQuickItemGrabResult> pResult = pItem != nullptr ? pItem->grabToImage() : nullptr;
    if (pResult) {
        // The grab finishes through the event loop, which runs only in `wait`, so the spy is
        // connected before the signal can come.
        QSignalSpy ready(pResult.data(), &QQuickItemGrabResult::ready);
        if (ready.wait(waitLimitMilliseconds()))
            image = pResult->image();
    }
    EXPECT_FALSE(image.isNull()) << "the item could not be grabbed";
    return image;
}

}  // namespace marok::test
