// The lens-help mode: the router's actions switch it on and show or hide the help of an object
// kind, the cursor shows the lens while it is on, and the first input that is not a mouse move
// ends it (a click is consumed, a key press goes on).
#include "config/clientoptions.h"
#include "gameactions/tutorialactions.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/lenshelp/lenshelpmanager.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace lenshelpmanager_test {

using marok::gamewindow::TLenshelpManager;

// Builds an action that carries nothing but its type number, enough for switching on and hiding.
std::shared_ptr<marok::gameactions::IGameAction> lenshelpSimple(int type)
{
    return std::make_shared<marok::gameactions::TGameActionSimple>(type);
}

// The kind travels in the topic field, and the rectangle says what the help belongs to.
std::shared_ptr<marok::gameactions::IGameAction> lenshelpShow(int kind, const QRectF& rect)
{
    marok::gameactions::TLenshelp help;
    help.topic = kind;
    help.triggerRect = rect;
    return std::make_shared<marok::gameactions::TGameActionShowLenshelp>(help);
}

// Tests the manager without a window or QML engine, so it looks only at the manager's state, its
// signals and the cursor flag.
class LenshelpManager : public ::testing::Test
{
protected:
    // The manager is a member and is constructed before SetUp() runs, so its constructor cannot
    // count on this cursor controller.
    void SetUp() override
    {
        marok::gamewindow::mouseCursorControllerInstance = std::make_shared<marok::gamewindow::TMouseCursorController>(
            nullptr, std::make_shared<marok::config::TClientOptions>());
    }
    void TearDown() override
    {
        // The manager goes first, so that the cursor controller still exists while the manager is
        // destroyed.
        m_pManager.reset();
        marok::gamewindow::mouseCursorControllerInstance.reset();
    }

    // Reads the global controller without a null check, so it may only be called between SetUp()
    // and TearDown().
    bool lensCursor() const { return marok::gamewindow::mouseCursorControllerInstance->lensHelp; }

    std::unique_ptr<TLenshelpManager> m_pManager = std::make_unique<TLenshelpManager>();
    // A plain QObject answers false to mouse and key events, so a true from sendEvent() means that
    // a filter has consumed the event.
    QObject m_receiver;
};

TEST_F(LenshelpManager, TheRoutersActionsSwitchItOnAndShowAndHideTheHelp)
{
    QSignalSpy modes(m_pManager.get(), &TLenshelpManager::lenshelpModeChanged);
    // Sent while the mode is still off: showing help does not depend on the mode and does not
    // switch it on.
    m_pManager->handleGameAction(lenshelpShow(1000, QRectF(1, 2, 36, 36)));
    EXPECT_EQ(m_pManager->shownKind(), 1000) << "the help shows whoever asks";
    m_pManager->handleGameAction(lenshelpSimple(TLenshelpManager::HIDE_LENSHELP_TYPE));
    // Kind 0 is the state without help, which is also why a request for kind 0 is ignored below.
    EXPECT_EQ(m_pManager->shownKind(), 0);
    EXPECT_FALSE(m_pManager->isLenshelpModeOn());

    m_pManager->handleGameAction(lenshelpSimple(TLenshelpManager::ENABLE_LENSHELP_TYPE));
    m_pManager->handleGameAction(lenshelpSimple(TLenshelpManager::ENABLE_LENSHELP_TYPE));
    EXPECT_TRUE(m_pManager->isLenshelpModeOn());
    EXPECT_TRUE(lensCursor());
    EXPECT_EQ(modes.count(), 1) << "switching on twice is once";

    // Made after the first show and hide, so only the requests that follow are counted.
    QSignalSpy shown(m_pManager.get(), &TLenshelpManager::shownLenshelpChanged);
    m_pManager->handleGameAction(lenshelpShow(0, QRectF(1, 2, 36, 36)));
    EXPECT_EQ(shown.count(), 0) << "kind 0 names no help";
    m_pManager->handleGameAction(lenshelpShow(1100, QRectF(10, 20, 36, 36)));
    // Kind and rectangle both match what is shown, so no second signal may follow.
    m_pManager->handleGameAction(lenshelpShow(1100, QRectF(10, 20, 36, 36)));
    EXPECT_EQ(shown.count(), 1) << "the same help at the same place changes nothing";
    EXPECT_EQ(m_pManager->shownRect(), QRectF(10, 20, 36, 36));
    m_pManager->handleGameAction(lenshelpSimple(4));
    EXPECT_EQ(m_pManager->shownKind(), 1100) << "other actions are ignored";
    // Has no expectation of its own: a null action just has to be survived.
    m_pManager->handleGameAction(nullptr);

    // Ends mode, cursor and help together. It is the second mode change, after the one for
    // switching on.
    m_pManager->disableLenshelp();
    EXPECT_FALSE(lensCursor());
    EXPECT_EQ(m_pManager->shownKind(), 0);
    EXPECT_EQ(modes.count(), 2);
}

TEST_F(LenshelpManager, TheFirstInputThatIsNotAMouseMoveEndsIt)
{
    struct TCase
    {
        const char* name;
        // A factory, so that each case gets a fresh event that is destroyed with its pass.
        std::function<std::unique_ptr<QEvent>()> event;
        bool consumed;
        bool ends;
    };
    // The lambdas capture this by reference, so it has to be declared before the cases and outlive
    // them.
    const QPointF at(5, 5);
    const std::vector<TCase> cases{
        {"mouse move",
         [&] {
             return std::make_unique<QMouseEvent>(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
         },
         false, false},
        {"mouse press",
         [&] {
             return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton,
                                                  Qt::NoModifier);
         },
         true, true},
        {"key press", [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); }, false,
         true},
    };
    for (const TCase& c : cases) {
        // Needed on each pass, because the case before has ended the mode or it was switched off
        // at the end of the loop.
        m_pManager->enableLenshelp();
        const std::unique_ptr<QEvent> pEvent = c.event();
        // The application's filters see the event before its receiver, a plain object that
        // handles none of these: only a consumed event answers true.
        EXPECT_EQ(QCoreApplication::sendEvent(&m_receiver, pEvent.get()), c.consumed) << c.name;
        // Ending the mode and consuming the event are separate: the key press ends it but still
        // answers false.
        EXPECT_EQ(!m_pManager->isLenshelpModeOn(), c.ends) << c.name;
        EXPECT_EQ(lensCursor(), !c.ends) << c.name;
        // The mouse move leaves the mode on, so it is switched off here before the next case and
        // before the final check.
        m_pManager->disableLenshelp();
    }
    // Once off, the filter is gone: a click reaches its receiver.
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(QCoreApplication::sendEvent(&m_receiver, &press));
}

}  // namespace lenshelpmanager_test
