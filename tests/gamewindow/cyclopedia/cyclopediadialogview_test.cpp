// The cyclopedia's view on each of its tabs: the texts a user must see, the bottom bar each tab
// shows, and that the tab bar, the bottom bar's buttons, back, close and Escape reach the frame.
#include "cyclopediadialogfixture.h"

#include "cyclopedia/monsterbonuseffectstorage.h"
#include "game/playerdata.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/cyclopedia/housesinfodialogcontroller.h"
#include "gamewindow/cyclopedia/iteminfodialogcontroller.h"
#include "main/testwaits.h"

#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace cyclopediadialogview_test {

using marok::gamewindow::TCyclopediaDialogController;
using DialogTab = TCyclopediaDialogController::DialogTab;

// The tabs in the bar's order, with what the bottom bar shows on each.
struct TTabView
{
    // The tab is clicked and then compared with the dialog's current tab. textId is the key for
    // both the tab's label and the page's title, page is the page's object name, and bottomBar
    // lists the tab-bound parts that must be visible; those it leaves out must be hidden.
    DialogTab tab;
    const char* textId;
    const char* page;
    std::set<QString> bottomBar;
};

// The order matters: the first test expects each tab further right than the one before it.
// Bosstiary's empty set means that none of the tab-bound parts may show there.
const TTabView TAB_VIEWS[] = {
    {DialogTab::ItemInfo, "cyclopedia_items_function", "itemInfoPage", {"manageLootContainerButton"}},
    {DialogTab::Monsters,
     "cyclopedia_monsters_function",
     "monstersPage",
     {"goldBalance", "charmPointsBalance", "openTrackerButton"}},
    {DialogTab::BonusEffects,
     "cyclopedia_bonuseffects_function",
     "bonusEffectsPage",
     {"goldBalance", "charmPointsBalance"}},
    {DialogTab::Map, "cyclopedia_map_function", "mapPage", {"goldBalance"}},
    {DialogTab::Houses, "cyclopedia_houses_function", "housesPage", {"bankGoldBalance", "refreshButton"}},
    {DialogTab::CharacterInfo,
     "cyclopedia_characterinfo_function",
     "characterInfoPage",
     {"goldBalance", "charmPointsBalance"}},
    {DialogTab::Bosstiary, "cyclopedia_bosstiary_function", "bosstiaryPage", {}},
    {DialogTab::BossSlots, "cyclopedia_bossslots_function", "bossSlotsPage", {"goldBalance"}},
};

// The parts of the bottom bar that come and go with the tab; back and close always show.
const char* const TAB_BOUND_PARTS[] = {"goldBalance",     "charmPointsBalance", "manageLootContainerButton",
                                       "bankGoldBalance", "openTrackerButton",  "refreshButton"};

class CyclopediaViewTest : public marok::gamewindow::test::CyclopediaDialogTest
{
protected:
    // The object name ends in the enum's numeric value, so renumbering DialogTab requires the same
    // change in the view's names.
    QQuickItem* tabItem(DialogTab tab) const { return item(QStringLiteral("tab%1").arg(int(tab))); }
};

// Checks the labels and their order in a first pass and clicks through the pages in a second, so
// that a wrong tab bar is reported before any page is opened.
TEST_F(CyclopediaViewTest, EveryTabShowsItsPageWithItsControllerAndItsBottomBar)
{
    m_pSession->getPlayerData()->setBankGoldBalance(1234567);
    m_pSession->getPlayerData()->setInventoryGoldBalance(250);
    open(0);
    EXPECT_EQ(itemText(QStringLiteral("captionText")), englishText("cyclopedia_dialog_caption"));
    // The bar's order, with the tab texts.
    qreal previousX = -1;
    for (const TTabView& view : TAB_VIEWS) {
        // Starting previousX at -1 lets the first tab sit at x = 0; after that each x must be
        // strictly greater than the last.
        QQuickItem* pTab = tabItem(view.tab);
        ASSERT_NE(pTab, nullptr) << view.textId;
        EXPECT_EQ(findItem(pTab, QStringLiteral("tabText"))->property("text").toString(), englishText(view.textId));
        EXPECT_GT(pTab->x(), previousX) << view.textId;
        previousX = pTab->x();
    }
    for (const TTabView& view : TAB_VIEWS) {
        SCOPED_TRACE(view.page);
        // open(0) already shows the item information, so the first of the eight clicks leaves no
        // page behind and only the other seven add a step to the backlog.
        clickItem(tabItem(view.tab));
        ASSERT_EQ(dialog().dialogTab(), view.tab);
        QQuickItem* pPage = item(QString::fromLatin1(view.page));
        ASSERT_NE(pPage, nullptr);
        // Compares object identity: the page must be bound to the dialog's own controller for this
        // tab, not merely to one of the same type.
        EXPECT_EQ(pPage->property("controller").value<QObject*>(), dialog().tabController(view.tab));
        EXPECT_EQ(findItem(pPage, QStringLiteral("pageTitle"))->property("text").toString(), englishText(view.textId));
        for (const char* part : TAB_BOUND_PARTS) {
            QQuickItem* pPart = item(QString::fromLatin1(part));
            ASSERT_NE(pPart, nullptr) << part;
            // A set's count is 0 or 1, so this checks both directions: listed parts must show and
            // unlisted ones must be hidden, though they still have to exist.
            EXPECT_EQ(pPart->isVisible(), view.bottomBar.count(QString::fromLatin1(part)) == 1) << part;
        }
        EXPECT_TRUE(item(QStringLiteral("backButton"))->isVisible());
        EXPECT_TRUE(item(QStringLiteral("closeButton"))->isVisible());
        saveScreenshot(QStringLiteral("cyclopedia"), QString::fromLatin1(view.page));
        const QStringList faults = unfinishedItemsAtClientSizes(dialog());
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
    EXPECT_EQ(itemText(QStringLiteral("backButton")), englishText("back"));
    EXPECT_EQ(itemText(QStringLiteral("closeButton")), englishText("close"));
    // Seven pages left through the bar, one after the other.
    EXPECT_EQ(dialog().navigationBacklog().size(), 7U);
}

TEST_F(CyclopediaViewTest, TheBalancesShowTheClientsGoldAndTheFramesCharmPoints)
{
    const auto pPlayer = m_pSession->getPlayerData();
    // The gold view shows the sum of both balances, 1234567 + 250 = 1,234,817, while the houses
    // tab shows the bank's 1,234,567 alone.
    pPlayer->setBankGoldBalance(1234567);
    pPlayer->setInventoryGoldBalance(250);
    m_pSession->getMonsterBonusEffectStorage()->setBonusPoints(1500);
    open(1);
    // Searches for the text inside the named view because several balance views use the same inner
    // object names; a missing text is reported under the view's name.
    const auto shownText = [this](const char* view, const char* text) {
        QQuickItem* pText = findItem(item(QString::fromLatin1(view)), QString::fromLatin1(text));
        return pText != nullptr ? pText->property("text").toString() : QStringLiteral("<missing %1>").arg(view);
    };
    // The client's balances follow the player data once per event-loop pass.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return shownText("goldBalance", "balanceAmount") == QStringLiteral("1,234,817"); },
                        marok::test::waitLimitMilliseconds()))
        << shownText("goldBalance", "balanceAmount").toStdString();
    EXPECT_EQ(shownText("charmPointsBalance", "balanceText"), dialog().monsterBonusPointsString());
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("monsters-balance"));

    clickItem(tabItem(DialogTab::Houses));
    // No wait is needed here, as the bank balance was set before the wait above saw the sum that
    // includes it.
    EXPECT_EQ(shownText("bankGoldBalance", "balanceAmount"), QStringLiteral("1,234,567"));
    // The guild balance stays hidden until the player data holds one; setting 5000 makes it
    // appear, and the change again needs the event loop to run.
    EXPECT_FALSE(item(QStringLiteral("guildBankGoldBalance"))->isVisible());
    pPlayer->setGuildBankGoldBalance(5000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("guildBankGoldBalance"))->isVisible(); },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(shownText("guildBankGoldBalance", "balanceText"), QStringLiteral("5,000"));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("houses-balance"));
}

TEST_F(CyclopediaViewTest, TheBottomBarsButtonsReachTheirTabsAndTheFrame)
{
    open(1);
    // Drops whatever opening the dialog published, so that the count of exactly one below belongs
    // to the tracker button.
    takePublishedTypes();
    clickItem(item(QStringLiteral("openTrackerButton")));
    ASSERT_EQ(m_published.size(), 1U);
    const auto* pToggle = dynamic_cast<const marok::gameactions::TGameActionToggleWidget*>(m_published[0].get());
    ASSERT_NE(pToggle, nullptr);
    EXPECT_EQ(pToggle->getWidgetType(), 11);
    // Empties the record again, because the loot button's check further down compares the whole
    // list.
    takePublishedTypes();

    clickItem(tabItem(DialogTab::Houses));
    clickItem(item(QStringLiteral("refreshButton")));
    // The refresh is seen through the houses controller's counter; the single-element list
    // expected below also requires that this click and the tab switches publish nothing.
    EXPECT_EQ(dialog().housesTab().refreshCount(), 1);

    clickItem(tabItem(DialogTab::ItemInfo));
    clickItem(item(QStringLiteral("manageLootContainerButton")));
    EXPECT_EQ(takePublishedTypes(), std::vector<int>{253});
    // Managing the loot containers also closes the dialog and discards the back steps left by the
    // tab clicks.
    EXPECT_EQ(dialog().dialogItem(), nullptr);
    EXPECT_FALSE(dialog().backPossible());
}

TEST_F(CyclopediaViewTest, BackStepsThroughTheTabsAndCloseAndEscapeCloseTheDialog)
{
    // Opens with type id 133 selected, which lets the last back step prove that the selection is
    // restored along with the tab. Opening alone creates no back step, so the button starts
    // disabled.
    open(0, 133);
    EXPECT_FALSE(item(QStringLiteral("backButton"))->isEnabled());
    clickItem(tabItem(DialogTab::Monsters));
    clickItem(tabItem(DialogTab::Map));
    EXPECT_TRUE(item(QStringLiteral("backButton"))->isEnabled());
    // The steps unwind newest first: from the map to the monsters, then to the item information,
    // where nothing is left and the button is disabled again.
    clickItem(item(QStringLiteral("backButton")));
    EXPECT_EQ(dialog().dialogTab(), DialogTab::Monsters);
    clickItem(item(QStringLiteral("backButton")));
    EXPECT_EQ(dialog().dialogTab(), DialogTab::ItemInfo);
    EXPECT_EQ(dialog().itemInfoTab().context().selectedAppearanceTypeId, 133);
    EXPECT_FALSE(item(QStringLiteral("backButton"))->isEnabled());

    // Leaves a page first, so that closing has a back step to discard.
    clickItem(tabItem(DialogTab::Bosstiary));
    clickItem(item(QStringLiteral("closeButton")));
    EXPECT_EQ(dialog().dialogItem(), nullptr);
    EXPECT_FALSE(dialog().backPossible());

    open(6);
    // Opens another page while the dialog is still up, so the Escape check also covers a dialog
    // that has been sent to a second page.
    open(7);
    // Grabbing renders the scene in its current state before the keys are sent; the image itself
    // is not used.
    window().grabWindow();
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_NE(dialog().dialogItem(), nullptr) << "Return does nothing";
    // Escape must do the same as the close button: remove the dialog and leave no way back. Return
    // is tried first, since it could not be told apart once the dialog is gone.
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_EQ(dialog().dialogItem(), nullptr);
    EXPECT_FALSE(dialog().backPossible());
}

}  // namespace cyclopediadialogview_test
