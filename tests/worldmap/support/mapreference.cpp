#include "mapreference.h"

#include "appearances/appearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "main/checkoutpaths.h"
#include "main/jsonlinesprocess.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace marok::test::worldmap {

using marok::worldmap::TWorldMapCoordinate;
using TIds = std::vector<quint32>;

TMapReference loadMapReference()
{
    TMapReference reference;
    bool done = false;
    TJsonLinesProcess process([&](const QJsonObject& line) {
        const QString event = line.value("event").toString();
        if (event == "login")
            reference.loginBody = QByteArray::fromHex(line.value("body").toString().toLatin1());
        else if (event == "step")
            reference.steps.append(line);
        else if (event == "done")
            done = true;
    });
    process.start(marok::test::sourcePath(QStringLiteral("tests/fixtures/worldmap/mapreference.py")), QJsonObject());
    EXPECT_TRUE(process.waitForStarted(30000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            process.readAvailable();
            return done;
        },
        60000));
    if (!done)
        return {};
    return reference;
}

QByteArray stepBody(const QJsonObject& step)
{
    return QByteArray::fromHex(step.value("body").toString().toLatin1());
}

TWorldMapCoordinate stepCentre(const QJsonObject& step)
{
    const QJsonArray centre = step.value("centre").toArray();
    return TWorldMapCoordinate(centre[0].toInt(), centre[1].toInt(), centre[2].toInt());
}

bool stepLight(const QJsonObject& step, const QString& key, quint8& level, QColor& color)
{
    if (!step.contains(key))
        return false;
    const QJsonArray light = step.value(key).toArray();
    level = quint8(light[0].toInt());
    color = QColor(light[1].toInt(), light[2].toInt(), light[3].toInt());
    return true;
}

TIds stackTypeIds(const marok::worldmap::TWorldMapStorage& storage, const TWorldMapCoordinate& coordinate)
{
    TIds ids;
    if (const auto pField = storage.getField(coordinate))
        for (const auto& pInstance : pField->getAppearanceInstances())
            ids.push_back(pInstance->isCreature() ? CREATURE_TYPE_ID : pInstance->getAppearanceType().m_id);
    return ids;
}

void expectReferenceState(const QJsonObject& step, const marok::worldmap::TWorldMapStorage& storage,
                          const marok::creatures::TCreatureStorage& creatures)
{
    std::map<TWorldMapCoordinate, TIds> expectedFields;
    for (const QJsonValue& field : step.value("fields").toArray()) {
        const QJsonArray entry = field.toArray();
        TIds& ids = expectedFields[TWorldMapCoordinate(entry[0].toInt(), entry[1].toInt(), entry[2].toInt())];
        for (const QJsonValue& id : entry[3].toArray())
            ids.push_back(quint32(id.toInt()));
    }
    std::map<TWorldMapCoordinate, TIds> storedFields;
    const marok::worldmap::TWorldMapCuboid everything({0, 0, 0}, {0xFFFF, 0xFFFF, 16});
    for (const auto& entry : storage.getFieldsInVolume(everything))
        storedFields[entry.first] = stackTypeIds(storage, entry.first);
    EXPECT_EQ(storedFields, expectedFields);

    for (const QJsonValue& creature : step.value("creatures").toArray()) {
        const QJsonArray entry = creature.toArray();
        const auto pCreature = creatures.getCreature(quint32(entry[0].toDouble()));
        ASSERT_TRUE(pCreature) << entry[0].toDouble();
        EXPECT_EQ(pCreature->getPosition(), TWorldMapCoordinate(entry[1].toInt(), entry[2].toInt(), entry[3].toInt()));
        EXPECT_EQ(pCreature->isOnMap(), entry[4].toBool());
    }
}

void expectReferenceMinimap(const QJsonObject& step, const marok::minimap::TMinimapTileStorage& tiles)
{
    const qint32 floor = stepCentre(step).z;
    int wrongPixels = 0;
    for (const QJsonValue& value : step.value("minimap").toArray()) {
        const QJsonArray cell = value.toArray();
        const TWorldMapCoordinate field(cell[0].toInt(), cell[1].toInt(), floor);
        const auto found = tiles.getTiles().find(marok::minimap::TMinimapTileStorage::tileOrigin(field));
        ASSERT_NE(found, tiles.getTiles().end()) << field;
        const int code = marok::minimap::TMinimapTile::colorCodeFromColor(found->second->getColor(field));
        const int cost = found->second->getWaypointCost(field);
        if (code != cell[2].toInt() || cost != cell[3].toInt()) {
            // A few lines tell the fault; hundreds would bury it.
            if (++wrongPixels <= 5)
                ADD_FAILURE() << "minimap at " << field << ": code " << code << ", cost " << cost << "; expected "
                              << cell[2].toInt() << ", " << cell[3].toInt();
        }
    }
    EXPECT_EQ(wrongPixels, 0);
}

}  // namespace marok::test::worldmap
