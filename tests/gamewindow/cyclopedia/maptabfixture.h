#pragma once

// The cyclopedia's world map tab over a session double's real map storage and the map-render test
// world: area 1 "Harbour" with the sub-areas 11 "Docks" and 12 "Market", NPC "Ferryman" at
// (100, 100, 7).
#include "assets/staticdata.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/cyclopediamapgameactionprovider.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "cyclopediadialogfixture.h"
#include "cyclopediarequests.h"
#include "game/characterconfigurationmanager.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/cyclopediamap/cyclopediamapdialogcontroller.h"
#include "gamewindow/cyclopediamap/cyclopediamapselectioninfo.h"
#include "gamewindow/cyclopediamap/minimaprendererquickitem.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "input/mouseinputmapper.h"
#include "input/playermovementintent.h"
#include "maprenderworld.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"
#include "renderer/worldmapcamera.h"
#include "sprites/resourcespritesmanager.h"
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace marok::gamewindow::test {

using marok::gamewindow::TCyclopediaDialogController;
using marok::gamewindow::TCyclopediaMapDialogController;
using marok::worldmap::TWorldMapCoordinate;

inline const TWorldMapCoordinate PASSAGE(104, 98, 7);

class MapTabTest : public CyclopediaDialogTest
{
protected:
    void SetUp() override
    {
        CyclopediaDialogTest::SetUp();
        m_pRequests = std::make_unique<marok::gamewindow::test::TCyclopediaRequests>(m_pGameSession);
        marok::cyclopedia::TStaticContentInformation statics;
        for (const auto& [raceId, name] : {std::make_pair(1, "grey rat"), std::make_pair(3, "marsh toad")}) {
            statics.m_monsters.push_back({});
            statics.m_monsters.back().m_raceId = quint16(raceId);
            statics.m_monsters.back().m_name = QString::fromLatin1(name);
        }
        marok::cyclopedia::TStaticHouseData house;
        house.m_id = 1001;
        house.m_name = QStringLiteral("Lantern Row 1");
        statics.m_houses.push_back(house);
        marok::assets::storeStaticContentInformation(statics);

        m_pMarkers = std::make_shared<marok::minimap::TMinimapMarkerStorage>();
        m_pStatic = std::make_shared<marok::cyclopedia::TCyclopediaMapStaticDataStorage>(m_pMarkers);
        m_pStatic->setMapAssetData(marok::test::maprender::mapRenderWorldAsset());
        marok::test::maprender::resolveMapRenderMasks(*m_pStatic);
        tab().setMinimapMarkerStorage(m_pMarkers);
        tab().setCyclopediaMapStaticDataStorage(m_pStatic);
        map().setCyclopediaMapStaticDataStorage(m_pStatic);
    }
    void TearDown() override
    {
        marok::assets::storeStaticContentInformation({});
        m_pRequests.reset();
        CyclopediaDialogTest::TearDown();
    }

    TCyclopediaMapDialogController& tab() const { return dialog().mapTab(); }
    marok::cyclopedia::TCyclopediaMapStorage& map() const { return *m_pGameSession->getCyclopediaMapStorage(); }
    marok::cyclopedia::TCyclopediaMapCharacterConfigurationStorage& settings() const
    {
        return *m_pGameSession->getCharacterConfigurationManager()->getCyclopediaMapCharacterConfigurationStorage();
    }

    // The scenario's server data: area 1 half explored, Docks unlockable and being explored (one
    // of seven viewpoints found) with a known common grey rat and an unknown rare race 3, a
    // passage to Market then Docks, and 250,000 of 1,000,000 gold donated to Harbour.
    void sendMapData()
    {
        map().setAreaExplorationData({{1, {1, 0.5f}}}, {}, {11});
        map().setMonsterKnowledge(1, true);
        map().setSubAreaCreatureOccurrences(11, {{1, 0}, {3, 1}});
        std::vector<marok::cyclopedia::TViewpoint> viewpoints;
        for (int i = 0; i < 7; ++i)
            viewpoints.push_back({TWorldMapCoordinate(96 + i, 97, 7), i == 0 ? 1 : 0});
        map().setViewpoints(11, 7, viewpoints);
        map().addPassage(PASSAGE, {12, 11});
        map().setAreaDonations(1000000, {{1, {false, 250000}}});
    }
    // The map tab shown in the real frame, its camera showing floor 7 at scale 1 from field
    // (90, 90) on; what opening published is forgotten.
    void showMap()
    {
        open(TCyclopediaDialogController::OPEN_MAP);
        ASSERT_NE(tab().minimapRenderer(), nullptr) << "the page hands over its renderer";
        placeCamera(marok::worldmap::TWorldMapSubfieldCoordinate(90 * 32, 90 * 32, 7));
        // The icons' sizes, which the client's engine hands the renderer.
        renderInfos().setResourceSpritesManager(&m_sprites);
        renderInfos().invalidateIconRenderInfos();
        m_published.clear();
    }
    // The NPC and passage markers on, as the display panel's choices turn them on.
    void showNpcsAndPassages()
    {
        settings().setShowNPCMarker(true);
        settings().setShowPassageMarker(true);
        Q_EMIT settings().configurationChangedFromUserInput();
    }
    void placeCamera(const marok::worldmap::TWorldMapSubfieldCoordinate& topLeft)
    {
        QTest::qWait(0);
        const auto pCamera = tab().minimapRenderer()->getRenderInfoStorage()->getCamera();
        pCamera->setScaleFactor(1.0f);
        pCamera->setTopLeftSubfieldCoordinate(topLeft);
        pCamera->updateTransformations();
    }
    // The view pixel of a field's centre on floor 7 with the camera of showMap.
    static QPoint pixelOf(const TWorldMapCoordinate& field)
    {
        return QPoint(32 * (field.x - 90) + 16, 32 * (field.y - 90) + 16);
    }
    marok::minimap::TMinimapRenderInfoStorage& renderInfos() const
    {
        return *tab().minimapRenderer()->getRenderInfoStorage();
    }
    // The one action published since the last was taken opens the cyclopedia on that tab and value.
    void expectOneOpening(int tabId, quint32 value)
    {
        ASSERT_EQ(m_published.size(), 1u);
        const auto* pOpen = dynamic_cast<marok::gameactions::TGameActionOpenCyclopedia*>(m_published.front().get());
        ASSERT_NE(pOpen, nullptr);
        EXPECT_EQ(pOpen->getTab(), tabId);
        EXPECT_EQ(pOpen->getValue(), value);
    }
    // Clicks YES or NO in the shown confirmation.
    void answer(bool yes)
    {
        auto& confirmation = tab().confirmDialog();
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(confirmation));
        clickItem(findItem(confirmation.dialogItem(), yes ? QStringLiteral("button0") : QStringLiteral("button1")));
    }
    QString confirmationText() const
    {
        QQuickItem* pText = findItem(tab().confirmDialog().dialogItem(), QStringLiteral("messageText"));
        return pText != nullptr ? pText->property("text").toString() : QString();
    }

    std::unique_ptr<marok::gamewindow::test::TCyclopediaRequests> m_pRequests;
    marok::sprites::TResourceSpritesManager m_sprites;
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pMarkers;
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> m_pStatic;
};

}  // namespace marok::gamewindow::test
