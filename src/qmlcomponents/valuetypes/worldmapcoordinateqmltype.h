/*
 * Holds map positions as QObjects so that QML can bind to their parts. Each type wraps one plain
 * geometry value, which QML reads and writes part by part and C++ reads or replaces as a whole.
 * Both routes reach the same stored value and end in the same change signal. Code that answers a
 * position to QML gets a ready object from the two make functions at the end.
 */
#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QObject>

namespace marok::qmlcomponents {

// A map field as QML holds it.
class TWorldMapCoordinateQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ getX WRITE setX NOTIFY coordinateChanged FINAL)
    Q_PROPERTY(int y READ getY WRITE setY NOTIFY coordinateChanged FINAL)
    Q_PROPERTY(int z READ getZ WRITE setZ NOTIFY coordinateChanged FINAL)

public:
    explicit TWorldMapCoordinateQmlType(QObject* pParent = nullptr);
    ~TWorldMapCoordinateQmlType() override;

    // A reference to the stored value, not a copy: it follows later setter calls and ends with the
    // object. Copy it if the object may be collected first.
    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_coordinate; }
    void setCoordinate(const worldmap::TWorldMapCoordinate& coordinate);

    int getX() const { return m_coordinate.x; }
    int getY() const { return m_coordinate.y; }
    int getZ() const { return m_coordinate.z; }
    void setX(int value);
    void setY(int value);
    void setZ(int value);

    // The parameter type is written with its full namespace because moc records type names as they
    // are spelled.
    Q_INVOKABLE bool equals(marok::qmlcomponents::TWorldMapCoordinateQmlType* pOther) const;
    // The straight distance between the two fields, floors ignored, truncated.
    Q_INVOKABLE int distanceTo(marok::qmlcomponents::TWorldMapCoordinateQmlType* pOther) const;

Q_SIGNALS:
    // Shared by x, y and z and carries no argument, so a handler has to read the parts to learn
    // which one changed.
    void coordinateChanged();

private:
    worldmap::TWorldMapCoordinate m_coordinate;
};

// A point of a floor in sub-field units as QML holds it.
class TWorldMapSubfieldCoordinateQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int subfieldX READ getSubfieldX WRITE setSubfieldX NOTIFY coordinateChanged FINAL)
    Q_PROPERTY(int subfieldY READ getSubfieldY WRITE setSubfieldY NOTIFY coordinateChanged FINAL)
    Q_PROPERTY(int z READ getZ WRITE setZ NOTIFY coordinateChanged FINAL)

public:
    // This type and the field type above are unrelated apart from QObject, so the compiler rejects
    // one where the other is expected and the two units cannot be mixed by accident.
    explicit TWorldMapSubfieldCoordinateQmlType(QObject* pParent = nullptr);
    ~TWorldMapSubfieldCoordinateQmlType() override;

    const worldmap::TWorldMapSubfieldCoordinate& getCoordinate() const { return m_coordinate; }
    void setCoordinate(const worldmap::TWorldMapSubfieldCoordinate& coordinate);

    int getSubfieldX() const { return m_coordinate.x; }
    int getSubfieldY() const { return m_coordinate.y; }
    int getZ() const { return m_coordinate.z; }
    void setSubfieldX(int value);
    void setSubfieldY(int value);
    void setZ(int value);

    Q_INVOKABLE bool equals(marok::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pOther) const;

Q_SIGNALS:
    void coordinateChanged();

private:
    worldmap::TWorldMapSubfieldCoordinate m_coordinate;
};

// New parentless objects holding the value, owned by the QML engine's garbage collector.
TWorldMapCoordinateQmlType* makeWorldMapCoordinateQmlObject(const worldmap::TWorldMapCoordinate& coordinate);
// As with the function above, C++ code must not delete the result or count on it after JavaScript
// has let go of it.
TWorldMapSubfieldCoordinateQmlType* makeWorldMapSubfieldCoordinateQmlObject(
    const worldmap::TWorldMapSubfieldCoordinate& coordinate);

}  // namespace marok::qmlcomponents
