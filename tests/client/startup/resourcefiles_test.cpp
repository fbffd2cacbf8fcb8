/*
 * Builds real resource files with the rcc tool in a temporary directory, registers them through
 * registerResourceFiles and reads them back through Qt's ":/" paths. Failures arrive as
 * std::runtime_error, whose full text is compared, so a change of wording has to be made here too.
 * Qt keeps registered resources for the whole process, so each test that builds a file gives it a
 * resource name of its own.
 */
#include "client/resourcefiles.h"

#include "main/checkoutpaths.h"
#include "main/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace marok::client {
namespace {

class ResourceFilesTest : public ::testing::Test
{
protected:
    // A real resource file "<name>_resources.rcc" holding one text file at ":/<name>/probe.txt".
    void makeResourceFile(const QString& name, const QByteArray& content)
    {
        // The tree is "<name>-source/<name>/probe.txt" with files.qrc at its top. rcc takes the
        // listed path relative to the .qrc and puts it under the prefix "/", so "registered" ends
        // up at ":/registered/probe.txt".
        const QString sourceDirectory = m_directory.filePath(name + QStringLiteral("-source"));
        ASSERT_TRUE(QDir().mkpath(sourceDirectory + QStringLiteral("/") + name));
        writeFile(sourceDirectory + QStringLiteral("/") + name + QStringLiteral("/probe.txt"), content);
        writeFile(sourceDirectory + QStringLiteral("/files.qrc"),
                  "<RCC><qresource prefix=\"/\"><file>" + name.toUtf8() + "/probe.txt</file></qresource></RCC>");
        // The output goes to the path that resourceFilePath gives, so a built file lies exactly
        // where registration looks for it.
        const auto result = marok::test::runProcess(marok::test::buildPath(QStringLiteral("rcc-content-time")),
                                                    {QStringLiteral("-binary"),
                                                     sourceDirectory + QStringLiteral("/files.qrc"),
                                                     QStringLiteral("-o"), resourceFilePath(name, directoryPath())});
        ASSERT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    }

    // Returns void because ASSERT_TRUE needs that; a failed assertion ends this helper, not the
    // calling test. The file is flushed and closed when the function returns, before rcc or the
    // registration reads it.
    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A missing resource and an empty one both give an empty array, so a probe file needs some
    // content for the two to be told apart.
    static QByteArray readResource(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QDir directoryPath() const { return QDir(m_directory.path()); }

    // The text thrown by registerResourceFiles, empty when it did not throw.
    QString registrationError(const QStringList& names)
    {
        // Only std::runtime_error becomes text. An exception of another type leaves the helper and
        // fails the test.
        try {
            registerResourceFiles(names, directoryPath());
        } catch (const std::runtime_error& error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    }

    QTemporaryDir m_directory;
};

TEST_F(ResourceFilesTest, PathIsNamedAfterTheResourceInTheDirectory)
{
    EXPECT_EQ(resourceFilePath(QStringLiteral("graphics"), QDir(QStringLiteral("/opt/marok/bin"))),
              QStringLiteral("/opt/marok/bin/graphics_resources.rcc"));
}

TEST_F(ResourceFilesTest, RegisteredFileIsReadableUnderTheRoot)
{
    makeResourceFile(QStringLiteral("registered"), "hello from the resource");
    EXPECT_TRUE(registrationError({QStringLiteral("registered")}).isEmpty());
    EXPECT_EQ(readResource(QStringLiteral(":/registered/probe.txt")), QByteArray("hello from the resource"));
}

TEST_F(ResourceFilesTest, MissingFileNamesResourceAndPathAndStopsTheList)
{
    // The second file is real and could be registered, so its absence afterwards shows that the
    // list stopped at the first failure.
    makeResourceFile(QStringLiteral("later"), "never registered");
    const QString error = registrationError({QStringLiteral("graphics"), QStringLiteral("later")});
    EXPECT_EQ(error,
              QStringLiteral("Could not register resource 'graphics'. File '%1' not found")
                  .arg(resourceFilePath(QStringLiteral("graphics"), directoryPath())));
    EXPECT_TRUE(readResource(QStringLiteral(":/later/probe.txt")).isEmpty());
}

TEST_F(ResourceFilesTest, FileThatIsNoResourceFails)
{
    // The file lies at the expected path, so the "not found" case is passed and the registration
    // itself has to fail.
    writeFile(resourceFilePath(QStringLiteral("broken"), directoryPath()), "this is not a resource file");
    EXPECT_EQ(registrationError({QStringLiteral("broken")}),
              QStringLiteral("Could not register resource 'broken' in File '%1'. Error while registering")
                  .arg(resourceFilePath(QStringLiteral("broken"), directoryPath())));
}

}  // namespace
}  // namespace marok::client
