#pragma once

#include "sprites/spritesheetmetadata.h"

#include <QObject>

#include <memory>

namespace marok::sprites {

class TSpritesheetCache;
class TSpritesheetDecompressorThreadpool;

// Keeps the compressed spritesheets the asset loader delivers and hands out decoded ones.
// Until the sprite pipeline is built it holds no sheet: a request is answered by nothing and
// no signal is emitted.
class TSpritesheetManager : public QObject
{
    Q_OBJECT

public:
    TSpritesheetManager(std::shared_ptr<TSpritesheetDecompressorThreadpool> pDecompressor,
                        std::shared_ptr<TSpritesheetCache> pCache, QObject* pParent = nullptr);
    ~TSpritesheetManager() override;

    std::shared_ptr<TSpritesheetCache> getSpritesheetCache() const { return m_pCache; }

Q_SIGNALS:
    // Decoding failed; a placeholder stands in for the sheet.
    void spritesheetUncompressFailed(marok::sprites::TSpritesheetID SpritesheetID);
    // The sheet was asked for before the asset loader delivered it.
    void spritesheetMissing(marok::sprites::TSpritesheetID SpritesheetID);

public Q_SLOTS:
    void requestSpritesheet(marok::sprites::TSpritesheetID SpritesheetID);

private:
    std::shared_ptr<TSpritesheetDecompressorThreadpool> m_pDecompressor;
    std::shared_ptr<TSpritesheetCache> m_pCache;
};

}  // namespace marok::sprites
