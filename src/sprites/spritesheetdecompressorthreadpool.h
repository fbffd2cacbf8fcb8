#pragma once

#include <QObject>

namespace marok::sprites {

// Decodes compressed spritesheets on Qt's global thread pool for the spritesheet manager.
// Decoding joins this class when the sprite pipeline is built; until then nothing is decoded.
class TSpritesheetDecompressorThreadpool : public QObject
{
    Q_OBJECT

public:
    explicit TSpritesheetDecompressorThreadpool(QObject* pParent = nullptr);
    ~TSpritesheetDecompressorThreadpool() override;
};

}  // namespace marok::sprites
