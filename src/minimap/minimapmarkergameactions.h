/*
 * Carries a marker's field, or its whole record, from the code that offers an action to the code
 * that performs it. Two base classes hold the data, and the classes derived from them give each
 * action its own type. A receiver compares the number from getType first and then casts to the
 * base whose data it needs. The contents are set on construction and have no setters.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "minimap/minimapmarker.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QDateTime>
#include <QString>

// The game actions on minimap markers. They belong to the game-action vocabulary (namespace
// marok::gameactions) and live beside the marker record they carry.

namespace marok::gameactions {

// The derived class passes in its number, so one base serves both the create dialog and the delete
// action.
class TGameActionForMinimapMarkerUsingCoordinate : public IGameAction
{
public:
    TGameActionForMinimapMarkerUsingCoordinate(int typeId, const marok::worldmap::TWorldMapCoordinate& coordinate)
        : m_typeId(typeId)
        , m_coordinate(coordinate)
    {
    }
    int getType() const override { return m_typeId; }
    marok::worldmap::TWorldMapCoordinate getCoordinate() const { return m_coordinate; }

private:
    int m_typeId;
    marok::worldmap::TWorldMapCoordinate m_coordinate;
};

class TGameActionShowDialogCreateMinimapMarker : public TGameActionForMinimapMarkerUsingCoordinate
{
public:
    static constexpr int TYPE_ID = 86;
    explicit TGameActionShowDialogCreateMinimapMarker(const marok::worldmap::TWorldMapCoordinate& coordinate)
        : TGameActionForMinimapMarkerUsingCoordinate(TYPE_ID, coordinate)
    {
    }
};

class TGameActionDeleteMinimapMarker : public TGameActionForMinimapMarkerUsingCoordinate
{
public:
    // The marker action handler compares getType with this number to recognise a removal, so it
    // must differ from the numbers of other actions.
    static constexpr int TYPE_ID = 89;
    explicit TGameActionDeleteMinimapMarker(const marok::worldmap::TWorldMapCoordinate& coordinate)
        : TGameActionForMinimapMarkerUsingCoordinate(TYPE_ID, coordinate)
    {
    }
};

// Copies the marker's values, so a later change to the marker does not reach an action already
// made.
class TGameActionForMinimapMarkerUsingFullMarkerData : public IGameAction
{
public:
    // The edit action inherits this number and defines none of its own, so its getType returns 87.
    static constexpr int TYPE_ID = 87;
    explicit TGameActionForMinimapMarkerUsingFullMarkerData(const marok::minimap::TMinimapMarker& marker)
        : m_typeId(TYPE_ID)
        , m_coordinate(marker.coordinate)
        , m_icon(marker.icon)
        , m_description(marker.description)
        , m_time(marker.lastModified)
    {
    }
    int getType() const override { return m_typeId; }
    marok::worldmap::TWorldMapCoordinate getCoordinate() const { return m_coordinate; }
    int getIcon() const { return m_icon; }
    QString getDescription() const { return m_description; }
    QDateTime getTime() const { return m_time; }

private:
    int m_typeId;
    marok::worldmap::TWorldMapCoordinate m_coordinate;
    // Widened from the marker's quint8, so it stays within 0 to 255.
    int m_icon;
    QString m_description;
    QDateTime m_time;
};

// The edit dialog starts from the marker as it is and an empty record for the edited one.
class TGameActionShowDialogEditMinimapMarker : public TGameActionForMinimapMarkerUsingFullMarkerData
{
public:
    explicit TGameActionShowDialogEditMinimapMarker(const marok::minimap::TMinimapMarker& marker)
        : TGameActionForMinimapMarkerUsingFullMarkerData(marker)
    {
        // Only the time needs setting: the icon is 0 and the description empty by default, but a
        // default QDateTime is invalid. This one is the start of 1970 in UTC.
        m_editedMarker.lastModified = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    }
    marok::minimap::TMinimapMarker getEditedMarker() const { return m_editedMarker; }

private:
    marok::minimap::TMinimapMarker m_editedMarker;
};

}  // namespace marok::gameactions
