// The character information pages against the fake game server over the kit's assets: the
// requests the client sends for each category, and what the server's pages show.
#include "cyclopedialivefixture.h"
#include "wirebytes.h"

#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/cyclopedia/characterachievements.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "gamewindow/cyclopedia/characterinfolists.h"
#include "gamewindow/cyclopedia/characterinfopagedata.h"
#include "gamewindow/inspect/inspectobjectqmldata.h"
#include "main/scopedtimezone.h"
#include "main/testwaits.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace characterinfolive_view_test {

using marok::gamewindow::TAchievementInfoController;
using marok::gamewindow::TCharacterInfoDialogController;
using marok::test::TWireBytes;

// Seconds since the Unix epoch for 2024-07-01 08:00:00 UTC. The texts expected below show that
// hour only because the fixture pins the time zone to UTC.
constexpr unsigned JULY_FIRST_2024_EIGHT = 1719820800;
// An outfit of the kit.
constexpr unsigned KIT_OUTFIT = 201;

// Starts a server page: the message byte, the page's type, then a zero byte. Callers append their
// fields in wire order, so the order of the chained calls is the format itself.
TWireBytes page(unsigned dataType)
{
    return TWireBytes().u8(218).u8(dataType).u8(0);
}

// Pairs one request, written as hex, with one reply body. The body goes in as hex too, because
// JSON strings cannot carry raw bytes.
QJsonObject answer(const QString& on, const TWireBytes& body)
{
    return QJsonObject{{"on", on}, {"bodies", QJsonArray{QString::fromLatin1(body.bytes().toHex())}}};
}

TWireBytes combatPage()
{
    // The fields carry no names on the wire, so the 27 zero values must stay even though no check
    // reads them. One value fewer would shift the blessings and everything after them.
    TWireBytes bytes = page(2);
    for (int value = 0; value < 12 + 6 + 9; ++value)
        bytes.u16(0);
    // Blessings 3 of 8, attack 12345 fire, no conversion, armour 7, defence 9, mitigation 12.5.
    bytes.u8(3).u8(8).u16(12345).u8(1).u8(0).u8(0).u16(7).u16(9).u8(1).u32(2147483647u + 125u);
    // Ice +12 %, earth -8 %; no concoctions.
    return bytes.u8(2).u8(4).u8(12).u8(2).u8(0xF8).u8(0);
}

// The whole script of the fake server, one reply per category. The values are chosen so that the
// single test below can tell the fields apart on screen.
QJsonArray characterInfoAnswers()
{
    // Page 1 of 2 with one entry, so that a next page exists to be asked for. The tags in the text
    // are there to show that the page does not render them.
    TWireBytes deaths = page(3).u16(1).u16(2).u16(1).u32(JULY_FIRST_2024_EIGHT).text("Killed by a <b>rat</b>.");
    TWireBytes kills = page(4).u16(1).u16(1).u16(2);
    // The last byte of each kill is its status: 1 becomes the unjustified text and 4 the arena
    // text.
    kills.u32(JULY_FIRST_2024_EIGHT).text("Bram").u8(1).u32(JULY_FIRST_2024_EIGHT).text("Cora").u8(4);
    // The head holds 30 points, 4 secret achievements in total and 2 records to follow.
    TWireBytes achievements = page(5).u16(30).u16(4).u16(2);
    // A record that is not secret ends after its flag. Its name and grade have to come from the
    // client's own assets, here Lamplighter for id 2.
    achievements.u16(2).u32(JULY_FIRST_2024_EIGHT).u8(0);
    // A secret record brings its own name, description and grade, since its flag is 1. It was
    // unlocked one day (86400 seconds) after the other.
    achievements.u16(7).u32(JULY_FIRST_2024_EIGHT + 86400).u8(1).text("Hidden Cellar").text("Down below.").u8(2);
    // The current title is 2 and three titles follow. Each ends with two flags, permanent and then
    // unlocked, so beta is worn while being neither.
    TWireBytes titles = page(11).u8(2).u8(3);
    titles.u8(1).text("Alpha").text("First").u8(1).u8(1);
    titles.u8(2).text("beta").text("Second").u8(0).u8(0);
    titles.u8(3).text("gamma").text("Third").u8(1).u8(0);
    TWireBytes store = page(8).u32(3599).u32(0).u8(0).u8(1).u8(2).u8(3).u8(0).u8(0).u8(0).u8(0).u16(0);
    // Two items with their inventory positions, 1 and 6, then the character's own name and outfit.
    // The positions leave gaps on purpose, so the test can see empty slots stay in place.
    TWireBytes inspection = page(9).u8(2);
    inspection.u8(1).text("Iron Helm").u16(130).u8(0).u8(0);
    inspection.u8(6).text("Oak Shield").u16(134).u8(0).u8(0);
    inspection.text("Ayla").u16(KIT_OUTFIT).u32(0).u8(0).u8(0);
    // In the request the byte after the four zero bytes is the category. Deaths and kills go on
    // with more fields and end in the page number, low byte first: 0100 is page 1.
    return QJsonArray{
        answer("e5000000000317000100", deaths), answer("e5000000000417000100", kills),
        answer("e50000000005", achievements),   answer("e5000000000b", titles),
        answer("e50000000002", combatPage()),   answer("e50000000008", store),
        answer("e50000000009", inspection),
    };
}

class CharacterInfoLiveView : public marok::gamewindow::test::CyclopediaKitLiveTest
{
protected:
    // The base fixture asks for the script through this override, so the replies are those of this
    // file.
    QJsonArray serverAnswers() const override { return characterInfoAnswers(); }

    void SetUp() override
    {
        // The base goes first because the menu controller below is built from the fixture's engine
        // and content item.
        CyclopediaKitLiveTest::SetUp();
        m_pContextMenu = std::make_shared<marok::gamewindow::TContextMenuController>(
            &engine(), contentItem(), std::make_shared<marok::input::TEventFilterManager>(nullptr, nullptr, nullptr));
        // The menu is reached through this global instance. Putting the test's own controller
        // there lets menuTexts() read the entries the tab creates.
        marok::gamewindow::contextMenuControllerInstance = m_pContextMenu;
    }

    void TearDown() override
    {
        // The global is cleared before the base is torn down, so that it does not hand this test's
        // controller to the next one. The member still holds the controller until the fixture
        // object goes.
        marok::gamewindow::contextMenuControllerInstance.reset();
        CyclopediaKitLiveTest::TearDown();
    }

    TCharacterInfoDialogController& tab() const { return dialog().characterInfoTab(); }
    // The body the client sends for the category, and the page the server answers with.
    void choose(TCharacterInfoDialogController::EDialogCategory category, const QString& request)
    {
        // The category's number is part of the button's object name, so the enum and the names in
        // the interface have to agree.
        clickItem(item(QStringLiteral("category%1").arg(int(category))));
        EXPECT_TRUE(serverSees(request)) << request.toStdString();
        // The request alone does not mean that the page is there. Waiting for the loading state to
        // end keeps the checks after choose() from reading the previous state.
        EXPECT_TRUE(waitFor([this] { return !tab().dataIsLoading(); }));
    }
    QStringList menuTexts() const
    {
        QStringList texts;
        for (QObject* pEntry : m_pContextMenu->entries())
            texts << pEntry->property("text").toString();
        return texts;
    }

    // Set up with the fixture object, before SetUp runs, and kept until the object is destroyed,
    // so no time is formatted in the machine's own zone.
    const marok::test::TScopedTimeZone m_utc{"UTC"};
    std::shared_ptr<marok::gamewindow::TContextMenuController> m_pContextMenu;
};

TEST_F(CharacterInfoLiveView, TheServersPagesFillEveryCategory)
{
    open(2);
    // Opening the tab asks for category 0 without a click. If that request is missing, the steps
    // below mean nothing, hence the assertion that stops the test.
    ASSERT_TRUE(serverSees(QStringLiteral("e50000000000")));

    // 1. Deaths, page 1 of 2; the description stays plain text with its tags; next page.
    choose(TCharacterInfoDialogController::Deaths, QStringLiteral("e5000000000317000100"));
    // An assertion and not an expectation, because the next line reads entry 0.
    ASSERT_TRUE(waitFor([this] { return tab().deaths().size() == 1; }));
    EXPECT_EQ(tab().deaths()[0]->property("timestamp").toString(), QStringLiteral("2024-07-01, 08:00:00"));
    QQuickItem* pDescription = findItem(item(QStringLiteral("eventList")), QStringLiteral("eventDescription"));
    ASSERT_NE(pDescription, nullptr);
    EXPECT_EQ(pDescription->property("text").toString(), QStringLiteral("Killed by a <b>rat</b>."));
    EXPECT_EQ(pDescription->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(tab().numberOfPages(), 2);
    // The button has to send the same request with the page number raised by one, so the ending
    // changes from 0100 to 0200.
    clickItem(item(QStringLiteral("nextPageButton")));
    EXPECT_TRUE(serverSees(QStringLiteral("e5000000000317000200")));

    // 2. Kills with the statuses unjustified and arena.
    choose(TCharacterInfoDialogController::Kills, QStringLiteral("e5000000000417000100"));
    ASSERT_TRUE(waitFor([this] { return tab().kills().size() == 2; }));
    EXPECT_EQ(tab().kills()[0]->property("unjustified").toString(), QStringLiteral("charinfo_kill_unjustified"));
    EXPECT_EQ(tab().kills()[1]->property("unjustified").toString(), QStringLiteral("charinfo_kill_arena"));

    // 3. Achievements by filter and sorting, and the counters.
    choose(TCharacterInfoDialogController::Achievements, QStringLiteral("e50000000005"));
    TAchievementInfoController& achievements = tab().achievements();
    auto listed = [&achievements] {
        QStringList names;
        for (QObject* pAchievement : achievements.achievementList())
            names << pAchievement->property("name").toString();
        return names;
    };
    ASSERT_TRUE(waitFor([&] { return achievements.achievementList().size() == 2; }));
    // The page opens with the discovered achievements by name, so First Steps, which the server
    // did not send, is not listed yet.
    EXPECT_EQ(listed(), (QStringList{"Hidden Cellar", "Lamplighter"}));
    clickItem(item(QStringLiteral("achievementFilter0")));
    EXPECT_EQ(listed(), (QStringList{"First Steps", "Hidden Cellar", "Lamplighter"}));
    clickItem(item(QStringLiteral("achievementFilter1")));
    EXPECT_EQ(listed(), QStringList{"First Steps"});
    achievements.setFilterCriterion(TAchievementInfoController::All);
    achievements.setSortingCriterion(TAchievementInfoController::Grade);
    // The highest grade comes first: Lamplighter 3, Hidden Cellar 2, First Steps 1.
    EXPECT_EQ(listed(), (QStringList{"Lamplighter", "Hidden Cellar", "First Steps"}));
    EXPECT_EQ(achievements.achievementPointsSum(), 30);
    // The server sends no counts for regular achievements. One of its two records is regular, and
    // the total of 2 comes from the kit's table.
    EXPECT_EQ(achievements.unlockedRegularAchievements(), 1);
    EXPECT_EQ(achievements.totalRegularAchievements(), 2);
    EXPECT_EQ(achievements.unlockedSecretAchievements(), 1);
    EXPECT_EQ(achievements.totalSecretAchievements(), 4);
    EXPECT_EQ((std::vector<int>{achievements.unlockedGrade1Achievements(), achievements.unlockedGrade2Achievements(),
                                achievements.unlockedGrade3Achievements(), achievements.unlockedGrade4Achievements()}),
              (std::vector<int>{0, 1, 1, 0}));

    // 4. Titles: current beta, inactive; the menu's reset and set entries send their flags.
    choose(TCharacterInfoDialogController::Titles, QStringLiteral("e5000000000b"));
    ASSERT_TRUE(waitFor([this] { return tab().titlesInfo() != nullptr; }));
    auto* pTitles = qobject_cast<marok::gamewindow::TCharacterTitlesInfoQmlData*>(tab().titlesInfo());
    ASSERT_NE(pTitles, nullptr);
    EXPECT_EQ(pTitles->property("currentTitle").toString(), QStringLiteral("beta"));
    EXPECT_FALSE(pTitles->property("isCurrentTitleActive").toBool());
    // The rows are read through the proxy, as it holds the sorted order that is shown.
    const QAbstractItemModel& titles = pTitles->proxy();
    QStringList names;
    QStringList chosen;
    for (int row = 0; row < titles.rowCount(); ++row) {
        names << titles.index(row, 0).data(titles.roleNames().key("name")).toString();
        chosen << titles.index(row, 0).data(titles.roleNames().key("canBeChosen")).toString();
    }
    EXPECT_EQ(names, (QStringList{"Alpha", "beta", "gamma"}));
    // Gamma is locked and cannot be chosen. Beta is locked too, but can be picked because it is
    // the current title and may be reset.
    EXPECT_EQ(chosen, (QStringList{"true", "true", "false"}));
    tab().showContextMenuForCharacterTitleID(2);
    ASSERT_EQ(menuTexts(), QStringList{qtTrId("charinfo_character_title_context_rest_title")});
    // Emitting the signal stands in for a click on the entry, so the menu need not be on screen.
    Q_EMIT static_cast<marok::gamewindow::TContextMenuEntryItem*>(m_pContextMenu->entries()[0])->triggered();
    // For the current title the menu offers the reset, which sends 00 as last byte; setting title
    // 1 below sends 01.
    EXPECT_TRUE(serverSees(QStringLiteral("810e00")));
    tab().showContextMenuForCharacterTitleID(1);
    ASSERT_EQ(menuTexts(), QStringList{qtTrId("charinfo_character_title_context_set_title")});
    Q_EMIT static_cast<marok::gamewindow::TContextMenuEntryItem*>(m_pContextMenu->entries()[0])->triggered();
    EXPECT_TRUE(serverSees(QStringLiteral("810e01")));
    m_pContextMenu->clearEntries();

    // 5. Combat, store purchases and the inspection.
    choose(TCharacterInfoDialogController::CombatStats, QStringLiteral("e50000000002"));
    ASSERT_TRUE(waitFor([this] { return tab().combatStats() != nullptr; }));
    auto* pCombat = qobject_cast<marok::gamewindow::TCombatStatsQmlData*>(tab().combatStats());
    ASSERT_NE(pCombat, nullptr);
    EXPECT_EQ(pCombat->attackValueString(), QStringLiteral("12,345"));
    EXPECT_EQ(pCombat->mitigationPercentString(), QStringLiteral("12.50%"));
    EXPECT_EQ(pCombat->blessingButtonColor(), QStringLiteral("gold"));
    QStringList reductions;
    for (QObject* pReduction : pCombat->damageReductions())
        reductions << pReduction->property("reductionPercentString").toString();
    EXPECT_EQ(reductions, (QStringList{"+12%", "-8%"}));

    choose(TCharacterInfoDialogController::StorePurchases, QStringLiteral("e50000000008"));
    ASSERT_TRUE(waitFor([this] { return tab().storePurchases() != nullptr; }));
    // 3599 seconds are 59 minutes and 59 seconds; the display is hours and minutes, and the rest
    // is cut off, not rounded up to 01:00.
    EXPECT_EQ(tab().storePurchases()->property("remainingStoreXpBoost").toString(), QStringLiteral("00:59"));

    choose(TCharacterInfoDialogController::InspectCharacter, QStringLiteral("e50000000009"));
    ASSERT_TRUE(waitFor([this] { return tab().inspectPlayerList().size() == 11; }));
    QStringList slotNames;
    for (QObject* pSlot : tab().inspectPlayerList())
        slotNames << static_cast<const marok::gamewindow::TInspectObjectQMLData*>(pSlot)->getObjectName();
    // Position n lands at index n - 1, so 6 is found at index 5. The eleventh place belongs to the
    // character, whose entry comes last on the wire.
    EXPECT_EQ(slotNames, (QStringList{"Iron Helm", "", "", "", "", "Oak Shield", "", "", "", "", "Ayla"}));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-live-inspection"));
}

}  // namespace characterinfolive_view_test
