/*
 * Reads the test kit's files from disk and turns them into spritesheet metadata, raw asset bytes
 * and a loaded appearances manager. The asset's file name comes from the kit manifest, so the
 * plain kit and its variants are read under the same name. Loading needs the metadata first,
 * because both the load and the post-processing after it take it.
 */
#include "kitappearances.h"

#include "assetkitfiles.h"
#include "assets/catalogdocument.h"
#include "assets/contentcatalog.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <exception>

namespace marok::test::appearances {

namespace kit = marok::test::assetkit;

namespace {

// A key missing at either step gives an empty name, not an error, as Qt's JSON values convert
// quietly.
QString appearancesCatalogName()
{
    return kit::manifest()
        .value(QStringLiteral("appearances"))
        .toObject()
        .value(QStringLiteral("catalogName"))
        .toString();
}

}  // namespace

std::shared_ptr<marok::sprites::TSpritesheetsMetadataManager> kitMetadata(const QString& baseDirectory)
{
    QFile file(QDir(baseDirectory).filePath(QStringLiteral("assets/catalog-content.json")));
    // EXPECT lets the function go on and return a value; a fatal ASSERT cannot be used in a
    // function that is not void.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    marok::assets::TContentCatalog catalog;
    marok::assets::readCatalogData(catalog, file.readAll());
    EXPECT_TRUE(catalog.isValid());
    return catalog.getSpritesheetsMetadataManager();
}

std::shared_ptr<marok::sprites::TSpritesheetsMetadataManager> kitMetadata()
{
    return kitMetadata(kit::kitDirectory());
}

QByteArray kitAppearanceBytes()
{
    return kit::readKitAsset(QStringLiteral("assets"), appearancesCatalogName());
}

QByteArray variantAppearanceBytes(const QString& variant)
{
    return kit::readAsset(kit::variantDirectory(variant), QStringLiteral("assets"), appearancesCatalogName());
}

void loadKitAppearances(marok::appearances::TAppearancesManager& manager)
{
    const auto pMetadata = kitMetadata();
    try {
        manager.loadAppearances(kitAppearanceBytes(), pMetadata);
        manager.postprocessAppearances(*pMetadata);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the kit's appearances do not load: " << error.what();
    }
}

std::shared_ptr<marok::appearances::TAppearancesManager> sharedKitAppearances()
{
    // The static is filled once, so a load that fails is reported in the test that asked first and
    // is not tried again.
    static const auto pManager = [] {
        auto pLoaded = std::make_shared<marok::appearances::TAppearancesManager>();
        loadKitAppearances(*pLoaded);
        return pLoaded;
    }();
    return pManager;
}

}  // namespace marok::test::appearances
