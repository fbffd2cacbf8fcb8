// The client started on a virtual X display with options files and user-data directories that
// a user's machine can hold: the start survives each, tells the user what happened and keeps
// every byte the user had.

#include "clientprocessfixture.h"

#include "assetkitfiles.h"

#include "config/marokconfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>

#include <gtest/gtest.h>

namespace {

using marok::client::test::ClientProcessTest;
using marok::client::test::TClientRun;

// A test first writes the stored files, then calls start(), and last reads back the files, the log
// and the shown texts. Options and log stay between two starts of one test, so a second start
// meets what the first one saved.
class StoredFilesTest : public ClientProcessTest
{
protected:
    void SetUp() override
    {
        ClientProcessTest::SetUp();
        // A fatal failure in the base SetUp() leaves only that function, so it has to be asked for
        // before the set-up goes on.
        if (HasFatalFailure())
            return;
        if (!virtualDisplayAvailable())
            GTEST_SKIP() << "Xvfb is not installed";
        installGraphicsResources();
    }

    TClientRun start() { return runClient({}, EDisplay::VirtualX); }

    // Text that does not parse gives a null document and so an empty object: a lookup then yields
    // a default value, not an error.
    QJsonObject savedOptions() const { return QJsonDocument::fromJson(readFile(optionsPath())).object(); }

    QRect savedWindowGeometry() const
    {
        // A missing key reads as 0. A file without this section gives QRect(0, 0, 0, 0), a null
        // rectangle, which QRect::contains() refuses, so the test of the geometry fails instead of
        // passing on nothing.
        const QJsonObject window = savedOptions().value("clientWindowOptions").toObject();
        return QRect(window.value("clientWindowPositionX").toInt(), window.value("clientWindowPositionY").toInt(),
                     window.value("clientWindowWidth").toInt(), window.value("clientWindowHeight").toInt());
    }

    // The one text shown to the user that contains `part`, or an empty text.
    QString shownTextContaining(const QString& part) const
    {
        // Two matches give the empty text just as none does, so a check for a part of the result
        // also fails when the message was shown twice.
        const QStringList shown = textsShownToTheUser().filter(part);
        return shown.size() == 1 ? shown.first() : QString();
    }
};

struct TGeometryCase
{
    // Ends the test's name in GoogleTest: letters and digits without spaces, and unique in its
    // table.
    const char* name;
    qint64 x;
    qint64 y;
    qint64 width;
    qint64 height;
};
MAROK_PRINT_CASE_AS(TGeometryCase, testCase.name)

class ExtremeWindowGeometryTest
    : public StoredFilesTest
    , public ::testing::WithParamInterface<TGeometryCase>
{
};

// Such a geometry used to crash every start before the first frame, and as the options were
// saved before that frame, every later start as well.
TEST_P(ExtremeWindowGeometryTest, TwoStartsInARowPutTheWindowOnTheScreen)
{
    const TGeometryCase& testCase = GetParam();
    // Each arg() call fills the lowest marker still left, so the four calls have to keep the order
    // x, y, width, height.
    writeOptions(QStringLiteral(R"({"clientOptionsVersion": 7, "clientWindowOptions": {
        "clientWindowPositionX": %1, "clientWindowPositionY": %2,
        "clientWindowWidth": %3, "clientWindowHeight": %4}})")
                     .arg(testCase.x)
                     .arg(testCase.y)
                     .arg(testCase.width)
                     .arg(testCase.height)
                     .toUtf8());
    const QRect screen(0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
    // The options are written once, before the loop: the second start reads what the first one
    // saved.
    for (int startNumber = 1; startNumber <= 2; ++startNumber) {
        SCOPED_TRACE(startNumber);
        // Without the removal the second round could read the first start's picture and pass with
        // no frame of its own.
        QFile::remove(screenshotPath());
        const TClientRun run = start();
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString() << clientLog().toStdString();

        const QImage firstFrame(screenshotPath());
        ASSERT_FALSE(firstFrame.isNull());
        EXPECT_LE(firstFrame.width(), screen.width());
        EXPECT_LE(firstFrame.height(), screen.height());
        const QRect stored = savedWindowGeometry();
        // The whole rectangle has to lie inside, not just its corner: a window of the full screen
        // width stored at x = 10 would fail.
        EXPECT_TRUE(screen.contains(stored))
            << stored.x() << "," << stored.y() << " " << stored.width() << "x" << stored.height();
    }
}

// The first case sits at the limits of a 32-bit int: y + height is 2147483647 + 2147483647 =
// 4294967294, which no int holds, while x + width is -1. The second case stays far from overflow
// and is merely larger than the screen.
INSTANTIATE_TEST_SUITE_P(Table, ExtremeWindowGeometryTest,
                         ::testing::Values(TGeometryCase{"LargestSizeAtTheFarCorner", -2147483648LL, 2147483647LL,
                                                         2147483647LL, 2147483647LL},
                                           TGeometryCase{"HugeSizeAtTheOrigin", 0, 0, 100000, 100000}),
                         [](const ::testing::TestParamInfo<TGeometryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(StoredFilesTest, AFileOfANewerVersionIsKeptUnchangedAndTheUserToldOnce)
{
    // One option that this client knows, one that it does not know, and a whole unknown section:
    // comparing the bytes of the copy shows that the unknown parts are kept too.
    const QByteArray original(R"({"clientOptionsVersion": 99, "options": {"frameRateLimit": 120, "aFutureOption": 1},
                                  "aFutureSection": {"values": [1, 2, 3]}})");
    writeOptions(original);

    const TClientRun first = start();
    ASSERT_EQ(first.exitCode, 0) << first.standardError.toStdString();
    const QStringList kept = optionsFilesNamed("clientoptions.json.version-99-*");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readFile(optionsDirectory() + "/" + kept.first()), original);
    // The known option keeps its value across the start, so the newer file is read as far as it is
    // understood and not only put aside.
    EXPECT_EQ(savedOptions().value("options").toObject().value("frameRateLimit").toInt(), 120);
    const QString told = shownTextContaining(QStringLiteral("newer version"));
    EXPECT_TRUE(told.contains(kept.first())) << textsShownToTheUser().join("\n---\n").toStdString();

    const TClientRun second = start();
    ASSERT_EQ(second.exitCode, 0) << second.standardError.toStdString();
    // The pattern takes in a copy for any version, so the second start may not add one under
    // another number either.
    EXPECT_EQ(optionsFilesNamed("clientoptions.json.version-*").size(), 1);
    // The log holds both starts: the user was told in the first only.
    EXPECT_EQ(textsShownToTheUser().filter(QStringLiteral("newer version")).size(), 1)
        << textsShownToTheUser().join("\n---\n").toStdString();
}

TEST_F(StoredFilesTest, ADamagedFileIsKeptAsideAndOneDialogNamesTheCopyOnce)
{
    // The text breaks off inside a number with two objects still open, as a file cut short does,
    // so no JSON parser accepts it.
    const QByteArray damaged("{ \"clientWindowOptions\": { \"clientWindowWidth\": 8");
    writeOptions(damaged);
    // With the game's files the game window starts, and with it the client's own dialog.
    installAssets(marok::test::assetkit::kitDirectory());

    const TClientRun run = start();
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QStringList kept = optionsFilesNamed("clientoptions.json.broken-*");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readFile(optionsDirectory() + "/" + kept.first()), damaged);
    // One dialog, the client's own, says it once: where the copy went, and that the defaults hold.
    const QString told = shownTextContaining(QStringLiteral("could not be read"));
    // The dialog has to give the full path of the copy; the file name alone would not pass.
    EXPECT_TRUE(told.contains(QDir(optionsDirectory()).filePath(kept.first())))
        << textsShownToTheUser().join("\n---\n").toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("was reset to the defaults")))
        << textsShownToTheUser().join("\n---\n").toStdString();
    // Counted over all shown texts, so a second message about the defaults fails here even when it
    // does not say "could not be read".
    EXPECT_EQ(textsShownToTheUser().filter(QStringLiteral("default")).size(), 1)
        << textsShownToTheUser().join("\n---\n").toStdString();
}

TEST_F(StoredFilesTest, AValidDocumentThatIsNoObjectIsReportedWithItsReason)
{
    // An array is valid JSON, so the parser has no error to report: the reason has to come from a
    // check of what kind of document it is.
    writeOptions("[1, 2, 3]");
    installAssets(marok::test::assetkit::kitDirectory());

    const TClientRun run = start();
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(clientLog().contains("Could not load the client options: The client options document does not hold "
                                     "a JSON object."))
        << clientLog().toStdString();
    const QStringList kept = optionsFilesNamed("clientoptions.json.broken-*");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(shownTextContaining(QStringLiteral("could not be read")).contains(kept.first()));
}

// In both kinds the options directory cannot be made: its parent path is a plain file, or a link
// to a directory that takes no new entries.
enum class EUnwritable { FileInTheWay, ReadOnlyDirectory };

struct TUnwritableCase
{
    const char* name;
    EUnwritable kind;
};
MAROK_PRINT_CASE_AS(TUnwritableCase, testCase.name)

class UnwritableUserDataTest
    : public StoredFilesTest
    , public ::testing::WithParamInterface<TUnwritableCase>
{
};

TEST_P(UnwritableUserDataTest, EndsTheStartWithAShownAndLoggedReason)
{
    if (GetParam().kind == EUnwritable::FileInTheWay) {
        // Opening for writing creates the empty file. Both branches need a user-data path that
        // does not exist yet: open() fails on a directory, and link() on a name already taken.
        QFile blocker(userDataDirectory());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    } else {
        // Permissions do not bind a privileged user, and CI runs as root: the process's own
        // directory in /proc takes no new entries from anybody.
        ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self"), userDataDirectory()));
        // Checks the set-up itself: if the directory could be made here, the client would start
        // and the checks below would fail without showing why. The link is resolved by whoever
        // follows it, so the client will meet its own /proc directory, not the test's.
        ASSERT_FALSE(QDir().mkdir(optionsDirectory()));
    }

    const TClientRun run = start();
    EXPECT_EQ(run.exitCode, 1) << run.standardError.toStdString();
    // The same sentence is looked for in three places: the log, the standard error and the text
    // shown to the user.
    const QString reason =
        QStringLiteral("Failed to create folder: '%1'.").arg(QDir::toNativeSeparators(optionsDirectory()));
    EXPECT_TRUE(clientLog().contains(reason.toUtf8())) << clientLog().toStdString();
    EXPECT_TRUE(run.standardError.contains(reason.toUtf8())) << run.standardError.toStdString();
    const QString shown = shownTextContaining(QStringLiteral("could not start"));
    EXPECT_TRUE(shown.contains(reason)) << textsShownToTheUser().join("\n---\n").toStdString();
    // No picture was kept, so the start ended before a first frame.
    EXPECT_FALSE(QFileInfo::exists(screenshotPath()));
}

INSTANTIATE_TEST_SUITE_P(Table, UnwritableUserDataTest,
                         ::testing::Values(TUnwritableCase{"FileInTheWay", EUnwritable::FileInTheWay},
                                           TUnwritableCase{"ReadOnlyDirectory", EUnwritable::ReadOnlyDirectory}),
                         [](const ::testing::TestParamInfo<TUnwritableCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// The commented copy the README tells users to start from, with one value below its minimum:
// the start uses the least allowed value, says so in the log, and leaves the file as it was.
TEST_F(StoredFilesTest, AUserConfigurationWithAValueBelowItsMinimumIsReadNotRewritten)
{
    marok::config::initConfigResources();
    QFile embedded(marok::config::EMBEDDED_CONFIG_INI_PATH);
    ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
    QByteArray contents = embedded.readAll();
    // replace() does nothing when the line is absent, and the test would then run with a valid
    // value; this check stops it first. The line breaks on both sides match the whole line, so a
    // value of 50 is not taken for 5.
    ASSERT_TRUE(contents.contains("\nmaxConcurrentDownloads=5\n"));
    contents.replace("\nmaxConcurrentDownloads=5\n", "\nmaxConcurrentDownloads=0\n");
    ASSERT_TRUE(QDir().mkpath(optionsDirectory()));
    const QString configPath = optionsDirectory() + QStringLiteral("/config.ini");
    QFile config(configPath);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    ASSERT_EQ(config.write(contents), contents.size());
    // The object lives on to the end of the test, so the buffered bytes have to be written out
    // here, before the client reads the file.
    config.close();

    const TClientRun run = runClient({}, EDisplay::Offscreen);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(readFile(configPath), contents);
    const QString line = QStringLiteral("The configuration value NETWORK/maxConcurrentDownloads=0 in '%1' is outside "
                                        "its limits: 1 is used in this run, and the file is left as it is")
                             .arg(configPath);
    // Exactly one line, with the value as the file has it (0) and the one used instead (1).
    EXPECT_EQ(QString::fromUtf8(clientLog()).count(line), 1) << clientLog().toStdString();
}

}  // namespace
