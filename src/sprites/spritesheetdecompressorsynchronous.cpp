/*
 * Runs the decode inside decompress, so connected slots that are called directly have finished
 * when it returns.
 */
#include "sprites/spritesheetdecompressorsynchronous.h"

#include "shared/files/readonlymemoryblob.h"

namespace marok::sprites {

TSpritesheetDecompressorSynchronous::TSpritesheetDecompressorSynchronous(QObject* pParent)
    : TSpritesheetDecompressor(pParent)
{
}

TSpritesheetDecompressorSynchronous::~TSpritesheetDecompressorSynchronous() = default;

void TSpritesheetDecompressorSynchronous::decompress(
    marok::sprites::TSpritesheetID SpritesheetID, marok::sprites::TCompressedSpritesheetPointer pCompressedSpritesheet)
{
    // A missing blob leaves this null and is still announced, so every call that does not throw
    // ends in one signal.
    TSpritesheetPointer pResult;
    if (pCompressedSpritesheet)
        pResult = decodeCompressedSpritesheet(*pCompressedSpritesheet);
    Q_EMIT decompressingSpritesheetFinished(SpritesheetID, pResult);
}

}  // namespace marok::sprites
