#pragma once

// The cyclopedia's houses tab over a session double's real houses storage and handler, with the
// kit's houses 1001 "Lantern Row 1" (Harbour, rent 500) and 1002 "Old Granary" (Ashford, a guild
// hall).
#include "cyclopediadialogfixture.h"
#include "cyclopediarequests.h"

#include "assets/staticdata.h"
#include "cyclopedia/housesstorage.h"
#include "gamewindow/cyclopedia/housesinfodialogcontroller.h"
#include "gamewindow/cyclopedia/housesmodel.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "main/testwaits.h"
#include "minimap/worldmapareadata.h"

#include <QTest>

#include <memory>

namespace marok::gamewindow::test {

using marok::gamewindow::THousesInfoDialogController;
using marok::gamewindow::THousesModel;
using marok::gamewindow::THousesSortProxyModel;

inline marok::cyclopedia::TStaticHouseData staticHouse(quint32 id, const char* name, const char* town, int rent,
                                                       bool guildHall = false, quint16 size = 40)
{
    marok::cyclopedia::TStaticHouseData house;
    house.m_id = id;
    house.m_name = QString::fromLatin1(name);
    house.m_town = QString::fromLatin1(town);
    house.m_rent = rent;
    house.m_guildHall = guildHall;
    house.m_size = size;
    house.m_beds = 2;
    house.m_entrance = marok::worldmap::TWorldMapCoordinate(100 + int(id % 100), 100, 7);
    return house;
}

class HousesTabTest : public CyclopediaDialogTest
{
protected:
    std::shared_ptr<marok::game::IGameSession> createSession() override
    {
        // The houses storage takes the static houses when the session is made.
        marok::cyclopedia::TStaticContentInformation statics;
        statics.m_houses = {staticHouse(1001, "Lantern Row 1", "Harbour", 500),
                            staticHouse(1002, "Old Granary", "Ashford", 2999, true, 120),
                            staticHouse(1003, "House 10", "Harbour", 1000, false, 40),
                            staticHouse(1004, "House 2", "Harbour", 1000, false, 40)};
        marok::assets::storeStaticContentInformation(statics);
        marok::cyclopedia::TStaticMapData mapData;
        mapData.m_houseMapAreas.push_back(
            {1001,
             marok::worldmap::TWorldMapCuboid(marok::worldmap::TWorldMapCoordinate(100, 100, 6),
                                              marok::worldmap::TWorldMapExtent(4, 4, 2)),
             QByteArray()});
        marok::assets::storeStaticMapData(mapData);
        return CyclopediaDialogTest::createSession();
    }
    void SetUp() override
    {
        CyclopediaDialogTest::SetUp();
        m_pRequests = std::make_unique<marok::gamewindow::test::TCyclopediaRequests>(m_pGameSession);
    }
    void TearDown() override
    {
        m_pRequests.reset();
        CyclopediaDialogTest::TearDown();
        marok::assets::storeStaticContentInformation({});
        marok::assets::storeStaticMapData({});
    }

    THousesInfoDialogController& tab() const { return dialog().housesTab(); }
    marok::cyclopedia::THousesStorage& houses() const { return *m_pGameSession->getHousesStorage(); }
    THousesSortProxyModel& proxy() const { return tab().housesProxyModel(); }

    // The scenario's answer for Harbour: 1001 auctioned (bidder "Ann <b>", own limit 5000,
    // highest bid 1200), 1002 rented by "Bob <i>" as the character's own house.
    void sendHouses()
    {
        houses().beginHouseUpdate();
        const quint32 now = quint32(m_services.pClock->currentDateTime().toSecsSinceEpoch());
        houses().setHouseAuctioned(1001, QStringLiteral("Ann <b>"), 1, 0, now + 3600, 1200, 5000);
        houses().setHouseRented(1002, QStringLiteral("Bob <i>"), now + 86400, 1, 0, 0);
        houses().setHouseUnoccupied(1003);
        houses().endHouseUpdate();
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < proxy().rowCount(); ++row)
            names << proxy().index(row, 0).data(THousesModel::NameRole).toString();
        return names;
    }
    void answer(marok::gamewindow::TMessageDialogController& dialog, const char* button)
    {
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(dialog));
        clickItem(findItem(dialog.dialogItem(), QString::fromLatin1(button)));
    }
    QString messageOf(marok::gamewindow::TMessageDialogController& dialog) const
    {
        QQuickItem* pText = findItem(dialog.dialogItem(), QStringLiteral("messageText"));
        return pText != nullptr ? pText->property("text").toString() : QString();
    }
    // The town's list is asked for once its choice has settled, a few milliseconds later (longer
    // on a busy machine); it is no part of what the test checks next.
    void awaitTownRequest()
    {
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return !m_pRequests->lines().isEmpty(); }, marok::test::waitLimitMilliseconds()));
        m_pRequests->take();
    }

    std::unique_ptr<marok::gamewindow::test::TCyclopediaRequests> m_pRequests;
};

}  // namespace marok::gamewindow::test
