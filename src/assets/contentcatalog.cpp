#include "assets/contentcatalog.h"

#include "shared/json/jsonvalidators.h"

#include <QDebug>

namespace marok::assets {

TContentCatalog::TContentCatalog()
    : m_pSpritesheetsMetadataManager(std::make_shared<sprites::TSpritesheetsMetadataManager>())
{
}

std::shared_ptr<sprites::TSpritesheetsMetadataManager> TContentCatalog::getSpritesheetsMetadataManager() const
{
    return m_pSpritesheetsMetadataManager;
}

void TContentCatalog::onAssetRead(const TAsset& asset, const QJsonObject& entry)
{
    shared::TJsonObjectValidator validator(entry);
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
        m_pSpritesheetsMetadataManager->addSpritesheet(
            {asset.m_Filename, static_cast<quint32>(entry.value(firstKey).toInt()),
             static_cast<quint32>(entry.value(lastKey).toInt()), spriteType});
    } else if (asset.m_Type == AssetTypeAppearances) {
        const QString versionKey = QStringLiteral("version");
        if (validator.value(versionKey).isInteger().isValid())
            m_Version = entry.value(versionKey).toInt();
    }
}

}  // namespace marok::assets
