// The world transfer dialog with its view: the conditions, the worlds, the two pages, and the
// worlds it refuses.
#include "dialogviewfixture.h"

#include "gamewindow/store/characterworldtransferdialogcontroller.h"

#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace worldtransfer_view_test {

using marok::gamewindow::TCharacterWorldTransferDialogController;
using marok::gamewindow::TQmlTargetWorld;
using marok::gamewindow::TQmlWorldTransferCondition;
using marok::gamewindow::test::dialogShows;
using marok::store::TWorldTransferInformation;
using marok::store::TWorldTransferTargetWorld;

// Fixture for the transfer dialog: each test gets a fresh controller, opens it with showDialog and
// then works on both sides of it, the controller's own properties and the QML items found by
// object name. The outcome is observed through targetWorldConfirmed, which carries the offer id
// and the chosen world's name.
class WorldTransferView : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // The translation comes before the controller, because the tests compare the dialog's
        // texts with englishText. A failed assertion here ends SetUp, and googletest then skips
        // the test body, so no test runs with a null m_pDialog.
        ASSERT_TRUE(marok::test::installClientTranslation());
        m_pDialog = std::make_unique<TCharacterWorldTransferDialogController>(&engine(), m_pDialogPlaceholder);
        showWindow(QSize(800, 600));
    }

    void TearDown() override
    {
        // The controller was built with the base fixture's engine and placeholder, so it has to go
        // before the base takes those down.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    // The tests rely on this order: index 0, Solvia, has both flags off and is accepted as a
    // target, index 1, Nerath, has both on, and index 2, Ardent, has just the second. The other
    // fields keep their defaults, which describe a character without obstacles, so a test sets the
    // one field it is about.
    static TWorldTransferInformation openWorlds()
    {
        TWorldTransferInformation information;
        information.targetWorlds = {TWorldTransferTargetWorld{"Solvia", false, false, 0},
                                    TWorldTransferTargetWorld{"Nerath", true, true, 2},
                                    TWorldTransferTargetWorld{"Ardent", false, true, 1}};
        return information;
    }

    // The search starts from the dialog's current item at each call. Once a world has been
    // confirmed dialogItem() is null, so nothing may be looked up after that.
    QQuickItem* item(const char* objectName) const { return findItem(m_pDialog->dialogItem(), objectName); }

    std::unique_ptr<TCharacterWorldTransferDialogController> m_pDialog;
};

TEST_F(WorldTransferView, AnExpressTransferWithoutObstaclesListsFiveMetConditionsAndGoesThroughBothPages)
{
    TWorldTransferInformation information = openWorlds();
    information.expressTransfer = true;
    // Emissions are collected rather than flagged, so the size check at the end also catches a
    // purchase that is signalled twice.
    std::vector<std::pair<marok::store::TOfferID, QString>> confirmed;
    QObject::connect(
        m_pDialog.get(), &TCharacterWorldTransferDialogController::targetWorldConfirmed,
        [&](marok::store::TOfferID offerId, const QString& world) { confirmed.emplace_back(offerId, world); });
    m_pDialog->showDialog(89, QStringLiteral("Ayla"), information);
    ASSERT_TRUE(dialogShows(*m_pDialog));
    EXPECT_TRUE(m_pDialog->canTransfer());
    // This has to be fatal, as the lines below index into the list. The casts to
    // TQmlWorldTransferCondition are static and therefore unchecked: the list may hold nothing
    // else.
    ASSERT_EQ(m_pDialog->conditions().size(), 5);
    for (QObject* pCondition : m_pDialog->conditions())
        EXPECT_TRUE(static_cast<TQmlWorldTransferCondition*>(pCondition)->meetsCondition());
    // Index 3 is the house condition. Its text depends on the result: this is the wording when it
    // is met, and the house owner test reads the other one at the same index.
    EXPECT_EQ(static_cast<TQmlWorldTransferCondition*>(m_pDialog->conditions().at(3))->conditionText(),
              englishText("characterworldtransfer_not_house_owner"));
    EXPECT_EQ(item("captionText")->property("text").toString(),
              englishText("characterworldtransfer_express_caption").arg(1).arg(2));
    EXPECT_EQ(item("characterNameText")->property("text").toString(),
              englishText("characterworldtransfer_charactername").arg(QStringLiteral("Ayla")));
    EXPECT_EQ(item("worldBox")->property("currentIndex").toInt(), 0);
    // Opacity is checked because isVisible() would not tell the two states apart: in Qt Quick an
    // item with opacity 0 still counts as visible.
    EXPECT_EQ(item("lockedText")->opacity(), 0.0);
    saveScreenshot(QStringLiteral("store"), QStringLiteral("worldtransfer_first_page"));

    // A premium-only, locked world names both.
    EXPECT_EQ(static_cast<TQmlTargetWorld*>(m_pDialog->worlds().at(1))->detailedWorldName(),
              englishText("characterworldtransfer_world_name_detail")
                  .arg(QStringLiteral("Nerath"), englishText("world_pvp_hardcore"),
                       englishText("characterworldtransfer_world_premium_and_locked")));
    item("worldBox")->setProperty("currentIndex", 1);
    EXPECT_EQ(item("lockedText")->opacity(), 1.0);
    // The selection has to return to Solvia before going on, since Nerath is a world the dialog
    // refuses and the last checks expect Solvia to be confirmed.
    item("worldBox")->setProperty("currentIndex", 0);

    // One button serves both pages: here it leads to the second page, and there it becomes the buy
    // button, disabled and grey until the confirmation is ticked.
    clickItem(item("defaultButton"));
    EXPECT_TRUE(item("secondPage")->isVisible());
    EXPECT_FALSE(item("defaultButton")->isEnabled());
    EXPECT_EQ(item("defaultButton")->property("colorStyle").toString(), QStringLiteral("grey"));
    clickItem(item("confirmBox"));
    EXPECT_EQ(item("defaultButton")->property("colorStyle").toString(), QStringLiteral("blue"));
    EXPECT_EQ(item("defaultButton")->property("text").toString(), englishText("store_buy_now"));
    saveScreenshot(QStringLiteral("store"), QStringLiteral("worldtransfer_second_page"));
    // Back keeps the box as it was.
    clickItem(item("backButton"));
    EXPECT_TRUE(item("firstPage")->isVisible());
    clickItem(item("defaultButton"));
    EXPECT_TRUE(item("confirmBox")->property("checked").toBool());
    // No second tick is needed: the box kept its state through Back and Next, so this click buys
    // at once.
    clickItem(item("defaultButton"));
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed.front().first, 89u);
    EXPECT_EQ(confirmed.front().second, QStringLiteral("Solvia"));
    // Confirming also closes the dialog, which is why this check comes last.
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
}

// The block is checked twice, in the view, which hides the world row and disables the button, and
// in the controller, which refuses a request that does not come through the view.
TEST_F(WorldTransferView, AHouseOwnerCannotMoveAndNoWorldIsOffered)
{
    TWorldTransferInformation information = openWorlds();
    information.isHouseOwner = true;
    int confirmed = 0;
    QObject::connect(m_pDialog.get(), &TCharacterWorldTransferDialogController::targetWorldConfirmed,
                     [&confirmed] { ++confirmed; });
    m_pDialog->showDialog(89, QStringLiteral("Ayla"), information);
    EXPECT_FALSE(m_pDialog->canTransfer());
    const auto* pHouse = static_cast<TQmlWorldTransferCondition*>(m_pDialog->conditions().at(3));
    EXPECT_FALSE(pHouse->meetsCondition());
    EXPECT_EQ(pHouse->conditionText(), englishText("characterworldtransfer_house_owner"));
    EXPECT_FALSE(item("worldRow")->isVisible());
    EXPECT_FALSE(item("defaultButton")->isEnabled());
    EXPECT_EQ(item("possibleText")->property("text").toString(),
              englishText("characterworldtransfer_transfer_not_possible"));
    saveScreenshot(QStringLiteral("store"), QStringLiteral("worldtransfer_blocked"));
    // The disabled button cannot make this call, so the test makes it directly. Solvia would be
    // accepted for a character without obstacles, so the house alone causes the refusal.
    m_pDialog->requestWorldTransfer(QStringLiteral("Solvia"));
    EXPECT_EQ(confirmed, 0);
    // A refused request leaves the dialog open, whereas an accepted one closes it.
    EXPECT_TRUE(dialogShows(*m_pDialog));
}

// The character meets the conditions here, so a refusal can come from the world alone. The first
// test shows the accepted counterpart, Solvia, with the same list.
TEST_F(WorldTransferView, OnlyAListedOpenWorldIsAccepted)
{
    int confirmed = 0;
    QObject::connect(m_pDialog.get(), &TCharacterWorldTransferDialogController::targetWorldConfirmed,
                     [&confirmed] { ++confirmed; });
    m_pDialog->showDialog(89, QStringLiteral("Ayla"), openWorlds());
    // The four names fail for different reasons: an empty name, a name missing from the list, a
    // world with both flags set, and one with just the second flag set.
    for (const char* world : {"", "Nowhere", "Nerath", "Ardent"})
        m_pDialog->requestWorldTransfer(QString::fromLatin1(world));
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(dialogShows(*m_pDialog));
}

TEST_F(WorldTransferView, AnEmptyWorldListKeepsNextDisabledAndASecondShowingRebuildsTheLists)
{
    m_pDialog->showDialog(89, QStringLiteral("Ayla"), TWorldTransferInformation());
    // canTransfer() speaks of the character's conditions and not of the worlds, so it is true with
    // an empty list. Next needs a world as well and stays disabled.
    EXPECT_TRUE(m_pDialog->canTransfer());
    EXPECT_FALSE(item("defaultButton")->isEnabled());
    // QPointer turns null when its object is destroyed, which lets the end of the test see whether
    // the first showing's conditions were really released.
    const QPointer<QObject> firstCondition = m_pDialog->conditions().at(0);

    TWorldTransferInformation information = openWorlds();
    information.hasRedSkull = true;
    // The dialog is shown again without being closed first. Lists, name and offer id must all come
    // from this second call, with nothing left from Ayla's.
    m_pDialog->showDialog(90, QStringLiteral("Bob"), information);
    EXPECT_EQ(m_pDialog->worlds().size(), 3);
    EXPECT_FALSE(static_cast<TQmlWorldTransferCondition*>(m_pDialog->conditions().at(0))->meetsCondition());
    EXPECT_EQ(m_pDialog->characterName(), QStringLiteral("Bob"));
    EXPECT_EQ(m_pDialog->offerId(), 90u);
    // Objects given to deleteLater() live on until their DeferredDelete event is handled, and the
    // test body does not return to an event loop. Delivering those events by hand makes the check
    // below meaningful.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstCondition.isNull());
}

// Tab enters the first page at its world box and goes once round the page's controls that can
// act, each drawing its focus: a world locked for transfers leaves Next out. The arrows choose
// the world; on the second page Tab goes round the confirmation, and Space and Return buy the
// transfer to the world the first page showed.
TEST_F(WorldTransferView, TabGoesRoundEachPageAndTheKeyboardAloneChoosesAndConfirmsTheWorld)
{
    std::vector<QString> confirmed;
    QObject::connect(m_pDialog.get(), &TCharacterWorldTransferDialogController::targetWorldConfirmed,
                     [&](marok::store::TOfferID, const QString& world) { confirmed.push_back(world); });
    m_pDialog->showDialog(89, QStringLiteral("Ayla"), openWorlds());
    ASSERT_TRUE(dialogShows(*m_pDialog));
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(item("worldBox")->hasActiveFocus()) << "Tab enters the dialog at the world";
    // The list starts with the control after the focused one and ends with the focused one itself,
    // so the focus is back on the world box for the arrow key that follows.
    expectTabRoundBothWays({"defaultButton", "cancelButton", "worldBox"});
    QTest::keyClick(&window(), Qt::Key_Down);
    ASSERT_EQ(item("worldBox")->property("currentIndex").toInt(), 1);
    EXPECT_EQ(item("lockedText")->opacity(), 1.0) << "the reason Next is disabled";
    expectTabRoundBothWays({"cancelButton", "worldBox"});
    saveScreenshot(QStringLiteral("store"), QStringLiteral("worldtransfer_world_focus"));
    // Up goes back from Nerath to Solvia, which enables Next again. Tab then reaches Next, the
    // first stop of the round checked above, and Return presses it.
    QTest::keyClick(&window(), Qt::Key_Up);
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(item("secondPage")->isVisible());
    EXPECT_TRUE(item("confirmBox")->hasActiveFocus()) << "the page's first control takes the keys";
    expectTabRoundBothWays({"backButton", "cancelButton", "confirmBox"});
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_TRUE(confirmed.empty()) << "nothing is bought before the box is ticked";
    QTest::keyClick(&window(), Qt::Key_Space);
    // Ticking the box enables the buy button, which now takes its place between Back and Cancel.
    expectTabRoundBothWays({"backButton", "defaultButton", "cancelButton", "confirmBox"});
    saveScreenshot(QStringLiteral("store"), QStringLiteral("worldtransfer_confirm_focus"));
    // The focus is still on the confirmation box, so Return reaches the buy button without a Tab
    // to it. Before the tick the same key did nothing.
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(confirmed, std::vector<QString>{QStringLiteral("Solvia")});
}

}  // namespace worldtransfer_view_test
