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

TEST_F(ErrorPopupTest, TextsRaisedBeforeTheWindowAreShownInOrderOnceItIsThere)
{
    marok::test::TMessageCapture log;
    m_presenter.showErrorAsPopupAndCriticalLog(QStringLiteral("first"));
    m_presenter.showErrorAsPopupAndCriticalLog(QStringLiteral("second"));
    EXPECT_TRUE(m_shown.isEmpty());
    EXPECT_EQ(log.messages(QtCriticalMsg), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));

    m_window.show();
    m_presenter.setWindow(&m_window);
    m_presenter.showPendingTexts();

    EXPECT_EQ(m_shown, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_TRUE(m_presenter.pendingTexts().isEmpty());
    EXPECT_EQ(log.messages(QtCriticalMsg).count(), 4);
}

TEST_F(ErrorPopupTest, HiddenWindowKeepsTextsWaiting)
{
    m_presenter.setWindow(&m_window);
    m_presenter.showErrorAsPopupAndCriticalLog(QStringLiteral("waiting"));
    m_presenter.showPendingTexts();
    EXPECT_TRUE(m_shown.isEmpty());
    EXPECT_EQ(m_presenter.pendingTexts(), QStringList{QStringLiteral("waiting")});
}

TEST_F(ErrorPopupTest, VisibleWindowShowsAtOnceAndADestroyedOneNoLonger)
{
    auto window = std::make_unique<QWindow>();
    window->show();
    m_presenter.setWindow(window.get());
    m_presenter.showErrorAsPopupAndCriticalLog(QStringLiteral("now"));
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("now")});

    window.reset();
    m_presenter.showErrorAsPopupAndCriticalLog(QStringLiteral("later"));
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("now")});
    EXPECT_EQ(m_presenter.pendingTexts(), QStringList{QStringLiteral("later")});
}

TEST_F(ErrorPopupTest, FailingPopupDoesNotEscape)
{
    TErrorPopupPresenter presenter([](const QString&) { throw std::runtime_error("no dialog"); });
    m_window.show();
    presenter.setWindow(&m_window);
    EXPECT_NO_THROW(presenter.showErrorAsPopupAndCriticalLog(QStringLiteral("text")));
}

}  // namespace
}  // namespace marok::client
