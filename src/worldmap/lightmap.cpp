#include "worldmap/lightmap.h"

#include <QRgba64>

#include <algorithm>
#include <cmath>
#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace marok::worldmap {

namespace {

constexpr qint32 FIELD_SIZE = 32;
constexpr qint32 GROUND_FLOOR = 7;
// The cloud grid reaches this many fields beyond the map on the right and bottom, where the
// fields of higher floors are drawn.
constexpr qint32 CLOUD_MARGIN = 8;
// A light is at full strength up to this many pixels inside its radius.
constexpr double FULL_LIGHT_DEPTH = 5.0;
// Light shapes kept: a frame rarely shows more lights of different brightness, colour or place
// within the field. Lights brighter than the last would need too large a shape and are measured
// cell by cell.
constexpr std::size_t LIGHT_SHAPE_SETS = 64;
constexpr std::size_t LIGHT_SHAPE_WAYS = 4;
constexpr qint32 MAX_SHAPED_BRIGHTNESS = 15;

struct TCloudWave
{
    qint64 period;
    double xFactor;
    double yFactor;
    double amplitude;
};

constexpr std::array<TCloudWave, 3> CLOUD_WAVES = {{
    {15500, 0.5, 1.0, 0.25},
    {21500, 0.25, -0.25, 0.5},
    {33500, 0.125, 0.25, 1.0},
}};

QColor scaled(const QColor& color, double factor)
{
    return QColor::fromRgbF(color.redF() * factor, color.greenF() * factor, color.blueF() * factor, color.alphaF());
}

// What `scaled` makes of a channel (as a real from 0 to 1, times the factor, back to 16 bits
// rounded) while the result stays within 0 to 1.
inline quint16 scaledChannel(quint16 channel, double factor)
{
    return detail::TChannelUnits::scaledUnit(double(channel) / double(USHRT_MAX), factor);
}

inline QRgba64 scaledChannels(QRgba64 color, double factor)
{
    return detail::TChannelUnits(color).scaled(factor);
}

// A light channel at the factor's strength, rounded half away from zero as std::lround does:
// for a value from 0 to 65535 the fraction after truncation is exact, and no call is needed.
inline quint16 litChannel(quint16 channel, double factor)
{
    const double value = double(channel) * factor;
    const auto whole = qint64(value);
    return quint16(whole + (value - double(whole) >= 0.5 ? 1 : 0));
}

// Full strength up to FULL_LIGHT_DEPTH fields inside the radius, fading to nothing at it. Distances
// are whole pixels, so their squares are exact as integers and as reals alike.
inline double lightFactor(double radius, qint64 squaredDistance)
{
    return std::clamp((radius - std::sqrt(double(squaredDistance))) / FIELD_SIZE / FULL_LIGHT_DEPTH, 0.0, 1.0);
}

qint64 floorDivision(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = numerator / denominator;
    return quotient - (numerator % denominator < 0 ? 1 : 0);
}

// The light's colour at the factor's strength, with alpha 0 (see brighterChannels).
QRgba64 litColor(QRgba64 color, double factor)
{
    return qRgba64(litChannel(color.red(), factor), litChannel(color.green(), factor), litChannel(color.blue(), factor),
                   0);
}

// Each of the four channels the larger of the two; a lit colour's alpha 0 leaves the cell's.
#if defined(__SSE2__) && defined(__x86_64__)
inline QRgba64 brighterChannels(QRgba64 cell, QRgba64 lit)
{
    const __m128i a = _mm_cvtsi64_si128(qint64(quint64(cell)));
    const __m128i b = _mm_cvtsi64_si128(qint64(quint64(lit)));
    // a less b (never below 0) plus b is the larger of the two, lane by lane.
    return QRgba64::fromRgba64(quint64(_mm_cvtsi128_si64(_mm_adds_epu16(_mm_subs_epu16(a, b), b))));
}
#else
inline QRgba64 brighterChannels(QRgba64 cell, QRgba64 lit)
{
    return qRgba64(std::max(cell.red(), lit.red()), std::max(cell.green(), lit.green()),
                   std::max(cell.blue(), lit.blue()), std::max(cell.alpha(), lit.alpha()));
}
#endif

bool withinZeroToOne(float value)
{
    return value >= 0.0f && value <= 1.0f;
}

}  // namespace

const std::array<TWorldMapExtent, 15> TLightMap::OUTDOOR_OFFSETS = {{
    {0, 0, 1},
    {0, 0, 2},
    {0, 0, 3},
    {0, 0, 4},
    {0, 0, 5},
    {0, 0, 6},
    {0, 0, 7},
    {-1, -1, 0},
    {-1, -1, 1},
    {-1, -1, 2},
    {-1, -1, 3},
    {-1, -1, 4},
    {-1, -1, 5},
    {-1, -1, 6},
    {-1, -1, 7},
}};

TLightMap::TLightMap(const TWorldMapCoordinate& origin, qint32 width, qint32 height, float ambientLevel,
                     float separatorLevel, float cloudAttenuation, float indoorCloudAttenuation,
                     const QColor& ambientColor, bool surface, qint64 clockMilliseconds)
{
    reset(origin, width, height, ambientLevel, separatorLevel, cloudAttenuation, indoorCloudAttenuation, ambientColor,
          surface, clockMilliseconds);
}

void TLightMap::reset(const TWorldMapCoordinate& origin, qint32 width, qint32 height, float ambientLevel,
                      float separatorLevel, float cloudAttenuation, float indoorCloudAttenuation,
                      const QColor& ambientColor, bool surface, qint64 clockMilliseconds)
{
    m_origin = origin;
    m_subfieldOrigin = TWorldMapSubfieldCoordinate(origin.x * FIELD_SIZE, origin.y * FIELD_SIZE, origin.z);
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_cloudWidth = m_width + CLOUD_MARGIN;
    m_cloudHeight = m_height + CLOUD_MARGIN;
    m_cloudOriginX = origin.x + origin.z - GROUND_FLOOR;
    m_cloudOriginY = origin.y + origin.z - GROUND_FLOOR;
    m_ambientIntensity = quint8(ambientLevel * 127.0f);
    m_tint = surface ? QColor(200, 200, 255) : QColor(255, 255, 255);
    m_separatorLevel = separatorLevel;
    m_cloudAttenuation = cloudAttenuation;
    m_indoorAttenuation = cloudAttenuation * indoorCloudAttenuation;
    m_ambientColor = ambientColor;
    m_surface = surface;
    m_baseColors[UNDERGROUND_KEY] = ambientBaseColor(false);
    m_baseColors[SURFACE_KEY] = ambientBaseColor(true);
    m_cells.assign(std::size_t(m_width) * std::size_t(m_height), m_baseColors.at(m_surface ? 1 : 0));
    if (hasClouds())
        fillCloudWaves(clockMilliseconds % CLOUD_TIME_PERIOD);
}

TLightMap::~TLightMap() = default;

void TLightMap::fillCloudWaves(qint64 cloudTime)
{
    const double seconds = double(cloudTime) * 0.001;
    const double shiftX = seconds * 0.5;
    const double shiftY = std::sin(seconds / 60.0 * 0.5) * 120.0;
    // Each wave is sin(a + b) with a from the column and b from the row alone, which is
    // sin a cos b + cos a sin b: a sine per column and per row instead of one per cell. The
    // columns' angles (and the rows') step evenly, so each next sine and cosine is the last pair
    // turned by the step: the clock moves the clouds in every frame, and a frame's clouds then
    // cost two sines per wave and line.
    const auto columns = std::size_t(m_cloudWidth);
    const auto rows = std::size_t(m_cloudHeight);
    m_cloudColumnWaves.resize(columns * CLOUD_WAVES.size());
    m_cloudRowWaves.resize(rows * CLOUD_WAVES.size());
    const auto turn = [](double start, double step, double amplitude, std::size_t count, TSineCosine* pFirst) {
        const double stepSine = std::sin(step);
        const double stepCosine = std::cos(step);
        double sine = std::sin(start);
        double cosine = std::cos(start);
        for (std::size_t i = 0; i < count; ++i) {
            pFirst[i * CLOUD_WAVES.size()] = {sine * amplitude, cosine * amplitude};
            const double nextSine = sine * stepCosine + cosine * stepSine;
            cosine = cosine * stepCosine - sine * stepSine;
            sine = nextSine;
        }
    };
    for (std::size_t wave = 0; wave < CLOUD_WAVES.size(); ++wave) {
        const TCloudWave& shape = CLOUD_WAVES[wave];
        const double phase = double(cloudTime % shape.period) / double(shape.period) * 3.14 * 2.0;
        const double driftedX = double(m_cloudOriginX) + shiftX - double(cloudTime) / 950.0;
        turn(driftedX * shape.xFactor, shape.xFactor, 1.0, columns, &m_cloudColumnWaves[wave]);
        const double driftedY = double(m_cloudOriginY) + shiftY - double(cloudTime) / 10000.0;
        turn(phase + driftedY * shape.yFactor, shape.yFactor, shape.amplitude, rows, &m_cloudRowWaves[wave]);
    }
}

inline float TLightMap::cloudAt(qint32 cloudColumn, qint32 cloudRow) const
{
    const TSineCosine* pColumn = &m_cloudColumnWaves[std::size_t(cloudColumn) * CLOUD_WAVES.size()];
    const TSineCosine* pRow = &m_cloudRowWaves[std::size_t(cloudRow) * CLOUD_WAVES.size()];
    double sum = 0.0;
    for (std::size_t wave = 0; wave < CLOUD_WAVES.size(); ++wave)
        sum += pColumn[wave].sine * pRow[wave].cosine + pColumn[wave].cosine * pRow[wave].sine;
    return cloudOfWaveSum(sum);
}

inline float TLightMap::cloudOfWaveSum(double sum) const
{
    const double shadow = std::clamp(sum * 1.5, -1.0, 0.0);
    return float((shadow + 1.0) * (1.0 - double(m_cloudAttenuation)) + double(m_cloudAttenuation));
}

qint64 TLightMap::msecUntilCloudsDrift(double fields, qint64 clockMilliseconds)
{
    if (!(fields > 0.0))
        return 0;
    // A wave's angle at a point runs xFactor x' + phase + yFactor y'; its crests move by the
    // angle's change a millisecond over the length of (xFactor, yFactor). The sideways swing of
    // shiftY turns over minutes, so its speed now holds for the short wait.
    const double seconds = double(clockMilliseconds % CLOUD_TIME_PERIOD) * 0.001;
    const double xSpeed = 0.5 * 0.001 - 1.0 / 950.0;
    const double ySpeed = std::cos(seconds / 60.0 * 0.5) * 0.001 - 1.0 / 10000.0;
    double fastest = 0.0;
    for (const TCloudWave& wave : CLOUD_WAVES) {
        const double turn = wave.xFactor * xSpeed + wave.yFactor * ySpeed + 3.14 * 2.0 / double(wave.period);
        fastest = std::max(fastest, std::abs(turn) / std::hypot(wave.xFactor, wave.yFactor));
    }
    // The fastest wave never moves slower than 0.43 fields a second, and at most 1.23; the
    // bound only keeps the division finite.
    constexpr double SLOWEST_FIELDS_PER_MSEC = 1e-6;
    return std::max<qint64>(1, qint64(std::ceil(fields / std::max(fastest, SLOWEST_FIELDS_PER_MSEC))));
}

qint64 TLightMap::cloudsOnlyFrameIntervalMsec()
{
    // Every cloud step costs the software rasteriser one whole-window frame: at 1280x1024 a
    // still world took 16-19 % of a core at 300 ms and 13-15 % at this, beside the text cursor's
    // two frames a second; a step changes the shading about half as much as one of 750 ms did.
    constexpr qint64 CLOUDS_ONLY_FRAME_INTERVAL_MSEC = 400;
    return CLOUDS_ONLY_FRAME_INTERVAL_MSEC;
}

qint64 TLightMap::cloudsOwnFrameSpacingMsec()
{
    // A still world is drawn anyway for the focused text field's cursor, which blinks every
    // 500 ms with the usual flash time, as often as the frame's work runs without frames. Asked
    // for 400 ms after their last step, the clouds' frames fell between the blinks and doubled a
    // still world's frames; counted from the last frame of any kind they land on the blinks, or
    // close enough before one that the light's item waits for it. Their steps then come every
    // 500 ms instead of 400: a pixel's light changes by at most 5.7 of 256 levels a step
    // instead of 4.5, by half a level on average.
    constexpr qint64 CLOUDS_OWN_FRAME_SPACING_MSEC = 500;
    return CLOUDS_OWN_FRAME_SPACING_MSEC;
}

float TLightMap::cloudValue(double x, double y, qint64 cloudTime) const
{
    const double driftedX = x - double(cloudTime) / 950.0;
    const double driftedY = y - double(cloudTime) / 10000.0;
    double sum = 0.0;
    for (const TCloudWave& wave : CLOUD_WAVES) {
        const double phase = double(cloudTime % wave.period) / double(wave.period) * 3.14 * 2.0;
        sum += std::sin(driftedX * wave.xFactor + phase + driftedY * wave.yFactor) * wave.amplitude;
    }
    return cloudOfWaveSum(sum);
}

TWorldMapCoordinate TLightMap::getOrigin() const
{
    return m_origin;
}

const QColor* TLightMap::cellAt(const TWorldMapCoordinate& coordinate) const
{
    const qint32 floorShift = coordinate.z - m_origin.z;
    const qint32 column = coordinate.x - m_origin.x + floorShift;
    const qint32 row = coordinate.y - m_origin.y + floorShift;
    if (column < 0 || column >= m_width || row < 0 || row >= m_height)
        return nullptr;
    return &m_cells[std::size_t(row) * std::size_t(m_width) + std::size_t(column)];
}

QColor* TLightMap::cellAt(const TWorldMapCoordinate& coordinate)
{
    return const_cast<QColor*>(static_cast<const TLightMap*>(this)->cellAt(coordinate));
}

float TLightMap::cloudFactorAt(const TWorldMapCoordinate& groundCoordinate) const
{
    if (!hasClouds())
        return 1.0f;
    const qint32 column = groundCoordinate.x - m_cloudOriginX;
    const qint32 row = groundCoordinate.y - m_cloudOriginY;
    if (column < 0 || column >= m_cloudWidth || row < 0 || row >= m_cloudHeight)
        return 0.0f;
    return cloudAt(column, row);
}

quint8 TLightMap::lightnessAt(const TWorldMapCoordinate& coordinate) const
{
    const QColor* pCell = cellAt(coordinate);
    return pCell ? quint8(pCell->lightness()) : 0;
}

float TLightMap::interpolatedLightnessAt(const TWorldMapSubfieldCoordinate& coordinate) const
{
    const TWorldMapCoordinate field(coordinate.x / FIELD_SIZE, coordinate.y / FIELD_SIZE, coordinate.z);
    const float fx = float(coordinate.x % FIELD_SIZE) / float(FIELD_SIZE);
    const float fy = float(coordinate.y % FIELD_SIZE) / float(FIELD_SIZE);
    const auto at = [&](qint32 dx, qint32 dy) {
        return float(lightnessAt(TWorldMapCoordinate(field.x + dx, field.y + dy, field.z)));
    };
    return at(0, 0) * (1.0f - fx) * (1.0f - fy) + at(1, 0) * fx * (1.0f - fy) + at(0, 1) * (1.0f - fx) * fy
        + at(1, 1) * fx * fy;
}

QColor TLightMap::colorAt(const TWorldMapCoordinate& coordinate) const
{
    const QColor* pCell = cellAt(coordinate);
    return pCell ? *pCell : QColor(Qt::white);
}

void TLightMap::setColorAt(const TWorldMapCoordinate& coordinate, const QColor& color)
{
    if (QColor* pCell = cellAt(coordinate))
        *pCell = color;
}

const TLightShapes::TShape* TLightShapes::shape(qint32 brightness, qint32 pixelX, qint32 pixelY, QRgba64 color,
                                                float separatorLevel)
{
    if (brightness > MAX_SHAPED_BRIGHTNESS)
        return nullptr;
    if (m_shapes.empty())
        m_shapes.resize(LIGHT_SHAPE_SETS * LIGHT_SHAPE_WAYS);
    ++m_uses;
    // A few places per shape, so that two lights of a frame rarely push each other out.
    quint64 hash = (quint64(color) ^ (quint64(brightness) << 10 | quint64(pixelX) << 5 | quint64(pixelY)))
        * 0x9E3779B97F4A7C15u;
    hash ^= hash >> 29;
    const std::size_t set = std::size_t((hash * 0xBF58476D1CE4E5B9u) >> 32) % LIGHT_SHAPE_SETS;
    TShape* pOldest = nullptr;
    for (std::size_t way = 0; way < LIGHT_SHAPE_WAYS; ++way) {
        TShape& candidate = m_shapes[set * LIGHT_SHAPE_WAYS + way];
        if (candidate.brightness == brightness && candidate.pixelX == pixelX && candidate.pixelY == pixelY
            && candidate.color == color) {
            candidate.lastUse = m_uses;
            if (candidate.holeSeparator != separatorLevel)
                fillLitOverHole(candidate, separatorLevel);
            return &candidate;
        }
        if (!pOldest || candidate.lastUse < pOldest->lastUse)
            pOldest = &candidate;
    }
    TShape& shape = *pOldest;
    shape.brightness = brightness;
    shape.pixelX = pixelX;
    shape.pixelY = pixelY;
    shape.color = color;
    shape.lastUse = m_uses;
    shape.span = 2 * brightness + 3;
    const auto span = std::size_t(shape.span);
    shape.factors.resize(span * span);
    shape.lit.assign(span * span, QRgba64::fromRgba64(0));
    shape.chords.resize(span);
    const double radius = double(FIELD_SIZE) * brightness;
    const qint64 squaredRadius = qint64(FIELD_SIZE) * brightness * FIELD_SIZE * brightness;
    for (qint32 row = 0; row < shape.span; ++row) {
        const qint64 dy = qint64(FIELD_SIZE) * (row - brightness - 1) - pixelY;
        std::pair<qint32, qint32>& chord = shape.chords[std::size_t(row)];
        chord = {1, 0};
        for (qint32 column = 0; column < shape.span; ++column) {
            const qint64 dx = qint64(FIELD_SIZE) * (column - brightness - 1) - pixelX;
            const qint64 squaredDistance = dx * dx + dy * dy;
            if (squaredDistance >= squaredRadius)
                continue;
            const qint32 relative = column - brightness - 1;
            if (chord.first > chord.second)
                chord.first = relative;
            chord.second = relative;
            const std::size_t index = std::size_t(row) * span + std::size_t(column);
            shape.factors[index] = lightFactor(radius, squaredDistance);
            shape.lit[index] = litColor(color, shape.factors[index]);
        }
    }
    fillLitOverHole(shape, separatorLevel);
    return &shape;
}

void TLightShapes::fillLitOverHole(TShape& shape, float separatorLevel)
{
    shape.holeSeparator = separatorLevel;
    shape.litOverHole.assign(shape.factors.size(), QRgba64::fromRgba64(0));
    for (std::size_t row = 0; row < shape.chords.size(); ++row) {
        const std::pair<qint32, qint32>& chord = shape.chords[row];
        for (qint32 relative = chord.first; relative <= chord.second; ++relative) {
            const std::size_t index = row * shape.chords.size() + std::size_t(relative + shape.brightness + 1);
            shape.litOverHole[index] = litColor(shape.color, shape.factors[index] * double(separatorLevel));
        }
    }
}

TLightMap::TLightPlace TLightMap::placeOf(const TLightSource& light) const
{
    const qint32 brightness = light.brightness;
    // Whole fields per floor, as cellAt projects: a light on another floor lights the cells
    // under which its field is drawn.
    const qint32 floorShift = light.position.z - m_origin.z;
    TLightPlace place;
    place.x = qint64(light.position.x) - m_subfieldOrigin.x + qint64(floorShift) * FIELD_SIZE;
    place.y = qint64(light.position.y) - m_subfieldOrigin.y + qint64(floorShift) * FIELD_SIZE;
    if (brightness == 0)
        return place;
    const qint64 centerColumn = place.x / FIELD_SIZE;
    const qint64 centerRow = place.y / FIELD_SIZE;
    place.firstRow = std::max<qint64>(centerRow - brightness, 0);
    place.lastRow = std::min<qint64>(centerRow + brightness, m_height - 1);
    place.firstColumn = std::max<qint64>(centerColumn - brightness, 0);
    place.lastColumn = std::min<qint64>(centerColumn + brightness, m_width - 1);
    return place;
}

template <typename TVisit>
void TLightMap::forEachLitCell(const TLightSource& light, TVisit&& visit) const
{
    const TLightPlace place = placeOf(light);
    const double radius = double(FIELD_SIZE) * light.brightness;
    const auto squaredRadius = qint64(radius * radius);
    for (qint64 row = place.firstRow; row <= place.lastRow; ++row) {
        for (qint64 column = place.firstColumn; column <= place.lastColumn; ++column) {
            const qint64 dx = FIELD_SIZE * column - place.x;
            const qint64 dy = FIELD_SIZE * row - place.y;
            const qint64 squaredDistance = dx * dx + dy * dy;
            if (squaredDistance < squaredRadius)
                visit(row, column, lightFactor(radius, squaredDistance));
        }
    }
}

void TLightMap::addLightSource(const TLightSource& light, const TGroundLookup& hasGround)
{
    const qint32 floorShift = light.position.z - m_origin.z;
    const QRgba64 lightColor = light.color.rgba64();
    forEachLitCell(light, [&](qint64 row, qint64 column, double factor) {
        // The field drawn under this cell on the light's floor.
        const TWorldMapCoordinate field(qint32(m_origin.x + column - floorShift), qint32(m_origin.y + row - floorShift),
                                        light.position.z);
        if (!hasGround(field))
            factor *= double(m_separatorLevel);
        QColor& cell = m_cells[std::size_t(row) * std::size_t(m_width) + std::size_t(column)];
        cell = QColor(brighterChannels(cell.rgba64(), litColor(lightColor, factor)));
    });
}

void TLightMap::dimBySeparatorLevel()
{
    for (QColor& cell : m_cells)
        cell = scaled(cell, double(m_separatorLevel));
}

QColor TLightMap::ambientBaseColor(bool withAmbientColor) const
{
    const QColor base = withAmbientColor ? m_ambientColor : QColor(Qt::black);
    // The red channel stands for all three, so a coloured ambient light keeps its hue.
    const int intensity = m_ambientIntensity * (255 - base.red()) / 255;
    const auto channel = [intensity](int baseChannel, int tintChannel) {
        return std::min(255, baseChannel + tintChannel * intensity / 255);
    };
    return QColor(channel(base.red(), m_tint.red()), channel(base.green(), m_tint.green()),
                  channel(base.blue(), m_tint.blue()));
}

void TLightMap::resetToAmbient(const TWorldMapCoordinate& coordinate, quint8 key, bool outdoor)
{
    QColor color = m_baseColors.at(key);
    if (m_indoorAttenuation != 1.0f && key != UNDERGROUND_KEY)
        color = scaled(color, double(cloudAttenuationAt(coordinate, outdoor)));
    setColorAt(coordinate, color);
}

void TLightMap::resetToSurfaceAmbient(const TWorldMapCoordinate& coordinate, bool outdoor)
{
    resetToAmbient(coordinate, m_surface ? SURFACE_KEY : UNDERGROUND_KEY, outdoor);
}

float TLightMap::cloudAttenuationAt(const TWorldMapCoordinate& coordinate, bool outdoor) const
{
    if (!outdoor)
        return m_indoorAttenuation;
    return cloudFactorAt(coordinate);
}

bool TLightMap::canUseCanvas() const
{
    // The canvas keeps channels in 16 bits: every factor it scales by stays within 0 to 1.
    return withinZeroToOne(m_separatorLevel) && withinZeroToOne(m_cloudAttenuation)
        && withinZeroToOne(m_indoorAttenuation);
}

void TLightMap::startCanvas()
{
    m_canvasBase = {m_baseColors.at(UNDERGROUND_KEY).rgba64(), m_baseColors.at(SURFACE_KEY).rgba64()};
    m_canvasIndoorSurface = scaledChannels(m_canvasBase[SURFACE_KEY], double(m_indoorAttenuation));
    m_canvasSurfaceUnits = detail::TChannelUnits(m_canvasBase[SURFACE_KEY]);
    m_canvas.assign(m_cells.size(), m_canvasBase[m_surface ? SURFACE_KEY : UNDERGROUND_KEY]);
}

inline QRgba64 TLightMap::cloudSurfaceColor(qint32 cloudColumn, qint32 cloudRow) const
{
    // As cloudFactorAt: no cloud (0) outside the grid.
    if (cloudColumn < 0 || cloudColumn >= m_cloudWidth || cloudRow < 0 || cloudRow >= m_cloudHeight)
        return m_canvasSurfaceUnits.scaled(0.0);
    return m_canvasSurfaceUnits.scaled(double(cloudAt(cloudColumn, cloudRow)));
}

void TLightMap::dimCanvas()
{
    const double separator = double(m_separatorLevel);
    // Neighbours often share their light: the last result serves again.
    QRgba64 lastBefore = QRgba64::fromRgba64(0);
    QRgba64 lastAfter = scaledChannels(lastBefore, separator);
    for (QRgba64& cell : m_canvas) {
        if (cell != lastBefore) {
            lastBefore = cell;
            lastAfter = scaledChannels(cell, separator);
        }
        cell = lastAfter;
    }
}

void TLightMap::resetCanvasFields(qint32 floor, quint8 key, const TCanvasField* pFields, std::size_t count)
{
    // The steps of resetToAmbient, decided once for the floor: the key's colour as it is, or the
    // surface colour indoors and under the field's cloud outdoors.
    const QRgba64 base = m_canvasBase.at(key);
    const bool attenuated = m_indoorAttenuation != 1.0f && key != UNDERGROUND_KEY;
    const QRgba64 indoor = attenuated ? m_canvasIndoorSurface : base;
    const bool cloudy = attenuated && hasClouds();
    const QRgba64 open = attenuated && !cloudy ? m_canvasBase[SURFACE_KEY] : base;
    // The field's ground-floor column in the cloud grid.
    const qint32 cloudShift = GROUND_FLOOR - floor;
    const double separator = double(m_separatorLevel);
    for (const TCanvasField* pField = pFields; pField != pFields + count; ++pField) {
        QRgba64& cell = m_canvas[std::size_t(pField->row) * std::size_t(m_width) + std::size_t(pField->column)];
        QRgba64 now = indoor;
        if (pField->outdoor)
            now = cloudy ? cloudSurfaceColor(pField->column + cloudShift, pField->row + cloudShift) : open;
        if (pField->translucent) {
            cell = qRgba64(std::max(scaledChannel(cell.red(), separator), now.red()),
                           std::max(scaledChannel(cell.green(), separator), now.green()),
                           std::max(scaledChannel(cell.blue(), separator), now.blue()), USHRT_MAX);
        } else {
            cell = now;
        }
    }
}

void TLightMap::addLightSourceToLayer(const TLightSource& light, const std::uint8_t* pGround, TLightShapes& shapes,
                                      QRgba64* pLayer) const
{
    const QRgba64 lightColor = light.color.rgba64();
    const TLightPlace place = placeOf(light);
    const qint64 fieldColumn = floorDivision(place.x, FIELD_SIZE);
    const qint64 fieldRow = floorDivision(place.y, FIELD_SIZE);
    const TLightShapes::TShape* pShape = light.brightness == 0
        ? nullptr
        : shapes.shape(light.brightness, qint32(place.x - fieldColumn * FIELD_SIZE),
                       qint32(place.y - fieldRow * FIELD_SIZE), lightColor, m_separatorLevel);
    if (!pShape) {
        const double separator = double(m_separatorLevel);
        forEachLitCell(light, [&](qint64 row, qint64 column, double factor) {
            const std::size_t index = std::size_t(row) * std::size_t(m_width) + std::size_t(column);
            pLayer[index] = brighterChannels(pLayer[index],
                                             litColor(lightColor, pGround[index] ? factor : factor * separator));
        });
        return;
    }
    // The truncating division of placeOf differs from the field left of and above the map,
    // which the shape's extra field on each side covers.
    const auto span = std::size_t(pShape->span);
    const qint64 shapeOffset = light.brightness + 1;
    for (qint64 row = place.firstRow; row <= place.lastRow; ++row) {
        const auto shapeRow = std::size_t(row - fieldRow + shapeOffset);
        const std::pair<qint32, qint32>& chord = pShape->chords[shapeRow];
        const qint64 first = std::max(place.firstColumn, fieldColumn + chord.first);
        const qint64 last = std::min(place.lastColumn, fieldColumn + chord.second);
        const std::size_t shapeRowStart = shapeRow * span + std::size_t(shapeOffset - fieldColumn);
        const std::size_t rowStart = std::size_t(row) * std::size_t(m_width);
        for (qint64 column = first; column <= last; ++column) {
            const std::size_t at = shapeRowStart + std::size_t(column);
            const std::size_t index = rowStart + std::size_t(column);
            pLayer[index] = brighterChannels(pLayer[index], pGround[index] ? pShape->lit[at] : pShape->litOverHole[at]);
        }
    }
}

void TLightMap::lightCanvasWithLayer(const QRgba64* pLayer)
{
    for (std::size_t i = 0; i < m_canvas.size(); ++i)
        m_canvas[i] = brighterChannels(m_canvas[i], pLayer[i]);
}

void TLightMap::publishCanvas()
{
    for (std::size_t i = 0; i < m_canvas.size(); ++i) {
        // Neighbours often share their light: the colour made last serves again.
        if (i > 0 && m_canvas[i] == m_canvas[i - 1])
            m_cells[i] = QColor(m_cells[i - 1]);
        else
            m_cells[i] = QColor(m_canvas[i]);
    }
}

QImage TLightMap::toImage() const
{
    QImage image;
    writeImage(image);
    return image;
}

bool TLightMap::writeImage(QImage& image) const
{
    bool changed = false;
    if (image.width() != m_width || image.height() != m_height
        || image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = QImage(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
        changed = true;
    }
    for (qint32 row = 0; row < m_height; ++row) {
        // Read first: writing a line of a shared picture would copy it.
        const auto* pShown = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        const QColor* pCells = m_cells.data() + std::size_t(row) * std::size_t(m_width);
        qint32 column = 0;
        while (!changed && column < m_width && pShown[column] == qPremultiply(pCells[column].rgba()))
            ++column;
        if (column == m_width)
            continue;
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (; column < m_width; ++column)
            pLine[column] = qPremultiply(pCells[column].rgba());
        changed = true;
    }
    return changed;
}

void TLightMap::copySecondColumnToFirst()
{
    if (m_width < 2)
        return;
    for (qint32 row = 0; row < m_height; ++row) {
        const std::size_t first = std::size_t(row) * std::size_t(m_width);
        m_cells[first] = m_cells[first + 1];
    }
}

void TLightMap::copySecondRowToFirst()
{
    if (m_height < 2)
        return;
    std::copy_n(m_cells.begin() + m_width, m_width, m_cells.begin());
}

}  // namespace marok::worldmap
