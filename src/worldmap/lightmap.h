#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapextent.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"
#include "worldmap/lightsource.h"

#include <QColor>
#include <QImage>
#include <QtGlobal>

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace marok::worldmap {

// The floating-point channels of a colour read at once: the same values as redF(), greenF(),
// blueF() and alphaF(), which the light map reads for thousands of cells a frame.
struct TColorChannels
{
    explicit TColorChannels(const QColor& color);

    double red;
    double green;
    double blue;
    double alpha;
};

// The light of one frame: one colour per field of the visible area of the player's floor, which
// the map window multiplies over the fully lit world picture. It starts from the ambient light
// (with drifting cloud shadows outdoors) and gathers the light sources; fields of other floors
// map to the cell under which they are drawn.
//
//   TLightMap map(origin, 15, 11, 0.25f, 0.8f, 0.75f, 0.75f, ambientColor, true, clockMilliseconds);
//   map.addLightSource(light, hasGround);
//   const QImage picture = map.toImage();
class TLightMap
{
public:
    using TGroundLookup = std::function<bool(const TWorldMapCoordinate&)>;

    // The base colour of the underground (no ambient colour) and of the surface.
    static constexpr quint8 UNDERGROUND_KEY = 0;
    static constexpr quint8 SURFACE_KEY = 1;
    // The cloud animation repeats after this many milliseconds.
    static constexpr qint64 CLOUD_TIME_PERIOD = 44655500;
    // A change at a field makes the outdoor answers of the fields below and diagonally below it
    // stale, since the storage judges cover along the column and against the field south-east.
    static const std::array<TWorldMapExtent, 15> OUTDOOR_OFFSETS;

    // `cloudAttenuation` is the factor of the deepest cloud shadow; indoor fields get the product
    // of the two attenuations. `clockMilliseconds` places the clouds.
    TLightMap(const TWorldMapCoordinate& origin, qint32 width, qint32 height, float ambientLevel, float separatorLevel,
              float cloudAttenuation, float indoorCloudAttenuation, const QColor& ambientColor, bool surface,
              qint64 clockMilliseconds);
    virtual ~TLightMap();

    // Makes the map anew, as the constructor does with the same values, in the memory it holds
    // already: a map rebuilt every frame allocates nothing once it has reached its size.
    void reset(const TWorldMapCoordinate& origin, qint32 width, qint32 height, float ambientLevel, float separatorLevel,
               float cloudAttenuation, float indoorCloudAttenuation, const QColor& ambientColor, bool surface,
               qint64 clockMilliseconds);

    virtual TWorldMapCoordinate getOrigin() const;
    // Null outside the map.
    virtual const QColor* cellAt(const TWorldMapCoordinate& coordinate) const;
    virtual QColor* cellAt(const TWorldMapCoordinate& coordinate);
    // For a coordinate of the ground floor; 0 outside the cloud grid, 1 without clouds.
    virtual float cloudFactorAt(const TWorldMapCoordinate& groundCoordinate) const;
    // 0 outside the map.
    virtual quint8 lightnessAt(const TWorldMapCoordinate& coordinate) const;
    virtual float interpolatedLightnessAt(const TWorldMapSubfieldCoordinate& coordinate) const;
    // White outside the map.
    virtual QColor colorAt(const TWorldMapCoordinate& coordinate) const;
    virtual void setColorAt(const TWorldMapCoordinate& coordinate, const QColor& color);
    // `hasGround` tells the fields over which the light passes through a hole to lower floors.
    virtual void addLightSource(const TLightSource& light, const TGroundLookup& hasGround);
    virtual void dimBySeparatorLevel();
    virtual QColor ambientBaseColor(bool withAmbientColor) const;
    virtual void resetToAmbient(const TWorldMapCoordinate& coordinate, quint8 key, bool outdoor);
    virtual void resetToSurfaceAmbient(const TWorldMapCoordinate& coordinate, bool outdoor);
    virtual float cloudAttenuationAt(const TWorldMapCoordinate& coordinate, bool outdoor) const;
    // One premultiplied ARGB pixel per cell.
    virtual QImage toImage() const;
    virtual void copySecondColumnToFirst();
    virtual void copySecondRowToFirst();

    // From `cloudAttenuation` (deepest shadow) to 1 (no cloud) at the point (in fields of the
    // ground floor) and cloud time.
    float cloudValue(double x, double y, qint64 cloudTime) const;

    qint32 getWidth() const { return m_width; }
    qint32 getHeight() const { return m_height; }
    quint8 getAmbientIntensity() const { return m_ambientIntensity; }
    QColor getTint() const { return m_tint; }
    float getSeparatorLevel() const { return m_separatorLevel; }
    float getCloudAttenuation() const { return m_cloudAttenuation; }
    float getIndoorAttenuation() const { return m_indoorAttenuation; }
    bool isSurface() const { return m_surface; }
    bool hasCloudGrid() const { return !m_cloudGrid.empty(); }

private:
    struct TSineCosine
    {
        double sine;
        double cosine;
    };

    void fillCloudGrid(qint64 clockMilliseconds);
    float cloudOfWaveSum(double sum) const;

    TWorldMapCoordinate m_origin;
    TWorldMapSubfieldCoordinate m_subfieldOrigin;
    qint32 m_width = 0;
    qint32 m_height = 0;
    qint32 m_cloudWidth = 0;
    qint32 m_cloudHeight = 0;
    qint32 m_cloudOriginX = 0;
    qint32 m_cloudOriginY = 0;
    quint8 m_ambientIntensity = 0;
    QColor m_tint;
    float m_separatorLevel = 1.0f;
    float m_cloudAttenuation = 1.0f;
    float m_indoorAttenuation = 1.0f;
    QColor m_ambientColor;
    // By key.
    std::array<QColor, 2> m_baseColors;
    bool m_surface = true;
    std::vector<QColor> m_cells;
    // Empty while clouds are off, so that a frame without them computes none.
    std::vector<float> m_cloudGrid;
    // Each wave's part of the cloud grid by column and by row, kept for the next frame's grid.
    std::vector<TSineCosine> m_cloudColumnWaves;
    std::vector<TSineCosine> m_cloudRowWaves;
};

}  // namespace marok::worldmap
