#include "sprites/resourcespritesmanager.h"

namespace marok::sprites {

TResourceSpritesManager::TResourceSpritesManager(QObject* pParent)
    : QObject(pParent)
{
}

TResourceSpritesManager::~TResourceSpritesManager() = default;

}  // namespace marok::sprites
