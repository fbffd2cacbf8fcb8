/*
 * Builds what the team-finder page tests stand on: a serialized map, static content and a player
 * in the session. The static content is loaded once for the suite and emptied after it, while the
 * map storage, premium storage and player creature are made anew for each test. SetUp hands the
 * storages to the dialog and the player to the session, so tests can drive the pages and check the
 * team-finder storage reached through that session. Two free functions build members and listed
 * teams with fixed defaults.
 */
#include "teamfinderpagefixture.h"

#include "assetkitfiles.h"
#include "assets/staticdata.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "map/map.pb.h"
#include "maprenderworld.h"
#include "teamfinder/teamfinderstorage.h"

#include <QJsonObject>

namespace marok::gamewindow::test {

namespace {
namespace protomap = marok::protobuf::map;
using marok::test::maprender::addMapRenderArea;
}  // namespace

QByteArray teamFinderMapAsset()
{
    protomap::Map message;
    addMapRenderArea(message, 1, "Mossfen", protomap::AREA_TYPE_AREA, {11, 12});
    addMapRenderArea(message, 11, "Reedbank", protomap::AREA_TYPE_SUBAREA);
    addMapRenderArea(message, 12, "Bog Hollow", protomap::AREA_TYPE_SUBAREA);
    addMapRenderArea(message, 2, "Cinder Slopes", protomap::AREA_TYPE_AREA, {21});
    addMapRenderArea(message, 21, "Ash Terrace", protomap::AREA_TYPE_SUBAREA);
    addMapRenderArea(message, 3, "Quiet Vale", protomap::AREA_TYPE_AREA);
    // The sub-area ids stand unsorted here, so a list that shows 41, 42, 43 must have sorted them
    // itself.
    addMapRenderArea(message, 4, "Stone Maze", protomap::AREA_TYPE_AREA, {43, 41, 42});
    addMapRenderArea(message, 41, "Maze Gate", protomap::AREA_TYPE_SUBAREA);
    addMapRenderArea(message, 42, "Maze Heart", protomap::AREA_TYPE_SUBAREA);
    addMapRenderArea(message, 43, "Maze Depths", protomap::AREA_TYPE_SUBAREA);
    // Bog Hollow, for the search over aliases.
    message.mutable_areas(2)->set_alias("Fen edge");
    const std::string bytes = message.SerializeAsString();
    // The length is passed because serialized bytes may contain zeros, at which a plain C string
    // would end.
    return QByteArray(bytes.data(), int(bytes.size()));
}

void TeamFinderPageTest::SetUpTestSuite()
{
    namespace kit = marok::test::assetkit;
    const QString name =
        kit::manifest().value(QLatin1String("staticData")).toObject().value(QStringLiteral("catalogName")).toString();
    marok::assets::storeStaticContentInformation(
        marok::assets::readStaticContentInformation(kit::readKitAsset(QStringLiteral("assets"), name)));
}

void TeamFinderPageTest::TearDownTestSuite()
{
    marok::assets::storeStaticContentInformation({});
}

void TeamFinderPageTest::SetUp()
{
    // The base comes first: the clock, session and dialog used below belong to it.
    SocialDialogTest::SetUp();
    m_pMap = std::make_shared<marok::cyclopedia::TCyclopediaMapStaticDataStorage>();
    m_pMap->setMapAssetData(teamFinderMapAsset());
    m_pPremium = std::make_shared<marok::game::TPremiumTimeStorage>(m_services.pClock);
    m_pPremium->setPremiumData(true, 0);
    dialog().setCyclopediaMapStaticDataStorage(m_pMap);
    dialog().setPremiumTimeStorage(m_pPremium);
    m_pPlayer = std::make_shared<marok::creatures::TCreature>();
    m_pPlayer->setName(QStringLiteral("Kai"));
    // The session has to know the creature before a page is activated, since the pages read the
    // player's name, level and vocation on activation.
    m_pSession->onPlayerCreatureAddedToCreatureStorage(m_pPlayer);
    m_pSession->getPlayerData()->setLevel(100);
    m_pSession->getPlayerData()->setVocation(4);
}

marok::teamfinder::TTeamFinderStorage& TeamFinderPageTest::teamFinderStorage() const
{
    return *m_pSession->getTeamFinderStorage();
}

marok::teamfinder::TTeamMember teamMember(quint32 id, const char* name, quint8 vocation, int status)
{
    return {id, QString::fromUtf8(name), 50, vocation, status};
}

marok::teamfinder::TTeamData listedTeam(quint32 id, const char* leader, marok::teamfinder::TTeamActivity activity)
{
    marok::teamfinder::TTeamData team;
    team.Id = id;
    team.LeaderName = QString::fromUtf8(leader);
    team.Parameters.Activity = activity;
    // A start time of 1 means at once; a row of this team prints its sizes as 2/5.
    team.Parameters.StartTime = 1;
    team.Parameters.TeamSize = 5;
    team.Parameters.FreeSlots = 2;
    return team;
}

}  // namespace marok::gamewindow::test
