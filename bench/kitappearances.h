#pragma once

#include "assetkitdirectory.h"

#include "appearances/appearancesmanager.h"
#include "assets/catalogdocument.h"
#include "assets/contentcatalog.h"
#include "shared/compression/containerunpacker.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

namespace marok::bench {

// A file of the benchmark's asset kit; a benchmark without its data cannot run, so it stops.
inline QByteArray readKitAsset(const QString& name)
{
    QFile file(QDir(benchmarkAssetKitDirectory()).filePath(QStringLiteral("assets/") + name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
        std::abort();
    }
    return file.readAll();
}

// The kit's appearances, loaded once per benchmark program.
inline std::shared_ptr<marok::appearances::TAppearancesManager> kitAppearancesManager()
{
    static const auto pManager = [] {
        marok::assets::TContentCatalog catalog;
        marok::assets::readCatalogData(catalog, readKitAsset(QStringLiteral("catalog-content.json")));
        QByteArray bytes;
        if (!::shared::unpackContainer(bytes, readKitAsset(QStringLiteral("appearances.dat.lzma")))) {
            std::fprintf(stderr, "cannot unpack the appearances\n");
            std::abort();
        }
        auto pLoaded = std::make_shared<marok::appearances::TAppearancesManager>();
        try {
            pLoaded->loadAppearances(bytes, catalog.getSpritesheetsMetadataManager());
            pLoaded->postprocessAppearances(*catalog.getSpritesheetsMetadataManager());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "cannot load the appearances: %s\n", error.what());
            std::abort();
        }
        return pLoaded;
    }();
    return pManager;
}

// The kit's object types whose initial frame group is animated; a kit without one cannot feed
// an animation benchmark, so it stops.
inline std::vector<const marok::appearances::TAppearanceType*> animatedKitObjectTypes()
{
    using marok::appearances::TAppearanceType;
    std::vector<const TAppearanceType*> animatedTypes;
    kitAppearancesManager()->forEachAppearanceType([&](const TAppearanceType& type) {
        if (type.m_category == marok::appearances::APPEARANCE_CATEGORY_OBJECTS
            && type.getFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL).m_hasAnimation)
            animatedTypes.push_back(&type);
        return true;
    });
    if (animatedTypes.empty()) {
        std::fprintf(stderr, "the kit has no animated objects\n");
        std::abort();
    }
    return animatedTypes;
}

}  // namespace marok::bench
