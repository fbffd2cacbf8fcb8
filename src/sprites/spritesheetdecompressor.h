#pragma once

#include "sprites/spritesheetmetadata.h"

#include <QException>
#include <QImage>
#include <QMetaType>
#include <QObject>

#include <memory>
#include <string>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace marok::sprites {

// A decoded sheet, and a sheet still compressed in its asset file.
using TSpritesheetPointer = std::shared_ptr<QImage>;
using TCompressedSpritesheetPointer = std::shared_ptr<::shared::TReadOnlyMemoryBlob>;

// A sheet whose image is larger than this on either side is refused before its pixels are
// allocated, so a damaged or hostile file cannot make the decoder allocate without bound.
constexpr int SPRITESHEET_MAXIMUM_DECODED_SIDE = 8192;

// Registers "TSpritesheetID", "TSpritesheetPointer" and "TCompressedSpritesheetPointer" for
// queued signals; safe to call more than once.
void registerSpritesheetMetaTypes();

// The image in `data` (any format Qt detects from the content) as Format_ARGB32_Premultiplied.
// Bytes that are no image, whose size cannot be read from the header, or whose sides exceed
// SPRITESHEET_MAXIMUM_DECODED_SIDE give a null image; never throws for bad bytes.
QImage decodeSpritesheetImage(const QByteArray& data);
// Reads the blob's data (unpacking a container) and decodes it; the blob's I/O errors pass on.
TSpritesheetPointer decodeCompressedSpritesheet(const ::shared::TReadOnlyMemoryBlob& blob);

// Carries the text of an exception thrown while decoding on a pool thread over to the thread
// that waits for the result. QException already is a std::exception; a second std::exception
// base would make every catch of std::exception ambiguous and so miss it.
class TSpritesheetDecompressorConcurrentException : public QException
{
public:
    explicit TSpritesheetDecompressorConcurrentException(const std::exception& error);
    explicit TSpritesheetDecompressorConcurrentException(std::string text);

    const char* what() const noexcept override;
    void raise() const override;
    TSpritesheetDecompressorConcurrentException* clone() const override;

private:
    std::string m_text;
};

// Turns a compressed sheet into a decoded one and announces the result.
class TSpritesheetDecompressor : public QObject
{
    Q_OBJECT

public:
    explicit TSpritesheetDecompressor(QObject* pParent = nullptr);
    ~TSpritesheetDecompressor() override;

    virtual void decompress(marok::sprites::TSpritesheetID SpritesheetID,
                            marok::sprites::TCompressedSpritesheetPointer pCompressedSpritesheet) = 0;

Q_SIGNALS:
    // A null pointer or a null image: the sheet could not be decoded.
    void decompressingSpritesheetFinished(marok::sprites::TSpritesheetID SpritesheetID,
                                          marok::sprites::TSpritesheetPointer pDecompressedSpritesheet);
};

}  // namespace marok::sprites

Q_DECLARE_METATYPE(marok::sprites::TSpritesheetPointer)
Q_DECLARE_METATYPE(marok::sprites::TCompressedSpritesheetPointer)
