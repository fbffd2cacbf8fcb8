// The kit's catalogues and its error variants, read as the asset manager reads them.
#include "assetkitfiles.h"
#include "assets/assetmanager.h"
#include "assets/catalogdocument.h"
#include "assets/contentcatalog.h"
#include "assets/soundcatalog.h"
#include "main/testfiles.h"
#include "shared/files/filesystemhelper.h"
#include "shared/files/readonlymemoryblob.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>

#include <gtest/gtest.h>

using namespace marok::assets;
namespace kit = marok::test::assetkit;

namespace {

// Joins base, directory and name into one path and returns the whole file. A file that can't be
// opened is recorded with EXPECT_TRUE, since gtest's ASSERT macros can't be used in a function
// that returns a value. The caller then goes on with an empty array.
QByteArray catalogBytes(const QString& base, const QString& directory, const QString& name)
{
    QFile file(QDir(base).filePath(directory + QLatin1Char('/') + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

// Takes the file name from TAssetManager's own constant, so the test reads the same name that the
// manager asks for.
QByteArray contentCatalogBytes(const QString& base)
{
    return catalogBytes(base, QStringLiteral("assets"), TAssetManager::CONTENT_CATALOG_FILENAME);
}

QByteArray soundCatalogBytes(const QString& base)
{
    return catalogBytes(base, QStringLiteral("sounds"), TAssetManager::SOUND_CATALOG_FILENAME);
}

}  // namespace

TEST(KitCatalogTest, ContentCatalogRegistersEverySheetAndKeepsTheVersion)
{
    TContentCatalog catalog;
    // Fills the catalogue in place. A refusal comes as an exception, as the variants test below
    // shows, and would end the test here, before isValid() is asked.
    readCatalogData(catalog, contentCatalogBytes(kit::kitDirectory()));
    ASSERT_TRUE(catalog.isValid());

    const QJsonObject& manifest = kit::manifest();
    EXPECT_EQ(catalog.getVersion(),
              manifest.value(QStringLiteral("appearances")).toObject().value(QStringLiteral("version")).toInt());
    // Collected in manifest order and compared as whole vectors, so a missing sheet, an extra one
    // or a changed order each fail.
    std::vector<QString> expectedSheets;
    for (const QJsonValue& sheet : manifest.value(QStringLiteral("sheets")).toArray())
        expectedSheets.push_back(sheet.toObject().value(QStringLiteral("file")).toString());
    auto metadata = catalog.getSpritesheetsMetadataManager();
    EXPECT_EQ(metadata->getSpritesheetIds(), expectedSheets);

    const QJsonObject sprites = manifest.value(QStringLiteral("sprites")).toObject();
    for (auto sprite = sprites.begin(); sprite != sprites.end(); ++sprite) {
        // The manifest keys its sprites by id written as text, and toUInt() turns the key back
        // into the number the metadata is asked for.
        const quint32 id = sprite.key().toUInt();
        EXPECT_EQ(metadata->getSpritesheetIdForSprite(id),
                  sprite.value().toObject().value(QStringLiteral("sheet")).toString())
            << "sprite " << id;
    }

    // Every entry names a file the kit wrote: itself, or with ".lzma" appended.
    for (const TAsset& asset : catalog.getEntries()) {
        SCOPED_TRACE(asset.m_Filename.toStdString());
        EXPECT_TRUE(asset.m_Valid);
        const QString path = QDir(kit::kitDirectory()).filePath(QStringLiteral("assets/") + asset.m_Filename);
        EXPECT_TRUE(QFile::exists(path) || QFile::exists(path + QStringLiteral(".lzma")));
    }
}

TEST(KitCatalogTest, EveryEntryOpensAsTheLoaderOpensItAndSheetsDecodeWithQt)
{
    TContentCatalog catalog;
    readCatalogData(catalog, contentCatalogBytes(kit::kitDirectory()));
    const QJsonObject& manifest = kit::manifest();
    const QJsonObject sprites = manifest.value(QStringLiteral("sprites")).toObject();
    // loadFile() gets the name as the catalogue lists it, without a suffix. The blob's own file
    // name then tells which file on disk was opened.
    const shared::TFileSystemHelper files;
    int sheets = 0;
    for (const TAsset& asset : catalog.getEntries()) {
        SCOPED_TRACE(asset.m_Filename.toStdString());
        const auto blob = files.loadFile(
            QDir(kit::kitDirectory()).filePath(QStringLiteral("assets/") + asset.m_Filename));
        const QByteArray data = blob->getData();
        if (asset.m_Type == AssetTypeAppearances) {
            // The entry is listed as appearances.dat, so the longer ending shows that the helper
            // fell back to the packed file beside it.
            EXPECT_TRUE(blob->getFileName().endsWith(QStringLiteral("appearances.dat.lzma")));
            // byteSize is held against what getData() returns, not against the size of the file on
            // disk. The two differ for a packed file.
            EXPECT_EQ(
                data.size(),
                manifest.value(QStringLiteral("appearances")).toObject().value(QStringLiteral("byteSize")).toInt());
        } else if (asset.m_Type == AssetTypeStaticData) {
            EXPECT_EQ(
                data.size(),
                manifest.value(QStringLiteral("staticData")).toObject().value(QStringLiteral("byteSize")).toInt());
        } else if (asset.m_Type == AssetTypeStaticMapData) {
            EXPECT_EQ(
                data.size(),
                manifest.value(QStringLiteral("staticMapData")).toObject().value(QStringLiteral("byteSize")).toInt());
        } else if (asset.m_Type == AssetTypeSprite) {
            ++sheets;
            // No format is passed, so Qt has to recognise it from the data itself. Bytes it can't
            // decode give a null image of size 0 x 0, which the next assertion stops before any
            // pixel is read.
            const QImage image = QImage::fromData(data);
            ASSERT_EQ(image.size(), QSize(384, 384));
            // Counts the sprites checked on this sheet. Without it, a sheet that no sprite record
            // names would pass with nothing compared.
            int markers = 0;
            for (auto sprite = sprites.begin(); sprite != sprites.end(); ++sprite) {
                const QJsonObject record = sprite.value().toObject();
                if (record.value(QStringLiteral("sheet")).toString() != asset.m_Filename)
                    continue;
                const QJsonArray rect = record.value(QStringLiteral("rect")).toArray();
                const QJsonArray markerRect = record.value(QStringLiteral("markerRect")).toArray();
                const QJsonArray marker = record.value(QStringLiteral("marker")).toArray();
                // markerRect is relative to the sprite's own rect, so the two corners are added.
                // With a rect starting at (32, 64) and a markerRect starting at (4, 8), the pixel
                // read is (36, 72).
                const QPoint at(rect.at(0).toInt() + markerRect.at(0).toInt(),
                                rect.at(1).toInt() + markerRect.at(1).toInt());
                // All four channels must match exactly, alpha included. A shifted sprite or a
                // conversion that loses colour shows up here.
                EXPECT_EQ(image.pixel(at),
                          qRgba(marker.at(0).toInt(), marker.at(1).toInt(), marker.at(2).toInt(), marker.at(3).toInt()))
                    << "sprite " << sprite.key().toStdString();
                ++markers;
            }
            EXPECT_GT(markers, 0);
        }
    }
    // Ties the loop to the manifest: if sprite entries were typed wrongly, the branch above would
    // be skipped and this count would fall short.
    EXPECT_EQ(sheets, manifest.value(QStringLiteral("sheets")).toArray().size());

    // The undecodable variant's first sheet unpacks, but to no image.
    const QString variant = kit::variantDirectory(QStringLiteral("undecodable-sheet"));
    const QString firstSheet =
        manifest.value(QStringLiteral("sheets")).toArray().at(0).toObject().value(QStringLiteral("file")).toString();
    EXPECT_TRUE(
        QImage::fromData(files.loadFile(QDir(variant).filePath(QStringLiteral("assets/") + firstSheet))->getData())
            .isNull());
}

TEST(KitCatalogTest, SoundCatalogListsTheSoundsMessage)
{
    TSoundCatalog catalog;
    readCatalogData(catalog, soundCatalogBytes(kit::kitDirectory()));
    ASSERT_TRUE(catalog.isValid());
    // Fatal on purpose, because front() on an empty list is undefined.
    ASSERT_EQ(catalog.getEntries().size(), 1u);
    const TAsset& sounds = catalog.getEntries().front();
    EXPECT_EQ(sounds.m_Type, AssetTypeSounds);
    EXPECT_EQ(kit::readKitAsset(QStringLiteral("sounds"), sounds.m_Filename).size(),
              kit::manifest().value(QStringLiteral("sounds")).toObject().value(QStringLiteral("byteSize")).toInt());
}

TEST(KitCatalogTest, ErrorVariantsAreRefusedWithTheirReasons)
{
    // One row per variant: which of the two catalogues to read, and the exact exception text it
    // must give. An empty reason means that the catalogue is accepted.
    const struct
    {
        const char* variant;
        bool soundCatalog;
        std::string reason;
    } cases[] = {
        {"invalid-content-catalog", false, "unterminated object"},
        {"invalid-sound-catalog", true, "Invalid catalog data."},
        {"unknown-type", false, "Invalid catalog data."},
        {"duplicate-sheet", false, "Spritesheet already stored"},
        // Defects the catalogue does not see: they show when the assets are loaded.
        {"undecodable-sheet", false, ""},
        {"truncated-appearances", false, ""},
        {"container-cumulative-conflict", false, ""},
        {"parent-directory-name", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        const QString base = kit::variantDirectory(QString::fromLatin1(c.variant));
        // Reading the bytes and parsing them both happen inside the call, so whatever is thrown on
        // the way ends up in the compared text.
        const std::string reason = marok::test::thrownText<std::exception>([&] {
            if (c.soundCatalog) {
                TSoundCatalog catalog;
                readCatalogData(catalog, soundCatalogBytes(base));
            } else {
                TContentCatalog catalog;
                readCatalogData(catalog, contentCatalogBytes(base));
            }
        });
        // thrownText() answers "<no exception>" when nothing was thrown, so the table's empty
        // reason is turned into that text before comparing.
        EXPECT_EQ(reason, c.reason.empty() ? "<no exception>" : c.reason);
    }
    // The two variants without a catalogue are checked by absence alone. Running them through the
    // table would trip the open check in catalogBytes().
    EXPECT_FALSE(QFile::exists(QDir(kit::variantDirectory(QStringLiteral("missing-content-catalog")))
                                   .filePath(QStringLiteral("assets/") + TAssetManager::CONTENT_CATALOG_FILENAME)));
    EXPECT_FALSE(QFile::exists(QDir(kit::variantDirectory(QStringLiteral("missing-sound-catalog")))
                                   .filePath(QStringLiteral("sounds/") + TAssetManager::SOUND_CATALOG_FILENAME)));
}
