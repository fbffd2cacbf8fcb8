/*
 * Checks the file system helper against real files in temporary directories, and against small
 * local subclasses that replace one virtual method to show which calls a result passes through.
 * Path joining, path containment and JSON reading run as tables of cases through one parameterised
 * body each; the other tests are single scenarios, many on a common fixture. Many failures are
 * compared by the full exception text, so rewording a message breaks a test here. One test lowers
 * a limit of the whole process and has to put it back.
 */
#include "main/messagecapture.h"

#include "main/testfiles.h"
#include "shared/files/filesystemhelper.h"
#include "shared/files/readonlymemoryblob.h"

#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include "main/casenames.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <algorithm>

using marok::test::readBytes;
using marok::test::thrownText;
using marok::test::writeBytes;
using shared::TFileSystemHelper;
using shared::TIOError;
using shared::TLocalFileInfo;

namespace {

// GoogleTest builds a new fixture object for each test, so the directory starts empty and is
// deleted with its contents when the test ends.
class FileSystemHelperTest : public ::testing::Test
{
protected:
    // QTemporaryDir reports a failed creation only through isValid(). A fatal failure in SetUp
    // keeps the test body from running with unusable paths.
    void SetUp() override { ASSERT_TRUE(directory.isValid()); }
    // Only builds the path and creates nothing, so it also serves for files that must be missing.
    QString path(const QString& name) const { return directory.filePath(name); }

    QTemporaryDir directory;
    TFileSystemHelper helper;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// joinPath

struct JoinPathCase
{
    QStringList parts;
    QString expected;
};

// GoogleTest finds this overload through the parameter's type and uses it in failure messages. The
// parts a and b print as "a", "b"; an empty list and a list of one empty string both print as "".
void PrintTo(const JoinPathCase& c, std::ostream* out)
{
    *out << '"' << c.parts.join(QStringLiteral("\", \"")).toStdString() << '"';
}

class JoinPathTable : public ::testing::TestWithParam<JoinPathCase>
{
};

// The join is purely textual: "a/" with "b" gives a//b, and an empty part between a and b gives
// a//b too, because the separators on both its sides stay. Dot-dot parts are kept as well.
TEST_P(JoinPathTable, JoinsWithSeparatorsWithoutCleaning)
{
    EXPECT_EQ(TFileSystemHelper().joinPath(GetParam().parts), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    PathParts, JoinPathTable,
    ::testing::Values(JoinPathCase{{}, QString()}, JoinPathCase{{QStringLiteral("a")}, QStringLiteral("a")},
                      // On Windows this is C:\x\y\z.txt; the separators are native.
                      JoinPathCase{{QStringLiteral("C:/x"), QStringLiteral("y"), QStringLiteral("z.txt")},
                                   QDir::toNativeSeparators(QStringLiteral("C:/x/y/z.txt"))},
                      JoinPathCase{{QStringLiteral("a/"), QStringLiteral("b")}, QStringLiteral("a//b")},
                      JoinPathCase{{QStringLiteral("a"), QString(), QStringLiteral("b")}, QStringLiteral("a//b")},
                      JoinPathCase{{QString(), QStringLiteral("x")}, QStringLiteral("/x")},
                      JoinPathCase{{QStringLiteral("/data"), QStringLiteral("../f")}, QStringLiteral("/data/../f")},
                      JoinPathCase{{QString()}, QString()}),
    // Two tables of paths can give the same letters, so the index keeps each name apart.
    [](const ::testing::TestParamInfo<JoinPathCase>& info) {
        // An empty list and a list of one empty string both join to an empty text here, so only
        // the prefixes case0 and case7 tell them apart.
        return "case" + std::to_string(info.index) + "_"
            + marok::test::caseName(info.param.parts.join(QLatin1Char('|')).toStdString());
    });

// ---------------------------------------------------------------------------------------------
// absoluteFilePath: the containment rule

struct ContainmentCase
{
    QString base;
    QString name;
    QString expected;
};

void PrintTo(const ContainmentCase& c, std::ostream* out)
{
    *out << c.base.toStdString() << " + \"" << c.name.toStdString() << '"';
}

class AbsoluteFilePathTable : public ::testing::TestWithParam<ContainmentCase>
{
};

// A name that resolves inside the base keeps its subdirectories; one that resolves outside is cut
// to its last component. From /data, "../other/f.json" would resolve to /other/f.json, so the
// result is /data/f.json, while "sub/../g.json" never leaves the base and gives /data/g.json.
TEST_P(AbsoluteFilePathTable, StaysInsideTheBaseDirectory)
{
    const ContainmentCase& c = GetParam();
    EXPECT_EQ(TFileSystemHelper().absoluteFilePath(QDir(c.base), c.name), c.expected)
        << "base " << c.base.toStdString() << " name " << c.name.toStdString();
}

// The last case has the root as its base. That path already ends in a separator, so a prefix test
// that added another would look for "//" and treat /x as outside.
INSTANTIATE_TEST_SUITE_P(
    Names, AbsoluteFilePathTable,
    ::testing::Values(
        // Names that climb out keep their last component.
        ContainmentCase{"/data", "../other/f.json", "/data/f.json"},
        ContainmentCase{"/data", "sub/../g.json", "/data/g.json"}, ContainmentCase{"/data", "../other/", "/data/other"},
        // Plain names and subdirectories stay as they are.
        ContainmentCase{"/data", "f.json", "/data/f.json"}, ContainmentCase{"/data", "a/b/c.txt", "/data/a/b/c.txt"},
        ContainmentCase{"/data/", "f.json", "/data/f.json"}, ContainmentCase{"/data", "./f.json", "/data/f.json"},
        // An absolute name is joined below the base, not taken as it is.
        ContainmentCase{"/data", "/etc/passwd", "/data/etc/passwd"},
        // A sibling whose name starts with the base's name is outside: the prefix must end at
        // a separator (a plain prefix test would accept /database/x).
        ContainmentCase{"/data", "../database/x", "/data/x"}, ContainmentCase{"/data", "a/../../../x", "/data/x"},
        // Names that would still climb out with their last component give the base itself.
        ContainmentCase{"/data", "..", "/data"}, ContainmentCase{"/data", "../", "/data"},
        ContainmentCase{"/data", "../..", "/data"}, ContainmentCase{"/data", "", "/data"},
        ContainmentCase{"/data/x/..", "f", "/data/f"}, ContainmentCase{"/", "../x", "/x"}),
    [](const ::testing::TestParamInfo<ContainmentCase>& info) {
        return "case" + std::to_string(info.index) + "_"
            + marok::test::caseName((info.param.base + QLatin1Char('|') + info.param.name).toStdString());
    });

// Expects two calls of the override for one name that climbs out of the base. Joining the path in
// any other way fails here even if the returned text is right.
TEST(AbsoluteFilePath, CallsJoinPathThroughTheVirtualSlot)
{
    struct TCountingHelper : TFileSystemHelper
    {
        mutable int joins = 0;
        QString joinPath(const QStringList& parts) const override
        {
            ++joins;
            // The qualified call runs the base version without dispatching back to this override,
            // which would otherwise recurse without end.
            return TFileSystemHelper::joinPath(parts);
        }
    } helper;
    helper.absoluteFilePath(QDir(QStringLiteral("/data")), QStringLiteral("../x"));
    EXPECT_EQ(helper.joins, 2);
}

// ---------------------------------------------------------------------------------------------
// loadFile: the ".lzma" suffix rules

TEST_F(FileSystemHelperTest, LoadFileTakesTheCompressedFileWhenThePlainOneIsMissing)
{
    // The content need not be a real container: creating the compressed blob does not unpack it,
    // and this test never asks for its data.
    writeBytes(path("b.lzma"), "x");
    const auto blob = helper.loadFile(path("b"));
    ASSERT_TRUE(blob);
    EXPECT_NE(dynamic_cast<shared::TLZMACompressedReadOnlyMemoryBlob*>(blob.get()), nullptr);
    EXPECT_EQ(blob->getFileName(), path("b.lzma"));
}

TEST_F(FileSystemHelperTest, LoadFilePrefersThePlainFile)
{
    writeBytes(path("b"), "plain");
    writeBytes(path("b.lzma"), "packed");
    const auto blob = helper.loadFile(path("b"));
    ASSERT_TRUE(blob);
    // A null cast result means that the plain blob type was chosen. The bytes checked below show
    // that its data comes from b and not from b.lzma.
    EXPECT_EQ(dynamic_cast<shared::TLZMACompressedReadOnlyMemoryBlob*>(blob.get()), nullptr);
    EXPECT_EQ(blob->getFileName(), path("b"));
    EXPECT_EQ(blob->getData(), QByteArray("plain"));
}

TEST_F(FileSystemHelperTest, LoadFileOfAnExistingLzmaPathGivesACompressedBlob)
{
    writeBytes(path("c.lzma"), "x");
    // The path exists as given, so no second suffix is added; the suffix it already has selects
    // the compressed type.
    const auto blob = helper.loadFile(path("c.lzma"));
    EXPECT_NE(dynamic_cast<shared::TLZMACompressedReadOnlyMemoryBlob*>(blob.get()), nullptr);
    EXPECT_EQ(blob->getFileName(), path("c.lzma"));
}

TEST_F(FileSystemHelperTest, LoadFileSuffixTestIsCaseSensitive)
{
    writeBytes(path("d.LZMA"), "x");
    const auto blob = helper.loadFile(path("d.LZMA"));
    EXPECT_EQ(dynamic_cast<shared::TLZMACompressedReadOnlyMemoryBlob*>(blob.get()), nullptr);
    EXPECT_EQ(blob->getFileName(), path("d.LZMA"));
}

TEST_F(FileSystemHelperTest, LoadFileOfNeitherFileThrowsTheIOErrorForThePlainPath)
{
    try {
        // With neither b nor b.lzma present, the error carries the path that was asked for, not
        // the suffixed one. The exception is caught by hand because its separate accessors are
        // checked along with its text.
        helper.loadFile(path("b"));
        FAIL() << "no exception";
    } catch (const TIOError& error) {
        EXPECT_EQ(error.fileName(), path("b"));
        EXPECT_EQ(error.reason(), QStringLiteral("File does not exist"));
        EXPECT_EQ(QString::fromStdString(error.what()),
                  QStringLiteral("I/O error on file '%1': File does not exist").arg(path("b")));
    }
}

TEST_F(FileSystemHelperTest, LoadFileAsksFileExistsThroughTheVirtualSlot)
{
    struct TPretendingHelper : TFileSystemHelper
    {
        QString existing;
        bool fileExists(const QString& candidate) const override { return candidate == existing; }
    } pretending;
    // The plain file exists on disk, but the override says only the compressed one does.
    writeBytes(path("e"), "plain");
    // The compressed file must really exist, because the blob's own constructor throws for a
    // missing file whatever the override answers. The plain file is there so that a lookup that
    // went past the override would choose it and fail the test.
    writeBytes(path("e.lzma"), "packed");
    pretending.existing = path("e.lzma");
    EXPECT_EQ(pretending.loadFile(path("e"))->getFileName(), path("e.lzma"));
}

// ---------------------------------------------------------------------------------------------
// readJsonFileAsQJsonDocument

struct JsonCase
{
    const char* name;
    // False leaves the file absent, which has to give the same outcome as an empty file.
    bool create;
    QByteArray content;
    // A null document alone does not mean bad JSON. Missing and empty files give null with no
    // parse failure and no warning; unparsable text gives null with the flag set and one warning.
    bool expectNull;
    bool expectParseFailed;
    int expectWarnings;
};

void PrintTo(const JsonCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReadJsonTable : public ::testing::TestWithParam<JsonCase>
{
};

TEST_P(ReadJsonTable, GivesNullOrParsedDocument)
{
    const JsonCase& c = GetParam();
    QTemporaryDir directory;
    const QString file = directory.filePath(QStringLiteral("f.json"));
    if (c.create)
        writeBytes(file, c.content);
    // Created just before the read, so that earlier messages are not counted; the previous handler
    // returns when the test body ends.
    marok::test::TMessageCapture capture;
    // Starts as the opposite of the expected value, so a call that left the flag untouched would
    // fail. In the "object" case it starts true and must come back false.
    bool parseFailed = !c.expectParseFailed;
    const QJsonDocument document = TFileSystemHelper().readJsonFileAsQJsonDocument(file, parseFailed);
    EXPECT_EQ(document.isNull(), c.expectNull);
    EXPECT_EQ(parseFailed, c.expectParseFailed);
    const QStringList warnings = capture.warnings();
    // Fatal on purpose: the checks below call first(), which needs a non-empty list.
    ASSERT_EQ(warnings.size(), c.expectWarnings);
    if (c.expectWarnings == 1) {
        EXPECT_TRUE(warnings.first().startsWith(QStringLiteral("Json parse error in file")))
            << warnings.first().toStdString();
        EXPECT_TRUE(warnings.first().contains(file));
        EXPECT_TRUE(warnings.first().contains(QStringLiteral("at offset")));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadJsonTable,
                         ::testing::Values(JsonCase{"missing", false, {}, true, false, 0},
                                           JsonCase{"empty", true, {}, true, false, 0},
                                           JsonCase{"openingBrace", true, "{", true, true, 1},
                                           JsonCase{"garbage", true, "not json", true, true, 1},
                                           JsonCase{"object", true, "{\"a\": 1}", false, false, 0},
                                           JsonCase{"array", true, "[1, 2]", false, false, 0}),
                         marok::test::TCaseNameMember());

TEST(ReadJson, ReadsThroughReadFileIfExists)
{
    struct TFakeHelper : TFileSystemHelper
    {
        // Answers the same for any path, so finding the "fake" key shows that the bytes came
        // through this virtual call and not from the disk.
        QByteArray readFileIfExists(const QString&) const override { return "{\"fake\": true}"; }
    } helper;
    bool parseFailed = true;
    const QJsonDocument document = helper.readJsonFileAsQJsonDocument(QStringLiteral("/nowhere"), parseFailed);
    EXPECT_FALSE(parseFailed);
    EXPECT_TRUE(document.object().value(QStringLiteral("fake")).toBool());
}

// ---------------------------------------------------------------------------------------------
// The I/O error and the other failure texts

TEST(IOError, TextNamesFileAndReason)
{
    EXPECT_STREQ(TIOError(QStringLiteral("a/b"), QStringLiteral("Could not open file.")).what(),
                 "I/O error on file 'a/b': Could not open file.");
    EXPECT_EQ(TIOError::makeText(QString(), QStringLiteral("x")), QStringLiteral("I/O error on file '': x"));
    // It is a std::runtime_error.
    EXPECT_THROW(shared::throwIOError(QStringLiteral("f"), QStringLiteral("r")), std::runtime_error);
}

TEST(IOError, ThrowIOErrorUsesTheNameTheFileWasOpenedWith)
{
    // The file is never opened, so it need not exist. The error must show the relative name as
    // given, not an absolute path.
    QFile file(QStringLiteral("relative/name.bin"));
    EXPECT_EQ(thrownText<TIOError>([&] { shared::throwIOError(file, QStringLiteral("why")); }),
              "I/O error on file 'relative/name.bin': why");
}

TEST_F(FileSystemHelperTest, ReadFileOfAMissingFileThrowsWithTheDeviceErrorString)
{
    // The expected reason comes from a second failed open of the same path, since its wording
    // depends on the system. The error string has to be read after open(), which is what sets it.
    QFile probe(path("missing"));
    probe.open(QIODevice::ReadOnly);
    const QString deviceError = probe.errorString();
    EXPECT_EQ(thrownText<TIOError>([&] { helper.readFile(path("missing")); }),
              TIOError::makeText(path("missing"), deviceError).toStdString());
}

TEST_F(FileSystemHelperTest, ReadFileIfExistsOfAMissingFileIsEmpty)
{
    // The same missing path makes readFile throw. Here the caller gets empty bytes and cannot tell
    // a missing file from an empty one.
    EXPECT_TRUE(helper.readFileIfExists(path("missing")).isEmpty());
}

TEST_F(FileSystemHelperTest, WriteFileIntoAMissingDirectoryCannotOpen)
{
    // None of the parent directories exist, and writeFile is expected to fail rather than create
    // them.
    const QString target = path("no/such/dir/f");
    EXPECT_EQ(thrownText<TIOError>([&] { helper.writeFile(target, "x"); }),
              TIOError::makeText(target, QStringLiteral("Could not open file.")).toStdString());
}

TEST_F(FileSystemHelperTest, RemoveFileOfAMissingFileThrows)
{
    EXPECT_EQ(thrownText<std::runtime_error>([&] { helper.removeFile(path("missing")); }),
              ("Failed to delete file " + path("missing")).toStdString());
}

TEST_F(FileSystemHelperTest, RemoveFileRemovesAndReturnsTrue)
{
    writeBytes(path("f"), "x");
    EXPECT_TRUE(helper.removeFile(path("f")));
    EXPECT_FALSE(QFile::exists(path("f")));
}

TEST_F(FileSystemHelperTest, CreateDirectoryCreatesParentsAndReportsFailure)
{
    const QDir created = helper.createDirectory(path("a/b/c"));
    EXPECT_TRUE(created.exists());
    EXPECT_EQ(created.path(), path("a/b/c"));
    EXPECT_TRUE(helper.createDirectory(path("a/b/c")).exists());  // existing: nothing to do

    // A regular file cannot act as a parent directory, so creation fails for every user, including
    // one whom file permissions would not stop.
    writeBytes(path("file"), "x");
    const QString impossible = path("file/sub");
    EXPECT_EQ(thrownText<std::runtime_error>([&] { helper.createDirectory(impossible); }),
              QStringLiteral("Failed to create folder: '%1'.").arg(QDir::toNativeSeparators(impossible)).toStdString());
}

TEST_F(FileSystemHelperTest, GetOrCreateSubdirectory)
{
    // Unlike createDirectory, this call does not create a missing parent.
    EXPECT_EQ(thrownText<std::runtime_error>([&] { helper.getOrCreateSubdirectory(path("missing"), "x"); }),
              "Directory doesn't exist");

    const QDir created = helper.getOrCreateSubdirectory(directory.path(), QStringLiteral("sub"));
    EXPECT_EQ(QDir::cleanPath(created.path()), QDir::cleanPath(path("sub")));
    EXPECT_TRUE(created.exists());

    // An existing subdirectory: a QDir on it, nothing created.
    writeBytes(path("sub/inner.txt"), "x");
    // Taken after "sub" exists, so the later comparison shows that the second call adds nothing
    // beside it. The list covers one level only, which is why the content of "sub" is checked
    // separately.
    const auto entriesBefore = QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QDir existing = helper.getOrCreateSubdirectory(directory.path(), QStringLiteral("sub"));
    EXPECT_EQ(QDir::cleanPath(existing.path()), QDir::cleanPath(path("sub")));
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entriesBefore);
    EXPECT_EQ(QDir(path("sub")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"inner.txt"});

    // A file stands where the subdirectory should be: it can be neither entered nor created.
    writeBytes(path("blocked"), "x");
    EXPECT_EQ(thrownText<std::runtime_error>([&] { helper.getOrCreateSubdirectory(directory.path(), "blocked"); }),
              "Failed to create subdirectory.");
}

// ---------------------------------------------------------------------------------------------
// Reading, writing, listing

TEST_F(FileSystemHelperTest, WriteThenReadRoundTrips)
{
    // The explicit length carries the data past its leading zero byte, where a plain C string
    // would end. The 0xFF byte is not valid UTF-8, so a conversion to text on the way would change
    // the data.
    const QByteArray bytes("\x00\x01binary\xff", 9);
    helper.writeFile(path("f.bin"), bytes);
    EXPECT_EQ(helper.readFile(path("f.bin")), bytes);
    EXPECT_EQ(helper.readFileIfExists(path("f.bin")), bytes);
    // Shorter than the first content, so old bytes left behind the new ones would show up in the
    // next read.
    helper.writeFile(path("f.bin"), "short");
    EXPECT_EQ(helper.readFile(path("f.bin")), QByteArray("short"));
    // No temporary file of the atomic write is left beside the target.
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f.bin"});
}

TEST_F(FileSystemHelperTest, FailedWriteLeavesTheOldFileInPlace)
{
    // These 100 bytes fit under the limit set below, so only the second write can run into it.
    const QByteArray good(100, 'g');
    helper.writeFile(path("options.json"), good);

    // Files may not grow beyond 4 KiB for a moment: the 1 MiB write fails half way.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Writing past the limit raises SIGXFSZ, whose default action ends the process. When it is
    // ignored, the write call fails with an error that the helper can report. This has to happen
    // before the limit is lowered.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit changes. A process may raise that again up to its hard limit, but
    // without privileges it could not raise a lowered hard limit.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool threw = false;
    try {
        // 1 << 20 is 1048576 bytes, 256 times the limit of 4096.
        helper.writeFile(path("options.json"), QByteArray(1 << 20, 'x'));
    } catch (const TIOError& error) {
        threw = true;
        EXPECT_EQ(error.fileName(), path("options.json"));
    }
    // Restored before the remaining checks because the limit holds for the whole process,
    // including later tests. The limit goes back first and the signal second, so there is no
    // moment when a large write could end the process.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);

    EXPECT_TRUE(threw);
    EXPECT_EQ(readBytes(path("options.json")), good);
    // Hidden files are listed too, so a partly written temporary file with a dotted name would
    // also be found.
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"options.json"});
}

TEST_F(FileSystemHelperTest, TextFilesAreWrittenAndAppended)
{
    helper.writeTextFile(path("t.txt"), QStringLiteral("one\n"));
    helper.appendTextFile(path("t.txt"), QStringLiteral("two\n"));
    EXPECT_EQ(readBytes(path("t.txt")), QByteArray("one\ntwo\n"));
    helper.writeTextFile(path("t.txt"), QStringLiteral("three"));
    EXPECT_EQ(readBytes(path("t.txt")), QByteArray("three"));
    // Writing reports no error for an impossible path; appending throws it.
    EXPECT_NO_THROW(helper.writeTextFile(path("no/dir/t.txt"), QStringLiteral("x")));
    EXPECT_THROW(helper.appendTextFile(path("no/dir/t.txt"), QStringLiteral("x")), TIOError);
}

TEST_F(FileSystemHelperTest, ListFilesGivesVisibleRegularFilesWithAbsolutePaths)
{
    writeBytes(path("a.txt"), "abc");
    writeBytes(path("b.bin"), "");
    writeBytes(path(".hidden"), "h");
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("subdir")));
    writeBytes(path("subdir/inner.txt"), "i");

    std::vector<TLocalFileInfo> files = helper.listFiles(directory.path());
    // The test fixes no order for the listing, so it sorts by path before using indexes.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.filePath < b.filePath; });
    // Of the entries made above, the hidden file, the subdirectory and the file inside it must be
    // absent. The check is fatal because the lines below index two elements.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filePath, QDir(directory.path()).absoluteFilePath("a.txt"));
    EXPECT_EQ(files[0].fileSize, 3);
    EXPECT_EQ(files[1].filePath, QDir(directory.path()).absoluteFilePath("b.bin"));
    EXPECT_EQ(files[1].fileSize, 0);

    // A missing directory counts as an empty one and does not throw.
    EXPECT_TRUE(helper.listFiles(path("missing")).empty());
}

TEST(ForEachFileInDirectory, VisitsTheListingOfTheVirtualSlotInOrder)
{
    struct TFakeListing : TFileSystemHelper
    {
        std::vector<TLocalFileInfo> listFiles(const QString&) const override
        {
            // The paths are deliberately not in alphabetical order, so sorting on the way to the
            // callback would be noticed.
            return {TLocalFileInfo(QStringLiteral("/z"), 1), TLocalFileInfo(QStringLiteral("/a"), 2)};
        }
    } helper;
    QStringList visited;
    helper.forEachFileInDirectory(QStringLiteral("/anything"),
                                  [&](const TLocalFileInfo& info) { visited.append(info.filePath); });
    EXPECT_EQ(visited, (QStringList{"/z", "/a"}));
}

TEST_F(FileSystemHelperTest, ExistenceQueries)
{
    writeBytes(path("f"), "x");
    EXPECT_TRUE(helper.fileExists(path("f")));
    // True for a directory as well, so fileExists cannot tell the two apart; directoryExists can.
    EXPECT_TRUE(helper.fileExists(directory.path()));
    EXPECT_FALSE(helper.fileExists(path("missing")));
    EXPECT_TRUE(helper.directoryExists(directory.path()));
    EXPECT_FALSE(helper.directoryExists(path("f")));
    EXPECT_FALSE(helper.directoryExists(path("missing")));
}

TEST_F(FileSystemHelperTest, CreateSettingsIsAnIniFileThatNeedNotExist)
{
    const auto settings = helper.createSettings(path("conf/config.ini"));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->format(), QSettings::IniFormat);
    EXPECT_EQ(settings->fileName(), path("conf/config.ini"));
    // A Qt parent would delete the settings as its child. With none, the object's lifetime is left
    // to the returned pointer.
    EXPECT_EQ(settings->parent(), nullptr);
}

TEST_F(FileSystemHelperTest, ImagesRoundTripAndBadFilesGiveEmptyPointers)
{
    // Width and height differ, and so do the colour channels below, so swapping either would show.
    // PNG is lossless, which allows an exact colour comparison.
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 255));
    helper.saveImage(image, path("i.png"), "PNG");
    const auto loaded = helper.loadImage(path("i.png"), "PNG");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), QSize(4, 3));
    EXPECT_EQ(loaded->pixelColor(1, 1), QColor(10, 20, 30, 255));
    EXPECT_TRUE(helper.loadImage(path("i.png")));  // format guessed

    // Missing, empty and undecodable files all give an empty pointer instead of an exception, so
    // callers must test the result.
    EXPECT_FALSE(helper.loadImage(path("missing.png"), "PNG"));
    writeBytes(path("empty.png"), "");
    EXPECT_FALSE(helper.loadImage(path("empty.png"), "PNG"));
    writeBytes(path("garbage.png"), "not an image");
    EXPECT_FALSE(helper.loadImage(path("garbage.png"), "PNG"));
}

TEST(SaveImage, WritesThroughTheVirtualWriteFile)
{
    struct TRecordingHelper : TFileSystemHelper
    {
        mutable QString writtenPath;
        mutable QByteArray writtenBytes;
        void writeFile(const QString& path, const QByteArray& data) const override
        {
            writtenPath = path;
            writtenBytes = data;
        }
    } helper;
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The directory need not exist, since the override takes the encoded bytes instead of the
    // disk.
    helper.saveImage(image, QStringLiteral("/virtual/x.png"), "PNG");
    EXPECT_EQ(helper.writtenPath, QStringLiteral("/virtual/x.png"));
    EXPECT_TRUE(helper.writtenBytes.startsWith("\x89PNG"));
}

TEST(SaveImage, AnImageThatCannotBeEncodedThrowsAndWritesNothing)
{
    struct TCountingHelper : TFileSystemHelper
    {
        mutable int writes = 0;
        void writeFile(const QString&, const QByteArray&) const override { ++writes; }
    } helper;
    // A null image has no pixels to encode. The error has to come before writeFile is called, so
    // that a failed save cannot replace an existing file.
    EXPECT_EQ(thrownText<TIOError>([&helper] { helper.saveImage(QImage(), QStringLiteral("/virtual/x.png"), "PNG"); }),
              "I/O error on file '/virtual/x.png': Could not encode the image.");
    EXPECT_EQ(helper.writes, 0);
}
