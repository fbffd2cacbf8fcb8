#include "worldmap/lightmap.h"

#include <QRgba64>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace marok::worldmap {

namespace {

constexpr qint32 FIELD_SIZE = 32;
constexpr qint32 GROUND_FLOOR = 7;
// The cloud grid reaches this many fields beyond the map on the right and bottom, where the
// fields of higher floors are drawn.
constexpr qint32 CLOUD_MARGIN = 8;
// A light is at full strength up to this many pixels inside its radius.
constexpr double FULL_LIGHT_DEPTH = 5.0;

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
    const TColorChannels channels(color);
    return QColor::fromRgbF(channels.red * factor, channels.green * factor, channels.blue * factor, channels.alpha);
}

}  // namespace

TColorChannels::TColorChannels(const QColor& color)
{
    // An RGB colour's floating-point channel is its 16-bit channel over 65535; other specs are
    // converted first, as the single-channel getters do.
    constexpr double CHANNEL_MAX = 65535.0;
    const QRgba64 channels = color.rgba64();
    red = channels.red() / CHANNEL_MAX;
    green = channels.green() / CHANNEL_MAX;
    blue = channels.blue() / CHANNEL_MAX;
    alpha = channels.alpha() / CHANNEL_MAX;
}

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
    m_cells.assign(std::size_t(m_width) * std::size_t(m_height), m_baseColors[m_surface ? SURFACE_KEY : UNDERGROUND_KEY]);
    m_cloudGrid.clear();
    if (m_cloudAttenuation != 1.0f)
        fillCloudGrid(clockMilliseconds);
}

TLightMap::~TLightMap() = default;

void TLightMap::fillCloudGrid(qint64 clockMilliseconds)
{
    const qint64 cloudTime = clockMilliseconds % CLOUD_TIME_PERIOD;
    const double seconds = double(cloudTime) * 0.001;
    const double shiftX = seconds * 0.5;
    const double shiftY = std::sin(seconds / 60.0 * 0.5) * 120.0;
    // Each wave is sin(a + b) with a from the column and b from the row alone, which is
    // sin a cos b + cos a sin b: a sine per column and per row instead of one per cell.
    const auto columns = std::size_t(m_cloudWidth);
    const auto rows = std::size_t(m_cloudHeight);
    m_cloudColumnWaves.resize(columns * CLOUD_WAVES.size());
    m_cloudRowWaves.resize(rows * CLOUD_WAVES.size());
    for (std::size_t wave = 0; wave < CLOUD_WAVES.size(); ++wave) {
        const TCloudWave& shape = CLOUD_WAVES[wave];
        const double phase = double(cloudTime % shape.period) / double(shape.period) * 3.14 * 2.0;
        for (std::size_t column = 0; column < columns; ++column) {
            const double driftedX = double(qint64(column) + m_cloudOriginX) + shiftX - double(cloudTime) / 950.0;
            const double a = driftedX * shape.xFactor;
            m_cloudColumnWaves[column * CLOUD_WAVES.size() + wave] = {std::sin(a), std::cos(a)};
        }
        for (std::size_t row = 0; row < rows; ++row) {
            const double driftedY = double(qint64(row) + m_cloudOriginY) + shiftY - double(cloudTime) / 10000.0;
            const double b = phase + driftedY * shape.yFactor;
            m_cloudRowWaves[row * CLOUD_WAVES.size() + wave] = {std::sin(b) * shape.amplitude,
                                                                std::cos(b) * shape.amplitude};
        }
    }
    m_cloudGrid.resize(columns * rows);
    for (std::size_t row = 0; row < rows; ++row) {
        const TSineCosine* pRow = &m_cloudRowWaves[row * CLOUD_WAVES.size()];
        for (std::size_t column = 0; column < columns; ++column) {
            const TSineCosine* pColumn = &m_cloudColumnWaves[column * CLOUD_WAVES.size()];
            double sum = 0.0;
            for (std::size_t wave = 0; wave < CLOUD_WAVES.size(); ++wave)
                sum += pColumn[wave].sine * pRow[wave].cosine + pColumn[wave].cosine * pRow[wave].sine;
            m_cloudGrid[row * columns + column] = cloudOfWaveSum(sum);
        }
    }
}

float TLightMap::cloudOfWaveSum(double sum) const
{
    const double shadow = std::clamp(sum * 1.5, -1.0, 0.0);
    return float((shadow + 1.0) * (1.0 - double(m_cloudAttenuation)) + double(m_cloudAttenuation));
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
    if (m_cloudGrid.empty())
        return 1.0f;
    const qint32 column = groundCoordinate.x - m_cloudOriginX;
    const qint32 row = groundCoordinate.y - m_cloudOriginY;
    if (column < 0 || column >= m_cloudWidth || row < 0 || row >= m_cloudHeight)
        return 0.0f;
    return m_cloudGrid[std::size_t(row) * std::size_t(m_cloudWidth) + std::size_t(column)];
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

void TLightMap::addLightSource(const TLightSource& light, const TGroundLookup& hasGround)
{
    const qint32 brightness = light.brightness;
    if (brightness == 0)
        return;
    // Whole fields per floor, as cellAt projects: a light on another floor lights the cells
    // under which its field is drawn.
    const qint32 floorShift = light.position.z - m_origin.z;
    const qint64 lightX = qint64(light.position.x) - m_subfieldOrigin.x + qint64(floorShift) * FIELD_SIZE;
    const qint64 lightY = qint64(light.position.y) - m_subfieldOrigin.y + qint64(floorShift) * FIELD_SIZE;
    const qint64 centerColumn = lightX / FIELD_SIZE;
    const qint64 centerRow = lightY / FIELD_SIZE;
    const double radius = double(FIELD_SIZE) * brightness;
    const QRgba64 lightColor = light.color.rgba64();
    const qint64 lastRow = std::min<qint64>(centerRow + brightness, m_height - 1);
    const qint64 lastColumn = std::min<qint64>(centerColumn + brightness, m_width - 1);
    for (qint64 row = std::max<qint64>(centerRow - brightness, 0); row <= lastRow; ++row) {
        for (qint64 column = std::max<qint64>(centerColumn - brightness, 0); column <= lastColumn; ++column) {
            const double dx = double(FIELD_SIZE * column - lightX);
            const double dy = double(FIELD_SIZE * row - lightY);
            const double squaredDistance = dx * dx + dy * dy;
            if (squaredDistance >= radius * radius)
                continue;
            double factor = std::clamp((radius - std::sqrt(squaredDistance)) / FIELD_SIZE / FULL_LIGHT_DEPTH, 0.0, 1.0);
            // The field drawn under this cell on the light's floor.
            const TWorldMapCoordinate field(qint32(m_origin.x + column - floorShift),
                                            qint32(m_origin.y + row - floorShift), light.position.z);
            if (!hasGround(field))
                factor *= double(m_separatorLevel);
            QColor& cell = m_cells[std::size_t(row) * std::size_t(m_width) + std::size_t(column)];
            const QRgba64 current = cell.rgba64();
            const auto lit = [factor](quint16 channel) { return quint16(std::lround(double(channel) * factor)); };
            cell = QColor::fromRgba64(std::max(current.red(), lit(lightColor.red())),
                                      std::max(current.green(), lit(lightColor.green())),
                                      std::max(current.blue(), lit(lightColor.blue())), current.alpha());
        }
    }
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
    if (key >= m_baseColors.size())
        throw std::out_of_range("no base colour for the light map key");
    QColor color = m_baseColors[key];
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
    return m_cloudAttenuation == 1.0f ? 1.0f : cloudFactorAt(coordinate);
}

QImage TLightMap::toImage() const
{
    QImage image(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
    for (qint32 row = 0; row < m_height; ++row) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (qint32 column = 0; column < m_width; ++column)
            pLine[column] = qPremultiply(m_cells[std::size_t(row) * std::size_t(m_width) + std::size_t(column)].rgba());
    }
    return image;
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
