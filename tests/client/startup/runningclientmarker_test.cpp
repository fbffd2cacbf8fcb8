/*
 * Checks the marker by which a starting client learns whether another one is running: a file in a
 * given directory, held by a lock for as long as its owner lives. All markers are made in one
 * process, so the lock has to keep out a second holder within the same process as well.
 */
#include "client/runningclientmarker.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace marok::client {
namespace {

TEST(RunningClientMarkerTest, NameIsTheProductWordAndAFixedGuid)
{
    // "Marok-" has 6 characters and a GUID written with hyphens but no braces has 36, which makes
    // 42.
    EXPECT_EQ(RUNNING_CLIENT_MARKER_NAME.size(), 42);
    EXPECT_TRUE(RUNNING_CLIENT_MARKER_NAME.startsWith(QStringLiteral("Marok-")));
}

TEST(RunningClientMarkerTest, SecondClientFindsTheMarkerAndTakesItOnlyAfterTheFirstEnds)
{
    QTemporaryDir directory;
    // Held by pointer so that the first client can end while the second is still alive.
    auto first = std::make_unique<TRunningClientMarker>(directory.path(), RUNNING_CLIENT_MARKER_NAME);
    EXPECT_FALSE(first->anotherClientWasRunning());

    const TRunningClientMarker second(directory.path(), RUNNING_CLIENT_MARKER_NAME);
    EXPECT_TRUE(second.anotherClientWasRunning());

    first.reset();
    // The file stays behind, as after a crash: only the lock counts.
    EXPECT_TRUE(QFile::exists(directory.filePath(RUNNING_CLIENT_MARKER_NAME)));
    // The second marker is still in scope here, so this also shows that it did not take over the
    // lock when the first one ended.
    const TRunningClientMarker third(directory.path(), RUNNING_CLIENT_MARKER_NAME);
    EXPECT_FALSE(third.anotherClientWasRunning());
}

TEST(RunningClientMarkerTest, MarkerThatCannotBeMadeFailsTheStart)
{
    QTemporaryDir directory;
    QFile blocker(directory.filePath(QStringLiteral("not-a-directory")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        // A regular file stands where the directory should be, so no marker can be created beneath
        // it.
        TRunningClientMarker marker(blocker.fileName(), RUNNING_CLIENT_MARKER_NAME);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Error from CreateFileMapping: ")))
            << error.what();
    }
}

TEST(RunningClientMarkerTest, LinkInPlaceOfTheMarkerIsNotFollowed)
{
    QTemporaryDir directory;
    const QString target = directory.filePath(QStringLiteral("elsewhere"));
    // The link's target does not exist. Opening the marker through the link would create it, which
    // the last check rules out.
    ASSERT_TRUE(QFile::link(target, directory.filePath(RUNNING_CLIENT_MARKER_NAME)));
    EXPECT_THROW(TRunningClientMarker(directory.path(), RUNNING_CLIENT_MARKER_NAME), std::runtime_error);
    EXPECT_FALSE(QFile::exists(target));
}

}  // namespace
}  // namespace marok::client
