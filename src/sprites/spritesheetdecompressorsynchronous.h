#pragma once

#include "sprites/spritesheetdecompressor.h"

namespace marok::sprites {

// Decodes in the calling thread and announces the result before returning. Exceptions of the
// blob (a file that cannot be read) reach the caller.
class TSpritesheetDecompressorSynchronous : public TSpritesheetDecompressor
{
    Q_OBJECT

public:
    explicit TSpritesheetDecompressorSynchronous(QObject* pParent = nullptr);
    ~TSpritesheetDecompressorSynchronous() override;

    void decompress(marok::sprites::TSpritesheetID SpritesheetID,
                    marok::sprites::TCompressedSpritesheetPointer pCompressedSpritesheet) override;
};

}  // namespace marok::sprites
