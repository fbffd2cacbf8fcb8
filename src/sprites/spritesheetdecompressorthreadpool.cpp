/*
 * Runs each decode as a task on the global pool and brings its result back through a future
 * watcher. Errors cross the thread border as one exception type, are logged in the watcher's
 * handler and become a null pointer. Bytes that are no image do not throw; they arrive as a null
 * image and are not logged here.
 */
#include "sprites/spritesheetdecompressorthreadpool.h"

#include "shared/files/readonlymemoryblob.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>

namespace marok::sprites {

namespace {

TSpritesheetPointer decodeOnPoolThread(const TCompressedSpritesheetPointer& pBlob)
{
    // Only std::exception-derived exceptions travel through a future with their text.
    try {
        // Throwing for a missing blob sends it down the same logged path as a read error.
        if (!pBlob)
            throw TSpritesheetDecompressorConcurrentException(std::string("no compressed spritesheet"));
        return decodeCompressedSpritesheet(*pBlob);
    } catch (const TSpritesheetDecompressorConcurrentException&) {
        // Must stand before the std::exception handler, which would also match this type and wrap
        // it a second time.
        throw;
    } catch (const std::exception& error) {
        throw TSpritesheetDecompressorConcurrentException(error);
    } catch (...) {
        throw TSpritesheetDecompressorConcurrentException(std::string("unknown error"));
    }
}

}  // namespace

TSpritesheetDecompressorThreadpool::TSpritesheetDecompressorThreadpool(QObject* pParent)
    : TSpritesheetDecompressor(pParent)
{
}

TSpritesheetDecompressorThreadpool::~TSpritesheetDecompressorThreadpool() = default;

void TSpritesheetDecompressorThreadpool::decompress(
    marok::sprites::TSpritesheetID SpritesheetID, marok::sprites::TCompressedSpritesheetPointer pCompressedSpritesheet)
{
    auto* pWatcher = new QFutureWatcher<TSpritesheetPointer>(this);
    // The watcher is a child: when this object goes first, the handler goes with it and a
    // late result is dropped.
    connect(pWatcher, &QFutureWatcherBase::finished, this, [this, pWatcher, SpritesheetID] {
        TSpritesheetPointer pResult;
        try {
            // result() rethrows what the pool thread threw, so it has to be called inside the try.
            pResult = pWatcher->future().result();
        } catch (const std::exception& error) {
            qCritical().noquote() << error.what()
                                  << "Try to delete this file and restart the client to get an uncorrupted version."
                                  << SpritesheetID;
        } catch (...) {
            qCritical().noquote() << "unknown error"
                                  << "Try to delete this file and restart the client to get an uncorrupted version."
                                  << SpritesheetID;
        }
        // Deletion is deferred because this handler runs from the watcher's own signal.
        pWatcher->deleteLater();
        Q_EMIT decompressingSpritesheetFinished(SpritesheetID, pResult);
    });
    // The future is set only after connecting, so even a task that finishes at once is noticed.
    pWatcher->setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), decodeOnPoolThread, std::move(pCompressedSpritesheet)));
}

}  // namespace marok::sprites
