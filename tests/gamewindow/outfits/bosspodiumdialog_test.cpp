// The boss podium dialog with its real view: what OK sends for each combination of podium,
// boss and race, how an opening takes the server's choice, and a race no skin has.
#include "outfitdialogfixture.h"

#include "gameactions/outfitactions.h"
#include "gamewindow/outfits/configurebosspodiumdialogcontroller.h"
#include "qmlcomponents/valuetypes/outfitpresetqmltype.h"

#include <QTest>

#include <gtest/gtest.h>

namespace bosspodiumdialog_test {

using marok::game::TConfigureBossPodiumData;
using marok::gamewindow::TConfigureBossPodiumDialogController;

// Builds an opening of the podium with two skins whose order is not the order by name: Zealot,
// race 600 and look 202, has index 0, and Mire Matron, race 501 and look 201, has index 1. The
// list shows them by name, so row 0 is race 501 while its index in the skins is 1. The tests count
// on that difference.
TConfigureBossPodiumData podiumData(quint16 currentOutfit, quint16 race, bool showSocket, bool showOutfit)
{
    TConfigureBossPodiumData data;
    data.currentOutfit.lookType = currentOutfit;
    data.bossRaceId = race;
    data.skins = {{QStringLiteral("Zealot"), 600, {202, 0, 0, 0, 0, 0, false}},
                  {QStringLiteral("Mire Matron"), 501, {201, 5, 6, 7, 8, 1, false}}};
    data.podium.coordinate = marok::worldmap::TWorldMapCoordinate(100, 100, 7);
    data.podium.stackPosition = 1;
    data.podium.objectTypeId = 113;
    // The data holds the two switches as numbers, so the bools become 1 or 0 here.
    data.podium.showSocket = showSocket ? 1 : 0;
    data.podium.showOutfit = showOutfit ? 1 : 0;
    data.podium.lookDirection = 1;
    return data;
}

// Adds the podium's controller to the session double. A test fills the storage through
// openBossPodiumDialog, acts on m_pDialog and reads what came out of it from m_published.
class BossPodiumDialogTest : public marok::test::OutfitDialogTest
{
protected:
    void SetUp() override
    {
        OutfitDialogTest::SetUp();
        m_pDialog = std::make_unique<TConfigureBossPodiumDialogController>(
            m_services.pAppearanceInstanceFactory, m_services.pClientOptions, &engine(), m_pDialogPlaceholder);
        // Recording starts before the session is connected, so whatever the controller publishes
        // from then on is in m_published.
        recordPublications(m_pDialog.get());
        m_pDialog->connectToGameSession(m_pSession);
    }

    void TearDown() override
    {
        // The dialog goes first, while the session, the engine and the placeholder it was given
        // still exist.
        m_pDialog.reset();
        OutfitDialogTest::TearDown();
    }

    std::unique_ptr<TConfigureBossPodiumDialogController> m_pDialog;
};

TEST_F(BossPodiumDialogTest, OkSendsOnlyWhatShowsSomething)
{
    // dataRace and showSocket go in with the server's data, while showOutfit is set on the open
    // dialog. sentRace is compared only when sends is true.
    struct TCase
    {
        const char* name;
        quint16 dataRace;
        bool showSocket;
        bool showOutfit;
        bool sends;
        quint32 sentRace;
    };
    // The rows fit one rule: OK sends if the podium shows, or if a race is chosen and its boss
    // shows. Race 501 with both switches off therefore sends nothing, and race 0 with the podium
    // on sends race 0.
    const TCase cases[] = {
        {"podium off and no race: nothing", 0, false, false, false, 0},
        {"podium on and no race: race 0", 0, true, false, true, 0},
        {"a race, but neither boss nor podium: nothing", 501, false, false, false, 0},
        {"a race with its boss shown", 501, false, true, true, 501},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one dialog and one vector. Without the clearing, the last case would
        // count two actions, its own and that of the second case.
        m_published.clear();
        openBossPodiumDialog(podiumData(201, test.dataRace, test.showSocket, true));
        m_pDialog->setShowOutfit(test.showOutfit);
        m_pDialog->onOkClicked();
        ASSERT_EQ(m_published.size(), test.sends ? 1u : 0u);
        // With nothing to send the dialog stays open, so the case after it opens over a dialog
        // that still shows.
        EXPECT_EQ(m_pDialog->isDialogOpen(), !test.sends);
        if (!test.sends)
            continue;
        // The vector holds the base interface. The cast gives null if OK published some other kind
        // of action, which the next check reports.
        const auto* pSet = dynamic_cast<const marok::gameactions::TGameActionSetBossConfiguration*>(
            m_published[0].get());
        ASSERT_NE(pSet, nullptr);
        EXPECT_EQ(pSet->getConfiguration().bossId, test.sentRace);
        EXPECT_EQ(pSet->getConfiguration().lookDirection, 1);
        EXPECT_EQ(pSet->getConfiguration().objectTypeId, 113);
    }
}

TEST_F(BossPodiumDialogTest, OpeningTakesTheServersChoiceAndARaceWithoutSkinShowsNothing)
{
    // Look type 0 is the empty look. The index is found by look and comes out as -1, while the
    // race is taken from the data and stays 501.
    openBossPodiumDialog(podiumData(0, 501, false, false));
    EXPECT_TRUE(m_pDialog->getShowOutfit()) << "no outfit on the podium shows the boss";
    EXPECT_EQ(m_pDialog->getSelectedIndex(), -1) << "no skin matches an empty look";
    EXPECT_EQ(m_pDialog->getChosenRace(), 501);
    // The outfit follows the chosen race: the skin of race 501 has look 201, although the podium's
    // own look was 0.
    EXPECT_EQ(m_pDialog->getChosenOutfit(), 201);
    // By name: "Mire Matron" before "Zealot".
    EXPECT_EQ(m_pDialog->bossSkins().index(0, 0).data(marok::gamewindow::TBossSkinModel::RACE_ROLE).toInt(), 501);
    EXPECT_EQ(findItem(m_pDialog->dialogItem(), QStringLiteral("captionText"))->property("text").toString(),
              englishText("configure_boss_podium_dialog_caption"));

    // Row 1 is Zealot, the second by name, which has index 0 in the data.
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("bossRow1")));
    EXPECT_EQ(m_pDialog->getChosenRace(), 600);
    EXPECT_EQ(m_pDialog->getSelectedIndex(), 0) << "the index of the server's list";
    EXPECT_EQ(m_pDialog->getOutfitPreset()->getOutfitID(), 202);

    // Index 1 is a real skin but race 777 is nobody's. The zeros that follow show that the race
    // decides, not the index.
    m_pDialog->onIndexChanged(1, 777);
    EXPECT_EQ(m_pDialog->getChosenRace(), 0);
    EXPECT_EQ(m_pDialog->getChosenOutfit(), 0);
    EXPECT_EQ(m_pDialog->getOutfitPreset()->getOutfitID(), 0);
    saveScreenshot(QStringLiteral("outfits"), QStringLiteral("boss-podium-no-race"));
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("cancelButton")));
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

// From the name filter, Tab goes round the list, the buttons, the turns and the switches, each
// drawing its focus, and the arrows in the list choose the boss that Return sends.
TEST_F(BossPodiumDialogTest, TabGoesRoundTheDialogAndTheArrowsChooseTheBossReturnSends)
{
    // Race 501 starts in the top row, which leaves Down a row to go to, and both switches are on,
    // so that Return has something to send.
    openBossPodiumDialog(podiumData(201, 501, true, true));
    ASSERT_EQ(m_pDialog->getChosenRace(), 501);
    QQuickItem* pDialog = m_pDialog->dialogItem();
    clickItem(findItem(pDialog, QStringLiteral("bossFilter")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(pDialog, QStringLiteral("bossFilter"))->hasActiveFocus(); }));
    // The round ends where it began, on bossFilter, so the single Tab after it lands on the list.
    expectTabRoundBothWays({"bossList", "okButton", "cancelButton", "rotateLeftButton", "rotateRightButton",
                            "showOutfitCheckBox", "showSocketCheckBox", "showFloorCheckBox", "bossFilter"});

    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(findItem(pDialog, QStringLiteral("bossList"))->hasActiveFocus());
    EXPECT_EQ(m_pDialog->getChosenRace(), 501) << "reaching the list chooses nothing new";
    QTest::keyClick(&window(), Qt::Key_Down);
    EXPECT_EQ(m_pDialog->getChosenRace(), 600) << "Down chose the boss below the chosen one";
    // A click with the keyboard on the list chooses the row clicked, and the keys go on from it.
    for (int click = 0; click < 2; ++click) {
        // The first click changes the choice from 600 back to 501. The second hits the row already
        // chosen and must leave both the choice and the focus as they are.
        clickItem(findItem(pDialog, QStringLiteral("bossRow0")));
        EXPECT_EQ(m_pDialog->getChosenRace(), 501) << "click " << click;
        EXPECT_TRUE(findItem(pDialog, QStringLiteral("bossList"))->hasActiveFocus());
    }
    QTest::keyClick(&window(), Qt::Key_Down);
    EXPECT_EQ(m_pDialog->getChosenRace(), 600) << "Down went on from the clicked row";
    saveScreenshot(QStringLiteral("outfits"), QStringLiteral("boss-podium-tab-list"));
    // Return works as OK while the list has the focus. The one action counted next also shows that
    // the arrows and clicks before it published nothing, as the vector was not cleared in this
    // test.
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(m_published.size(), 1u);
    const auto* pSet = dynamic_cast<const marok::gameactions::TGameActionSetBossConfiguration*>(m_published[0].get());
    ASSERT_NE(pSet, nullptr);
    EXPECT_EQ(pSet->getConfiguration().bossId, 600u);
}

}  // namespace bosspodiumdialog_test
