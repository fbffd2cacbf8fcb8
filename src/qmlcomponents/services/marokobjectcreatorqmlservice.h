/*
 * Declares the factory through which QML script obtains coordinate and outfit objects; it has no
 * fields of its own, so calls do not depend on each other.
 */
#pragma once

#include <QObject>

namespace marok::qmlcomponents {

// Declared only, as pointers need no more; code that uses a returned object must include its
// header.
class TOutfitColorQmlType;
class TOutfitPresetQmlType;
class TWorldMapCoordinateQmlType;
class TWorldMapSubfieldCoordinateQmlType;

// Makes the client's value objects for QML; each is new, parentless and JavaScript-owned.
class TMarokObjectCreatorQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TMarokObjectCreatorQmlService(QObject* pParent = nullptr);
    ~TMarokObjectCreatorQmlService() override;

    // The namespace is spelled out because moc records a type name as it is written. The defaults
    // let QML leave out trailing arguments: worldMapSubfieldCoordinate(5) means x 5, y 0, z 0.
    Q_INVOKABLE marok::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* worldMapSubfieldCoordinate(int x = 0,
                                                                                                     int y = 0,
                                                                                                     int z = 0) const;
    Q_INVOKABLE marok::qmlcomponents::TWorldMapCoordinateQmlType* worldMapCoordinate(int x = 0, int y = 0,
                                                                                     int z = 0) const;
    // Each index keeps its low byte, limited to the palette.
    Q_INVOKABLE marok::qmlcomponents::TOutfitColorQmlType* createOutfitColor(int HeadIndex = 0, int TorsoIndex = 0,
                                                                             int LegsIndex = 0,
                                                                             int DetailIndex = 0) const;
    Q_INVOKABLE marok::qmlcomponents::TOutfitPresetQmlType* outfitPreset() const;
};

}  // namespace marok::qmlcomponents
