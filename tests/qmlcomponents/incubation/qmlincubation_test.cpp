// Creating QML objects for controllers: in slices with a callback at Ready, or at once with
// errors logged and thrown; and every overlay QML file of the component library loads.

#include "qmlcomponents/qmlincubation.h"
#include "qmlcomponents/quickitemfactory.h"
#include "qmlcomponents/registerqmltypes.h"

#include "main/messagecapture.h"
#include "main/testwaits.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace qmlincubation_test {

using marok::qmlcomponents::TIncubatedQuickItem;
using marok::qmlcomponents::TQmlIncubatorWithCallbackOnReady;

class QmlIncubation : public ::testing::Test
{
protected:
    // Also runs for OverlayQmlFiles, which inherits it, so the steps must bear being done twice in
    // one process.
    static void SetUpTestSuite()
    {
        // The backend can be chosen only before the first window exists. The check skips the call
        // when the second suite comes here after windows have been made.
        if (QQuickWindow::sceneGraphBackend() != QStringLiteral("software"))
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        marok::qmlcomponents::initQmlComponentsResources();
        marok::qmlcomponents::registerQmlTypes();
    }

    // The window's controller does the incubating in slices between frames. An engine without a
    // controller creates objects at once, and the tests that look at an unfinished creation would
    // then find it done.
    QmlIncubation() { m_engine.setIncubationController(m_window.incubationController()); }

    std::shared_ptr<QQmlComponent> componentOf(const QByteArray& qml)
    {
        auto pComponent = std::make_shared<QQmlComponent>(&m_engine);
        // The text is compiled under an invented address, which gives error messages a file name
        // to show.
        pComponent->setData(qml, QUrl(QStringLiteral("qrc:/incubationprobe.qml")));
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this
        // function has to return one.
        EXPECT_FALSE(pComponent->isError()) << pComponent->errorString().toStdString();
        return pComponent;
    }

    // Declared first, so it exists before the window and the engine are made and goes after both.
    marok::test::TMessageCapture m_capture;
    QQuickWindow m_window;
    // Declared after the window and therefore destroyed before it, so the engine does not outlive
    // the controller it borrowed.
    QQmlEngine m_engine;
};

TEST_F(QmlIncubation, TheCallbackRunsOnceAtReadyAndTheItemIsTakenThen)
{
    m_window.show();
    // Two hundred children make the creation long enough to be seen unfinished right after the
    // start.
    auto pComponent = componentOf("import QtQuick 2.15\nItem { Repeater { model: 200; Item {} } }\n");
    auto pIncubator = marok::qmlcomponents::startIncubation(*pComponent);
    EXPECT_FALSE(pIncubator->isReady()) << "asynchronous";
    int calls = 0;
    // Can be set after the start because creation goes on in the event loop, which has not run
    // yet.
    pIncubator->onReady = [&calls] { ++calls; };
    TIncubatedQuickItem item(pIncubator);
    // While loading, the answer is false and nothing is used up: the same call succeeds further
    // down.
    EXPECT_FALSE(item.takeWhenReady());
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, marok::test::waitLimitMilliseconds()));
    // Lets the event loop run on for a moment, so a second call of the callback would be counted.
    QTest::qWait(10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(item.takeWhenReady());
    EXPECT_FALSE(item.takeWhenReady()) << "taken once";
    // Taking happens once, but the item stays reachable through item() afterwards.
    EXPECT_NE(item.item(), nullptr);
    EXPECT_FALSE(item.isWaiting());
}

TEST_F(QmlIncubation, AnEndBeforeReadyCancelsTheCreation)
{
    m_window.show();
    auto pComponent = componentOf("import QtQuick 2.15\nItem { Repeater { model: 500; Item {} } }\n");
    auto pIncubator = marok::qmlcomponents::startIncubation(*pComponent);
    int calls = 0;
    pIncubator->onReady = [&calls] { ++calls; };
    // Held by a pointer so the test can end its life in the middle of the creation.
    auto pItem = std::make_unique<TIncubatedQuickItem>(pIncubator);
    // The precondition of this test: if the creation were already finished, the reset would not be
    // a cancellation.
    ASSERT_TRUE(pIncubator->isLoading());
    pItem.reset();
    // Null is the state of an incubator that was cleared. The test's own shared pointer keeps the
    // incubator alive, so its status can still be read.
    EXPECT_EQ(pIncubator->status(), QQmlIncubator::Null);
    // Gives the event loop time to finish a creation that had not really been stopped; its
    // callback would then raise the count.
    QTest::qWait(100);
    EXPECT_EQ(calls, 0);
}

TEST_F(QmlIncubation, AnEndAfterReadyBeforeTheItemWasTakenDeletesIt)
{
    m_window.show();
    auto pComponent = componentOf("import QtQuick 2.15\nItem {}\n");
    auto pIncubator = marok::qmlcomponents::startIncubation(*pComponent);
    auto pItem = std::make_unique<TIncubatedQuickItem>(pIncubator);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pIncubator->isReady(); }, marok::test::waitLimitMilliseconds()));
    // Taken from the incubator and not through takeWhenReady(), since taking the item would change
    // whose job the deletion is. The QPointer turns null when the object dies.
    const QPointer<QObject> pCreated = pIncubator->object();
    ASSERT_FALSE(pCreated.isNull());
    pItem.reset();
    // deleteLater() only posts an event, and no event loop runs here, so the pending deletions are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pCreated.isNull());
}

TEST_F(QmlIncubation, AFailedCreationIsLoggedAndLeavesNoItem)
{
    m_window.show();
    // The text compiles, so componentOf() finds no error. The trouble comes at creation: the root
    // is a QtObject and not an Item, and its completion handler calls a function that does not
    // exist.
    auto pComponent = componentOf("import QtQuick 2.15\nQtObject { Component.onCompleted: undefinedCall() }\n");
    auto pNotAnItem = marok::qmlcomponents::startIncubation(*pComponent);
    TIncubatedQuickItem item(pNotAnItem);
    // Waits for the end of loading and not for Ready, so the test goes on whichever way the
    // creation ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pNotAnItem->isLoading(); }, marok::test::waitLimitMilliseconds()));
    EXPECT_FALSE(item.takeWhenReady());
    EXPECT_EQ(item.item(), nullptr);
    EXPECT_FALSE(m_capture.messages(QtCriticalMsg).isEmpty());
}

TEST_F(QmlIncubation, CreateQuickItemLogsAndThrowsForABrokenFile)
{
    EXPECT_THROW(marok::qmlcomponents::createQuickItem(QUrl(QStringLiteral("qrc:/qmlcomponents/NoSuchFile.qml")),
                                                       &m_engine, nullptr, nullptr),
                 std::runtime_error);
    // Read before the second loader runs, so the first critical message belongs to
    // createQuickItem().
    const QStringList critical = m_capture.messages(QtCriticalMsg);
    ASSERT_FALSE(critical.isEmpty());
    EXPECT_TRUE(
        critical.first().startsWith(QStringLiteral("Component creation error for qrc:/qmlcomponents/NoSuchFile.qml")))
        << critical.first().toStdString();
    EXPECT_THROW(marok::qmlcomponents::loadOverlayComponent(&m_engine, QUrl(QStringLiteral("qrc:/nothing.qml"))),
                 std::runtime_error);
}

TEST_F(QmlIncubation, APlaceholderIsFoundAnywhereBelowTheRootOrNowhere)
{
    auto pComponent = componentOf("import QtQuick 2.15\nItem { Item { Item { objectName: \"placeholder\" } } }\n");
    // create() gives the object to its caller, so the test has to delete it.
    std::unique_ptr<QObject> pRoot(pComponent->create());
    ASSERT_NE(pRoot, nullptr);
    // The match lies two levels down, so looking through the root's direct children would not be
    // enough.
    QQuickItem* pFound = marok::qmlcomponents::findPlaceholderItem(pRoot.get());
    ASSERT_NE(pFound, nullptr);
    EXPECT_EQ(pFound->objectName(), QStringLiteral("placeholder"));
    auto pBare = componentOf("import QtQuick 2.15\nItem { Item {} }\n");
    std::unique_ptr<QObject> pBareRoot(pBare->create());
    EXPECT_EQ(marok::qmlcomponents::findPlaceholderItem(pBareRoot.get()), nullptr);
    EXPECT_EQ(marok::qmlcomponents::findPlaceholderItem(nullptr), nullptr);
}

// Takes over the engine, the window and the message capture, and adds one resource address per
// test.
class OverlayQmlFiles
    : public QmlIncubation
    , public ::testing::WithParamInterface<const char*>
{
};

TEST_P(OverlayQmlFiles, LoadAndCreateWithoutAWarning)
{
    QQmlComponent component(&m_engine, QUrl(QString::fromLatin1(GetParam())));
    ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
    std::unique_ptr<QObject> pObject(component.create());
    ASSERT_NE(pObject, nullptr) << component.errorString().toStdString();
    // The capture has been there since the fixture was made, so warnings from loading and from
    // creating both count. Comparing with an empty list prints the texts on failure.
    EXPECT_EQ(m_capture.warnings(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Files, OverlayQmlFiles,
                         ::testing::Values("qrc:/qmlcomponents/CreatureHUD.qml",
                                           "qrc:/qmlcomponents/NumericalEffectsTemplate.qml",
                                           "qrc:/qmlcomponents/SpeechBubbleTemplate.qml",
                                           "qrc:/qmlcomponents/MarokTutorialMarkerTemplate.qml",
                                           "qrc:/qmlcomponents/MarokMouseShield.qml"),
                         [](const auto& info) {
                             // A test name may hold only letters, digits and underscores, so the
                             // path and the ending are cut off:
                             // "qrc:/qmlcomponents/CreatureHUD.qml" becomes "CreatureHUD".
                             std::string name = QUrl(QString::fromLatin1(info.param)).fileName().toStdString();
                             return name.substr(0, name.find('.'));
                         });

}  // namespace qmlincubation_test
