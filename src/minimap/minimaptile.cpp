/*
 * Stores what is known of each field as an index into a colour table: the index is the data, the
 * table only gives it a look. Single-field writes go through TPixels::write, which skips equal
 * values and detaches shared pixels first, and its result decides whether the tile counts as
 * modified. fillUnknownFrom works on whole images through TPixels::change instead. Handing out or
 * copying an image drops the kept write pointer, so the next write cannot reach pixels that
 * someone else holds.
 */
#include "minimap/minimaptile.h"

#include "shared/colors/colorpalette.h"

#include <algorithm>

namespace marok::minimap {

namespace {

using marok::worldmap::TWorldMapCoordinate;

// Divides a channel of 0 to 255 into the six levels 0 to 5: 50 gives 0, 51 gives 1, and only 255
// gives 5.
constexpr int COLOR_LEVEL_STEP = 51;
constexpr int PALETTE_SIZE = 256;

QVector<QRgb> buildColorCodePalette()
{
    QVector<QRgb> palette(PALETTE_SIZE);
    for (int code = 0; code < PALETTE_SIZE; ++code)
        palette[code] = marok::shared::colorFromEightBitCode(quint8(code)).rgba();
    return palette;
}

// Costs up to 250 appear as grey of the same value, 251 to 253 as red, 254 (unknown) as magenta
// and 255 (blocked) as yellow.
QVector<QRgb> buildWaypointCostPalette()
{
    QVector<QRgb> palette(PALETTE_SIZE);
    for (int cost = 0; cost < PALETTE_SIZE; ++cost) {
        if (cost <= TMinimapTile::MAX_WAYPOINT_COST)
            palette[cost] = qRgb(cost, cost, cost);
        else if (cost < TMinimapTile::UNKNOWN_WAYPOINT_COST)
            palette[cost] = qRgb(255, 0, 0);
        else if (cost == TMinimapTile::UNKNOWN_WAYPOINT_COST)
            palette[cost] = qRgb(255, 0, 255);
        else
            palette[cost] = qRgb(255, 255, 0);
    }
    return palette;
}

QImage makeFilledImage(const QVector<QRgb>& palette, quint8 value)
{
    QImage image(TMinimapTile::SIZE, TMinimapTile::SIZE, QImage::Format_Indexed8);
    image.setColorTable(palette);
    // For an indexed image the fill value is the index itself, not a colour.
    image.fill(uint(value));
    return image;
}

bool isIndexed(const QImage& image)
{
    return image.format() == QImage::Format_Indexed8;
}

// Copies the other image's index into every pixel that holds `unknown`, over the pixels that
// both images have. The own pixels are detached only when a row really changes.
void fillUnknownPixels(QImage& image, const QImage& other, quint8 unknown)
{
    if (!isIndexed(image) || !isIndexed(other))
        return;
    const int width = std::min(image.width(), other.width());
    const int height = std::min(image.height(), other.height());
    for (int y = 0; y < height; ++y) {
        const uchar* pOtherRow = other.constScanLine(y);
        const uchar* pRow = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            // A pixel is worth filling only if it is unknown here and known in the other image;
            // until one is found, the row is only read and nothing is detached.
            if (pRow[x] != unknown || pOtherRow[x] == unknown)
                continue;
            // scanLine may move the image to new pixels, so pRow is not read after this. The inner
            // loop carries on from the same x to the end of the row, which ends the outer loop
            // too. With 254 as unknown, a row 254, 10, 254 and another row 254, 20, 30 give 254,
            // 10, 30.
            uchar* pWritableRow = image.scanLine(y);
            for (; x < width; ++x) {
                if (pWritableRow[x] == unknown)
                    pWritableRow[x] = pOtherRow[x];
            }
        }
    }
}

}  // namespace

TMinimapTile::TMinimapTile() = default;

TMinimapTile::TMinimapTile(const TWorldMapCoordinate& origin)
    : m_origin(origin)
    , m_colors(makeFilledImage(colorCodePalette(), UNEXPLORED_COLOR_CODE))
    , m_waypointCosts(makeFilledImage(waypointCostPalette(), UNKNOWN_WAYPOINT_COST))
{
    recordImageShapes();
}

// Takes the images in any size and format. Pixels missing from a smaller image, and all pixels of
// one that is not 8-bit indexed, read as unknown and are never written.
TMinimapTile::TMinimapTile(const TWorldMapCoordinate& origin, const QImage& colorImage, const QImage& waypointCostImage)
    : m_origin(origin)
    , m_colors(colorImage)
    , m_waypointCosts(waypointCostImage)
    , m_loaded(true)
{
    // Runs after both images are in place, because the result decides whether
    // setColorAndWaypointCost may skip the checks of each image.
    recordImageShapes();
}

// Memberwise, but the copy of TPixels also takes the write pointer away from the source, so both
// tiles detach before their next write.
TMinimapTile::TMinimapTile(const TMinimapTile& other) = default;

TMinimapTile& TMinimapTile::operator=(const TMinimapTile& other) = default;

TMinimapTile::~TMinimapTile() = default;

TWorldMapCoordinate TMinimapTile::getCoordinate() const
{
    return m_origin;
}

QColor TMinimapTile::getColor(const TWorldMapCoordinate& field) const
{
    return marok::shared::colorFromEightBitCode(readPixel(m_colors, field, UNEXPLORED_COLOR_CODE));
}

void TMinimapTile::setColor(const TWorldMapCoordinate& field, const QColor& color)
{
    writePixel(m_colors, field, colorCodeFromColor(color));
}

void TMinimapTile::setColorCode(const TWorldMapCoordinate& field, int code)
{
    writePixel(m_colors, field, quint8(code & 0xFF));
}

QImage TMinimapTile::getColorImage() const
{
    return m_colors.share();
}

QImage TMinimapTile::getUnexploredMask()
{
    if (m_unexploredMask.isNull()) {
        QImage mask(SIZE, SIZE, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < SIZE; ++y) {
            auto* pRow = reinterpret_cast<QRgb*>(mask.scanLine(y));
            for (int x = 0; x < SIZE; ++x) {
                const TWorldMapCoordinate field(m_origin.x + x, m_origin.y + y, m_origin.z);
                // Reading through readPixel makes fields that the image does not cover count as
                // unexplored.
                const bool unexplored = readPixel(m_colors, field, UNEXPLORED_COLOR_CODE) == UNEXPLORED_COLOR_CODE;
                pRow[x] = unexplored ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
            }
        }
        m_unexploredMask = mask;
    }
    return m_unexploredMask;
}

quint8 TMinimapTile::getWaypointCost(const TWorldMapCoordinate& field) const
{
    return readPixel(m_waypointCosts, field, UNKNOWN_WAYPOINT_COST);
}

void TMinimapTile::setWaypointCost(const TWorldMapCoordinate& field, quint8 speed, bool blocked)
{
    // Blocked wins over any speed. Limiting the speed keeps 254 and 255 free for their special
    // meanings: a speed of 254 is stored as 250, not as unknown.
    writePixel(m_waypointCosts, field, blocked ? BLOCKED_WAYPOINT_COST : std::min(speed, MAX_WAYPOINT_COST));
}

QImage TMinimapTile::getWaypointCostImage() const
{
    return m_waypointCosts.share();
}

void TMinimapTile::setColorAndWaypointCost(const TWorldMapCoordinate& field, const QColor& color, quint8 speed,
                                           bool blocked)
{
    // One position check for both images: the minimap writes this for every changed field.
    const qint64 x = qint64(field.x) - m_origin.x;
    const qint64 y = qint64(field.y) - m_origin.y;
    // Outside the tile, or with images of another shape, the single setters check each image
    // separately, so one usable image is still written when the other is not.
    if (x < 0 || y < 0 || x >= SIZE || y >= SIZE || !m_fullIndexedImages) {
        setColor(field, color);
        setWaypointCost(field, speed, blocked);
        return;
    }
    const quint8 colorCode = colorCodeFromColor(color);
    const quint8 cost = blocked ? BLOCKED_WAYPOINT_COST : std::min(speed, MAX_WAYPOINT_COST);
    // Both writes run before the results are combined; put directly into the || below, a changed
    // colour would skip the cost.
    const bool colorChanged = m_colors.write(m_colors.offsetOf(int(x), int(y)), colorCode);
    const bool costChanged = m_waypointCosts.write(m_waypointCosts.offsetOf(int(x), int(y)), cost);
    if (colorChanged || costChanged)
        m_modified = true;
}

bool TMinimapTile::hasFullIndexedImages() const
{
    const auto full = [](const QImage& image) {
        // Larger images qualify too, since offsetOf uses the real line length.
        return isIndexed(image) && image.width() >= SIZE && image.height() >= SIZE;
    };
    return full(m_colors.image()) && full(m_waypointCosts.image());
}

void TMinimapTile::recordImageShapes()
{
    m_fullIndexedImages = hasFullIndexedImages();
}

bool TMinimapTile::isLoaded() const
{
    return m_loaded;
}

void TMinimapTile::setLoaded()
{
    m_loaded = true;
}

// Marks the tile modified even when no pixel could be filled.
void TMinimapTile::fillUnknownFrom(const TMinimapTile& other)
{
    m_colors.change(
        [&other](QImage& image) { fillUnknownPixels(image, other.m_colors.image(), UNEXPLORED_COLOR_CODE); });
    m_waypointCosts.change(
        [&other](QImage& image) { fillUnknownPixels(image, other.m_waypointCosts.image(), UNKNOWN_WAYPOINT_COST); });
    m_modified = true;
    setLoaded();
}

bool TMinimapTile::isModified() const
{
    return m_modified;
}

quint8 TMinimapTile::colorCodeFromColor(const QColor& color)
{
    if (!color.isValid())
        return UNEXPLORED_COLOR_CODE;
    // One conversion for the three channels: the minimap asks this for every changed field.
    const QRgb rgb = color.rgba();
    // Red 153, green 102 and blue 51 give levels 3, 2 and 1, so the code is 1 + 12 + 108 = 121.
    // White gives the highest code, 5 + 30 + 180 = 215.
    return quint8(qBlue(rgb) / COLOR_LEVEL_STEP + 6 * (qGreen(rgb) / COLOR_LEVEL_STEP)
                  + 36 * (qRed(rgb) / COLOR_LEVEL_STEP));
}

const QVector<QRgb>& TMinimapTile::colorCodePalette()
{
    // Built at the first call, which C++ makes thread-safe for a local static; the reference stays
    // valid from then on.
    static const QVector<QRgb> PALETTE = buildColorCodePalette();
    return PALETTE;
}

const QVector<QRgb>& TMinimapTile::waypointCostPalette()
{
    static const QVector<QRgb> PALETTE = buildWaypointCostPalette();
    return PALETTE;
}

void TMinimapTile::writePixel(TPixels& pixels, const TWorldMapCoordinate& field, quint8 value)
{
    // Widened to 64 bits before subtracting, so that coordinates far apart cannot overflow and
    // appear to lie inside the tile.
    const qint64 x = qint64(field.x) - m_origin.x;
    const qint64 y = qint64(field.y) - m_origin.y;
    // Held by reference: a local copy would share the pixels and make the write below detach
    // without need.
    const QImage& image = pixels.image();
    if (!isIndexed(image) || x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    if (pixels.write(pixels.offsetOf(int(x), int(y)), value))
        m_modified = true;
}

quint8 TMinimapTile::readPixel(const TPixels& pixels, const TWorldMapCoordinate& field, quint8 outside) const
{
    const qint64 x = qint64(field.x) - m_origin.x;
    const qint64 y = qint64(field.y) - m_origin.y;
    const QImage& image = pixels.image();
    // A null image has no indexed format, so this test also keeps at() from reading through a null
    // pointer.
    if (!isIndexed(image) || x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return outside;
    return pixels.at(pixels.offsetOf(int(x), int(y)));
}

TMinimapTile::TPixels::TPixels(const QImage& image)
    : m_image(image)
{
    takePixels();
}

// Going through share() ends the other side's direct writing before the pixels become common to
// both.
TMinimapTile::TPixels::TPixels(const TPixels& other)
    : m_image(other.share())
{
    takePixels();
}

TMinimapTile::TPixels& TMinimapTile::TPixels::operator=(const TPixels& other)
{
    if (this != &other) {
        m_image = other.share();
        takePixels();
    }
    return *this;
}

QImage TMinimapTile::TPixels::share() const
{
    // Dropped before the image leaves: a write through the old pointer would show up in the copy
    // just handed out.
    m_pWritable.store(nullptr, std::memory_order_relaxed);
    return m_image;
}

uchar* TMinimapTile::TPixels::makeWritable()
{
    // Detaches when shared and gives the pixels a new cache key, as every QImage write does.
    uchar* pWritable = m_image.bits();
    // Reads have to follow to the new pixels as well, or at() would go on returning the values
    // from before the detach.
    m_pPixels = pWritable;
    m_pWritable.store(pWritable, std::memory_order_relaxed);
    return pWritable;
}

void TMinimapTile::TPixels::takePixels()
{
    // constBits does not detach, so looking up the address leaves the pixels shared.
    m_pPixels = m_image.constBits();
    m_bytesPerLine = m_image.bytesPerLine();
    m_pWritable.store(nullptr, std::memory_order_relaxed);
}

void registerMinimapTileMetaTypes()
{
    if (!QMetaType::isRegistered(QMetaType::type("marok::worldmap::TWorldMapCoordinate")))
        qRegisterMetaType<marok::worldmap::TWorldMapCoordinate>("marok::worldmap::TWorldMapCoordinate");
    qRegisterMetaType<TMinimapTile>("TMinimapTile");
    // Queued connections look types up by the name written in the signature, so each spelling of
    // the typedef needs its own registration.
    qRegisterMetaType<TMinimapTileID>("TMinimapTileID");
    // The name that signals declared with the namespace carry.
    qRegisterMetaType<TMinimapTileID>("marok::minimap::TMinimapTileID");
    qRegisterMetaType<std::shared_ptr<TMinimapTile>>("std::shared_ptr<TMinimapTile>");
}

}  // namespace marok::minimap
