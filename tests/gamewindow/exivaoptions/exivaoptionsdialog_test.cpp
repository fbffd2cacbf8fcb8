// The exiva options dialog with its real view over the session's real storage: a notice on
// worlds without the options, a working copy of the switches and the whitelists applied as sets.
#include "dialogviewfixture.h"

#include "exivaoptions/exivaoptionsstorage.h"
#include "game/gamesessionmetainfo.h"
#include "game/gamesessiontypes.h"
#include "gameactions/optionsactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/exivaoptions/exivaoptionsdialogcontroller.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace exivaoptionsdialog_test {

using marok::gamewindow::TExivaOptionsDialogController;
using namespace marok::gameactions;

// Drives the dialog from both ends: tests click in the view or write to the session's storage,
// then look at the controller's working copy and at the actions it published, which are collected
// in m_actions.
class ExivaOptionsDialogTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // Installed before the dialog is made, as the tests compare the texts in the view with the
        // English ones.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_pDialog = std::make_unique<TExivaOptionsDialogController>(&engine(), m_pDialogPlaceholder);
        // Connected before the first session, so an action published while connecting would be
        // recorded as well. The lambda uses this fixture and is dropped with the dialog, which
        // TearDown destroys first.
        QObject::connect(m_pDialog.get(), &TExivaOptionsDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_actions.push_back(std::move(pAction)); });
        // An optional PvP world is the default because open() shows just the notice on the others
        // tested here.
        m_pSession = newSession(marok::game::WorldTypeOptionalPvp);
        m_pDialog->connectToGameSession(m_pSession);
        showWindow();
    }

    void TearDown() override
    {
        // The dialog was built on the engine and the placeholder item, so it goes before the base
        // takes its view down.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    std::shared_ptr<marok::test::TGameSessionDouble> newSession(marok::game::EWorldType worldType)
    {
        auto pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // For WorldTypeNotSet the call is left out altogether, which gives a session whose world
        // type has not arrived yet.
        if (worldType != marok::game::WorldTypeNotSet)
            pSession->onWorldTypeReceived(worldType);
        return pSession;
    }

    // Takes the route of a real game action, where the choice between dialog and notice is made. A
    // test that needs the dialog itself must have a fitting session connected.
    void open() { m_pDialog->handleGameAction(std::make_shared<TGameActionSimple>(155)); }
    QQuickItem* item(const QString& objectName) const { return findItem(m_pDialog->dialogItem(), objectName); }
    void click(const QString& objectName) { clickItem(item(objectName)); }
    // Belongs to the session in m_pSession, even after the dialog has been connected to another
    // session or to none.
    marok::exivaoptions::TExivaOptionsStorage& storage() const { return *m_pSession->getExivaOptionsStorage(); }
    // The cast is unchecked and back() needs an element, so a test must first make sure that an
    // action was published and that it is an update of the exiva options.
    const TGameActionUpdateExivaOptions& lastUpdate() const
    {
        return static_cast<const TGameActionUpdateExivaOptions&>(*m_actions.back());
    }

    // Declared before the sessions built from it, and therefore destroyed after m_pSession.
    marok::test::TGameSessionServices m_services;
    std::unique_ptr<TExivaOptionsDialogController> m_pDialog;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::vector<std::shared_ptr<IGameAction>> m_actions;
};

TEST_F(ExivaOptionsDialogTest, OnlyOptionalPvpWorldsOpenTheDialogOthersShowTheNotice)
{
    struct TCase
    {
        const char* name;
        marok::game::EWorldType worldType;
        bool dialogOpens;
    };
    // The case that opens the dialog stands last, so no other case starts with the dialog still
    // open from the one before.
    const TCase cases[] = {
        {"open pvp", marok::game::WorldTypeOpenPvP, false},
        {"world type not yet received", marok::game::WorldTypeNotSet, false},
        {"optional pvp", marok::game::WorldTypeOptionalPvp, true},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_pSession = newSession(testCase.worldType);
        m_pDialog->connectToGameSession(m_pSession);
        open();
        EXPECT_EQ(m_pDialog->isDialogOpen(), testCase.dialogOpens);
        // Exactly one of the two may be open: a world that gets the dialog gets no notice, and the
        // other way round.
        EXPECT_EQ(m_pDialog->notice().isDialogOpen(), !testCase.dialogOpens);
        if (!testCase.dialogOpens) {
            QQuickItem* pNotice = m_pDialog->notice().dialogItem();
            ASSERT_NE(pNotice, nullptr);
            EXPECT_EQ(pNotice->property("caption").toString(), englishText("exivaoptions_only_optional_pvp_caption"));
            // A new session closes the notice.
            m_pDialog->connectToGameSession(newSession(marok::game::WorldTypeOptionalPvp));
            EXPECT_FALSE(m_pDialog->notice().isDialogOpen());
        }
    }
}

TEST_F(ExivaOptionsDialogTest, TheViewShowsTheOptionsAndApplyPublishesTheWorkingCopyWithTheNamesAsSets)
{
    // Put in as Knights, Archers but shown below as Archers, Knights, because the names are kept
    // in sorted order.
    storage().addToGuildWhitelist({QStringLiteral("Knights"), QStringLiteral("Archers")});
    open();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    EXPECT_EQ(m_pDialog->dialogItem()->property("caption").toString(), englishText("exivaoptions_caption"));
    EXPECT_EQ(item("allowPartyCheckBox")->property("text").toString(), englishText("exivaoptions_allow_party"));
    EXPECT_EQ(item("allowCharacterWhitelistCheckBox")->property("text").toString(),
              englishText("exivaoptions_allow_characterr_whitelist"));
    EXPECT_EQ(item("guildWarInfoText")->property("text").toString(), englishText("exivaoptions_allow_guild_war_info"));
    // An empty whitelist reads as one line feed; a filled one ends each name with one, and one more.
    EXPECT_EQ(m_pDialog->characterWhitelist(), QStringLiteral("\n"));
    EXPECT_EQ(item("guildWhitelistArea")->property("text").toString(), QStringLiteral("Archers\nKnights\n\n"));

    click(QStringLiteral("allowVIPsCheckBox"));
    // The click reaches the controller's working copy at once, while the count of one action after
    // apply shows that the click itself published nothing.
    EXPECT_TRUE(m_pDialog->allowVIPs());
    // Split at the line feeds, this gives "Bob", an empty line, "Alice" with a carriage return, "
    // Bob " with spaces and an empty end. Trimming, dropping the empty ones and merging the two
    // Bobs leaves Alice and Bob.
    item("characterWhitelistArea")->setProperty("text", QStringLiteral("Bob\n\nAlice\r\n Bob \n"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("exiva-options"));
    click(QStringLiteral("applyButton"));

    ASSERT_EQ(m_actions.size(), 1u);
    // Guards the unchecked cast in lastUpdate().
    ASSERT_EQ(m_actions.back()->getType(), TGameActionUpdateExivaOptions::TYPE_ID);
    EXPECT_EQ(lastUpdate().getWhitelists().characterWhitelist,
              (std::set<QString>{QStringLiteral("Alice"), QStringLiteral("Bob")}));
    // This list was not edited, so its text made the round trip: the extra line feed at its end
    // must not come back as an empty name.
    EXPECT_EQ(lastUpdate().getWhitelists().guildWhitelist,
              (std::set<QString>{QStringLiteral("Archers"), QStringLiteral("Knights")}));
    EXPECT_TRUE(lastUpdate().getSettings().allowVIPs);
    EXPECT_TRUE(lastUpdate().getSettings().allowGuild);
    EXPECT_FALSE(lastUpdate().getSettings().allowEveryone);
    EXPECT_TRUE(m_pDialog->isDialogOpen()) << "apply keeps the dialog open";

    // "allow everyone" turns the group switches off in the view; "ok" applies and closes.
    click(QStringLiteral("allowEveryoneButton"));
    EXPECT_TRUE(m_pDialog->allowEveryone());
    EXPECT_FALSE(item("allowGuildCheckBox")->isEnabled());
    // Return acts as the ok button: it publishes a second update and closes the dialog, where
    // apply left it open.
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(m_actions.size(), 2u);
    EXPECT_TRUE(lastUpdate().getSettings().allowEveryone);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

TEST_F(ExivaOptionsDialogTest, AnUnappliedEditSurvivesReopeningUntilTheStorageSpeaks)
{
    open();
    click(QStringLiteral("allowPartyCheckBox"));
    // The party switch starts out on, so one click turns it off in the working copy.
    EXPECT_FALSE(m_pDialog->allowParty());
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    // Closing with Escape publishes nothing, yet the edit is still there when the dialog opens
    // again.
    EXPECT_TRUE(m_actions.empty());

    open();
    EXPECT_FALSE(item("allowPartyCheckBox")->property("checked").toBool());
    // A change in the storage replaces the working copy even while the dialog is open. The
    // unapplied party edit is lost, and the view follows without being reopened.
    storage().setAllowedGroups(true, true, true, false, false);
    EXPECT_TRUE(m_pDialog->allowParty());
    EXPECT_TRUE(item("allowPartyCheckBox")->property("checked").toBool());
    EXPECT_TRUE(item("allowVIPsCheckBox")->property("checked").toBool());

    // Without a session the dialog opens, shows no names and applies nothing.
    m_pDialog->connectToGameSession(nullptr);
    open();
    EXPECT_TRUE(m_pDialog->isDialogOpen());
    // Truly empty, unlike the single line feed that an empty whitelist gives when there is a
    // session.
    EXPECT_TRUE(m_pDialog->characterWhitelist().isEmpty());
    click(QStringLiteral("applyButton"));
    click(QStringLiteral("closeButton"));
    EXPECT_TRUE(m_actions.empty());
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

// From the first switch, Tab goes once round the switches, both whitelists and the buttons, each
// drawing its focus, and Shift+Tab the same way back; Tab in a whitelist leaves it for the next
// stop instead of typing into the names.
TEST_F(ExivaOptionsDialogTest, TabGoesRoundTheSwitchesTheWhitelistsAndTheButtons)
{
    open();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    item(QStringLiteral("allowEveryoneButton"))->forceActiveFocus(Qt::TabFocusReason);
    // The list begins with the stop after the focused one and ends with the starting button, so a
    // full round brings the focus back to where it was.
    expectTabRoundBothWays({"allowSelectedGroupsButton", "allowGuildCheckBox", "allowPartyCheckBox",
                            "allowVIPsCheckBox", "allowCharacterWhitelistCheckBox", "allowGuildWhitelistCheckBox",
                            "characterWhitelistArea", "guildWhitelistArea", "okButton", "applyButton", "closeButton",
                            "allowEveryoneButton"});
    EXPECT_EQ(m_pDialog->characterWhitelist(), QStringLiteral("\n"));
    // Eight presses from "allowEveryoneButton" pass seven stops and land on the eighth,
    // "guildWhitelistArea". The eighth press is made inside the character whitelist, which is the
    // one that could have typed a tab there. A stop added before the guild whitelist changes this
    // number as well as the list above.
    for (int press = 0; press < 8; ++press)
        QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(item(QStringLiteral("guildWhitelistArea"))->hasActiveFocus());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("exiva-options-tab-guild-whitelist"));
    EXPECT_FALSE(
        item(QStringLiteral("characterWhitelistArea"))->property("text").toString().contains(QLatin1Char('\t')));
}

}  // namespace exivaoptionsdialog_test
