#include "shared/product/marokfilesystemhelper.h"

#include "main/testwaits.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace marok::shared;

namespace {

void writeExecutable(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
}

// A stand-in launcher: writes its working directory and its arguments, one a line, beside itself.
const QByteArray FAKE_LAUNCHER = R"(#!/bin/sh
out="$(dirname "$0")/launched.txt"
{ pwd; for a in "$@"; do echo "arg:$a"; done; } > "$out.tmp" && mv "$out.tmp" "$out"
)";

QStringList runFakeLauncher(ELauncherMode mode, const QString& argument, QString* workingDirectory)
{
    QTemporaryDir temporary;
    const QString launcher = temporary.filePath(QStringLiteral("install/bin/Marok.exe"));
    writeExecutable(launcher, FAKE_LAUNCHER);
    const QString output = temporary.filePath(QStringLiteral("install/bin/launched.txt"));
    if (!startLauncherAt(launcher, mode, argument))
        return {QStringLiteral("<not started>")};
    if (!QTest::qWaitFor([&] { return QFile::exists(output); }, marok::test::waitLimitMilliseconds()))
        return {QStringLiteral("<no output>")};
    QFile file(output);
    file.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (workingDirectory && !lines.isEmpty()) {
        *workingDirectory = lines.takeFirst();
        if (*workingDirectory != QFileInfo(launcher).canonicalPath())
            *workingDirectory += QStringLiteral(" (expected %1)").arg(QFileInfo(launcher).canonicalPath());
        else
            *workingDirectory = QStringLiteral("canonical");
    } else if (!lines.isEmpty()) {
        lines.removeFirst();
    }
    return lines;
}

}  // namespace

struct ArgumentsCase
{
    int mode;
    QStringList expected;
};

void PrintTo(const ArgumentsCase& c, std::ostream* out)
{
    *out << "mode " << c.mode;
}

class LauncherArgumentsTable : public ::testing::TestWithParam<ArgumentsCase>
{
};

TEST_P(LauncherArgumentsTable, ModeChoosesTheArguments)
{
    EXPECT_EQ(launcherArguments(static_cast<ELauncherMode>(GetParam().mode), QStringLiteral("C:\\x")),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, LauncherArgumentsTable,
                         ::testing::Values(ArgumentsCase{0, {}}, ArgumentsCase{1, {"--first-launch"}},
                                           ArgumentsCase{2, {"--skip-selfupdate"}}, ArgumentsCase{3, {"--show-ui"}},
                                           ArgumentsCase{4, {"--patch", "C:\\x"}}, ArgumentsCase{5, {}},
                                           ArgumentsCase{-1, {}}),
                         [](const ::testing::TestParamInfo<ArgumentsCase>& info) {
                             return info.param.mode < 0 ? "modeMinus" + std::to_string(-info.param.mode)
                                                        : "mode" + std::to_string(info.param.mode);
                         });

TEST(Launcher, FoundInTheApplicationDirectoryFirst)
{
    QTemporaryDir temporary;
    const QDir base(temporary.filePath(QStringLiteral("install")));
    const QDir application(temporary.filePath(QStringLiteral("install/bin")));
    writeExecutable(application.filePath(QStringLiteral("Marok.exe")), FAKE_LAUNCHER);
    writeExecutable(base.filePath(QStringLiteral("Marok.exe")), FAKE_LAUNCHER);
    EXPECT_EQ(findLauncher(application, base), application.absoluteFilePath(QStringLiteral("Marok.exe")));
}

TEST(Launcher, FoundInTheBaseDirectory)
{
    QTemporaryDir temporary;
    const QDir base(temporary.filePath(QStringLiteral("install")));
    const QDir application(temporary.filePath(QStringLiteral("install/bin")));
    QDir().mkpath(application.path());
    writeExecutable(base.filePath(QStringLiteral("Marok.exe")), FAKE_LAUNCHER);
    EXPECT_EQ(findLauncher(application, base), base.absoluteFilePath(QStringLiteral("Marok.exe")));
}

TEST(Launcher, NeverTakenFromAnyOtherDirectory)
{
    QTemporaryDir temporary;
    const QDir base(temporary.filePath(QStringLiteral("install")));
    const QDir application(temporary.filePath(QStringLiteral("install/bin")));
    QDir().mkpath(application.path());
    // Higher up than the base directory, and in the working directory: neither is used.
    writeExecutable(temporary.filePath(QStringLiteral("Marok.exe")), FAKE_LAUNCHER);
    const QString previousWorkingDirectory = QDir::currentPath();
    QDir::setCurrent(temporary.path());
    EXPECT_EQ(findLauncher(application, base), QString());
    QDir::setCurrent(previousWorkingDirectory);
    // A directory of that name is not a launcher.
    QDir().mkpath(application.filePath(QStringLiteral("Marok.exe")));
    EXPECT_EQ(findLauncher(application, base), QString());
}

TEST(Launcher, RelativeDirectoriesAreNotSearched)
{
    // Without an application object the application directory is an empty path, which QDir
    // reads as the working directory, and its parent as "..": neither may lead to a launcher.
    QTemporaryDir temporary;
    const QString work = temporary.filePath(QStringLiteral("work"));
    writeExecutable(temporary.filePath(QStringLiteral("Marok.exe")), FAKE_LAUNCHER);
    writeExecutable(work + QStringLiteral("/Marok.exe"), FAKE_LAUNCHER);
    const QString previousWorkingDirectory = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work));
    const QString found = findLauncher(QDir(QString()), QDir(QStringLiteral("..")));
    const QString foundRelative = findLauncher(QDir(QStringLiteral(".")), QDir(QStringLiteral("..")));
    QDir::setCurrent(previousWorkingDirectory);
    EXPECT_EQ(found, QString());
    EXPECT_EQ(foundRelative, QString());
}

TEST(Launcher, MissingLauncherIsReportedAsFailure)
{
    EXPECT_FALSE(startLauncherAt(QString(), FIRST_LAUNCH, QString()));
    EXPECT_FALSE(startLauncherAt(QStringLiteral("/nonexistent/Marok.exe"), FIRST_LAUNCH, QString()));
    // The test executable's directories hold no launcher.
    EXPECT_FALSE(startLauncher(SHOW_UI, QString()));
}

TEST(Launcher, StartsDetachedWithoutArgumentsForModeZero)
{
    QString workingDirectory;
    EXPECT_EQ(runFakeLauncher(static_cast<ELauncherMode>(0), QString(), &workingDirectory), QStringList());
    EXPECT_EQ(workingDirectory, QStringLiteral("canonical"));
}

TEST(Launcher, StartsDetachedWithThePatchPath)
{
    QString workingDirectory;
    EXPECT_EQ(runFakeLauncher(PATCH, QStringLiteral("C:\\x"), &workingDirectory),
              (QStringList{"arg:--patch", "arg:C:\\x"}));
    EXPECT_EQ(workingDirectory, QStringLiteral("canonical"));
}

TEST(Launcher, ForcePatchMarkerIsCreatedInTheBaseDirectory)
{
    const QString marker = applicationBaseDirectory().absoluteFilePath(QStringLiteral("FORCE_PATCH"));
    QFile::remove(marker);
    createForcePatchMarker();
    EXPECT_TRUE(QFileInfo(marker).isFile());
    EXPECT_EQ(QFileInfo(marker).size(), 0);
    QFile::remove(marker);
}
