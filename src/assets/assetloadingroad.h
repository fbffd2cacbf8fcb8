#pragma once

#include <QString>

#include <memory>

namespace marok::appearances {
class TAppearancesManager;
}
namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace marok::game {
class TTraderStorage;
}
namespace marok::shared {
class TMarokFileSystemHelper;
}
namespace marok::sound {
class TSoundManager;
class TSoundMetadataManager;
}  // namespace marok::sound
namespace marok::sprites {
class TSpritesheetManager;
}

namespace marok::assets {

class TAssetAsyncLoader;
class TAssetFileSystemHelper;
class TAssetHandler;
class TAssetManager;

// Connects the parts of the loading road as the client wires them: the manager's metadata and
// deliveries to the handler, the handler's further requests to the manager, and missing
// spritesheets to the loader's priority queue.
void connectAssetLoading(TAssetManager& manager, TAssetHandler& handler, TAssetAsyncLoader& loader,
                         sprites::TSpritesheetManager& spritesheetManager);

// The whole loading road with its consumers over one base directory ("assets" and "sounds"
// below it), for programs without the client shell: tools, benchmarks and tests. The client
// builds the same road in its asset init phase. Static data goes to the process-wide tables.
struct TAssetLoadingRoad
{
    // An ideal thread count of 0 takes the machine's; the spritesheet cache holds
    // `spritesheetCacheSize` decoded sheets.
    explicit TAssetLoadingRoad(const QString& baseDirectory, int idealThreadCount = 0,
                               unsigned spritesheetCacheSize = 64);
    ~TAssetLoadingRoad();

    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<TAssetFileSystemHelper> m_pAssetFileSystemHelper;
    std::shared_ptr<TAssetAsyncLoader> m_pLoader;
    std::unique_ptr<TAssetManager> m_pManager;
    std::shared_ptr<sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<game::TTraderStorage> m_pTraderStorage;
    std::shared_ptr<sound::TSoundMetadataManager> m_pSoundMetadataManager;
    std::shared_ptr<sound::TSoundManager> m_pSoundManager;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapStorage;
    std::unique_ptr<TAssetHandler> m_pHandler;
};

}  // namespace marok::assets
