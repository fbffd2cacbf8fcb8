/*
 * Turns the analysers' raw numbers into what their views show: texts, graph points, fractions,
 * whole numbers and a checked gauge target. Building a graph's list and updating it in place share
 * one point formula, so both give equal points for equal values. The graph and maximum templates
 * are defined here and instantiated below for double and quint32; another element type would
 * compile against the header but fail to link.
 */
#include "gamewindow/analysers/analyserhelpers.h"

#include <QLoggingCategory>
#include <QVector2D>

#include <algorithm>
#include <cmath>
#include <limits>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcAnalysers, "marok.gamewindow.analysers")

constexpr std::size_t ANALYSER_GRAPH_POINTS = 60;

QString analyserTwoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

template <typename TUnsigned>
TUnsigned analyserClampedUnsigned(double value)
{
    // NaN has to be caught here: it would fail the comparison below as well and reach the cast,
    // which is undefined for it.
    if (std::isnan(value) || value <= 0.0)
        return 0;
    constexpr TUnsigned largest = std::numeric_limits<TUnsigned>::max();
    // The largest 64-bit value is not a double: compare with the first power of two above it.
    if (value >= std::ldexp(1.0, std::numeric_limits<TUnsigned>::digits))
        return largest;
    return static_cast<TUnsigned>(value);
}

}  // namespace

QString analyserSessionLengthText(::shared::TMilliseconds length)
{
    // Started minutes are dropped: 5430000 ms are 90 whole minutes, which read "01:30h".
    const qint64 minutes = std::max<qint64>(length, 0) / 60000;
    return analyserTwoDigits(minutes / 60) + QLatin1Char(':') + analyserTwoDigits(minutes % 60) + QLatin1Char('h');
}

namespace {

template <typename TValue>
QVector2D analyserGraphPoint(const std::vector<TValue>& values, std::size_t index, float step)
{
    // Values missing at the end count as 0, so a short vector still fills the whole graph; values
    // past the 60th are not read.
    const float y = index < values.size() ? float(values[index]) : 0.0f;
    return QVector2D((float(index) - float(ANALYSER_GRAPH_POINTS)) * step, y);
}

}  // namespace

template <typename TValue>
QVariantList analyserGraphPoints(const std::vector<TValue>& values, float spanMinutes)
{
    const float step = spanMinutes / float(ANALYSER_GRAPH_POINTS);
    QVariantList points;
    points.reserve(int(ANALYSER_GRAPH_POINTS));
    for (std::size_t i = 0; i < ANALYSER_GRAPH_POINTS; ++i)
        points.append(QVariant::fromValue(analyserGraphPoint(values, i, step)));
    return points;
}

template <typename TValue>
bool updateAnalyserGraphPoints(QVariantList& points, const std::vector<TValue>& values, float spanMinutes)
{
    // A list of another size, such as one still empty, is built whole. Past this check each index
    // below is valid.
    if (points.size() != int(ANALYSER_GRAPH_POINTS)) {
        points = analyserGraphPoints(values, spanMinutes);
        return true;
    }
    const float step = spanMinutes / float(ANALYSER_GRAPH_POINTS);
    bool changed = false;
    for (std::size_t i = 0; i < ANALYSER_GRAPH_POINTS; ++i) {
        // Compared as floats, the form the points are kept in: a change too small for a float,
        // such as 16777216 to 16777217, does not count as one.
        const QVector2D point = analyserGraphPoint(values, i, step);
        // A variant keeps a QVector2D in place, so writing a changed point allocates nothing.
        if (points.at(int(i)).value<QVector2D>() != point) {
            points[int(i)] = QVariant::fromValue(point);
            changed = true;
        }
    }
    return changed;
}

template <typename TValue>
double analyserLargestValue(const std::vector<TValue>& values)
{
    // Starting at 0 also means that values which are all negative give 0.
    double largest = 0.0;
    for (const TValue value : values)
        largest = std::max(largest, double(value));
    return largest;
}

template QVariantList analyserGraphPoints<double>(const std::vector<double>&, float);
template QVariantList analyserGraphPoints<quint32>(const std::vector<quint32>&, float);
template bool updateAnalyserGraphPoints<double>(QVariantList&, const std::vector<double>&, float);
template bool updateAnalyserGraphPoints<quint32>(QVariantList&, const std::vector<quint32>&, float);
template double analyserLargestValue<double>(const std::vector<double>&);
template double analyserLargestValue<quint32>(const std::vector<quint32>&);

QString analyserPercentageText(double fraction)
{
    // A fraction of 0.375 gives "37.5"; NaN and infinity give "0.0".
    return QString::number(std::isfinite(fraction) ? fraction * 100.0 : 0.0, 'f', 1);
}

double analyserFraction(quint64 part, quint64 total)
{
    return total == 0 ? 0.0 : double(part) / double(total);
}

quint64 clampedUnsigned64(double value)
{
    return analyserClampedUnsigned<quint64>(value);
}

quint32 clampedUnsigned32(double value)
{
    return analyserClampedUnsigned<quint32>(value);
}

std::optional<double> analyserGaugeTargetFromText(const QString& text, double minimum, double maximum)
{
    bool ok = false;
    const double target = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(target)) {
        qCWarning(lcAnalysers) << "Refused the gauge target" << text.left(40) << ": not a finite number";
        return std::nullopt;
    }
    // Tested before the limits, so that a negative number is refused and not raised to the
    // minimum: with a minimum of 10, "-1" gives nothing but "5" gives 10.
    if (target < 0.0) {
        qCWarning(lcAnalysers) << "Refused the gauge target" << text.left(40) << ": negative";
        return std::nullopt;
    }
    if (target > maximum) {
        qCInfo(lcAnalysers) << "The gauge target" << text.left(40) << "is held at" << maximum;
        return maximum;
    }
    if (target < minimum) {
        qCInfo(lcAnalysers) << "The gauge target" << text.left(40) << "is raised to" << minimum;
        return minimum;
    }
    return target;
}

}  // namespace marok::gamewindow
