#pragma once

#include <QJsonObject>
#include <QString>

namespace marok::assets {

enum EAssetType : int {
    AssetTypeInvalid = 0,
    AssetTypeSprite = 1,
    AssetTypeAppearances = 2,
    AssetTypeContentCatalog = 3,
    AssetTypeSoundCatalog = 4,
    AssetTypeStaticData = 5,
    AssetTypeStaticMapData = 6,
    AssetTypeMap = 7,
    AssetTypeMapResource = 8,
    AssetTypeSounds = 9,
    AssetTypeSoundEffect = 10,
    AssetTypeSoundStream = 11,
};

// One asset file to load: its kind and its file name relative to the asset's directory. The
// file name is also the asset's identity throughout loading.
class TAsset
{
public:
    TAsset() = default;
    TAsset(int type, const QString& filename);
    virtual ~TAsset() = default;
    TAsset(const TAsset&) = default;
    TAsset& operator=(const TAsset&) = default;

    // Fills the asset from one catalogue entry: "file" and "type" must both be JSON strings and
    // the type one of the catalogue's names. Returns whether the entry was understood, which is
    // also kept in `m_Valid`; an entry that fails the shape check changes nothing else.
    bool fromJson(const QJsonObject& entry);

    static int assetTypeFromCatalogName(const QString& name);

    int m_Type = AssetTypeInvalid;
    QString m_Filename;
    bool m_Valid = false;
    bool m_ReportLoadError = true;
};

}  // namespace marok::assets
