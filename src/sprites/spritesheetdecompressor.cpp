/*
 * Holds the decoding shared by the concrete decompressors, plus the exception type that carries
 * errors between threads. Sheet bytes go through a size check, are decoded, and leave in one pixel
 * format; failure shows as a null image inside a non-null pointer.
 */
#include "sprites/spritesheetdecompressor.h"

#include "shared/files/readonlymemoryblob.h"

#include <QBuffer>
#include <QImageReader>

namespace marok::sprites {

void registerSpritesheetMetaTypes()
{
    // Each type is registered with and without its namespace, because queued connections look
    // argument types up by the spelling in the signature.
    qRegisterMetaType<TSpritesheetID>("TSpritesheetID");
    qRegisterMetaType<TSpritesheetID>("marok::sprites::TSpritesheetID");
    qRegisterMetaType<TSpritesheetPointer>("TSpritesheetPointer");
    qRegisterMetaType<TSpritesheetPointer>("marok::sprites::TSpritesheetPointer");
    qRegisterMetaType<TCompressedSpritesheetPointer>("TCompressedSpritesheetPointer");
    qRegisterMetaType<TCompressedSpritesheetPointer>("marok::sprites::TCompressedSpritesheetPointer");
}

QImage decodeSpritesheetImage(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The size is checked before read() allocates pixels: 8192 x 8192 passes, while 8193 x 10 is
    // refused.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > SPRITESHEET_MAXIMUM_DECODED_SIDE
        || size.height() > SPRITESHEET_MAXIMUM_DECODED_SIDE)
        return QImage();
    const QImage image = reader.read();
    if (image.isNull())
        return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TSpritesheetPointer decodeCompressedSpritesheet(const ::shared::TReadOnlyMemoryBlob& blob)
{
    return std::make_shared<QImage>(decodeSpritesheetImage(blob.getData()));
}

TSpritesheetDecompressorConcurrentException::TSpritesheetDecompressorConcurrentException(const std::exception& error)
    : m_text(error.what())
{
}

TSpritesheetDecompressorConcurrentException::TSpritesheetDecompressorConcurrentException(std::string text)
    : m_text(std::move(text))
{
}

const char* TSpritesheetDecompressorConcurrentException::what() const noexcept
{
    return m_text.c_str();
}

void TSpritesheetDecompressorConcurrentException::raise() const
{
    // Throws a copy with the full derived type, so the waiting thread can still catch it as this
    // class; clone() below keeps the type in the same way.
    throw *this;
}

TSpritesheetDecompressorConcurrentException* TSpritesheetDecompressorConcurrentException::clone() const
{
    return new TSpritesheetDecompressorConcurrentException(*this);
}

TSpritesheetDecompressor::TSpritesheetDecompressor(QObject* pParent)
    : QObject(pParent)
{
    registerSpritesheetMetaTypes();
}

TSpritesheetDecompressor::~TSpritesheetDecompressor() = default;

}  // namespace marok::sprites
