#pragma once

#include "shared/assets/asset.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace marok::assets {

// Shared reading loop of the asset catalogues: a catalogue is a JSON array of entry objects,
// each becoming one TAsset. Concrete catalogues look at the entries they understand through
// `onAssetRead`.
class TAssetCatalog
{
public:
    TAssetCatalog() = default;
    virtual ~TAssetCatalog() = default;

    // Appends the document's entries, in document order, including entries that were not
    // understood, and returns whether every entry was understood. A document that is not a
    // non-empty array beginning with an object adds nothing and leaves the result unchanged.
    bool readFromJson(const QJsonDocument& document);

    const std::vector<TAsset>& getEntries() const { return m_assets; }
    bool isValid() const { return m_Valid; }

protected:
    // Called for every understood entry, after it was parsed.
    virtual void onAssetRead(const TAsset& asset, const QJsonObject& entry);

private:
    std::vector<TAsset> m_assets;
    bool m_Valid = false;
};

}  // namespace marok::assets
