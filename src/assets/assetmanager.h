#pragma once

#include <QString>

namespace marok::assets {

// The asset manager loads the two catalogues first and then every asset they list. Only its
// catalogue file names exist so far.
class TAssetManager
{
public:
    static const QString CONTENT_CATALOG_FILENAME;  // "catalog-content.json", in the assets directory
    static const QString SOUND_CATALOG_FILENAME;    // "catalog-sound.json", in the sounds directory
};

}  // namespace marok::assets
