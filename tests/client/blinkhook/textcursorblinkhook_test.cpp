// The hook after the focused text field's cursor blinks: an item changed there is drawn by the
// blink's own frame, and the hook follows the focus to another field.

#include "client/textcursorblinkhook.h"

#include "main/testwaits.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Two text fields and a swatch whose colour the cases change.
constexpr const char* FIELDS_QML =
    "import QtQuick 2.15\n"
    "Item {\n"
    "    width: 200; height: 100\n"
    "    TextInput { objectName: \"first\"; width: 100; height: 20; text: \"a\" }\n"
    "    TextInput { objectName: \"second\"; y: 30; width: 100; height: 20; text: \"b\" }\n"
    "    Rectangle { objectName: \"swatch\"; y: 60; width: 20; height: 20; color: \"red\" }\n"
    "}\n";

class TextCursorBlinkHook : public ::testing::Test
{
protected:
    // The virtual platform of the tests has no OpenGL.
    static void SetUpTestSuite() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }

    void SetUp() override
    {
        QQmlComponent component(&m_engine);
        component.setData(FIELDS_QML, QUrl());
        m_pRoot.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(m_pRoot, nullptr) << component.errorString().toStdString();
        m_pRoot->setParentItem(m_window.contentItem());
        m_window.resize(200, 100);
        m_window.show();
        m_window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_pSwatch = m_pRoot->findChild<QQuickItem*>("swatch");
        ASSERT_NE(m_pSwatch, nullptr);
        focus("first");
    }

    void focus(const char* name)
    {
        QQuickItem* pField = m_pRoot->findChild<QQuickItem*>(name);
        ASSERT_NE(pField, nullptr);
        pField->forceActiveFocus();
        ASSERT_EQ(m_window.activeFocusItem(), pField);
    }

    // The swatch's other colour: a change of what is drawn.
    void recolourSwatch()
    {
        m_red = !m_red;
        m_pSwatch->setProperty("color", QColor(m_red ? Qt::red : Qt::blue));
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_pRoot;
    QQuickItem* m_pSwatch = nullptr;
    bool m_red = true;
};

TEST_F(TextCursorBlinkHook, AChangeMadeAtEachBlinkIsDrawnByTheBlinksOwnFrame)
{
    QSignalSpy swapped(&m_window, &QQuickWindow::frameSwapped);
    std::vector<int> swapsAtBlinks;
    marok::client::TTextCursorBlinkHook hook(m_window, [&] {
        swapsAtBlinks.push_back(swapped.count());
        recolourSwatch();
    });
    constexpr std::size_t BLINKS = 5;
    ASSERT_TRUE(QTest::qWaitFor([&] { return swapsAtBlinks.size() >= BLINKS; },
                                int(BLINKS) * marok::test::waitLimitMilliseconds()));
    // From the second blink on, once the frames of the window's start are drawn: one frame per
    // blink, showing the cursor and the new colour together.
    for (std::size_t blink = 2; blink < swapsAtBlinks.size(); ++blink)
        EXPECT_EQ(swapsAtBlinks[blink] - swapsAtBlinks[blink - 1], 1) << "frames before blink " << blink;
}

TEST_F(TextCursorBlinkHook, TheHookFollowsTheFocusToAnotherField)
{
    int blinks = 0;
    marok::client::TTextCursorBlinkHook hook(m_window, [&] { ++blinks; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return blinks >= 1; }, marok::test::waitLimitMilliseconds()));
    focus("second");
    const int before = blinks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return blinks >= before + 2; }, 2 * marok::test::waitLimitMilliseconds()));
}

TEST_F(TextCursorBlinkHook, TheNextBlinkIsExpectedAnIntervalAfterTheLastOneSeen)
{
    const int interval = marok::client::TTextCursorBlinkHook::blinkIntervalMsec();
    ASSERT_GT(interval, 0);
    int untilNext = -2;
    std::unique_ptr<marok::client::TTextCursorBlinkHook> pHook;
    pHook = std::make_unique<marok::client::TTextCursorBlinkHook>(m_window,
                                                                  [&] { untilNext = pHook->msecUntilNextBlink(); });
    EXPECT_EQ(pHook->msecUntilNextBlink(), -1) << "before any blink";
    ASSERT_TRUE(QTest::qWaitFor([&] { return untilNext != -2; }, marok::test::waitLimitMilliseconds()));
    EXPECT_GT(untilNext, 0);
    EXPECT_LE(untilNext, interval);
}

}  // namespace
