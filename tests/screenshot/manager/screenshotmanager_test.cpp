// The screenshot manager over a real window: which events are taken, how the files are named,
// what the backlog adds, and what the player is told when the files cannot be written.
#include "screenshotfixture.h"

#include "gameactions/interfaceactions.h"
#include "gameactions/messageactions.h"
#include "main/messagecapture.h"
#include "sound/gameactionsoundtrigger.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>

#include <functional>

namespace screenshotmanager_test {

using marok::config::EClientOption;
using marok::gameactions::TGameActionAddTextMessage;
using marok::gameactions::TGameActionTakeAutomaticScreenshot;
using marok::gameactions::TGameActionTakeManualScreenshot;
using marok::test::screenshots::ScreenshotFixture;

// The fixture's time as the file names write it: 14:03:07.045 becomes 140307045, with the
// milliseconds padded to three digits.
const QString SCREENSHOT_TIME_TEXT = QStringLiteral("2023-05-01_140307045");

// The numbers used below show up in the file names: 5 gives DeathPvE, 7 LevelUp and 12 SkillUp, an
// unknown one such as 77 gives Screenshot, and 100 asks for a backlog frame.
std::shared_ptr<marok::gameactions::IGameAction> screenshotEvent(int eventType)
{
    return std::make_shared<TGameActionTakeAutomaticScreenshot>(quint32(eventType));
}

class ScreenshotManager : public ScreenshotFixture
{
};

TEST_F(ScreenshotManager, AnEventFrameIsSavedAsPngWithItsTextsAndThePlayerIsTold)
{
    // The name becomes the part of the file name between the time and the event.
    setCharacter(QStringLiteral("Tesk"));
    m_pManager->handleGameAction(screenshotEvent(7));
    grabAndWaitForTheSaving();

    const QString fileName = SCREENSHOT_TIME_TEXT + QStringLiteral("_Tesk_LevelUp.png");
    ASSERT_EQ(screenshotFiles(), QStringList{fileName});
    // The format is given explicitly, so a file that holds anything but a PNG gives a null image
    // and fails the size check.
    QImageReader reader(QDir(screenshotDirectory()).filePath(fileName), "PNG");
    const QImage image = reader.read();
    // The size of the whole content item, as the fixture switches the map-window option off.
    EXPECT_EQ(image.size(), QSize(640, 480));
    EXPECT_EQ(image.text(QStringLiteral("Software")), QStringLiteral("Marok Client"));
    EXPECT_EQ(image.text(QStringLiteral("Creation Time")), QStringLiteral("2023:05:01 14:03:07"));

    const auto texts = published(TGameActionAddTextMessage::DEFAULT_TYPE_ID);
    // Has to be an assertion that stops the test, because front() on an empty vector is undefined;
    // the same goes for the sounds below.
    ASSERT_EQ(texts.size(), 1u);
    const auto& text = static_cast<const TGameActionAddTextMessage&>(*texts.front());
    EXPECT_EQ(text.getText(),
              englishText("screenshot_saved")
                  .arg(QStringLiteral("LevelUp"), QDir::toNativeSeparators(screenshotDirectory())));
    // Only a difference from the default colour is required, not a particular colour.
    EXPECT_NE(text.getColour(), QColor(TGameActionAddTextMessage::DEFAULT_MESSAGE_COLOUR));
    const auto sounds = published(marok::sound::TGameActionSoundTrigger::TYPE_ID);
    ASSERT_EQ(sounds.size(), 1u);
    const auto& sound = static_cast<const marok::sound::TGameActionSoundTrigger&>(*sounds.front());
    // Checked first because std::get throws when the variant holds another kind of sound.
    ASSERT_TRUE(std::holds_alternative<marok::sound::TNumericSound>(sound.getSound()));
    EXPECT_EQ(std::get<marok::sound::TNumericSound>(sound.getSound()).numericSoundEffectId, 2773);
}

TEST_F(ScreenshotManager, FileNamesFollowTheCharacterAndTheEvent)
{
    struct TCase
    {
        const char* name;
        bool withSession;
        QString character;
        // Governs automatic events that have an option of their own: with it off, event 7 is not
        // taken, while the hotkey and the unknown event 77 still are.
        bool masterSwitch;
        std::shared_ptr<marok::gameactions::IGameAction> pAction;
        // Empty when nothing is taken.
        QString fileName;
    };
    // In the name "a/../b:c" each slash and the colon turn into an underscore while the dots stay,
    // giving "a_.._b_c", so the file cannot end up in another directory.
    const TCase cases[] = {
        {"hotkey without a session", false, "", true, std::make_shared<TGameActionTakeManualScreenshot>(),
         SCREENSHOT_TIME_TEXT + "_Hotkey.png"},
        {"hotkey with the master switch off", true, "Tesk", false, std::make_shared<TGameActionTakeManualScreenshot>(),
         SCREENSHOT_TIME_TEXT + "_Tesk_Hotkey.png"},
        {"level up with the master switch off", true, "Tesk", false, screenshotEvent(7), ""},
        {"an unknown event whatever the options", true, "Tesk", false, screenshotEvent(77),
         SCREENSHOT_TIME_TEXT + "_Tesk_Screenshot.png"},
        {"a name that would leave the directory", true, "a/../b:c", true,
         std::make_shared<TGameActionTakeManualScreenshot>(), SCREENSHOT_TIME_TEXT + "_a_.._b_c_Hotkey.png"},
        {"a death with its option", true, "Tesk", true, screenshotEvent(5),
         SCREENSHOT_TIME_TEXT + "_Tesk_DeathPvE.png"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The cases share one manager and one directory, and the whole file list is compared, so
        // the files of the case before have to go.
        QDir(screenshotDirectory()).removeRecursively();
        // Cleared first, so that a case without a session does not inherit the last character; its
        // file name then has no name part at all, as in "_Hotkey.png" right after the time.
        m_pManager->setGameSession(nullptr);
        if (testCase.withSession)
            setCharacter(testCase.character);
        setOption(EClientOption::ScreenshotsAutoScreenshotsEnabled, testCase.masterSwitch);

        m_pManager->handleGameAction(testCase.pAction);
        if (testCase.fileName.isEmpty()) {
            // False means that no event is waiting. grabAndWaitForTheSaving cannot be used here,
            // since it requires one.
            EXPECT_FALSE(m_pManager->takeScreenshotIfEventIsWainting());
            continue;
        }
        grabAndWaitForTheSaving();
        EXPECT_EQ(screenshotFiles(), QStringList{testCase.fileName});
    }
}

TEST_F(ScreenshotManager, OnlyTheGameWindowGrabsTheMapWindow)
{
    setOption(EClientOption::ScreenshotsOnlyGameWindow, true);
    m_pManager->handleGameAction(std::make_shared<TGameActionTakeManualScreenshot>());
    grabAndWaitForTheSaving();

    ASSERT_EQ(screenshotFiles().size(), 1);
    // 320 x 240 is the size of the "mapWindow" item; the pane given to the manager is 400 x 300,
    // so grabbing the pane itself would fail here.
    EXPECT_EQ(QImage(QDir(screenshotDirectory()).filePath(screenshotFiles().front())).size(), QSize(320, 240));
}

TEST_F(ScreenshotManager, TheBacklogFramesPrecedeTheEventFrameUntilTheBacklogIsSwitchedOff)
{
    setCharacter(QStringLiteral("Tesk"));
    setOption(EClientOption::ScreenshotsUseBacklog, true);
    // The timer needs both the session and the option, and both are now set.
    EXPECT_TRUE(m_pManager->isBacklogTimerActive());
    // Switching the backlog on asks for a first frame at once.
    ASSERT_EQ(m_pManager->getPendingEventType(), 100);
    // This frame has already been asked for, so it is taken without the extra trigger in
    // collectBacklogFrame.
    m_pManager->takeScreenshotIfEventIsWainting();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_pManager->getBacklogSize() == 1; }, marok::test::waitLimitMilliseconds()));
    // Together with the first frame, these two bring the backlog to three.
    collectBacklogFrame();
    collectBacklogFrame();
    // A backlog frame never replaces a waiting event.
    m_pManager->handleGameAction(screenshotEvent(7));
    // Sent while event 7 still waits; the file names below say LevelUp, so 7 was kept.
    m_pManager->handleGameAction(screenshotEvent(100));
    grabAndWaitForTheSaving();

    QStringList numbered;
    // Three backlog frames and the event's own frame make four files, numbered from 1 with the
    // event last. With single digits, sorting by name gives the same order.
    for (int frame = 1; frame <= 4; ++frame)
        numbered << SCREENSHOT_TIME_TEXT + QStringLiteral("_Tesk_LevelUp_%1.png").arg(frame);
    EXPECT_EQ(screenshotFiles(), numbered);
    // Saving copies the backlog out without using it up, so a second event soon after would get
    // these frames again.
    EXPECT_EQ(m_pManager->getBacklogSize(), 3u);

    setOption(EClientOption::ScreenshotsUseBacklog, false);
    EXPECT_EQ(m_pManager->getBacklogSize(), 0u);
    EXPECT_FALSE(m_pManager->isBacklogTimerActive());
    QDir(screenshotDirectory()).removeRecursively();
    // With the backlog off, a single file is written and its name carries no number.
    m_pManager->handleGameAction(screenshotEvent(12));
    grabAndWaitForTheSaving();
    EXPECT_EQ(screenshotFiles(), QStringList{SCREENSHOT_TIME_TEXT + QStringLiteral("_Tesk_SkillUp.png")});
}

TEST_F(ScreenshotManager, TheBacklogKeepsTheLatestFiveFramesAndStopsWithoutASession)
{
    setOption(EClientOption::ScreenshotsUseBacklog, true);
    // The option alone does not start the timer while there is no session.
    EXPECT_FALSE(m_pManager->isBacklogTimerActive());
    setCharacter(QStringLiteral("Tesk"));
    EXPECT_TRUE(m_pManager->isBacklogTimerActive());
    // The new session dropped the frame asked for when the option came on.
    EXPECT_EQ(m_pManager->getPendingEventType(), 0);
    // The backlog grows from 0 to 5 here, so the helper sees each frame arrive.
    for (int frame = 0; frame < 5; ++frame)
        collectBacklogFrame();
    // A sixth frame pushes out the first.
    m_pManager->onBacklockUpdateTriggered();
    // Taken directly: the size stays at 5 when the oldest frame is pushed out, so the wait in
    // collectBacklogFrame would never end in success.
    m_pManager->takeScreenshotIfEventIsWainting();
    m_pManager->handleGameAction(std::make_shared<TGameActionTakeManualScreenshot>());
    grabAndWaitForTheSaving();
    // Five kept frames and the hotkey's own make six; a backlog without a limit would have given
    // seven.
    EXPECT_EQ(screenshotFiles().size(), 6);
    EXPECT_EQ(m_pManager->getBacklogSize(), 5u);

    // Ending the session drops the frames, so they cannot appear in the next character's
    // screenshots.
    m_pManager->setGameSession(nullptr);
    EXPECT_EQ(m_pManager->getBacklogSize(), 0u);
    EXPECT_FALSE(m_pManager->isBacklogTimerActive());
}

TEST_F(ScreenshotManager, AFailedWriteIsReportedAndLaterScreenshotsWorkAgain)
{
    struct TCase
    {
        const char* name;
        // Makes the next write fail; mendIt undoes it, so the same manager can be seen to recover.
        std::function<void()> breakIt;
        std::function<void()> mendIt;
        QString errorPart;
    };
    const QString directory = screenshotDirectory();
    marok::test::screenshots::TScreenshotFileSystemHelper& fileSystem = *m_pFileSystem;
    const TCase cases[] = {
        {"a file in place of the directory",
         [directory] {
             // A plain file with the directory's name keeps the directory from being created. The
             // loop removes the directory beforehand, as a file could not be opened in its place.
             // The file is closed when the lambda ends.
             QFile blocker(directory);
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         [directory] { QFile::remove(directory); }, ""},
        {"a full disk", [&fileSystem] { fileSystem.diskFull = true; }, [&fileSystem] { fileSystem.diskFull = false; },
         "No space left on device"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QDir(screenshotDirectory()).removeRecursively();
        testCase.breakIt();
        // Leaves only this case's actions to be counted below.
        m_published.clear();
        QStringList criticals;
        {
            // The capture lives in a block of its own, so the messages are copied out before it
            // ends and the mended run is not captured.
            marok::test::TMessageCapture capture;
            m_pManager->handleGameAction(std::make_shared<TGameActionTakeManualScreenshot>());
            grabAndWaitForTheSaving();
            criticals = capture.messages(QtCriticalMsg);
        }
        const auto texts = published(TGameActionAddTextMessage::DEFAULT_TYPE_ID);
        ASSERT_EQ(texts.size(), 1u);
        const QString text = static_cast<const TGameActionAddTextMessage&>(*texts.front()).getText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Error while writing screenshot. "))) << text.toStdString();
        EXPECT_TRUE(text.contains(testCase.errorPart)) << text.toStdString();
        // The log gets exactly the text the player sees, once.
        EXPECT_EQ(criticals, QStringList{text});
        // The sound belongs to a successful save only.
        EXPECT_TRUE(published(marok::sound::TGameActionSoundTrigger::TYPE_ID).empty());

        testCase.mendIt();
        m_published.clear();
        m_pManager->handleGameAction(std::make_shared<TGameActionTakeManualScreenshot>());
        grabAndWaitForTheSaving();
        // No session is set in this test, so the name has no character part. A single file also
        // shows that the failed attempt left nothing behind.
        EXPECT_EQ(screenshotFiles(), QStringList{SCREENSHOT_TIME_TEXT + QStringLiteral("_Hotkey.png")});
        EXPECT_EQ(published(marok::sound::TGameActionSoundTrigger::TYPE_ID).size(), 1u);
    }
}

}  // namespace screenshotmanager_test
