#pragma once

#include "shared/assets/asset.h"
#include "sprites/spritesheetdecompressor.h"

#include <QMetaType>

#include <memory>
#include <string>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace marok::assets {

// One finished job of the asset loader: the opened file, or the reason it could not be opened.
struct TAssetLoadResult
{
    TAsset m_asset;
    std::shared_ptr<::shared::TReadOnlyMemoryBlob> m_pBlob;  // null on failure
    std::string m_errorText;                                 // empty on success
};

// Registers TAsset, the blob pointer and std::string for queued signals; safe to call more
// than once.
void registerAssetMetaTypes();

}  // namespace marok::assets

Q_DECLARE_METATYPE(marok::assets::TAsset)
Q_DECLARE_METATYPE(std::string)
