#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QRgb>
#include <QVector>
#include <QtGlobal>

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
    // Writes the value only when the pixel holds another one, so that unchanged data neither
    // copies shared pixels nor marks the tile.
    void writePixel(QImage& image, const marok::worldmap::TWorldMapCoordinate& field, quint8 value);
    quint8 readPixel(const QImage& image, const marok::worldmap::TWorldMapCoordinate& field, quint8 outside) const;
    bool hasFullIndexedImages() const;
    // The images change only by assignment of the whole tile.
    void recordImageShapes();

    marok::worldmap::TWorldMapCoordinate m_origin;
    QImage m_colorImage;
    QImage m_waypointCostImage;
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
