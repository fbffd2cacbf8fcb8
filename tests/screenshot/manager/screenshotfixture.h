/*
 * Sets up what a screenshot test needs and offers the steps it repeats. SetUp puts the options in
 * a known state, shows the window and only then creates the manager over it, recording what the
 * manager publishes in m_published. A test gives the manager an event and calls
 * grabAndWaitForTheSaving, which takes the frame and returns once a result is published; the files
 * and m_published can then be checked. The file system helper, the options and the clock are
 * shared with the manager, so a test can change them while it runs.
 */
#pragma once

// A screenshot manager over a real window: a 640 x 480 content item holding the map window
// pane with its 320 x 240 "mapWindow", files written below a temporary base directory, and the
// clock standing at 2023-05-01 14:03:07.045.
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gameactions/gameaction.h"
#include "main/fakeclock.h"
#include "main/quickviewfixture.h"
#include "main/testwaits.h"
#include "screenshot/iscreenshotcharacter.h"
#include "screenshot/screenshotmanager.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

namespace marok::test::screenshots {

inline QDateTime screenshotFixtureTime()
{
    // Built in UTC, so that the milliseconds given to the fake clock are the same in every time
    // zone.
    return QDateTime(QDate(2023, 5, 1), QTime(14, 3, 7, 45), Qt::UTC);
}

// Writes as the product does until told to fail as a full disk does.
class TScreenshotFileSystemHelper : public marok::shared::TMarokFileSystemHelper
{
public:
    using TMarokFileSystemHelper::TMarokFileSystemHelper;

    void saveScreenshot(const QString& name, const QImage& image) const override
    {
        // Thrown before the base class is called, so a failed save leaves no file behind.
        if (diskFull)
            throw std::runtime_error("No space left on device");
        TMarokFileSystemHelper::saveScreenshot(name, image);
    }

    // Atomic, so that a save running on another thread could read it while the test sets it.
    std::atomic<bool> diskFull{false};
};

class TScreenshotCharacter : public marok::screenshot::IScreenshotCharacter
{
public:
    explicit TScreenshotCharacter(QString name)
        : m_name(std::move(name))
    {
    }
    QString screenshotCharacterName() const override { return m_name; }

private:
    QString m_name;
};

class ScreenshotFixture : public QuickViewTest
{
protected:
    void SetUp() override
    {
        QuickViewTest::SetUp();
        // A failed assertion here leaves only this SetUp; without the directory there is nowhere
        // to write.
        ASSERT_TRUE(m_base.isValid());
        using marok::config::EClientOption;
        installClientTranslation();
        // Walks the enumerators by number, so the screenshot options have to stay next to each
        // other, with these two as the first and the last.
        for (int option = int(EClientOption::ScreenshotsAchievementEnabled);
             option <= int(EClientOption::ScreenshotsUseBacklog); ++option)
            setOption(EClientOption(option), true);
        // These two are switched off again before the manager exists, so it starts with
        // whole-window grabs and no backlog.
        setOption(EClientOption::ScreenshotsOnlyGameWindow, false);
        setOption(EClientOption::ScreenshotsUseBacklog, false);
        createItemInWindow(R"(
            import QtQuick 2.15
            Rectangle {
                anchors.fill: parent
                color: "darkslategray"
                Item {
                    objectName: "mapWindowPane"
                    x: 40; y: 30; width: 400; height: 300
                    Rectangle { objectName: "mapWindow"; x: 20; y: 10; width: 320; height: 240; color: "seagreen" }
                }
            })");
        showWindow(QSize(640, 480));
        m_pManager = std::make_unique<marok::screenshot::TScreenshotManager>(
            m_pOptions, m_pFileSystem, m_pClock, contentItem(), findItem(contentItem(), "mapWindowPane"));
        // The manager is the connection's context, so the lambda runs in the manager's thread and
        // the connection ends with the manager.
        QObject::connect(m_pManager.get(), &marok::screenshot::TScreenshotManager::publishGameAction, m_pManager.get(),
                         [this](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                             m_published.push_back(pAction);
                         });
    }

    // The options tell their group of a change on the next turn of the event loop; that turn is
    // waited for, so that the change is complete when this returns.
    void setOption(marok::config::EClientOption option, bool on)
    {
        using marok::config::EClientOption;
        const bool grouped = option == EClientOption::ScreenshotsOnlyGameWindow
            || option == EClientOption::ScreenshotsUseBacklog;
        // Setting a grouped option to the value it already has takes this short way too: with no
        // change to announce, the wait below would run to its limit and fail.
        if (!grouped || m_pOptions->getBoolOption(option) == on) {
            m_pOptions->setBoolOption(option, on);
            return;
        }
        // The spy has to exist before the change, or it could miss the signal.
        QSignalSpy changed(m_pOptions.get(), &marok::config::TClientOptions::screenshotMangerOptionsChanged);
        m_pOptions->setBoolOption(option, on);
        ASSERT_TRUE(changed.wait(waitLimitMilliseconds()));
    }
    // Each call makes a new session object, even for the same name.
    void setCharacter(const QString& name) { m_pManager->setGameSession(std::make_shared<TScreenshotCharacter>(name)); }

    QString screenshotDirectory() const { return m_pFileSystem->getDirectoryPath(marok::shared::SCREENSHOTS); }
    // Sorted by name, so tests can compare the whole list; a missing directory gives an empty one.
    QStringList screenshotFiles() const { return QDir(screenshotDirectory()).entryList(QDir::Files, QDir::Name); }

    // Grabs at the next frame and waits for the result of the saving.
    void grabAndWaitForTheSaving()
    {
        QSignalSpy published(m_pManager.get(), &marok::screenshot::TScreenshotManager::publishGameAction);
        // Needs an event that is already waiting; without one this returns false and the test
        // fails.
        ASSERT_TRUE(m_pManager->takeScreenshotIfEventIsWainting());
        // Any published action ends the wait, the report of a failed save as well, so callers
        // check which one came.
        ASSERT_TRUE(published.wait(waitLimitMilliseconds())) << "nothing was saved";
    }

    void collectBacklogFrame()
    {
        // Growth is the sign that the frame has arrived, so this works only while the backlog has
        // room: a full one drops a frame for the new one and its size stays the same.
        const std::size_t before = m_pManager->getBacklogSize();
        // Calls the timer's slot directly instead of waiting for the timer.
        m_pManager->onBacklockUpdateTriggered();
        ASSERT_TRUE(m_pManager->takeScreenshotIfEventIsWainting());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pManager->getBacklogSize() > before; }, waitLimitMilliseconds()));
    }

    // The published actions of one type, in order.
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> published(int typeId) const
    {
        // Callers cast the results to the class that belongs to the type id, so the filter has to
        // compare exactly that id.
        std::vector<std::shared_ptr<marok::gameactions::IGameAction>> actions;
        for (const auto& pAction : m_published)
            if (pAction->getType() == typeId)
                actions.push_back(pAction);
        return actions;
    }

    // Declared first because m_pFileSystem is built from its path; it is also destroyed last,
    // after the manager that writes below it.
    QTemporaryDir m_base;
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<TScreenshotFileSystemHelper> m_pFileSystem = std::make_shared<TScreenshotFileSystemHelper>(
        QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>());
    // Stands still unless a test moves it, which makes the time in the file names predictable.
    std::shared_ptr<TFakeClock> m_pClock = std::make_shared<TFakeClock>(screenshotFixtureTime().toMSecsSinceEpoch());
    std::unique_ptr<marok::screenshot::TScreenshotManager> m_pManager;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_published;
};

}  // namespace marok::test::screenshots
