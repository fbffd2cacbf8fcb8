#pragma once

#include "shared/geometry/worldmapcuboid.h"

#include <QObject>

namespace marok::qmlcomponents {

class TWorldMapCoordinateQmlType;

// A box of fields over several floors, handed to QML by the camera viewport type. Every
// coordinate it answers is a new JavaScript-owned object.
class TWorldMapCuboidQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(marok::qmlcomponents::TWorldMapCoordinateQmlType* highestTopLeftCoordinate READ
                   getHighestTopLeftCoordinate CONSTANT FINAL)
    Q_PROPERTY(marok::qmlcomponents::TWorldMapCoordinateQmlType* lowestBottomRightCoordinate READ
                   getLowestBottomRightCoordinate CONSTANT FINAL)
    Q_PROPERTY(marok::qmlcomponents::TWorldMapCoordinateQmlType* extent READ getExtent CONSTANT FINAL)

public:
    explicit TWorldMapCuboidQmlType(const worldmap::TWorldMapCuboid& cuboid, QObject* pParent = nullptr);
    ~TWorldMapCuboidQmlType() override;

    const worldmap::TWorldMapCuboid& getCuboid() const { return m_cuboid; }

    TWorldMapCoordinateQmlType* getHighestTopLeftCoordinate() const;
    TWorldMapCoordinateQmlType* getLowestBottomRightCoordinate() const;
    TWorldMapCoordinateQmlType* getExtent() const;

    Q_INVOKABLE marok::qmlcomponents::TWorldMapCoordinateQmlType*
    calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(int index) const;

private:
    worldmap::TWorldMapCuboid m_cuboid;
};

}  // namespace marok::qmlcomponents
