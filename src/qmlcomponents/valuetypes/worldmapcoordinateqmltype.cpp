/*
 * Stores map positions for QML and announces real changes only. The setters of both coordinate
 * types go through two small helpers that compare, write and then emit, so the rule for when a
 * signal fires is kept in one place. The functions at the end build a filled object and then hand
 * it to JavaScript.
 */
#include "qmlcomponents/valuetypes/worldmapcoordinateqmltype.h"

#include "qmlcomponents/valuetypes/javascriptownership.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace marok::qmlcomponents {

namespace {

// Stores `value` into `target` and announces it, unless it is already there.
template <typename Owner>
void storeCoordinatePart(Owner& owner, std::int32_t& target, int value)
{
    // Writing an equal value stays silent. This also lets two properties that are bound to each
    // other settle instead of signalling back and forth.
    if (target == value)
        return;
    // The write must come before the signal: a directly connected handler runs inside the emit and
    // reads the value back through the getters.
    target = value;
    Q_EMIT owner.coordinateChanged();
}

// Replaces all parts under one signal. Going from (100, 200, 7) to (101, 201, 7) emits once, while
// setX followed by setY would emit twice and show (101, 200, 7) in between.
template <typename Owner, typename Coordinate>
void storeCoordinate(Owner& owner, Coordinate& target, const Coordinate& value)
{
    if (target == value)
        return;
    target = value;
    Q_EMIT owner.coordinateChanged();
}

}  // namespace

TWorldMapCoordinateQmlType::TWorldMapCoordinateQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapCoordinateQmlType::~TWorldMapCoordinateQmlType() = default;

void TWorldMapCoordinateQmlType::setCoordinate(const worldmap::TWorldMapCoordinate& coordinate)
{
    storeCoordinate(*this, m_coordinate, coordinate);
}

void TWorldMapCoordinateQmlType::setX(int value)
{
    storeCoordinatePart(*this, m_coordinate.x, value);
}

void TWorldMapCoordinateQmlType::setY(int value)
{
    storeCoordinatePart(*this, m_coordinate.y, value);
}

void TWorldMapCoordinateQmlType::setZ(int value)
{
    storeCoordinatePart(*this, m_coordinate.z, value);
}

bool TWorldMapCoordinateQmlType::equals(TWorldMapCoordinateQmlType* pOther) const
{
    // Compares the stored values, not the objects, so two separate objects for the same position
    // are equal. Null equals nothing.
    return pOther != nullptr && pOther->m_coordinate == m_coordinate;
}

int TWorldMapCoordinateQmlType::distanceTo(TWorldMapCoordinateQmlType* pOther) const
{
    // Null gives the same answer as the same field does, so a caller that must tell them apart
    // checks for null first.
    if (pOther == nullptr)
        return 0;
    // 64-bit: coordinates set from QML may be anywhere in the int range.
    const double dx = static_cast<double>(static_cast<std::int64_t>(pOther->m_coordinate.x) - m_coordinate.x);
    const double dy = static_cast<double>(static_cast<std::int64_t>(pOther->m_coordinate.y) - m_coordinate.y);
    // From (100, 100) to (103, 104) the parts are 3 and 4 and the result is 5; from (0, 0) to (1,
    // 1) the root 1.41 becomes 1. Between the two ends of the int range on x, dx is 4294967295 and
    // the result is capped at 2147483647.
    const double distance = std::sqrt(dx * dx + dy * dy);
    // Converting a double beyond the int range would be undefined.
    return static_cast<int>(std::min(distance, double(std::numeric_limits<int>::max())));
}

TWorldMapSubfieldCoordinateQmlType::TWorldMapSubfieldCoordinateQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapSubfieldCoordinateQmlType::~TWorldMapSubfieldCoordinateQmlType() = default;

void TWorldMapSubfieldCoordinateQmlType::setCoordinate(const worldmap::TWorldMapSubfieldCoordinate& coordinate)
{
    storeCoordinate(*this, m_coordinate, coordinate);
}

void TWorldMapSubfieldCoordinateQmlType::setSubfieldX(int value)
{
    storeCoordinatePart(*this, m_coordinate.x, value);
}

void TWorldMapSubfieldCoordinateQmlType::setSubfieldY(int value)
{
    storeCoordinatePart(*this, m_coordinate.y, value);
}

void TWorldMapSubfieldCoordinateQmlType::setZ(int value)
{
    storeCoordinatePart(*this, m_coordinate.z, value);
}

bool TWorldMapSubfieldCoordinateQmlType::equals(TWorldMapSubfieldCoordinateQmlType* pOther) const
{
    return pOther != nullptr && pOther->m_coordinate == m_coordinate;
}

TWorldMapCoordinateQmlType* makeWorldMapCoordinateQmlObject(const worldmap::TWorldMapCoordinate& coordinate)
{
    auto* pObject = new TWorldMapCoordinateQmlType();
    // Nothing is connected to the new object yet, so the signal this may emit reaches no one.
    pObject->setCoordinate(coordinate);
    // The object is left without a parent on purpose of ownership: the QML engine does not collect
    // an object that has a QObject parent.
    return giveToJavaScript(pObject);
}

TWorldMapSubfieldCoordinateQmlType* makeWorldMapSubfieldCoordinateQmlObject(
    const worldmap::TWorldMapSubfieldCoordinate& coordinate)
{
    auto* pObject = new TWorldMapSubfieldCoordinateQmlType();
    pObject->setCoordinate(coordinate);
    return giveToJavaScript(pObject);
}

}  // namespace marok::qmlcomponents
