#include "shared/assets/asset.h"

#include "shared/json/jsonvalidators.h"

#include <array>
#include <utility>

namespace marok::assets {

TAsset::TAsset(int type, const QString& filename)
    : m_Type(type)
    , m_Filename(filename)
{
}

int TAsset::assetTypeFromCatalogName(const QString& name)
{
    static const std::array<std::pair<QString, int>, 8> catalogNames{{
        {QStringLiteral("sprite"), AssetTypeSprite},
        {QStringLiteral("appearances"), AssetTypeAppearances},
        {QStringLiteral("staticdata"), AssetTypeStaticData},
        {QStringLiteral("staticmapdata"), AssetTypeStaticMapData},
        {QStringLiteral("map"), AssetTypeMap},
        {QStringLiteral("effect"), AssetTypeSoundEffect},
        {QStringLiteral("soundstream"), AssetTypeSoundStream},
        {QStringLiteral("sounds"), AssetTypeSounds},
    }};
    for (const auto& [catalogName, type] : catalogNames) {
        if (name == catalogName)
            return type;
    }
    return AssetTypeInvalid;
}

bool TAsset::fromJson(const QJsonObject& entry)
{
    const QString fileKey = QStringLiteral("file");
    const QString typeKey = QStringLiteral("type");
    ::shared::TJsonObjectValidator entryValidator(entry);
    const bool hasFile = entryValidator.value(fileKey).hasType(QJsonValue::String).isValid();
    const bool hasType = hasFile && entryValidator.value(typeKey).hasType(QJsonValue::String).isValid();
    if (!hasType) {
        m_Valid = false;
        return false;
    }
    m_Filename = entry.value(fileKey).toString();
    m_Type = assetTypeFromCatalogName(entry.value(typeKey).toString());
    m_Valid = m_Type != AssetTypeInvalid;
    return m_Valid;
}

}  // namespace marok::assets
