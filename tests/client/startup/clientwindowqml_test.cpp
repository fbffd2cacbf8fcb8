/*
 * Loads the real clientwindow.qml from the compiled-in resources and drives it through property
 * names given as strings, as C++ code does. A fresh window and its placeholder item are made for
 * each test in SetUp(), after the suite has chosen the scene graph backend and registered the
 * resources once.
 */
#include "client/qmlresources.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The properties that the application and the game client set on the main window and on its
// placeholder must be declared there, or setProperty would only add an unused dynamic property.
class ClientWindowQmlTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The backend has to be chosen before the first QQuickWindow exists; software rendering
        // needs no GPU.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        marok::client::initClientQmlResources();
    }

    void SetUp() override
    {
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // The cast gives null when the root object is no QQuickWindow, which the next assertion
        // reports.
        m_pWindow.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_NE(m_pWindow, nullptr);
        m_pPlaceholder = m_pWindow->findChild<QQuickItem*>(QStringLiteral("placeholder"));
        ASSERT_NE(m_pPlaceholder, nullptr);
    }

    QQmlEngine m_engine;
    // Declared after the engine, so the window is destroyed first, while its engine still exists.
    std::unique_ptr<QQuickWindow> m_pWindow;
    QQuickItem* m_pPlaceholder = nullptr;
};

TEST_F(ClientWindowQmlTest, TitleFollowsThePlaceholdersTitleAndExtension)
{
    // setProperty() returns false for a property that is not declared, so the assertion itself
    // checks the declaration.
    ASSERT_TRUE(m_pPlaceholder->setProperty("windowTitle", QStringLiteral("Marok Client")));
    EXPECT_EQ(m_pWindow->title(), QStringLiteral("Marok Client"));
    ASSERT_TRUE(m_pPlaceholder->setProperty("windowTitleExtension", QStringLiteral("Knight")));
    EXPECT_EQ(m_pWindow->title(), QStringLiteral("Marok Client - Knight"));
    // Set on the window this time, not on the placeholder: the later "Druid" replaces "Knight" in
    // the title.
    ASSERT_TRUE(m_pWindow->setProperty("windowTitleExtension", QStringLiteral("Druid")));
    EXPECT_EQ(m_pWindow->title(), QStringLiteral("Marok Client - Druid"));
}

TEST_F(ClientWindowQmlTest, SidebarsAndStatusBarsWidenTheMinimumWidth)
{
    const int bare = m_pWindow->minimumWidth();
    ASSERT_TRUE(m_pWindow->setProperty("numberOfSidebars", QVariant::fromValue(2u)));
    const int withSidebars = m_pWindow->minimumWidth();
    EXPECT_GT(withSidebars, bare);
    ASSERT_TRUE(m_pWindow->setProperty("leftAndRightStatusActionBarWidth", 100));
    // The status bar width is added one to one on top of the width that the two sidebars already
    // need.
    EXPECT_EQ(m_pWindow->minimumWidth(), withSidebars + 100);
}

}  // namespace
