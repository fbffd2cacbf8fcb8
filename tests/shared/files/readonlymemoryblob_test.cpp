/*
 * Checks when the plain and compressed blobs touch their source and how they fail. A file blob
 * checks that its file exists on construction but opens it on each getData call, so changes and
 * deletions in between are visible; a memory blob serves the bytes it was given. The compressed
 * type also unpacks, and must do so correctly from several threads at once.
 */
#include "main/testfiles.h"
#include "shared/compression/containerunpacker.h"
#include "shared/files/filesystemhelper.h"
#include "shared/files/readonlymemoryblob.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace shared;
using marok::test::thrownText;
using marok::test::writeBytes;

namespace {

// The explicit length keeps the zero bytes, the first of which would end a plain C string.
const QByteArray HELLO_CONTAINER("\x00\x00\x70\x00\x05\x05hello", 11);

}  // namespace

TEST(ReadOnlyMemoryBlob, FileBlobReadsTheFileEveryTime)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("a.bin"));
    writeBytes(path, "first");
    const TReadOnlyMemoryBlob blob(path);
    EXPECT_EQ(blob.getFileName(), path);
    EXPECT_EQ(blob.getData(), QByteArray("first"));
    writeBytes(path, "second");
    EXPECT_EQ(blob.getData(), QByteArray("second"));
}

TEST(ReadOnlyMemoryBlob, MissingFileThrowsAtConstruction)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("missing"));
    // The variable needs its name: without one, the statement would declare a new variable called
    // path.
    EXPECT_EQ(thrownText<TIOError>([&] { TReadOnlyMemoryBlob blob(path); }),
              ("I/O error on file '" + path + "': File does not exist").toStdString());
    EXPECT_EQ(thrownText<TIOError>([&] { TLZMACompressedReadOnlyMemoryBlob blob(path); }),
              ("I/O error on file '" + path + "': File does not exist").toStdString());
}

TEST(ReadOnlyMemoryBlob, FileDeletedAfterConstructionCannotBeOpened)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("a.bin"));
    writeBytes(path, "x");
    // Both blobs are built while the file exists, so the failure comes from getData and has a
    // different reason than a file missing at construction.
    const TReadOnlyMemoryBlob blob(path);
    const TLZMACompressedReadOnlyMemoryBlob compressed(path);
    QFile::remove(path);
    const std::string expected = ("I/O error on file '" + path + "': Could not open file.").toStdString();
    EXPECT_EQ(thrownText<TIOError>([&] { blob.getData(); }), expected);
    EXPECT_EQ(thrownText<TIOError>([&] { compressed.getData(); }), expected);
}

TEST(ReadOnlyMemoryBlob, MemoryBlobHoldsItsBytes)
{
    const TReadOnlyMemoryBlob blob(QByteArray("in memory"));
    EXPECT_EQ(blob.getFileName(), QString());
    EXPECT_EQ(blob.getData(), QByteArray("in memory"));
}

TEST(ReadOnlyMemoryBlob, EmptyMemoryBlobBehavesAsAFileBlobWithAnEmptyName)
{
    // Braces are needed because parentheses would declare a function here. Construction succeeds,
    // and the error comes only with getData.
    const TReadOnlyMemoryBlob blob{QByteArray()};
    EXPECT_EQ(thrownText<TIOError>([&] { blob.getData(); }), "I/O error on file '': Could not open file.");
}

TEST(CompressedBlob, UnpacksFromFileAndFromMemory)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("a.lzma"));
    writeBytes(path, HELLO_CONTAINER);
    EXPECT_EQ(TLZMACompressedReadOnlyMemoryBlob(path).getData(), QByteArray("hello"));
    EXPECT_EQ(TLZMACompressedReadOnlyMemoryBlob(HELLO_CONTAINER).getData(), QByteArray("hello"));
    // The plain blob on the same bytes does not unpack.
    EXPECT_EQ(TReadOnlyMemoryBlob(path).getData(), HELLO_CONTAINER);
}

TEST(CompressedBlob, PlainOrDamagedBytesAreAnErrorThatNamesTheFile)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("plain.lzma"));
    writeBytes(path, "just text");
    EXPECT_EQ(thrownText<TIOError>([&] { TLZMACompressedReadOnlyMemoryBlob(path).getData(); }),
              QStringLiteral("I/O error on file '%1': The bytes are not a packed container").arg(path).toStdString());

    const QString damaged = directory.filePath(QStringLiteral("damaged.lzma"));
    // Unlike the plain text above, these bytes pass as a container and fail later, at the payload.
    writeBytes(damaged, QByteArray("\x70\x05\x10\x11 not an lzma stream", 23));
    EXPECT_EQ(thrownText<TIOError>([&] { TLZMACompressedReadOnlyMemoryBlob(damaged).getData(); }),
              QStringLiteral("I/O error on file '%1': The packed container cannot unpack to its 16 bytes: its LZMA "
                             "payload is too short")
                  .arg(damaged)
                  .toStdString());
}

TEST(CompressedBlob, ReadFromSeveralThreadsAtOnce)
{
    QByteArray original(100000, '\0');
    // A period of 251 does not divide any power of two, so a block misplaced by 256 or 4096 bytes
    // would not match.
    for (int i = 0; i < original.size(); ++i)
        original[i] = static_cast<char>(i % 251);
    const auto blob = std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(
        packContainer(0, original.size(), original, 1));
    std::vector<std::thread> threads;
    // Sized before the threads start; each thread writes only its own element, so the counts need
    // no lock.
    std::vector<int> matches(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i)
                matches[t] += blob->getData() == original ? 1 : 0;
        });
    }
    // Joining comes before the counts are read and before the captured locals go away.
    for (auto& thread : threads)
        thread.join();
    for (int count : matches)
        EXPECT_EQ(count, 20);
}
