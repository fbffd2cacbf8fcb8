#include "shared/assets/assetcatalog.h"

#include "shared/json/jsonvalidators.h"

#include <QJsonArray>

namespace marok::assets {

bool TAssetCatalog::readFromJson(const QJsonDocument& document)
{
    const QJsonArray entries = document.array();
    ::shared::TJsonArrayValidator entriesValidator(entries);
    if (!entriesValidator.first().hasType(QJsonValue::Object).isValid())
        return m_Valid;

    m_Valid = true;
    m_assets.reserve(m_assets.size() + static_cast<std::size_t>(entries.size()));
    for (const QJsonValue& element : entries) {
        const QJsonObject entry = element.toObject();
        TAsset asset;
        const bool understood = asset.fromJson(entry);
        if (understood)
            onAssetRead(asset, entry);
        m_Valid = m_Valid && understood;
        m_assets.push_back(asset);
    }
    return m_Valid;
}

void TAssetCatalog::onAssetRead(const TAsset&, const QJsonObject&) { }

}  // namespace marok::assets
