/*
 * Switches the client options between the user's mode 0 and the tutorial's mode 1 and checks that
 * the user's file and values survive. The fixture saves a recognisable options file, then connects
 * a switcher to a session that holds sidebar options. A switch changes the client options, adjusts
 * the session's sidebar panels and emits a signal to configure the sidebar. The height of a
 * placeholder object feeds into the map window height of the tutorial options.
 */
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/clientoptionsmodeswitcher.h"
#include "config/optionschemes.h"
#include "config/sidebaroptions.h"
#include "config/sidebaroptionssource.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include "main/testfiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace marok::config {
namespace {

class TSidebarOptionsHolder : public ISidebarOptionsSource
{
public:
    std::shared_ptr<TSidebarOptions> getSidebarOptions() const override { return m_pSidebarOptions; }
    std::shared_ptr<TSidebarOptions> m_pSidebarOptions = std::make_shared<TSidebarOptions>();
};

class ClientOptionsModeSwitcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>());
        m_pHelper->setUserDataDirectory(QDir(m_userData.path()));
        m_pOptions = std::make_shared<TClientOptions>(m_pHelper);
        m_pOptions->loadFromFile();
        // 321 marks the user's own options: it must be back after a visit to the tutorial mode.
        m_pOptions->setIntOption(EClientOption::MapWindowHeight, 321);
        m_pOptions->saveToJsonFile();
        // Snapshot of the saved bytes for a later comparison. The check for content below matters,
        // since two unreadable files would compare equal.
        m_userFile = marok::test::readBytes(optionsPath());
        ASSERT_FALSE(m_userFile.isEmpty());
        m_pSwitcher = std::make_unique<TClientOptionsModeSwitcher>(m_pOptions, &m_placeholder);
        m_pSwitcher->connectToGameSession(m_pSession);
    }

    QString optionsPath() const { return m_pHelper->getConfigFilePath(marok::shared::CLIENT_OPTIONS_FILE_NAME); }

    // The map window height the tutorial options bring with a placeholder of the given height.
    int tutorialMapWindowHeight(int placeholderHeight)
    {
        // A plain QObject takes "height" as a dynamic property, so no visual item is needed.
        m_placeholder.setProperty("height", placeholderHeight);
        m_pSwitcher->switchOptionsMode(1);
        const int height = m_pOptions->getIntOption(EClientOption::MapWindowHeight);
        m_pSwitcher->switchOptionsMode(0);
        return height;
    }

    QTemporaryDir m_base;
    QTemporaryDir m_userData;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pHelper;
    std::shared_ptr<TClientOptions> m_pOptions;
    std::shared_ptr<TSidebarOptionsHolder> m_pSession = std::make_shared<TSidebarOptionsHolder>();
    // Declared before the switcher, which gets a plain pointer to it, and so destroyed after it.
    QObject m_placeholder;
    std::unique_ptr<TClientOptionsModeSwitcher> m_pSwitcher;
    QByteArray m_userFile;
};

TEST_F(ClientOptionsModeSwitcherTest, PlaceholderAbove600RaisesTheMapWindowHeight)
{
    const int base = tutorialMapWindowHeight(500);
    EXPECT_EQ(tutorialMapWindowHeight(600), base);
    // Only the part above 600 is added: 900 - 600 = 300. At exactly 600, at 500 and at a negative
    // height nothing is added or taken away.
    EXPECT_EQ(tutorialMapWindowHeight(900), base + 300);
    EXPECT_EQ(tutorialMapWindowHeight(-40), base);
}

TEST_F(ClientOptionsModeSwitcherTest, UserFileIsUntouchedByTheTutorialOptionsAndComesBack)
{
    QSignalSpy configure(m_pSwitcher.get(), &TClientOptionsModeSwitcher::configureSidebarFromClientOptions);
    m_pSwitcher->switchOptionsMode(1);
    EXPECT_EQ(m_pOptions->getOptionsMode(), 1);
    EXPECT_FALSE(m_pSession->m_pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);
    m_pOptions->setIntOption(EClientOption::MapWindowHeight, 999);
    // In tutorial mode a save must not reach the user's file, even with a changed value such as
    // 999.
    m_pOptions->saveToJsonFile();
    EXPECT_EQ(marok::test::readBytes(optionsPath()), m_userFile);

    m_pSwitcher->switchOptionsMode(0);
    EXPECT_EQ(m_pOptions->getOptionsMode(), 0);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::MapWindowHeight), 321);
    EXPECT_TRUE(m_pSession->m_pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);
    EXPECT_EQ(m_pOptions->getControlScheme(), EControlScheme::LeftSmartClick);
    // One signal for each direction of the switch.
    EXPECT_EQ(configure.count(), 2);
}

TEST_F(ClientOptionsModeSwitcherTest, RequestForTheCurrentModeDoesNothing)
{
    QSignalSpy configure(m_pSwitcher.get(), &TClientOptionsModeSwitcher::configureSidebarFromClientOptions);
    QSignalSpy panels(m_pSession->m_pSidebarOptions.get(), &TSidebarOptions::sidebarPanelsOptionsChanged);
    // Of the four requests only the first switchOptionsMode(1) takes effect: 0 is already current,
    // the second 1 is a repeat, and 7 is not a mode and leaves 1 in place.
    m_pSwitcher->switchOptionsMode(0);
    m_pSwitcher->switchOptionsMode(1);
    m_pSwitcher->switchOptionsMode(1);
    m_pSwitcher->switchOptionsMode(7);
    EXPECT_EQ(configure.count(), 1);
    EXPECT_EQ(panels.count(), 1);
    EXPECT_EQ(m_pOptions->getOptionsMode(), 1);
}

TEST_F(ClientOptionsModeSwitcherTest, WithoutSessionTheSwitchStillHappens)
{
    m_pSwitcher->connectToGameSession(nullptr);
    m_pSwitcher->switchOptionsMode(1);
    EXPECT_EQ(m_pOptions->getOptionsMode(), 1);
    // The sidebar options are reached through the session alone, so without one the control
    // buttons keep their default while the client options still change.
    EXPECT_TRUE(m_pSession->m_pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);
}

}  // namespace
}  // namespace marok::config
