// Tooltips in a real window: one at a time, none for an empty text, placed with their
// bottom-left corner at the cursor (holding the mouse while they cover it), shown after the
// delay or at once from QML, and hidden by a move, a click, a key or the wheel.
#include "main/quickviewfixture.h"
#include "qmlcomponents/registerqmltypes.h"
#include "qmlcomponents/tooltips/tooltipareaquickitem.h"
#include "qmlcomponents/tooltips/tooltipquickitem.h"

#include <QCursor>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tooltips_test {

using marok::qmlcomponents::TTooltipAreaQuickItem;
using marok::qmlcomponents::TTooltipQuickItem;

// "first" and "second" overlap in (200..300, 50..150); "box" makes a 100 x 40 tooltip; "manual"
// shows only when asked; "empty" has no text.
const char* const TOOLTIPS_WINDOW_QML = R"(
import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
Rectangle {
    width: 800; height: 600
    color: "#303030"
    Component { id: box; Rectangle { width: 100; height: 40; color: "#806040" } }
    Tooltip { objectName: "first"; x: 100; y: 50; width: 200; height: 100; delayInMs: 0; text: "First tooltip" }
    Tooltip { objectName: "second"; x: 200; y: 50; width: 200; height: 100; delayInMs: 0; text: "Second tooltip" }
    TooltipArea { objectName: "box"; x: 250; y: 80; width: 550; height: 100; delayInMs: 0; delegate: box }
    TooltipArea { objectName: "manual"; x: 0; y: 300; width: 200; height: 100; delayInMs: 0; autoShow: false; delegate: box }
    Tooltip { objectName: "empty"; x: 0; y: 450; width: 200; height: 100; delayInMs: 0 }
}
)";

class Tooltips : public marok::test::QuickViewTest
{
protected:
    void SetUp() override
    {
        QuickViewTest::SetUp();
        marok::qmlcomponents::initQmlComponentsResources();
        marok::qmlcomponents::registerQmlTypes();
        m_pRoot = createItemInWindow(TOOLTIPS_WINDOW_QML);
        ASSERT_NE(m_pRoot, nullptr);
        showWindow();
    }

    template <typename T = TTooltipAreaQuickItem>
    T* area(const char* name) const
    {
        return qobject_cast<T*>(findItem(m_pRoot, QString::fromLatin1(name)));
    }
    // The cursor and the window's mouse agree, as with a real mouse.
    void moveTo(const QPoint& at)
    {
        QCursor::setPos(window().mapToGlobal(at));
        QTest::mouseMove(&window(), at);
    }
    // Rests on `at` until the area's zero delay has run out.
    void restOn(const QPoint& at)
    {
        moveTo(at);
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

    QQuickItem* m_pRoot = nullptr;
};

TEST_F(Tooltips, ShowingOneHidesTheOtherAndAnEmptyTextNeverShows)
{
    TTooltipQuickItem* pFirst = area<TTooltipQuickItem>("first");
    TTooltipQuickItem* pSecond = area<TTooltipQuickItem>("second");
    ASSERT_TRUE(pFirst && pSecond);
    restOn(QPoint(150, 100));
    ASSERT_TRUE(pFirst->tooltipVisible()) << "a zero delay shows on the next pass of the event loop";
    EXPECT_EQ(pFirst->tooltipItem()->property("text").toString(), QStringLiteral("First tooltip"));
    saveScreenshot(QStringLiteral("tooltips"), QStringLiteral("text"));
    pSecond->showTooltip();
    EXPECT_FALSE(pFirst->tooltipVisible()) << "one tooltip at a time";
    EXPECT_TRUE(pSecond->tooltipVisible());
    pSecond->setText(QStringLiteral("Changed"));
    EXPECT_EQ(pSecond->tooltipItem()->property("text").toString(), QStringLiteral("Changed"))
        << "a shown tooltip follows its text";
    pSecond->hideTooltip();

    TTooltipQuickItem* pEmpty = area<TTooltipQuickItem>("empty");
    restOn(QPoint(100, 500));
    EXPECT_FALSE(pEmpty->tooltipVisible());
    pEmpty->showTooltip();
    EXPECT_FALSE(pEmpty->tooltipVisible()) << "an empty text never shows";
    pEmpty->setText(QStringLiteral("Now there is something"));
    pEmpty->showTooltip();
    EXPECT_TRUE(pEmpty->tooltipVisible());
    pEmpty->setText(QString());
    pEmpty->hideTooltip();
}

TEST_F(Tooltips, TheBottomLeftCornerSitsAtTheCursorAndACoveredCursorIsHeld)
{
    TTooltipAreaQuickItem* pBox = area("box");
    ASSERT_NE(pBox, nullptr);
    // In the open the cursor lies on the tooltip's border: no grab, and any move hides it.
    restOn(QPoint(300, 100));
    ASSERT_TRUE(pBox->tooltipVisible());
    EXPECT_EQ(pBox->tooltipItem()->position(), QPointF(300, 60));
    EXPECT_FALSE(pBox->isMouseGrabbed());
    // From here on the delay outlasts the test, so that a hidden tooltip stays hidden.
    pBox->setDelayInMs(60000);
    moveTo(QPoint(310, 110));
    EXPECT_FALSE(pBox->tooltipVisible()) << "a move of the mouse hides it";

    // At the top right edge it is pushed inside the window and covers the cursor.
    pBox->setY(0);
    moveTo(QPoint(791, 10));
    pBox->showTooltip();
    ASSERT_TRUE(pBox->tooltipVisible());
    EXPECT_EQ(pBox->tooltipItem()->position(), QPointF(700, 0));
    EXPECT_TRUE(pBox->isMouseGrabbed());
    EXPECT_EQ(window().mouseGrabberItem(), pBox);
    saveScreenshot(QStringLiteral("tooltips"), QStringLiteral("pushed_inside"));
    moveTo(QPoint(780, 20));
    EXPECT_TRUE(pBox->tooltipVisible()) << "moves inside the area keep it";
    EXPECT_EQ(pBox->tooltipItem()->position(), QPointF(700, 0));
    moveTo(QPoint(240, 20));
    EXPECT_FALSE(pBox->tooltipVisible()) << "a move outside hides it";
    EXPECT_FALSE(pBox->isMouseGrabbed());
    EXPECT_EQ(window().mouseGrabberItem(), nullptr);
}

TEST_F(Tooltips, AClickAKeyAndTheWheelEachHideAShownTooltip)
{
    TTooltipAreaQuickItem* pBox = area("box");
    const std::vector<std::pair<const char*, std::function<void()>>> inputs{
        {"click", [this] { QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 120)); }},
        {"key", [this] { QTest::keyClick(&window(), Qt::Key_A); }},
        {"wheel",
         [this] {
             QWheelEvent wheel(QPointF(400, 120), window().mapToGlobal(QPoint(400, 120)), QPoint(), QPoint(0, 120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(&window(), &wheel);
         }},
    };
    for (const auto& [name, input] : inputs) {
        moveTo(QPoint(400, 120));
        pBox->showTooltip();
        ASSERT_TRUE(pBox->tooltipVisible()) << name;
        input();
        EXPECT_FALSE(pBox->tooltipVisible()) << name;
        moveTo(QPoint(10, 10));
    }
}

TEST_F(Tooltips, WithoutAutoShowOnlyAskingShowsIt)
{
    TTooltipAreaQuickItem* pManual = area("manual");
    restOn(QPoint(100, 350));
    QTest::qWait(20);
    EXPECT_FALSE(pManual->tooltipVisible()) << "hover is ignored";
    pManual->showTooltip();
    ASSERT_TRUE(pManual->tooltipVisible());
    moveTo(QPoint(120, 360));
    EXPECT_FALSE(pManual->tooltipVisible());
    restOn(QPoint(110, 370));
    QTest::qWait(20);
    EXPECT_FALSE(pManual->tooltipVisible()) << "after hiding, hover is ignored again";
}

TEST_F(Tooltips, ADelegateThatMakesNoItemShowsNothing)
{
    TTooltipAreaQuickItem* pBox = area("box");
    const std::vector<std::pair<const char*, const char*>> delegates{
        {"unknown type", "import QtQuick 2.15\nNoSuchTooltipType {}\n"},
        {"no item", "import QtQuick 2.15\nQtObject {}\n"},
    };
    for (const auto& [name, qml] : delegates) {
        QQmlComponent delegate(&engine());
        delegate.setData(qml, QUrl(QStringLiteral("qrc:/broken/Delegate.qml")));
        pBox->setDelegate(&delegate);
        moveTo(QPoint(400, 120));
        pBox->showTooltip();
        EXPECT_FALSE(pBox->tooltipVisible()) << name;
        pBox->setDelegate(nullptr);
    }
}

}  // namespace tooltips_test
