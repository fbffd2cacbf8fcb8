/*
 * Follows error texts through the presenter: they wait in a queue until a visible window is set,
 * are then handed to the popup function, and are logged as critical. A recording function takes
 * the place of the real dialog, and a message capture collects the log. Texts that are still
 * waiting at the close are logged as not shown.
 */
#include "client/errorpopuppresenter.h"
#include "main/messagecapture.h"

#include <QWindow>
#include <gtest/gtest.h>

namespace marok::client {
namespace {

class ErrorPopupTest : public ::testing::Test
{
protected:
    TErrorPopupPresenter m_presenter{[this](const QString& text) { m_shown.append(text); }};
    QStringList m_shown;
    QWindow m_window;
};

// Each text reaches the log once: when it is shown, or at the close when it never was.
TEST_F(ErrorPopupTest, TextsRaisedBeforeTheWindowAreShownInOrderOnceItIsThereAndLoggedOnce)
{
    marok::test::TMessageCapture log;
    m_presenter.showErrorAsPopupAndCriticalLog(QStringLiteral("first"));
    m_presenter.showErrorAsPopupAndCriticalLog(QStringLiteral("second"));
    // Nothing is logged while a text is waiting, because the log line says whether the user saw
    // it.
    EXPECT_TRUE(m_shown.isEmpty());
    EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty());

    m_window.show();
    m_presenter.setWindow(&m_window);
    // Setting the window is followed by an explicit call that works off the queue in the order the
    // texts were raised.
    m_presenter.showPendingTexts();

    EXPECT_EQ(m_shown, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_TRUE(m_presenter.pendingTexts().isEmpty());
    EXPECT_EQ(log.messages(QtCriticalMsg),
              (QStringList{QStringLiteral("Shown to the user: first"), QStringLiteral("Shown to the user: second")}));
    // The queue is empty by now, so the closing call must add no second entry for the same texts.
    m_presenter.logTextsNotShown();
    EXPECT_EQ(log.messages(QtCriticalMsg).count(), 2);
}

TEST_F(ErrorPopupTest, ATextNeverShownIsLoggedAtTheClose)
{
    marok::test::TMessageCapture log;
    m_presenter.showErrorAsPopupAndCriticalLog(QStringLiteral("lost"));
    m_presenter.logTextsNotShown();
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{QStringLiteral("Not shown to the user: lost")});
    EXPECT_TRUE(m_presenter.pendingTexts().isEmpty());
}

TEST_F(ErrorPopupTest, HiddenWindowKeepsTextsWaiting)
{
    // The window is set but never shown; having a window is not enough, it must be visible.
    m_presenter.setWindow(&m_window);
    m_presenter.showErrorAsPopupAndCriticalLog(QStringLiteral("waiting"));
    m_presenter.showPendingTexts();
    EXPECT_TRUE(m_shown.isEmpty());
    EXPECT_EQ(m_presenter.pendingTexts(), QStringList{QStringLiteral("waiting")});
}

TEST_F(ErrorPopupTest, VisibleWindowShowsAtOnceAndADestroyedOneNoLonger)
{
    // Held by pointer so that it can be destroyed in the middle of the test.
    auto window = std::make_unique<QWindow>();
    window->show();
    m_presenter.setWindow(window.get());
    m_presenter.showErrorAsPopupAndCriticalLog(QStringLiteral("now"));
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("now")});

    // The presenter is not told with setWindow(nullptr); it has to notice the destruction itself,
    // or the next call would use a dangling pointer.
    window.reset();
    m_presenter.showErrorAsPopupAndCriticalLog(QStringLiteral("later"));
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("now")});
    EXPECT_EQ(m_presenter.pendingTexts(), QStringList{QStringLiteral("later")});
}

TEST_F(ErrorPopupTest, FailingPopupDoesNotEscape)
{
    // A popup function that throws; the presenter must catch it, as reporting an error must not
    // cause a new one.
    TErrorPopupPresenter presenter([](const QString&) { throw std::runtime_error("no dialog"); });
    m_window.show();
    presenter.setWindow(&m_window);
    marok::test::TMessageCapture log;
    EXPECT_NO_THROW(presenter.showErrorAsPopupAndCriticalLog(QStringLiteral("text")));
    // The text is not lost when the popup fails: the log holds it together with the exception's
    // message.
    EXPECT_EQ(log.messages(QtCriticalMsg),
              QStringList{QStringLiteral("Could not show the error message (no dialog): text")});
}

}  // namespace
}  // namespace marok::client
