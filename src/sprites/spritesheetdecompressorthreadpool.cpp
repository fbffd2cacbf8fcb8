#include "sprites/spritesheetdecompressorthreadpool.h"

namespace marok::sprites {

TSpritesheetDecompressorThreadpool::TSpritesheetDecompressorThreadpool(QObject* pParent)
    : QObject(pParent)
{
}

TSpritesheetDecompressorThreadpool::~TSpritesheetDecompressorThreadpool() = default;

}  // namespace marok::sprites
