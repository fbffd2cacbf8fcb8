// The client on a temporary install tree: <tmp>/install/bin/marok-client makes its product
// directories below <tmp>/install and its configuration directory in the user-data directory.

#include "main/checkoutpaths.h"
#include "main/testwaits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs a copied client once in a temporary install tree and checks the directories it makes, or
// the error it ends with when one cannot be made. Each test prepares the tree, calls
// runClientFromInstallTree and judges the returned exit code and error text, then the first one
// also looks at the disk.
struct TInstallTreeRun
{
    // Stays -1, with standardError empty, when the client could not be copied, did not start or
    // did not end in time.
    int exitCode = -1;
    QByteArray standardError;
};

// Copies the client into <install>/bin and runs it once with MAROK_EXIT_AFTER_START.
TInstallTreeRun runClientFromInstallTree(const QString& install, const QString& userData)
{
    TInstallTreeRun run;
    QDir().mkpath(install + "/bin");
    // QFile::copy does not overwrite and fails on an existing target, so a client already in the
    // tree is kept.
    if (!QFile::exists(install + "/bin/marok-client")
        && !QFile::copy(marok::test::buildPath(QStringLiteral("bin/marok-client")), install + "/bin/marok-client"))
        return run;
    // The client refuses to start without its graphics resource file beside it.
    const QString graphics = QFileInfo(marok::test::buildPath(QStringLiteral("bin/marok-client")))
                                 .dir()
                                 .filePath(QStringLiteral("graphics_resources.rcc"));
    if (!QFile::exists(install + "/bin/graphics_resources.rcc"))
        QFile::copy(graphics, install + "/bin/graphics_resources.rcc");
    QFile::setPermissions(install + "/bin/marok-client",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MAROK_EXIT_AFTER_START"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("MAROK_USER_DATA_DIR"), userData);
    client.setProcessEnvironment(environment);
    // The parent of the install tree: for <tmp>/install this is <tmp>. A directory made relative
    // to the working directory would land beside the tree, and the checks below it would fail.
    client.setWorkingDirectory(QFileInfo(install).path());
    client.start(install + "/bin/marok-client", QStringList());
    // Also false when the process never started. On this return the QProcess destructor kills a
    // client that still runs.
    if (!client.waitForFinished(marok::test::waitLimitMilliseconds()))
        return run;
    // After a crash exitCode() means nothing, so -2 stands for it and cannot pass for an exit code
    // a test expects.
    run.exitCode = client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -2;
    run.standardError = client.readAllStandardError();
    return run;
}

}  // namespace

TEST(ClientStartup, CreatesTheProductDirectoriesOnAnInstallTree)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString install = temporary.filePath(QStringLiteral("install"));
    const QString userData = temporary.filePath(QStringLiteral("userdata"));
    const TInstallTreeRun run = runClientFromInstallTree(install, userData);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();

    for (const char* name : {"assets", "log", "cache", "crashdump", "minimap", "screenshots"})
        EXPECT_TRUE(QFileInfo(install + "/" + name).isDir()) << name;
    EXPECT_TRUE(QFileInfo(userData + "/conf").isDir());
    // The configuration belongs to the user data alone, and the product directories go beside bin,
    // not into it.
    EXPECT_FALSE(QFileInfo::exists(install + "/conf"));
    EXPECT_FALSE(QFileInfo::exists(install + "/bin/assets"));
}

TEST(ClientStartup, ADirectoryThatCannotBeMadeEndsStartUpWithAnErrorNotACrash)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString install = temporary.filePath(QStringLiteral("install"));
    // Opening a file for writing does not create its parent directory, so the tree has to exist
    // before the blocker.
    QDir().mkpath(install);
    QFile blocker(install + "/log");  // a file where the log directory belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const TInstallTreeRun run = runClientFromInstallTree(install, temporary.filePath(QStringLiteral("userdata")));
    // An exit code of 1 means the client ended by itself; a crash would give -2 and a hang -1.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(
        QStringLiteral("Failed to create folder: '%1'.").arg(QDir::toNativeSeparators(install + "/log")).toUtf8()))
        << run.standardError.toStdString();
}
