/*
 * Tests the configuration backup in both directions: collecting a user's files and writing them to
 * a ZIP archive, and reading an archive back into a target folder. Python's zipfile stands on the
 * other side where a test needs an independent view, to list what the writer made or to build
 * archives with unusual entries. The reader works in two steps, and the tests rely on it: its
 * constructor opens and unpacks the archive and throws on a bad one, and restore() then writes the
 * files.
 */
#include "config/configbackup.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include "main/testfiles.h"
#include "main/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace marok::config {
namespace {

using TReader = TConfigBackupReader;

// The top folders the reader may restore from; entries below other folders are skipped.
const QStringList ALLOWED = {QStringLiteral("conf"), QStringLiteral("characterdata"), QStringLiteral("minimap")};

// Writes a ZIP archive with Python's zipfile: one (name, text) pair per entry.
void writePythonArchive(const QString& path, const QStringList& namesAndTexts)
{
    // The arguments after the path are taken two at a time, so the list needs an even length; an
    // odd one makes the script fail, which the exit code shows.
    const marok::test::TProcessResult result = marok::test::runPython(
        QStringLiteral("import sys, zipfile\n"
                       "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                       "a = sys.argv[2:]\n"
                       "for i in range(0, len(a), 2):\n"
                       "    z.writestr(a[i], a[i + 1])\n"
                       "z.close()\n"),
        QStringList{path} + namesAndTexts);
    ASSERT_EQ(result.exitCode, 0) << result.standardError.toStdString();
}

// Paths relative to the directory, sorted because the iterator promises no order. Only files are
// listed, so an empty folder left by a restore does not show.
QStringList filesBelow(const QString& directory)
{
    QStringList files;
    QDirIterator iterator(directory, QDir::Files, QDirIterator::Subdirectories);
    while (iterator.hasNext())
        files << QDir(directory).relativeFilePath(iterator.next());
    files.sort();
    return files;
}

// Gives each test its own base, user data and work folder, all removed at its end.
class ConfigBackupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pProductHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(QDir(m_base.path()), m_pHelper);
        // Points the helper at the temporary user folder, from which the export then collects its
        // files.
        m_pProductHelper->setUserDataDirectory(QDir(m_userData.path()));
    }

    // Lies in the work folder, outside the user data, so that the archive is not among the files
    // being collected.
    QString archivePath() const { return m_work.filePath(QStringLiteral("backup.zip")); }

    // Declared before the helpers, so the folders are destroyed after the helpers that refer to
    // them.
    QTemporaryDir m_base;
    QTemporaryDir m_userData;
    QTemporaryDir m_work;
    std::shared_ptr<::shared::TFileSystemHelper> m_pHelper = std::make_shared<::shared::TFileSystemHelper>();
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pProductHelper;
};

TEST_F(ConfigBackupTest, ExportOfTwoCharactersListsOptionsFirstThenBothFolders)
{
    marok::test::writeBytes(m_userData.filePath("conf/clientoptions.json"), "{}");
    marok::test::writeBytes(m_userData.filePath("characterdata/77/sidebars.json"), "{\"a\": 1}");
    marok::test::writeBytes(m_userData.filePath("characterdata/123/actionbars.json"), "{\"b\": 2}");
    const auto files = collectConfigurationBackupFiles(*m_pProductHelper);
    TConfigBackupWriter(m_pHelper, files).writeBackup(archivePath());

    // Read with Python and not with the reader under test, so that a mistake shared by writer and
    // reader cannot hide.
    const marok::test::TProcessResult listed = marok::test::runPython(
        QStringLiteral("import sys, zipfile\n"
                       "z = zipfile.ZipFile(sys.argv[1])\n"
                       "for i in z.infolist(): print(i.filename, z.read(i).decode())\n"),
        {archivePath()});
    ASSERT_EQ(listed.exitCode, 0) << listed.standardError.toStdString();
    QStringList lines = QString::fromUtf8(listed.standardOutput).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Only the first place is fixed, for the options; the two character folders may follow in
    // either order. The rest is therefore sorted, as text, which puts 123 before 77.
    EXPECT_EQ(lines.takeFirst(), "conf/clientoptions.json {}");
    lines.sort();
    EXPECT_EQ(
        lines,
        QStringList({"characterdata/123/actionbars.json {\"b\": 2}", "characterdata/77/sidebars.json {\"a\": 1}"}));
}

TEST_F(ConfigBackupTest, ExportAndImportRoundTripIntoAnotherUserFolder)
{
    marok::test::writeBytes(m_userData.filePath("conf/clientoptions.json"), "{\"x\": 1}");
    marok::test::writeBytes(m_userData.filePath("characterdata/5/statusBarData.json"), "{}");
    TConfigBackupWriter(m_pHelper, collectConfigurationBackupFiles(*m_pProductHelper)).writeBackup(archivePath());
    // A fresh folder, so whatever is found in it came from the archive.
    QTemporaryDir target;
    TReader reader(m_pHelper, archivePath(), ALLOWED);
    reader.restore(QDir(target.path()));
    EXPECT_TRUE(reader.containsConfiguration());
    EXPECT_EQ(filesBelow(target.path()),
              QStringList({"characterdata/5/statusBarData.json", "conf/clientoptions.json"}));
    EXPECT_EQ(marok::test::readBytes(target.filePath("conf/clientoptions.json")), "{\"x\": 1}");
}

// The entries alternate between name and text, as writePythonArchive takes them. The restored
// paths are relative to the folder above the target and so begin with "target/".
struct TRestoreCase
{
    const char* caseName;
    QStringList entries;
    QStringList restored;
    bool containsConfiguration;
};

class ConfigBackupRestoreTest
    : public ConfigBackupTest
    , public ::testing::WithParamInterface<TRestoreCase>
{
};

TEST_P(ConfigBackupRestoreTest, RestoresOnlyAllowedEntriesInsideTheTarget)
{
    writePythonArchive(archivePath(), GetParam().entries);
    // The target lies one level down, and the listing starts at the outer folder, so a file that
    // climbed one level out of the target would appear in it.
    QTemporaryDir outer;
    const QString target = outer.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QDir().mkpath(target));
    TReader reader(m_pHelper, archivePath(), ALLOWED);
    reader.restore(QDir(target));
    EXPECT_EQ(filesBelow(outer.path()), GetParam().restored);
    EXPECT_EQ(reader.containsConfiguration(), GetParam().containsConfiguration);
}

// Names are judged after their dots are resolved. "conf/../conf/clientoptions.json" becomes
// "conf/clientoptions.json" and is restored; "conf/../../escaped.json" becomes "../escaped.json",
// begins with no allowed folder and is dropped without an error. A backup holding only minimap
// files is restored but does not count as containing configuration.
INSTANTIATE_TEST_SUITE_P(
    Archives, ConfigBackupRestoreTest,
    ::testing::Values(
        TRestoreCase{"OtherFolderSkipped",
                     {"other/readme.txt", "x", "conf/clientoptions.json", "{}"},
                     {"target/conf/clientoptions.json"},
                     true},
        TRestoreCase{
            "DotDotCleaned", {"conf/../conf/clientoptions.json", "{}"}, {"target/conf/clientoptions.json"}, true},
        TRestoreCase{
            "ClimbingEntryStaysInside", {"conf/../../escaped.json", "{}", "minimap/../../../x.png", "p"}, {}, false},
        TRestoreCase{"MinimapOnly",
                     {"minimap/tile-1.png", "p", "minimap/markers.json", "[]"},
                     {"target/minimap/markers.json", "target/minimap/tile-1.png"},
                     false}),
    [](const auto& info) { return std::string(info.param.caseName); });

// A name ending in a slash makes a directory entry. One such entry refuses the whole archive, even
// with a good file before it, and as the constructor throws there is no reader on which to call
// restore().
TEST_F(ConfigBackupTest, DirectoryEntryIsRefusedBeforeAnythingIsWritten)
{
    writePythonArchive(archivePath(), {"conf/clientoptions.json", "{}", "characterdata/", ""});
    EXPECT_EQ(
        marok::test::thrownText<TReader::TConfigBackupException>([&] { TReader(m_pHelper, archivePath(), ALLOWED); }),
        "configbackup_unsupported_format");
}

TEST_F(ConfigBackupTest, UnreadableOrDamagedArchivesAreReported)
{
    // Finding the key at position 0 tests the beginning of the text only, so details may follow
    // it; the other errors are compared whole.
    EXPECT_EQ(marok::test::thrownText<TReader::TConfigBackupException>([&] {
                  TReader(m_pHelper, m_work.filePath("missing.zip"), ALLOWED);
              }).rfind("configbackup_read_backup_failed", 0),
              0u);
    // The file exists and can be read this time, so the failure moves from reading to unpacking
    // and has another key.
    marok::test::writeBytes(archivePath(), "this is not a zip archive");
    EXPECT_EQ(
        marok::test::thrownText<TReader::TConfigBackupException>([&] { TReader(m_pHelper, archivePath(), ALLOWED); }),
        "configbackup_unpack_failed");
}

// The size that counts is the unpacked one: 300 blocks of 1 << 20 bytes are 314572800 bytes,
// though the file on disk is small.
TEST_F(ConfigBackupTest, ArchiveInflatingBeyondTheLimitIsRefused)
{
    // 300 MiB of zeros deflate to a few hundred KiB.
    const marok::test::TProcessResult result = marok::test::runPython(
        QStringLiteral("import sys, zipfile\n"
                       "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                       "with z.open('conf/clientoptions.json', 'w', force_zip64=True) as f:\n"
                       "    block = bytes(1 << 20)\n"
                       "    for _ in range(300): f.write(block)\n"
                       "z.close()\n"),
        {archivePath()});
    ASSERT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    // Reported with the same key as a damaged archive, and from the constructor, before a target
    // folder comes into play.
    EXPECT_EQ(
        marok::test::thrownText<TReader::TConfigBackupException>([&] { TReader(m_pHelper, archivePath(), ALLOWED); }),
        "configbackup_unpack_failed");
}

TEST_F(ConfigBackupTest, UnreadableFileAbortsTheExportWithoutWriting)
{
    // Each pair names a source file and its folder in the archive. No file is created at this
    // path, so reading it must fail.
    TConfigBackupWriter writer(m_pHelper, {{m_work.filePath("gone.json"), QStringLiteral("conf")}});
    EXPECT_THROW(writer.writeBackup(archivePath()), std::runtime_error);
    // The failed export must not leave an empty or partial archive that could be taken for a
    // backup.
    EXPECT_FALSE(QFileInfo::exists(archivePath()));
}

}  // namespace
}  // namespace marok::config
