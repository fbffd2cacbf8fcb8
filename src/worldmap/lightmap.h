#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapextent.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"
#include "worldmap/lightsource.h"

#include <QColor>
#include <QImage>
#include <QRgba64>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace marok::worldmap {

// What lights of one brightness and colour give to the cells around them from one position within
// their field. The light-map builder keeps them from frame to frame, so that a light that stays
// where it is (most do) is measured once instead of in every frame.
class TLightShapes
{
public:
    struct TShape
    {
        qint32 brightness = -1;
        qint32 pixelX = 0;  // the light within its field, 0 to 31
        qint32 pixelY = 0;
        QRgba64 color = QRgba64::fromRgba64(0);
        // Rows and columns of fields from one before the light's field to one after its reach.
        qint32 span = 0;
        // Row by row, span x span; set only within the reach.
        std::vector<double> factors;
        // The light's colour at the factor, and over a field without ground at the factor times
        // `holeSeparator`; alpha 0, so that the brighter of a cell and these keeps the cell's.
        std::vector<QRgba64> lit;
        std::vector<QRgba64> litOverHole;
        float holeSeparator = -1.0f;
        // Per row the first and last column within the reach, relative to the light's field;
        // first > last for a row without any.
        std::vector<std::pair<qint32, qint32>> chords;
        quint64 lastUse = 0;
    };

    // Null for a light too bright to keep, whose cells are measured one by one.
    const TShape* shape(qint32 brightness, qint32 pixelX, qint32 pixelY, QRgba64 color, float separatorLevel);

private:
    static void fillLitOverHole(TShape& shape, float separatorLevel);

    std::vector<TShape> m_shapes;
    quint64 m_uses = 0;
};

namespace detail {

// A colour's channels as reals from 0 to 1, for scaling it by many factors: the division is the
// costly step, and it is the same for every factor.
struct TChannelUnits
{
    TChannelUnits() = default;
    explicit TChannelUnits(QRgba64 color)
        : red(double(color.red()) / double(USHRT_MAX))
        , green(double(color.green()) / double(USHRT_MAX))
        , blue(double(color.blue()) / double(USHRT_MAX))
        , alpha(color.alpha())
    {
    }

    // The colour's channels times the factor, rounded back to 16 bits, while they stay within 0 to 1.
    QRgba64 scaled(double factor) const
    {
        return qRgba64(scaledUnit(red, factor), scaledUnit(green, factor), scaledUnit(blue, factor), alpha);
    }
    static quint16 scaledUnit(double unit, double factor) { return quint16(qRound(unit * factor * double(USHRT_MAX))); }

    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    quint16 alpha = 0;
};

}  // namespace detail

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
    // The picture of `toImage` written into `image`, in the memory it holds when it has the map's
    // size and format and is not shared: a map that keeps its size allocates nothing. True when
    // a pixel or the size changed.
    bool writeImage(QImage& image) const;
    virtual void copySecondColumnToFirst();
    virtual void copySecondRowToFirst();

    // From `cloudAttenuation` (deepest shadow) to 1 (no cloud) at the point (in fields of the
    // ground floor) and cloud time.
    float cloudValue(double x, double y, qint64 cloudTime) const;
    // The milliseconds from the clock's time until the clouds have drifted by `fields` (at least
    // one): the fastest wave's crests are the first to get there. 0 for no distance.
    static qint64 msecUntilCloudsDrift(double fields, qint64 clockMilliseconds);
    // The shortest wait between two frames that only the clouds' drift asks for. At the map's
    // larger scales the drift passes a screen pixel faster than the software rasteriser draws a
    // frame, so the pixel alone would keep a still world drawing back to back. The frame that
    // moves them places them at its own time, never on a grid of these intervals.
    static qint64 cloudsOnlyFrameIntervalMsec();
    // The least time from any frame to one that the clouds ask for themselves: they move on with
    // any frame drawn once their interval is over, and ask for one only when none came that long.
    static qint64 cloudsOwnFrameSpacingMsec();

    // The builder's road through a frame: the steps of the operations above over plain 16-bit
    // channels kept with the map, by fields of a floor's area (row r, column c: the field of that
    // floor drawn in cell (c, r)). `startCanvas` starts from the cells as `reset` leaves them,
    // `publishCanvas` writes the canvas into the cells. Only while every factor lies within 0 to
    // 1 (`canUseCanvas`): there the channels stay in range and integer steps give what the
    // colours' real-number steps give.
    bool canUseCanvas() const;
    void startCanvas();
    // `dimBySeparatorLevel` on the canvas.
    void dimCanvas();
    // A field of a floor's area and what the storage tells of it.
    struct TCanvasField
    {
        qint32 column = 0;
        qint32 row = 0;
        bool outdoor = false;
        bool translucent = false;
    };
    // `resetToAmbient` (key, the field's outdoor) on the fields of the floor's area; a translucent
    // one keeps, channel by channel, the light it had dimmed by the separator level where that is
    // brighter.
    void resetCanvasFields(qint32 floor, quint8 key, const TCanvasField* pFields, std::size_t count);
    // The light `addLightSource` would add, into a layer of one colour per cell (row by row, alpha
    // 0), keeping the brighter channels there; with the ground of the light's floor by cell (one
    // byte per cell) and the light's shape from `shapes` (added there when missing). A floor's
    // lights go into one layer, which lights the canvas as they would one by one: each channel
    // only ever takes the larger value.
    void addLightSourceToLayer(const TLightSource& light, const std::uint8_t* pGround, TLightShapes& shapes,
                               QRgba64* pLayer) const;
    void lightCanvasWithLayer(const QRgba64* pLayer);
    void publishCanvas();

    qint32 getWidth() const { return m_width; }
    qint32 getHeight() const { return m_height; }
    quint8 getAmbientIntensity() const { return m_ambientIntensity; }
    QColor getTint() const { return m_tint; }
    float getSeparatorLevel() const { return m_separatorLevel; }
    float getCloudAttenuation() const { return m_cloudAttenuation; }
    float getIndoorAttenuation() const { return m_indoorAttenuation; }
    bool isSurface() const { return m_surface; }
    // Whether the map has clouds: not while their attenuation is 1.
    bool hasClouds() const { return m_cloudAttenuation != 1.0f; }

private:
    struct TSineCosine
    {
        double sine;
        double cosine;
    };

    void fillCloudWaves(qint64 cloudTime);
    // The cloud of a cell of the cloud grid, which reaches CLOUD_MARGIN cells beyond the map.
    float cloudAt(qint32 cloudColumn, qint32 cloudRow) const;
    float cloudOfWaveSum(double sum) const;
    QRgba64 cloudSurfaceColor(qint32 cloudColumn, qint32 cloudRow) const;
    // Where a light falls on the map, in pixels from the map's corner, and the cells it may reach.
    struct TLightPlace
    {
        qint64 x = 0;
        qint64 y = 0;
        qint64 firstRow = 0;
        qint64 lastRow = -1;
        qint64 firstColumn = 0;
        qint64 lastColumn = -1;
    };

    TLightPlace placeOf(const TLightSource& light) const;
    // Calls `visit` (row, column, factor) for each cell within the light's reach, with the factor
    // before the ground decides.
    template <typename TVisit>
    void forEachLitCell(const TLightSource& light, TVisit&& visit) const;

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
    std::map<quint8, QColor> m_baseColors;
    bool m_surface = true;
    std::vector<QColor> m_cells;
    // Base colours by key as plain channels, the indoor colour of the surface key, and
    // the surface colour's channels as reals for the clouds' scaling.
    detail::TChannelUnits m_canvasSurfaceUnits;
    std::array<QRgba64, 2> m_canvasBase{};
    QRgba64 m_canvasIndoorSurface = QRgba64::fromRgba64(0);
    std::vector<QRgba64> m_canvas;
    // Each wave's part of the clouds by column and by row, in memory kept for the next frame's.
    std::vector<TSineCosine> m_cloudColumnWaves;
    std::vector<TSineCosine> m_cloudRowWaves;
};

}  // namespace marok::worldmap
