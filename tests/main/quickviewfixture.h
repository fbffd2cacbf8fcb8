#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace marok::test {

// The fixture of every view test: a window drawn by the software scene graph (offscreen),
// a QML engine whose warnings fail the test, the client's English texts when the build made
// them, and screenshots saved under <build>/tests/screenshots/<feature>/<name>.png.
class QuickViewTest : public ::testing::Test
{
protected:
    QuickViewTest();
    ~QuickViewTest() override;

    void SetUp() override;
    // Fails the test on any QML warning or error that came up while it ran.
    void TearDown() override;

    QQmlEngine& engine() { return *m_pEngine; }
    QQuickWindow& window() { return *m_pWindow; }
    QQuickItem* contentItem() { return m_pWindow->contentItem(); }

    // Creates the QML document's root item over the window's content item, which owns it; fails
    // the test and gives null when the document has errors.
    QQuickItem* createItemInWindow(const char* qml);
    // Shows the window at `size` and waits until it is exposed.
    void showWindow(const QSize& size = QSize(800, 600));
    // Renders the window, saves the image and returns it.
    QImage saveScreenshot(const QString& feature, const QString& name);
    // The warnings so far; they are forgotten, so that a test may expect some.
    QStringList takeQmlWarnings();

    // The first item below `pRoot` (in item order, depth first) with that object name; delegates
    // of views have no QObject parent, so QObject::findChild misses them.
    static QQuickItem* findItem(QQuickItem* pRoot, const QString& objectName);

    // The English text of a text id, from the client's translation file.
    static QString englishText(const char* textId);

    // The text a control shows in its content item (a spin box's number as the player sees it).
    static QString shownContentText(QQuickItem* pControl);

    // One stop of the focus on its way round a dialog: the named item that holds it (or holds the
    // item that does) and whether its picture shows that it has it.
    struct TTabStop
    {
        QString name;
        bool focusDrawn = false;
    };
    // Presses Tab (or Shift+Tab) from the item with the focus until the focus comes back to it,
    // at most `limit` times; the stops in their order, the last the one it started from.
    std::vector<TTabStop> tabRound(bool forward = true, int limit = 30);
    // The stops of a Shift+Tab round from those of the Tab round from the same item: the same
    // stops in the opposite order, ending where it began.
    static QStringList backwardRound(const QStringList& forwardRound);
    // A Tab round, then a Shift+Tab round, from the item with the focus: the Tab round goes
    // through `stops` in their order (the last the item it starts from), the other the opposite
    // way, and every stop draws its focus. Fails the test where they do not.
    void expectTabRounds(const QStringList& stops, int limit = 30);

private:
    std::unique_ptr<QQmlEngine> m_pEngine;
    std::unique_ptr<QQuickWindow> m_pWindow;
    QStringList m_qmlWarnings;
};

// The first item of that name in the item tree from `pRoot` on (`pRoot` itself included, depth
// first) that `accept` takes; null for a null root or when there is none. Road tests search a
// whole window with it, where delegates of views are no QObject children either.
QQuickItem* findItemNamed(
    QQuickItem* pRoot, const QString& objectName,
    const std::function<bool(QQuickItem*)>& accept = [](QQuickItem*) { return true; });

// The item's picture as the scene graph draws it (the software scene graph grabs items, not the
// offscreen window); a null image (and a test failure) when the grab does not finish.
QImage grabItemImage(QQuickItem* pItem);

// Loads the client's English texts (client.en beside the client) into the application once.
bool installClientTranslation();

// The client's English texts for as long as it lives, for a test in a program whose other tests
// read the bare text ids.
class TScopedClientTranslation
{
public:
    TScopedClientTranslation();
    ~TScopedClientTranslation();
    TScopedClientTranslation(const TScopedClientTranslation&) = delete;
    TScopedClientTranslation& operator=(const TScopedClientTranslation&) = delete;
    bool isLoaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

}  // namespace marok::test
