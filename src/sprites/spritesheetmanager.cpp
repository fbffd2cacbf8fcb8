#include "sprites/spritesheetmanager.h"

#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorthreadpool.h"

namespace marok::sprites {

TSpritesheetManager::TSpritesheetManager(std::shared_ptr<TSpritesheetDecompressorThreadpool> pDecompressor,
                                         std::shared_ptr<TSpritesheetCache> pCache, QObject* pParent)
    : QObject(pParent)
    , m_pDecompressor(std::move(pDecompressor))
    , m_pCache(std::move(pCache))
{
}

TSpritesheetManager::~TSpritesheetManager() = default;

void TSpritesheetManager::requestSpritesheet(marok::sprites::TSpritesheetID SpritesheetID)
{
    Q_UNUSED(SpritesheetID)
}

}  // namespace marok::sprites
