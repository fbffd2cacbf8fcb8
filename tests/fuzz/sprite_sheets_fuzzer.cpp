// Feeds arbitrary files to the sprite-sheet reader as the sheet cache reads a sheet file
// ("sprites-*.png.lzma"): the container unpacked, then the image decoded with its size limit. A
// container that does not unpack is the blob's I/O error, which the cache reports; bytes that are
// no sheet give a null image. Any crash, sanitizer report or other escaping exception is a
// finding, and so is a decoded sheet larger than the limit.
#include "shared/files/filesystemhelper.h"
#include "shared/files/readonlymemoryblob.h"
#include "sprites/spritesheetdecompressor.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ::shared::TLZMACompressedReadOnlyMemoryBlob sheetFile(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    marok::sprites::TSpritesheetPointer pSheet;
    try {
        pSheet = marok::sprites::decodeCompressedSpritesheet(sheetFile);
    } catch (const ::shared::TIOError&) {
        return 0;
    }
    if (pSheet
        && (pSheet->width() > marok::sprites::SPRITESHEET_MAXIMUM_DECODED_SIDE
            || pSheet->height() > marok::sprites::SPRITESHEET_MAXIMUM_DECODED_SIDE))
        std::abort();
    return 0;
}
