/*
 * Packs requests about player outfits, hireling looks and names, and podium displays into small
 * action objects whose values are set once in the constructor and then only read. The first four
 * action classes implement getType themselves, while the last three hand their id to
 * TGameActionSimple. Wider sets of values travel in the two plain structs, which the actions store
 * and return by value, so a reader can alter its copy without touching the action. The classes
 * only transport data: ids, looks and directions are stored as given, and checking them is left to
 * the code that builds or receives the action.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "gameactions/gameactioncontext.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>

// Outfits, hirelings and the show-off podiums.

namespace marok::gameactions {

// Colours are packed in 32 bits: head in the low byte, then torso, legs and detail.
struct TPlayerOutfit
{
    quint16 lookType = 0;
    // With head 10, torso 20, legs 30 and detail 40 the value is 0x281E140A; shifting right by 8
    // and masking with 0xFF gives back the torso, 20.
    quint32 lookColours = 0;
    quint8 addons = 0;
    quint16 mountLookType = 0;
    quint32 mountColours = 0;
    quint16 familiarLookType = 0;
    bool randomMount = false;
};

// A boss shown on a podium: the podium's place on the map and how it is shown.
struct TBossConfiguration
{
    quint32 bossId = 0;
    // The one field here without an initializer: it starts as whatever the coordinate's own
    // default construction gives.
    marok::worldmap::TWorldMapCoordinate coordinate;
    quint8 stackPosition = 0;
    quint16 objectTypeId = 0;
    quint8 lookDirection = 0;
    bool showSocket = false;
    bool showOutfit = false;
};

// Keeps shared ownership of both contexts, so they live at least as long as the action. An empty
// pointer is stored and returned as it is.
class TGameActionConfigureShowOffSocket : public IGameAction
{
public:
    static constexpr int TYPE_ID = 23;
    TGameActionConfigureShowOffSocket(std::shared_ptr<IGameActionContext> location,
                                      std::shared_ptr<IGameActionContext> object)
        : m_pLocation(std::move(location))
        , m_pObject(std::move(object))
    {
    }
    // Returns the same constant as TYPE_ID, so code that holds just an IGameAction can tell the
    // class by comparing the two before it casts.
    int getType() const override { return TYPE_ID; }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
};

// The outfit goes as one whole value. A field the caller leaves alone travels as its default, 0 or
// false, and cannot be told from one set to that value on purpose.
class TGameActionSetPlayerOutfit : public IGameAction
{
public:
    static constexpr int TYPE_ID = 103;
    explicit TGameActionSetPlayerOutfit(TPlayerOutfit outfit)
        : m_outfit(std::move(outfit))
    {
    }
    int getType() const override { return TYPE_ID; }
    TPlayerOutfit getOutfit() const { return m_outfit; }

private:
    TPlayerOutfit m_outfit;
};

class TGameActionSetShowOffSocketConfiguration : public IGameAction
{
public:
    static constexpr int TYPE_ID = 106;
    // Two of the arguments are pairs whose halves have the same type, so a swapped pair still
    // compiles. The socket object is type id first, data second; the last pair is direction first,
    // platform second. Passing {3, 1} as the last one makes getDirection return 3 and
    // getShowPlatform return 1.
    TGameActionSetShowOffSocketConfiguration(const marok::worldmap::TWorldMapCoordinate& coordinate,
                                             std::pair<quint16, quint16> socketObject, quint16 lookType,
                                             quint32 lookColours, quint8 lookAddons, quint16 mountLookType,
                                             quint32 mountColours, std::pair<quint8, quint8> directionAndPlatform)
        : m_coordinate(coordinate)
        , m_objectTypeId(socketObject.first)
        , m_objectData(socketObject.second)
        , m_lookType(lookType)
        , m_lookColours(lookColours)
        , m_lookAddons(lookAddons)
        , m_mountLookType(mountLookType)
        , m_mountColours(mountColours)
        , m_direction(directionAndPlatform.first)
        , m_showPlatform(directionAndPlatform.second)
    {
    }
    int getType() const override { return TYPE_ID; }
    marok::worldmap::TWorldMapCoordinate getCoordinate() const { return m_coordinate; }
    quint16 getObjectTypeId() const { return m_objectTypeId; }
    quint16 getObjectData() const { return m_objectData; }
    quint16 getLookType() const { return m_lookType; }
    quint32 getLookColours() const { return m_lookColours; }
    quint8 getLookAddons() const { return m_lookAddons; }
    quint16 getMountLookType() const { return m_mountLookType; }
    quint32 getMountColours() const { return m_mountColours; }
    quint8 getDirection() const { return m_direction; }
    quint8 getShowPlatform() const { return m_showPlatform; }

private:
    marok::worldmap::TWorldMapCoordinate m_coordinate;
    quint16 m_objectTypeId;
    quint16 m_objectData;
    quint16 m_lookType;
    quint32 m_lookColours;
    quint8 m_lookAddons;
    quint16 m_mountLookType;
    quint32 m_mountColours;
    quint8 m_direction;
    // A byte rather than a bool, so a value above 1 reaches the reader unchanged; the boss
    // configuration keeps its show flags as bools instead.
    quint8 m_showPlatform;
};

class TGameActionSetBossConfiguration : public IGameAction
{
public:
    static constexpr int TYPE_ID = 300;
    explicit TGameActionSetBossConfiguration(TBossConfiguration configuration)
        : m_configuration(std::move(configuration))
    {
    }
    int getType() const override { return TYPE_ID; }
    TBossConfiguration getConfiguration() const { return m_configuration; }

private:
    TBossConfiguration m_configuration;
};

class TGameActionRequestOutfitsFromServer : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 102;
    // All three arguments are quint32, so their order, purpose, first value, second value, is the
    // only thing that keeps them apart.
    TGameActionRequestOutfitsFromServer(quint32 purpose, quint32 firstValue, quint32 secondValue)
        : TGameActionSimple(TYPE_ID)
        , m_purpose(purpose)
        , m_firstValue(firstValue)
        , m_secondValue(secondValue)
    {
    }
    quint32 getPurpose() const { return m_purpose; }
    quint32 getFirstValue() const { return m_firstValue; }
    quint32 getSecondValue() const { return m_secondValue; }

private:
    quint32 m_purpose;
    quint32 m_firstValue;
    quint32 m_secondValue;
};

class TGameActionSetHirelingOutfit : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 104;
    // Wider than the player outfit: the look type has 32 bits here and 16 there, and the addons
    // are two flags here and one byte there. Copying a look type across narrows it, so 70000 would
    // turn into 4464.
    TGameActionSetHirelingOutfit(quint32 hirelingId, quint32 lookType, quint32 lookColours, bool firstAddon,
                                 bool secondAddon)
        : TGameActionSimple(TYPE_ID)
        , m_hirelingId(hirelingId)
        , m_lookType(lookType)
        , m_lookColours(lookColours)
        , m_firstAddon(firstAddon)
        , m_secondAddon(secondAddon)
    {
    }
    quint32 getHirelingId() const { return m_hirelingId; }
    quint32 getLookType() const { return m_lookType; }
    quint32 getLookColours() const { return m_lookColours; }
    bool hasFirstAddon() const { return m_firstAddon; }
    bool hasSecondAddon() const { return m_secondAddon; }

private:
    quint32 m_hirelingId;
    quint32 m_lookType;
    quint32 m_lookColours;
    bool m_firstAddon;
    bool m_secondAddon;
};

// Both ids are plain quint32 values, so nothing but the argument order, hireling before object,
// tells them apart.
class TGameActionSetHirelingName : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 105;
    // The hireling's creature id and the object through which the rename was asked.
    TGameActionSetHirelingName(QString name, quint32 hirelingId, quint32 objectId)
        : TGameActionSimple(TYPE_ID)
        , m_name(std::move(name))
        , m_hirelingId(hirelingId)
        , m_objectId(objectId)
    {
    }
    QString getName() const { return m_name; }
    quint32 getHirelingId() const { return m_hirelingId; }
    quint32 getObjectId() const { return m_objectId; }

private:
    QString m_name;
    quint32 m_hirelingId;
    quint32 m_objectId;
};

}  // namespace marok::gameactions
