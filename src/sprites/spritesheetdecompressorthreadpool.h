#pragma once

#include "sprites/spritesheetdecompressor.h"

namespace marok::sprites {

// Decodes on Qt's global thread pool; the result is announced on the thread that owns this
// object (the GUI thread) once the pool has finished. A sheet whose reading throws is logged
// at critical level and announced as a null pointer.
class TSpritesheetDecompressorThreadpool : public TSpritesheetDecompressor
{
    Q_OBJECT

public:
    explicit TSpritesheetDecompressorThreadpool(QObject* pParent = nullptr);
    ~TSpritesheetDecompressorThreadpool() override;

    void decompress(marok::sprites::TSpritesheetID SpritesheetID,
                    marok::sprites::TCompressedSpritesheetPointer pCompressedSpritesheet) override;
};

}  // namespace marok::sprites
