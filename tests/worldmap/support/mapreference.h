#pragma once

#include "worldmap/worldmapcoordinatewithstackposition.h"

#include <QByteArray>
#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::creatures {
class TCreatureStorage;
}  // namespace marok::creatures
namespace marok::minimap {
class TMinimapTileStorage;
}  // namespace marok::minimap
namespace marok::worldmap {
class TWorldMapStorage;
}  // namespace marok::worldmap

namespace marok::test::worldmap {

constexpr quint32 CREATURE_TYPE_ID = 99;

// What tests/fixtures/worldmap/mapreference.py reports: the LoginSuccess naming the player, then
// each body of the scenario with the state it leaves.
struct TMapReference
{
    QByteArray loginBody;
    QJsonArray steps;
};

// Runs the script; an empty reference (and a test failure) when it does not finish.
TMapReference loadMapReference();

QByteArray stepBody(const QJsonObject& step);
marok::worldmap::TWorldMapCoordinate stepCentre(const QJsonObject& step);
// A [level, r, g, b] entry of the step, as the light storage reports it.
bool stepLight(const QJsonObject& step, const QString& key, quint8& level, QColor& color);

// Type ids of the stack at the coordinate, CREATURE_TYPE_ID for a creature; empty without a
// field.
std::vector<quint32> stackTypeIds(const marok::worldmap::TWorldMapStorage& storage,
                                  const marok::worldmap::TWorldMapCoordinate& coordinate);

// Every stored field of the whole map (not only the window: fields outside it must be gone)
// and every creature the step lists, against the step.
void expectReferenceState(const QJsonObject& step, const marok::worldmap::TWorldMapStorage& storage,
                          const marok::creatures::TCreatureStorage& creatures);

// The tile pixels (colour code and walking cost) of every window field on the centre's floor.
void expectReferenceMinimap(const QJsonObject& step, const marok::minimap::TMinimapTileStorage& tiles);

}  // namespace marok::test::worldmap
