#pragma once

#include "socialdialogfixture.h"

#include "gamewindow/teamfinder/teamassemblepagecontroller.h"
#include "gamewindow/teamfinder/teamjoinpagecontroller.h"
#include "teamfinder/teamfindertypes.h"

#include <QByteArray>

#include <memory>

namespace marok::creatures {
class TCreature;
}
namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::teamfinder {
class TTeamFinderStorage;
}

namespace marok::gamewindow::test {

// A map asset of four areas: 1 "Mossfen" with sub-areas 11 "Reedbank" and 12 "Bog Hollow", 2
// "Cinder Slopes" with only 21 "Ash Terrace", 3 "Quiet Vale" without sub-areas, and 4 "Stone
// Maze" with 41, 42 and 43.
QByteArray teamFinderMapAsset();

// The social dialog with its team-finder pages over a session double whose player is Kai, a
// druid of level 100, with the asset kit's bosses and quests and the map above; the account
// has premium time.
class TeamFinderPageTest : public SocialDialogTest
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    TTeamAssemblePageController& assemblePage() const { return dialog().assembleTeamPage(); }
    TTeamJoinPageController& joinPage() const { return dialog().joinTeamPage(); }
    marok::teamfinder::TTeamFinderStorage& teamFinderStorage() const;

    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> m_pMap;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremium;
    // The session holds its player creature weakly.
    std::shared_ptr<marok::creatures::TCreature> m_pPlayer;
};

marok::teamfinder::TTeamMember teamMember(quint32 id, const char* name, quint8 vocation, int status);
marok::teamfinder::TTeamData listedTeam(quint32 id, const char* leader, marok::teamfinder::TTeamActivity activity);

}  // namespace marok::gamewindow::test
