#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QRgb>
#include <QVector>
#include <QtGlobal>

#include <atomic>
#include <cstddef>
#include <memory>

namespace marok::minimap {

// The origin of a tile, as tiles are named in signals.
using TMinimapTileID = marok::worldmap::TWorldMapCoordinate;

// What the minimap knows of 256 x 256 fields of one floor: one pixel per field in two 8-bit
// indexed images, the fields' colour codes and their walking costs. Copies share the pixels
// until one of them is written. Written on the GUI thread only; a copy may be read elsewhere.
class TMinimapTile
{
public:
    static constexpr int SIZE = 256;
    // The colour code of a field nobody has seen yet (opaque black).
    static constexpr quint8 UNEXPLORED_COLOR_CODE = 0;
    static constexpr quint8 MAX_WAYPOINT_COST = 250;
    static constexpr quint8 UNKNOWN_WAYPOINT_COST = 254;
    static constexpr quint8 BLOCKED_WAYPOINT_COST = 255;

    // Origin (0, 0, 0) and no images.
    TMinimapTile();
    // Nothing seen yet: every colour code 0, every cost unknown; neither loaded nor modified.
    explicit TMinimapTile(const marok::worldmap::TWorldMapCoordinate& origin);
    // As read from disk: loaded and not modified.
    TMinimapTile(const marok::worldmap::TWorldMapCoordinate& origin, const QImage& colorImage,
                 const QImage& waypointCostImage);
    TMinimapTile(const TMinimapTile& other);
    TMinimapTile& operator=(const TMinimapTile& other);
    virtual ~TMinimapTile();

    // A field outside the tile is read as colour code 0 and cost 254 and is never written.
    virtual marok::worldmap::TWorldMapCoordinate getCoordinate() const;
    virtual QColor getColor(const marok::worldmap::TWorldMapCoordinate& field) const;
    virtual void setColor(const marok::worldmap::TWorldMapCoordinate& field, const QColor& color);
    // Stores the code modulo 256.
    virtual void setColorCode(const marok::worldmap::TWorldMapCoordinate& field, int code);
    virtual QImage getColorImage() const;
    // Opaque black where the colour code is 0, transparent elsewhere. Built at the first
    // request and kept: later writes do not change it.
    virtual QImage getUnexploredMask();
    virtual quint8 getWaypointCost(const marok::worldmap::TWorldMapCoordinate& field) const;
    // 255 when blocked, else the speed limited to 250.
    virtual void setWaypointCost(const marok::worldmap::TWorldMapCoordinate& field, quint8 speed, bool blocked);
    virtual QImage getWaypointCostImage() const;
    virtual void setColorAndWaypointCost(const marok::worldmap::TWorldMapCoordinate& field, const QColor& color,
                                         quint8 speed, bool blocked);
    virtual bool isLoaded() const;
    virtual void setLoaded();
    // Fills the fields this tile does not know (colour code 0, cost 254) from the other tile,
    // then counts as modified and loaded. Only pixels that both images have are read, and
    // only from 8-bit indexed images.
    virtual void fillUnknownFrom(const TMinimapTile& other);
    virtual bool isModified() const;

    // (blue / 51) + 6 (green / 51) + 36 (red / 51); an invalid colour gives 0.
    static quint8 colorCodeFromColor(const QColor& color);
    // The colour tables of every colour image and every waypoint-cost image, built once.
    static const QVector<QRgb>& colorCodePalette();
    static const QVector<QRgb>& waypointCostPalette();

private:
    // One of the tile's images, read in place and written through a kept pointer, since the
    // live minimap writes it field after field. The pointer lives only until the image is next
    // handed out (or the tile copied): the write after that detaches as QImage::scanLine does,
    // so a copy never sees later writes and never keeps the cache key of changed pixels.
    class TPixels
    {
    public:
        TPixels() = default;
        explicit TPixels(const QImage& image);
        // Both sides give up their write pointers: from here on they share the pixels.
        TPixels(const TPixels& other);
        TPixels& operator=(const TPixels& other);

        // For reading only; a copy goes out through share().
        const QImage& image() const { return m_image; }
        QImage share() const;
        // The pixel at a byte offset of a pixel inside the image.
        quint8 at(std::ptrdiff_t offset) const { return m_pPixels[offset]; }
        // False when the pixel already held the value: then nothing is detached.
        bool write(std::ptrdiff_t offset, quint8 value)
        {
            if (m_pPixels[offset] == value)
                return false;
            uchar* pWritable = m_pWritable.load(std::memory_order_relaxed);
            if (!pWritable)
                pWritable = makeWritable();
            pWritable[offset] = value;
            return true;
        }
        std::ptrdiff_t offsetOf(int column, int row) const { return std::ptrdiff_t(row) * m_bytesPerLine + column; }
        // Changes the image through QImage's own calls; the kept pointers follow.
        template <typename TChange>
        void change(TChange&& apply)
        {
            m_pWritable.store(nullptr, std::memory_order_relaxed);
            apply(m_image);
            takePixels();
        }

    private:
        uchar* makeWritable();
        void takePixels();

        QImage m_image;
        const uchar* m_pPixels = nullptr;
        std::ptrdiff_t m_bytesPerLine = 0;
        // Null while a copy may share the pixels or has seen the cache key; handing out is
        // const and may happen on a reader's thread, hence the atomic.
        mutable std::atomic<uchar*> m_pWritable{nullptr};
    };

    // Writes the value only when the pixel holds another one, so that unchanged data neither
    // copies shared pixels nor marks the tile.
    void writePixel(TPixels& pixels, const marok::worldmap::TWorldMapCoordinate& field, quint8 value);
    quint8 readPixel(const TPixels& pixels, const marok::worldmap::TWorldMapCoordinate& field, quint8 outside) const;
    bool hasFullIndexedImages() const;
    // The images change only by assignment of the whole tile.
    void recordImageShapes();

    marok::worldmap::TWorldMapCoordinate m_origin;
    TPixels m_colors;
    TPixels m_waypointCosts;
    QImage m_unexploredMask;
    bool m_loaded = false;
    bool m_modified = false;
    // Both images indexed and at least SIZE square: a field inside is written directly.
    bool m_fullIndexedImages = false;
};

// The meta types under which tiles travel in queued signals: "TMinimapTile", "TMinimapTileID"
// (a typedef of "marok::worldmap::TWorldMapCoordinate") and "std::shared_ptr<TMinimapTile>".
// Safe to call more than once.
void registerMinimapTileMetaTypes();

}  // namespace marok::minimap

Q_DECLARE_METATYPE(marok::minimap::TMinimapTile)
Q_DECLARE_METATYPE(std::shared_ptr<marok::minimap::TMinimapTile>)
