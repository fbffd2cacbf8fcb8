/*
 * Inspects catalogue entries as they are read and keeps what they tell about sprites and the
 * appearances version. A sheet entry has to pass three checks in order: integral fields, a sprite
 * type with a size, and an id range that fits one sheet. Failing the first skips the entry
 * silently, failing either of the others logs a warning, and the sheets that pass go into the
 * metadata object that the getter shares.
 */
#include "assets/contentcatalog.h"

#include "shared/json/jsonvalidators.h"

#include <QDebug>

#include <limits>

namespace marok::assets {

namespace {

// Ids are not negative, the range is not reversed, it holds no more sprites than a sheet of its
// type has room for, and the id after the last is still an int.
bool rangeFitsOneSheet(int first, int last, int spriteType)
{
    const QSize spriteSize = sprites::spriteSizeForType(spriteType);
    // Each division drops a partial column or row: a side of 100 with sprites of 30 by 50 would
    // give 3 * 2 = 6. Width and height must not be zero here.
    const qint64 capacity = qint64(sprites::SPRITESHEET_SIDE_LENGTH / spriteSize.width())
        * (sprites::SPRITESHEET_SIDE_LENGTH / spriteSize.height());
    // Both ends belong to the range: with a capacity of 6, ids 10 to 15 fit and 10 to 16 do not.
    return first >= 0 && last >= first && last < std::numeric_limits<int>::max()
        && qint64(last) - first + 1 <= capacity;
}

}  // namespace

TContentCatalog::TContentCatalog()
    : m_pSpritesheetsMetadataManager(std::make_shared<sprites::TSpritesheetsMetadataManager>())
{
}

std::shared_ptr<sprites::TSpritesheetsMetadataManager> TContentCatalog::getSpritesheetsMetadataManager() const
{
    // Callers share this one object, so a pointer taken before reading also sees the sheets
    // registered later.
    return m_pSpritesheetsMetadataManager;
}

void TContentCatalog::onAssetRead(const TAsset& asset, const QJsonObject& entry)
{
    ::shared::TJsonObjectValidator validator(entry);
    if (asset.m_Type == AssetTypeSprite) {
        const QString spriteTypeKey = QStringLiteral("spritetype");
        const QString firstKey = QStringLiteral("firstspriteid");
        const QString lastKey = QStringLiteral("lastspriteid");
        const bool complete = validator.value(spriteTypeKey).isInteger().isValid()
            && validator.value(firstKey).isInteger().isValid() && validator.value(lastKey).isInteger().isValid();
        if (!complete)
            return;
        const int spriteType = entry.value(spriteTypeKey).toInt();
        // A sheet whose sprites have no size could not be laid out (the row length would be 0).
        if (sprites::spriteSizeForType(spriteType).isEmpty()) {
            qWarning().noquote() << QStringLiteral(
                                        "Spritesheet '%1' has the unknown sprite type %2 and is not registered")
                                        .arg(asset.m_Filename)
                                        .arg(spriteType);
            return;
        }
        const int first = entry.value(firstKey).toInt();
        const int last = entry.value(lastKey).toInt();
        // Has to follow the size check above, because the capacity is computed by dividing by the
        // sprite's width and height.
        if (!rangeFitsOneSheet(first, last, spriteType)) {
            qWarning().noquote() << QStringLiteral("Spritesheet '%1' has the sprite ids %2 to %3, which do not fit one "
                                                   "sheet of sprite type %4, and is not registered")
                                        .arg(asset.m_Filename)
                                        .arg(first)
                                        .arg(last)
                                        .arg(spriteType);
            return;
        }
        // The range check has ruled out negative ids, so the casts to unsigned keep their values.
        m_pSpritesheetsMetadataManager->addSpritesheet(
            {asset.m_Filename, static_cast<quint32>(first), static_cast<quint32>(last), spriteType});
    } else if (asset.m_Type == AssetTypeAppearances) {
        const QString versionKey = QStringLiteral("version");
        if (validator.value(versionKey).isInteger().isValid())
            m_Version = entry.value(versionKey).toInt();
    }
}

}  // namespace marok::assets
