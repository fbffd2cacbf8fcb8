/*
 * Builds a game session on the kit's appearances and reads the click map's scenario from its
 * script. The constructor puts the loaded appearances and the clock's time into the services
 * before it makes the session from them; the feeder comes last because it is made from the
 * initialized session.
 */
#include "kitsession.h"

#include "appearances/appearanceinstancefactory.h"
#include "assets/assetloadingroad.h"
#include "game/gamesessionmetainfo.h"

#include "kitassetroad.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace marok::test {

TKitSession::TKitSession()
    : pRoad(assetkit::loadKitAssetRoad())
{
    EXPECT_NE(pRoad, nullptr);
    // EXPECT_NE does not end the constructor. Returning here leaves pSession null, which is what
    // isLoaded() reports.
    if (!pRoad)
        return;
    services.pAppearancesManager = pRoad->m_pAppearancesManager;
    services.pAppearanceInstanceFactory =
        std::make_shared<marok::appearances::TAppearanceInstanceFactory>(pRoad->m_pAppearancesManager);
    services.pClock->setMilliseconds(1250);
    pSession = std::make_shared<TGameSessionDouble>(services);
    pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    pFeeder = std::make_unique<TSessionBodyFeeder>(*pSession);
}

TKitSession::~TKitSession() = default;

TClickScenario loadClickScenario()
{
    TClickScenario scenario;
    scenario.reference = loadWorldMapScenario(QStringLiteral("clickmap.py"));
    EXPECT_EQ(scenario.reference.events.size(), 3);
    if (scenario.reference.events.size() != 3)
        return TClickScenario{};
    // The third event holds the names, each field as an array of three numbers.
    const QJsonObject names = scenario.reference.events[2].toObject();
    const QJsonObject fields = names.value("fields").toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const QJsonArray c = it.value().toArray();
        scenario.fields[it.key()] = marok::worldmap::TWorldMapCoordinate(c[0].toInt(), c[1].toInt(), c[2].toInt());
    }
    const QJsonObject creatures = names.value("creatures").toObject();
    // toInt() would give 0 for an id above 2,147,483,647; a double holds each quint32 exactly.
    for (auto it = creatures.begin(); it != creatures.end(); ++it)
        scenario.creatures[it.key()] = quint32(it.value().toDouble());
    return scenario;
}

}  // namespace marok::test
