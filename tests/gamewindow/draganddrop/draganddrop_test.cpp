// A drag of a game object over a real window with two drop areas: the drag events the areas get
// and in which order, the picture beside the cursor, and every way a drag ends.
#include "appearances/appearanceinstancefactory.h"
#include "config/clientoptions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "main/casenames.h"
#include "main/quickviewfixture.h"

#include <QApplicationStateChangeEvent>
#include <QCursor>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace marok::gamewindow::test {
namespace {

using appearances::TAppearanceType;

// TTwoTypesFactory answers for these two ids itself and leaves any other id to its base class.
constexpr quint16 PLAIN_TYPE = 100;
constexpr quint16 STACKABLE_TYPE = 200;

// Points used by the tests follow from this layout. Area A covers x 100 to 300 and area B x 300 to
// 500, both y 100 to 300, so (150, 150) lies in A, (400, 150) in B, and (700, 450) and (790, 10)
// in neither. A DropArea with keys ignores a drag that offers none of them, so the key here must
// match a format the controller's drag carries. The zeros in dragIcon are starting values that the
// icon tests expect to see overwritten.
const char* const GAME_WINDOW_QML = R"(
import QtQuick 2.15
Item {
    id: gameWindow
    width: 800; height: 600
    property int dropsOnA: 0
    property int dropsOnB: 0
    MouseArea { objectName: "source"; x: 0; y: 500; width: 100; height: 100 }
    component Area: Rectangle {
        property string name
        signal dropped()
        width: 200; height: 200; color: dropArea.containsDrag ? "#6080a0" : "#404a60"
        DropArea {
            id: dropArea
            objectName: name; anchors.fill: parent; keys: ["application/x-move-marok-object"]
            onDropped: parent.dropped()
        }
    }
    Area { x: 100; y: 100; name: "areaA"; onDropped: ++gameWindow.dropsOnA }
    Area { x: 300; y: 100; name: "areaB"; onDropped: ++gameWindow.dropsOnB }
    Rectangle {
        objectName: "dragIcon"; visible: false; width: 32; height: 32; color: "#c0a040"
        property int typeid: 0
        property int cumulativeCount: 0
        property int liquidType: 0
        property int hookDirection: 0
    }
}
)";

// Two object types of our own: a plain one and one that stacks.
class TTwoTypesFactory : public appearances::TAppearanceInstanceFactory
{
public:
    TTwoTypesFactory()
        : TAppearanceInstanceFactory(nullptr)
    {
        for (const quint16 id : {PLAIN_TYPE, STACKABLE_TYPE}) {
            // The subscript creates the entry on first use. Map nodes stay where they are, so this
            // reference remains good while the other id is inserted.
            TAppearanceType& type = m_types[id];
            type.m_id = id;
            type.m_cumulative = id == STACKABLE_TYPE;
            type.setFrameGroup(appearances::FRAME_GROUP_OBJECT_INITIAL, appearances::TSpriteInfo());
        }
    }

    // The category plays no part for the two own ids: 100 gives the plain type whatever category
    // is asked for. The returned reference points into m_types, which nothing changes after the
    // constructor, so it holds as long as the factory does.
    const TAppearanceType& getAppearanceType(int category, TAppearanceType::ID id) const override
    {
        const auto found = m_types.find(id);
        return found != m_types.end() ? found->second : TAppearanceInstanceFactory::getAppearanceType(category, id);
    }

private:
    std::map<quint16, TAppearanceType> m_types;
};

// Builds a payload whose source is the same inventory context each time, so that tests differ just
// in the dragged object. The object may be null, as the "no_object" case has it.
std::shared_ptr<gameactions::TGameActionMoveObject> moveOf(std::shared_ptr<gameactions::IGameActionContext> pObject)
{
    return std::make_shared<gameactions::TGameActionMoveObject>(
        std::make_shared<gameactions::TLocationInventoryGameActionContext>(3), std::move(pObject), 1);
}

std::shared_ptr<gameactions::TGameActionMoveObject> moveOfType(quint16 type)
{
    return moveOf(std::make_shared<gameactions::TObjectApperanceTypeGameActionContext>(type));
}

// The drag events a drop area gets, as "enter A", "move A", "leave A", "drop A".
class TDragEventLog : public QObject
{
public:
    // An event filter runs before the watched object handles the event. Returning false on each
    // path lets the event go on to the drop area, so logging does not change how the drag behaves.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        const char* kind = nullptr;
        switch (pEvent->type()) {
        case QEvent::DragEnter:
            kind = "enter ";
            break;
        case QEvent::DragMove:
            kind = "move ";
            break;
        case QEvent::DragLeave:
            kind = "leave ";
            break;
        case QEvent::Drop:
            kind = "drop ";
            // Runs while the drop area has not yet seen the drop, and so before its QML handler
            // counts it. A test can read here what the controller had stored by that moment.
            if (onDrop)
                onDrop();
            break;
        default:
            return false;
        }
        // The last letter of the object name tells the areas apart: DragEnter on "areaA" is logged
        // as "enter A". A new area needs a name with a different last letter.
        entries.push_back(kind + pWatched->objectName().right(1).toStdString());
        return false;
    }

    std::vector<std::string> entries;
    // Empty unless a test sets it. A lambda that captures test locals by reference must not be
    // called after those locals are gone.
    std::function<void()> onDrop;
};

class DragAndDropTest : public marok::test::QuickViewTest
{
protected:
    void SetUp() override
    {
        // The base goes first, since the item, the engine and the window used below come from it.
        QuickViewTest::SetUp();
        m_pGameWindow = createItemInWindow(GAME_WINDOW_QML);
        // A fatal failure here leaves SetUp before the null item is searched, and the test body is
        // then skipped. TearDown still runs and copes, because resetting an empty pointer does
        // nothing.
        ASSERT_NE(m_pGameWindow, nullptr);
        m_pSource = findItem(m_pGameWindow, QStringLiteral("source"));
        m_pIcon = findItem(m_pGameWindow, QStringLiteral("dragIcon"));
        for (const char* area : {"areaA", "areaB"})
            findItem(m_pGameWindow, QString::fromLatin1(area))->installEventFilter(&m_log);
        // This global has to exist before dragCursorShown() reads it. It is made before the drag
        // controller and released after it.
        mouseCursorControllerInstance = std::make_shared<TMouseCursorController>(
            nullptr, std::make_shared<config::TClientOptions>());
        m_pController = std::make_unique<TDragAndDropController>(m_pGameWindow, m_pIcon,
                                                                 std::make_shared<TTwoTypesFactory>());
        // The context stores a plain pointer and takes no ownership; m_pController stays the
        // owner.
        engine().rootContext()->setContextProperty(TDragAndDropController::CONTEXT_PROPERTY_NAME, m_pController.get());
        showWindow();
        // Off every area: the cursor sends no move to where it already is.
        moveTo({790, 10});
    }

    void TearDown() override
    {
        // Ends the controller while the game window items and the cursor controller it worked with
        // still exist.
        m_pController.reset();
        mouseCursorControllerInstance.reset();
        QuickViewTest::TearDown();
    }

    // Presses on the source and starts the drag there, as a drag source does.
    void startDragOf(std::shared_ptr<gameactions::TGameActionMoveObject> pPayload)
    {
        // Remembered so that a release() without any moveTo() goes up where the press went down.
        // The point lies inside the source, which covers x 0 to 100 and y 500 to 600.
        m_position = QPoint(50, 550);
        QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, m_position);
        m_pController->startDrag(m_pSource, std::move(pPayload));
    }

    // Moves the system cursor, which sends the window its move; the posted drag events follow.
    void moveTo(const QPoint& point)
    {
        // QTest sends a release to an explicit point, so release() relies on this matching the
        // system cursor.
        m_position = point;
        // QCursor works in screen coordinates, while the tests give points relative to the window.
        QCursor::setPos(window().mapToGlobal(point));
        flush();
    }

    void release(Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseRelease(&window(), button, modifiers, m_position);
        flush();
    }

    // The first call takes in what the window system has sent, such as a cursor move; the second
    // delivers events still posted after that. Without it a test would compare the log before the
    // drag events arrive.
    static void flush()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    // An unknown property name reads as 0 too, so a misspelled name would let a check for zero
    // drops pass.
    int counter(const char* name) const { return m_pGameWindow->property(name).toInt(); }
    bool dragCursorShown() const { return mouseCursorControllerInstance->dragOrTargetSelection; }

    // After the end: no filter, no target cursor, no picture; more moves reach no drop area.
    void expectIdle()
    {
        EXPECT_FALSE(m_pController->isDragging());
        EXPECT_FALSE(dragCursorShown());
        EXPECT_FALSE(m_pIcon->isVisible());
        EXPECT_EQ(m_pIcon->property("typeid").toUInt(), 0u);
        // Two moves are needed, one into each area. After DragEndTest the cursor already stands at
        // (150, 150), so the first causes no move there and the second, to (400, 150), does the
        // checking.
        const std::size_t logged = m_log.entries.size();
        moveTo({150, 150});
        moveTo({400, 150});
        EXPECT_EQ(m_log.entries.size(), logged) << "no filter is left";
    }

    QQuickItem* m_pGameWindow = nullptr;
    QQuickItem* m_pSource = nullptr;
    QQuickItem* m_pIcon = nullptr;
    TDragEventLog m_log;
    std::unique_ptr<TDragAndDropController> m_pController;
    QPoint m_position;
};

TEST_F(DragAndDropTest, TheControllerIsFoundInTheRootContext)
{
    EXPECT_EQ(TDragAndDropController::fromQmlContext(engine().rootContext()), m_pController.get());
    // A context made from the engine is a child of the root context. The item stored under the
    // same name hides the controller found there, so null shows that an object of another type is
    // refused and the root's entry is not used instead.
    QQmlContext other(&engine());
    other.setContextProperty(TDragAndDropController::CONTEXT_PROPERTY_NAME, m_pIcon);
    EXPECT_EQ(TDragAndDropController::fromQmlContext(&other), nullptr);
}

TEST_F(DragAndDropTest, FromOneAreaToTheOtherAndADropThatTheAreaTakes)
{
    const auto pPayload = moveOfType(PLAIN_TYPE);
    startDragOf(pPayload);
    EXPECT_TRUE(dragCursorShown());
    // Entering an area logs just "enter A". The next point, (160, 170), is still inside A and logs
    // "move A"; (400, 150) is in B, so A is left before B is entered.
    moveTo({150, 150});
    moveTo({160, 170});
    moveTo({400, 150});
    EXPECT_EQ(m_log.entries, (std::vector<std::string>{"enter A", "move A", "leave A", "enter B"}));
    saveScreenshot(QStringLiteral("draganddrop"), QStringLiteral("over-b"));

    Qt::KeyboardModifiers modifiersAtTheDrop = Qt::NoModifier;
    m_log.onDrop = [&] { modifiersAtTheDrop = m_pController->dropModifiers(); };
    release(Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(m_log.entries,
              (std::vector<std::string>{"enter A", "move A", "leave A", "enter B", "move B", "drop B", "leave B"}))
        << "the release moves over the area, then drops and leaves";
    EXPECT_EQ(modifiersAtTheDrop, Qt::ControlModifier) << "stored before the area hears of the drop";
    EXPECT_EQ(counter("dropsOnB"), 1) << "the QML drop area took it";
    EXPECT_EQ(counter("dropsOnA"), 0);
    // Compares pointers: the receiver gets the very object the drag began with, and taking it
    // empties the controller.
    EXPECT_EQ(m_pController->takeDragData(), pPayload);
    EXPECT_EQ(m_pController->takeDragData(), nullptr) << "once";
    expectIdle();
}

TEST_F(DragAndDropTest, ThePictureFollowsBesideTheCursorAlsoOutsideEveryArea)
{
    startDragOf(moveOfType(PLAIN_TYPE));
    moveTo({700, 450});
    EXPECT_TRUE(m_pIcon->isVisible());
    // The picture sits 10 to the right of and 10 below the cursor: (700, 450) gives (710, 460),
    // and over area A (150, 150) gives (160, 160).
    EXPECT_EQ(m_pIcon->position(), QPointF(710, 460));
    moveTo({150, 150});
    EXPECT_EQ(m_pIcon->position(), QPointF(160, 160));
    saveScreenshot(QStringLiteral("draganddrop"), QStringLiteral("over-a"));
    release();
}

// One dragged object and the icon properties expected for it. A typeId of 0 stands for an object
// without an appearance type, or no object.
struct TIconCase
{
    std::string name;
    std::shared_ptr<gameactions::IGameActionContext> object;
    uint typeId;
    uint count;
    int liquidType;
};

class DragIconTest
    : public DragAndDropTest
    , public ::testing::WithParamInterface<TIconCase>
{
};

// The cursor does not move between press and release, so the values read here were set by
// startDrag() itself. The expected count of 1 differs from the QML starting value of 0, which
// shows that it was written even where there is no type to draw.
TEST_P(DragIconTest, ShowsTheDraggedObject)
{
    startDragOf(moveOf(GetParam().object));
    EXPECT_TRUE(m_pController->isDragging()) << "the drag runs with or without a picture";
    EXPECT_EQ(m_pIcon->property("typeid").toUInt(), GetParam().typeId);
    EXPECT_EQ(m_pIcon->property("cumulativeCount").toUInt(), GetParam().count);
    EXPECT_EQ(m_pIcon->property("liquidType").toInt(), GetParam().liquidType);
    release();
}

INSTANTIATE_TEST_SUITE_P(
    Objects, DragIconTest,
    ::testing::Values(
        TIconCase{"plain", std::make_shared<gameactions::TObjectApperanceTypeGameActionContext>(PLAIN_TYPE), PLAIN_TYPE,
                  1, 0},
        TIconCase{"a_stack_shows_one",
                  std::make_shared<gameactions::TObjectApperanceTypeGameActionContext>(STACKABLE_TYPE), STACKABLE_TYPE,
                  1, 0},
        TIconCase{"liquid", std::make_shared<gameactions::TLiquidObjectApperanceTypeGameActionContext>(PLAIN_TYPE, 5),
                  PLAIN_TYPE, 1, 5},
        TIconCase{"no_object_type", std::make_shared<gameactions::TLocationInventoryGameActionContext>(1), 0, 1, 0},
        TIconCase{"no_object", nullptr, 0, 1, 0}),
    marok::test::TCaseNameMember());

// Every way a drag ends without a drop: the areas hear it left, the payload stays unclaimed.
struct TEndCase
{
    std::string name;
    // Gets the window as an argument because the cases are built outside the fixture and cannot
    // reach its members.
    std::function<void(QQuickWindow&)> end;
};

class DragEndTest
    : public DragAndDropTest
    , public ::testing::WithParamInterface<TEndCase>
{
};

TEST_P(DragEndTest, EndsWithoutADrop)
{
    const auto pPayload = moveOfType(PLAIN_TYPE);
    startDragOf(pPayload);
    moveTo({150, 150});
    GetParam().end(window());
    flush();
    // The exact list also rules out a "drop A" and any further "move A" while the drag is being
    // ended.
    EXPECT_EQ(m_log.entries, (std::vector<std::string>{"enter A", "leave A"}));
    EXPECT_EQ(counter("dropsOnA"), 0);
    EXPECT_EQ(m_pController->takeDragData(), pPayload) << "nobody took it";
    // Whatever is still held goes up.
    QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    expectIdle();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, DragEndTest,
    ::testing::Values(TEndCase{"escape", [](QQuickWindow& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
                      TEndCase{"right_button",
                               [](QQuickWindow& window) {
                                   // The left button is still down from startDragOf(), so this
                                   // press comes in the middle of the drag.
                                   QTest::mousePress(&window, Qt::RightButton, Qt::NoModifier, QPoint(150, 150));
                               }},
                      TEndCase{"application_state_change",
                               [](QQuickWindow&) {
                                   // Sent straight to the application object, so the case does not
                                   // depend on the desktop taking the focus away. sendEvent()
                                   // returns after delivery, which is why an event on the stack
                                   // will do.
                                   QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
                                   QCoreApplication::sendEvent(QCoreApplication::instance(), &inactive);
                               }}),
    marok::test::TCaseNameMember());

TEST_F(DragAndDropTest, ALeftReleaseOutsideEveryAreaDropsNothing)
{
    const auto pPayload = moveOfType(PLAIN_TYPE);
    startDragOf(pPayload);
    moveTo({150, 150});
    moveTo({700, 450});
    release();
    // "leave A" comes from the move to (700, 450). The release there adds nothing to the log, and
    // the payload stays with the controller until it is taken.
    EXPECT_EQ(m_log.entries, (std::vector<std::string>{"enter A", "leave A"}));
    EXPECT_EQ(m_pController->takeDragData(), pPayload);
    expectIdle();
}

}  // namespace
}  // namespace marok::gamewindow::test
