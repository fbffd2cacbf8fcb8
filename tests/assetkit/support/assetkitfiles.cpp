/*
 * Finds the tests' asset sets in the build tree and reads their files. Reads go through readFile,
 * which fails the running test and returns empty bytes on error; readAsset adds the choice between
 * plain and packed file, and readKitAsset applies it to the kit. installKitAssets instead copies
 * the files as they are and reports trouble through its result.
 */
#include "assetkitfiles.h"

#include "main/checkoutpaths.h"
#include "shared/compression/containerunpacker.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace marok::test::assetkit {

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString() << ": " << file.errorString().toStdString();
        return {};
    }
    return file.readAll();
}

}  // namespace

QString kitDirectory()
{
    return marok::test::buildPath(QStringLiteral("tests/assetkit/small"));
}

QString variantDirectory(const QString& variant)
{
    return QDir(marok::test::buildPath(QStringLiteral("tests/assetkit/variants"))).filePath(variant);
}

const QJsonObject& manifest()
{
    // The first call parses and the result is kept, also after an error: later callers then get
    // the same empty object without a new failure.
    static const QJsonObject document = [] {
        const QByteArray bytes = readFile(QDir(kitDirectory()).filePath(QStringLiteral("assetkit-manifest.json")));
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        return parsed.object();
    }();
    return document;
}

QByteArray readAsset(const QString& baseDirectory, const QString& directory, const QString& catalogName)
{
    QString path = QDir(baseDirectory).filePath(directory + QLatin1Char('/') + catalogName);
    // With both files present the plain one wins; with neither, the failure names the ".lzma"
    // path.
    if (!QFile::exists(path))
        path += QStringLiteral(".lzma");
    const QByteArray bytes = readFile(path);
    if (!path.endsWith(QStringLiteral(".lzma")))
        return bytes;
    QByteArray unpacked;
    EXPECT_TRUE(shared::unpackContainer(unpacked, bytes)) << "cannot unpack " << path.toStdString();
    return unpacked;
}

QByteArray readKitAsset(const QString& directory, const QString& catalogName)
{
    return readAsset(kitDirectory(), directory, catalogName);
}

bool installKitAssets(const QString& baseDirectory)
{
    for (const QString& directory : {QStringLiteral("assets"), QStringLiteral("sounds")}) {
        const QDir source(QDir(kitDirectory()).filePath(directory));
        const QDir target(QDir(baseDirectory).filePath(directory));
        if (!target.mkpath(QStringLiteral(".")))
            return false;
        for (const QString& name : source.entryList(QDir::Files)) {
            // QFile::copy does not overwrite, so a second install into the same directory returns
            // false.
            if (!QFile::copy(source.filePath(name), target.filePath(name)))
                return false;
        }
    }
    return true;
}

}  // namespace marok::test::assetkit
