/*
 * Hands out decoded sheets by id, decoding them on demand from compressed ones. A request takes
 * the compressed sheet into the in-decoding table; the decompressor's signal then puts the image
 * into the cache and the compressed sheet back. The mutex guards the cache and both tables, and it
 * is released before signals are emitted or the decompressor is called, since either can lead back
 * into this class.
 */
#include "sprites/spritesheetmanager.h"

#include "sprites/spritesheetcache.h"

#include <QMutexLocker>
#include <QtDebug>

#include <exception>

namespace marok::sprites {

QImage makeMissingSpritesheetImage()
{
    // A new QImage has uninitialised pixels, so the fill is required; opaque magenta makes a
    // broken sheet easy to spot.
    QImage image(SPRITESHEET_SIDE_LENGTH, SPRITESHEET_SIDE_LENGTH, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    return image;
}

TSpritesheetManager::TSpritesheetManager(std::shared_ptr<TSpritesheetDecompressor> pDecompressor,
                                         std::shared_ptr<TSpritesheetCache> pCache, QObject* pParent)
    : QObject(pParent)
    , m_pDecompressor(std::move(pDecompressor))
    , m_pCache(std::move(pCache))
{
    registerSpritesheetMetaTypes();
    if (!m_pDecompressor || !m_pCache)
        throw std::invalid_argument("TSpritesheetManager needs a decompressor and a cache");
    // The connection type is automatic: a signal emitted on this object's thread runs the slot
    // directly, which getSpritesheet relies on to return a synchronously decoded sheet at once.
    connect(m_pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
            &TSpritesheetManager::onSpritesheetDecompressed);
}

TSpritesheetManager::~TSpritesheetManager() = default;

void TSpritesheetManager::addCompressedSpritesheet(const marok::sprites::TSpritesheetID& SpritesheetID,
                                                   marok::sprites::TCompressedSpritesheetPointer pCompressedSpritesheet)
{
    QMutexLocker locker(&m_mutex);
    m_compressedSpritesheets.insert(SpritesheetID, std::move(pCompressedSpritesheet));
}

void TSpritesheetManager::storeDecompressedSpritesheet(const marok::sprites::TSpritesheetID& SpritesheetID,
                                                       marok::sprites::TSpritesheetPointer pDecompressedSpritesheet)
{
    {
        QMutexLocker locker(&m_mutex);
        m_pCache->insert(SpritesheetID, std::move(pDecompressedSpritesheet));
        // The compressed sheet returns to its table so that the image can be decoded again after
        // the cache has evicted it. The result is null when the sheet was stored without a decode.
        const TCompressedSpritesheetPointer pDecoded = m_spritesheetsInDecoding.take(SpritesheetID);
        // A sheet delivered again while the old one was decoding is the newer one: it stays.
        if (pDecoded && !m_compressedSpritesheets.contains(SpritesheetID))
            m_compressedSpritesheets.insert(SpritesheetID, pDecoded);
    }
    // Emitted after the inner scope has released the mutex, because a directly connected slot may
    // ask for the sheet, which locks it again.
    Q_EMIT spritesheetStored(SpritesheetID);
}

marok::sprites::TSpritesheetPointer TSpritesheetManager::getSpritesheet(
    const marok::sprites::TSpritesheetID& SpritesheetID)
{
    TSpritesheetPointer pResult;
    TCompressedSpritesheetPointer pToDecode;
    {
        QMutexLocker locker(&m_mutex);
        pResult = m_pCache->get(SpritesheetID);
        if (pResult)
            return pResult;
        // Taking the entry out keeps a second request from starting the same decode while the
        // first is still running.
        pToDecode = m_compressedSpritesheets.take(SpritesheetID);
        if (pToDecode)
            m_spritesheetsInDecoding.insert(SpritesheetID, pToDecode);
    }
    if (!pToDecode) {
        Q_EMIT spritesheetMissing(SpritesheetID);
        return nullptr;
    }
    try {
        // Called without the lock, because a synchronous decoder gets back to
        // storeDecompressedSpritesheet, which locks the mutex, before this call returns.
        m_pDecompressor->decompress(SpritesheetID, pToDecode);
    } catch (const std::exception& error) {
        // A decoder that reads in the calling thread passes the blob's errors on; the sheet is
        // then handled as undecodable, never left in decoding for good.
        qCritical().noquote() << error.what()
                              << "Try to delete this file and restart the client to get an uncorrupted version."
                              << SpritesheetID;
        onSpritesheetDecompressed(SpritesheetID, nullptr);
    }
    // A decoder that works in the calling thread has stored the sheet by now; one that works
    // in the background has not, and this answers null.
    QMutexLocker locker(&m_mutex);
    // After a failed synchronous decode this finds the magenta placeholder, not null.
    return m_pCache->get(SpritesheetID);
}

bool TSpritesheetManager::hasCompressedSpritesheet(const marok::sprites::TSpritesheetID& SpritesheetID) const
{
    QMutexLocker locker(&m_mutex);
    return m_compressedSpritesheets.contains(SpritesheetID) || m_spritesheetsInDecoding.contains(SpritesheetID);
}

int TSpritesheetManager::compressedSpritesheetCount() const
{
    QMutexLocker locker(&m_mutex);
    int count = m_compressedSpritesheets.size();
    // An id can be in both tables when a sheet was delivered again during its decode, and it
    // counts once: with A and B compressed and B and C in decoding, the count is 2 + 1 = 3.
    for (auto it = m_spritesheetsInDecoding.cbegin(); it != m_spritesheetsInDecoding.cend(); ++it)
        if (!m_compressedSpritesheets.contains(it.key()))
            ++count;
    return count;
}

void TSpritesheetManager::onSpritesheetDecompressed(marok::sprites::TSpritesheetID SpritesheetID,
                                                    marok::sprites::TSpritesheetPointer pDecompressedSpritesheet)
{
    // Both forms of failure are caught here: a null pointer from a failed read and a null image
    // from undecodable bytes.
    if (pDecompressedSpritesheet && !pDecompressedSpritesheet->isNull()) {
        storeDecompressedSpritesheet(SpritesheetID, std::move(pDecompressedSpritesheet));
        return;
    }
    // Cached like a good sheet, so the broken file is not decoded again while it stays cached.
    storeDecompressedSpritesheet(SpritesheetID, std::make_shared<QImage>(makeMissingSpritesheetImage()));
    // Comes after spritesheetStored, so the placeholder is already cached when listeners hear of
    // the failure.
    Q_EMIT spritesheetUncompressFailed(SpritesheetID);
}

void TSpritesheetManager::requestSpritesheet(marok::sprites::TSpritesheetID SpritesheetID)
{
    try {
        // The returned sheet is dropped; the caller learns the outcome from the signals. Standard
        // exceptions stop here instead of leaving the slot.
        getSpritesheet(SpritesheetID);
    } catch (const std::exception& error) {
        qCritical().noquote() << "Requesting spritesheet" << SpritesheetID << "failed:" << error.what();
    }
}

}  // namespace marok::sprites
