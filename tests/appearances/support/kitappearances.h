#pragma once

#include "appearances/appearancesmanager.h"
#include "sprites/spritesheetmetadata.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace marok::test::appearances {

// The spritesheet metadata of the kit's content catalogue (or of a variant's, by its base
// directory), registered as the catalogue is read.
std::shared_ptr<marok::sprites::TSpritesheetsMetadataManager> kitMetadata(const QString& baseDirectory);
std::shared_ptr<marok::sprites::TSpritesheetsMetadataManager> kitMetadata();

// The unpacked appearances asset of the kit, or of an error variant.
QByteArray kitAppearanceBytes();
QByteArray variantAppearanceBytes(const QString& variant);

// Loads the kit's appearances into the manager and post-processes them, as the asset handler
// does; a failure fails the running test.
void loadKitAppearances(marok::appearances::TAppearancesManager& manager);

// One manager with the kit's appearances, loaded on first use and shared by every test of the
// binary that only reads it.
std::shared_ptr<marok::appearances::TAppearancesManager> sharedKitAppearances();

}  // namespace marok::test::appearances
