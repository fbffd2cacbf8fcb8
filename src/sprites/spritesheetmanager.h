#pragma once

#include "sprites/spritesheetdecompressor.h"
#include "sprites/spritesheetmetadata.h"

#include <QMap>
#include <QMutex>
#include <QObject>

#include <memory>

namespace marok::sprites {

class TSpritesheetCache;

// Keeps the compressed spritesheets the asset loader delivers and hands out decoded ones: a
// sheet is decoded when first asked for, and the decoded sheets stay in a least-recently-used
// cache. The maps and the cache are guarded by one mutex; no signal is emitted while it is
// held, so a receiver may call back in.
class TSpritesheetManager : public QObject
{
    Q_OBJECT

public:
    TSpritesheetManager(std::shared_ptr<TSpritesheetDecompressor> pDecompressor,
                        std::shared_ptr<TSpritesheetCache> pCache, QObject* pParent = nullptr);
    ~TSpritesheetManager() override;

    // Replaces a compressed sheet delivered earlier under the id.
    virtual void addCompressedSpritesheet(const marok::sprites::TSpritesheetID& SpritesheetID,
                                          marok::sprites::TCompressedSpritesheetPointer pCompressedSpritesheet);
    // Caches the decoded sheet, makes its compressed sheet available for a later decode and
    // announces spritesheetStored.
    virtual void storeDecompressedSpritesheet(const marok::sprites::TSpritesheetID& SpritesheetID,
                                              marok::sprites::TSpritesheetPointer pDecompressedSpritesheet);
    // The decoded sheet, or null while it is not available yet: a delivered sheet then starts
    // decoding, and a sheet that was never delivered (or is being decoded) emits
    // spritesheetMissing. The caller asks again later.
    virtual marok::sprites::TSpritesheetPointer getSpritesheet(const marok::sprites::TSpritesheetID& SpritesheetID);

    std::shared_ptr<TSpritesheetCache> getSpritesheetCache() const { return m_pCache; }
    std::shared_ptr<TSpritesheetDecompressor> getDecompressor() const { return m_pDecompressor; }
    // Whether a compressed sheet was delivered under the id (idle or being decoded).
    bool hasCompressedSpritesheet(const marok::sprites::TSpritesheetID& SpritesheetID) const;
    int compressedSpritesheetCount() const;

Q_SIGNALS:
    // Decoding failed; the magenta placeholder stands in for the sheet.
    void spritesheetUncompressFailed(marok::sprites::TSpritesheetID SpritesheetID);
    // The sheet was asked for before the asset loader delivered it.
    void spritesheetMissing(marok::sprites::TSpritesheetID SpritesheetID);
    // A decoded sheet (or the placeholder of a broken one) is cached now.
    void spritesheetStored(marok::sprites::TSpritesheetID SpritesheetID);

public Q_SLOTS:
    // A good sheet is cached; a missing or null one is replaced by the magenta placeholder.
    virtual void onSpritesheetDecompressed(marok::sprites::TSpritesheetID SpritesheetID,
                                           marok::sprites::TSpritesheetPointer pDecompressedSpritesheet);
    // Starts decoding as getSpritesheet does and drops the answer.
    void requestSpritesheet(marok::sprites::TSpritesheetID SpritesheetID);

private:
    std::shared_ptr<TSpritesheetDecompressor> m_pDecompressor;
    QMap<QString, TCompressedSpritesheetPointer> m_compressedSpritesheets;
    QMap<QString, TCompressedSpritesheetPointer> m_spritesheetsInDecoding;
    std::shared_ptr<TSpritesheetCache> m_pCache;
    mutable QMutex m_mutex;
};

// The placeholder of a sheet that could not be decoded: 384 x 384, magenta, premultiplied.
QImage makeMissingSpritesheetImage();

}  // namespace marok::sprites
