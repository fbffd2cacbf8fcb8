// The inspection dialogs against the fake game server: the inspect request of an inventory
// object, the server's answers for each window, a player inspection with its slots and
// buttons, and what the copies and the buttons publish.
#include "dialoglivesession.h"

#include "appearances/appearanceinstancefactory.h"
#include "game/gameprotocolmessagehandler.h"
#include "gameactions/clipboardactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/cyclopediaactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gamewindow/inspect/inspectobjectdialogcontroller.h"
#include "gamewindow/inspect/inspectobjectqmldata.h"
#include "gamewindow/inspect/inspectplayerdialogcontroller.h"
#include "main/checkoutpaths.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/playertradeprotocolmessagehandler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace inspectlive_view_test {

using marok::gamewindow::TInspectObjectDialogController;
using marok::gamewindow::TInspectObjectQMLData;
using marok::gamewindow::TInspectPlayerDialogController;
using marok::gamewindow::test::dialogShows;
using marok::test::waitLimitMilliseconds;

// The helmet in inventory slot 1, inspected: two details, the second label in markup.
const QString HELMET_INSPECTION = QStringLiteral(
    "7600000000000001090049726f6e2048656c6d82000002050041726d6f720100320d003c623e5765696768743c2f623e080033352e3030"
    "206f7a");

// Gives a text as hex digits: its length as two bytes, low byte first, then its UTF-8 bytes.
// "Armor" has 5 bytes and becomes 0500 followed by 41726d6f72. The length counts bytes, not
// characters, so a letter outside ASCII adds more than 1, and two bytes hold at most 65535.
QString text16(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray length;
    length.append(char(bytes.size() & 0xFF)).append(char(bytes.size() >> 8));
    return QString::fromLatin1((length + bytes).toHex());
}

// A player inspection of the own character (0x10000001): a blade (tier 0) in slot 5, the helmet
// in slot 1 with one imbuement, a second blade (tier 2) for slot 5, then the outfit 201 with its
// colours and both add-ons.
QString playerInspection(const QString& characterName)
{
    // The parts are joined without separators, so a part added, dropped or resized moves
    // everything behind it. The leading QStringLiteral makes each + a QString operation; two bare
    // literals can't be added. The ID must match LIVE_PLAYER_ID, as the test compares the two.
    return QStringLiteral("760100") + "01000010" + "03" + "05" + text16("Tempered Blade") + "7200" + "00" + "00" + "00"
        + "01" + text16("Iron Helm") + "8200" + "01" + "0700" + "01" + text16("Armor") + text16("2") + "05"
        + text16("Second Blade") + "7200" + "02" + "00" + "00" + text16(characterName) + "c900" + "01020304" + "03"
        + "01" + text16("Level") + text16("8");
}

// A test scripts the server's answers with startSession, calls connectDialogs and then sends an
// inspect action. What the dialogs publish is read back through lastPublished.
class InspectLiveViewTest : public marok::test::DialogLiveSessionTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because the dialogs below are given its client options, engine and
        // placeholder. They are made before any session exists, which lets a test use them
        // unconnected.
        DialogLiveSessionTest::SetUp();
        // The imbuement icons and the other strips of the views.
        provideDialogImages(marok::test::graphicsResourcesFile());
        m_pObjectDialog = std::make_unique<TInspectObjectDialogController>(m_services.pClientOptions, &engine(),
                                                                           m_pDialogPlaceholder);
        m_pPlayerDialog = std::make_unique<TInspectPlayerDialogController>(m_services.pClientOptions, &engine(),
                                                                           m_pDialogPlaceholder);
    }

    void TearDown() override
    {
        // The dialogs end before the base is torn down, since they were built on its engine,
        // placeholder and options.
        m_pObjectDialog.reset();
        m_pPlayerDialog.reset();
        DialogLiveSessionTest::TearDown();
    }

    void connectDialogs()
    {
        // Call this after startSession, as m_pSession is handed on here. Both dialogs are
        // connected in every test, so each of them hears the answers meant for the other too.
        routePublications(m_pObjectDialog.get());
        routePublications(m_pPlayerDialog.get());
        m_pObjectDialog->connectToGameSession(m_pSession);
        m_pPlayerDialog->connectToGameSession(m_pSession);
    }

    void inspectInventorySlot(int slot)
    {
        // Hands the action straight to the object dialog, past the session's router. Slot 1 leads
        // to the request cd00ffff010000 and slot 2 to cd00ffff020000, the keys under which the
        // answers are scripted.
        m_pObjectDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionInspectObject>(
            std::make_shared<marok::gameactions::TLocationInventoryGameActionContext>(slot)));
    }

    QQuickItem* objectItem(const char* name) const
    {
        // The root item is fetched anew at every call, because a closed dialog has none and a
        // reopened one may have another.
        return findItem(m_pObjectDialog->dialogItem(), QString::fromLatin1(name));
    }
    QQuickItem* playerItem(const char* name) const
    {
        return findItem(m_pPlayerDialog->dialogItem(), QString::fromLatin1(name));
    }

    const marok::gameactions::IGameAction* lastPublished() const
    {
        // Null stands for nothing published. A dynamic_cast of null is null again, so the test
        // then fails at its ASSERT_NE instead of reading the back of an empty vector. The pointer
        // is borrowed from m_published.
        return m_published.empty() ? nullptr : m_published.back().get();
    }

    // Held by unique_ptr so that SetUp can make the dialogs late and TearDown can end them early.
    std::unique_ptr<TInspectObjectDialogController> m_pObjectDialog;
    std::unique_ptr<TInspectPlayerDialogController> m_pPlayerDialog;
};

TEST_F(InspectLiveViewTest, TheHelmetsInspectionOpensTheObjectDialogAndCopiesItsLines)
{
    // The second answer names the cyclopedia's window: it opens nothing.
    QString cyclopediaAnswer = HELMET_INSPECTION;
    // Positions count hex digits, two to a byte. Skipping the first byte and replacing four digits
    // changes the second and third bytes, so the message now begins 760001. The length stays the
    // same and the rest is untouched.
    cyclopediaAnswer.replace(2, 4, QStringLiteral("0001"));
    startSession({answer("cd00ffff010000", {HELMET_INSPECTION}), answer("cd00ffff020000", {cyclopediaAnswer})});
    connectDialogs();

    inspectInventorySlot(1);
    // Checked before the dialog, so that a request that was never sent can be told from an answer
    // that was not shown.
    ASSERT_TRUE(serverSees({"cd00ffff010000"})) << framesSeen().toStdString();
    // The answer comes through the event loop, which qWaitFor keeps running until the dialog shows
    // or the limit is reached.
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialogShows(*m_pObjectDialog); }, waitLimitMilliseconds()));
    ASSERT_EQ(m_pObjectDialog->entryCount(), 1);
    const TInspectObjectQMLData* pHelmet = m_pObjectDialog->entry(0);
    EXPECT_EQ(pHelmet->getObjectName(), QStringLiteral("Iron Helm"));
    EXPECT_EQ(pHelmet->getAppearanceID(), 130u);
    EXPECT_EQ(pHelmet->getObjectCount(), 1u);
    EXPECT_TRUE(pHelmet->getTextOnSprite().isEmpty());
    // The server's markup is shown as text.
    EXPECT_TRUE(pHelmet->getObjectInformation().contains(QStringLiteral("&lt;b&gt;Weight&lt;/b&gt;:")));
    EXPECT_EQ(objectItem("captionText")->property("text").toString(), englishText("inspect_object_caption"));
    EXPECT_EQ(objectItem("entryName")->property("text").toString(), QStringLiteral("Iron Helm"));
    EXPECT_EQ(objectItem("copyButton")->property("text").toString(), englishText("inspect_copy_information"));
    // The picture's parent supplies the plain colour to compare with. It is read from the item, so
    // another colour in the view needs no change here.
    QQuickItem* pPicture = objectItem("objectPicture")->parentItem();
    EXPECT_TRUE(waitUntilDrawn(pPicture, pPicture->property("color").value<QColor>())) << "the helmet is drawn";
    saveScreenshot(QStringLiteral("inspect"), QStringLiteral("object-dialog"));

    clickItem(objectItem("copyButton"));
    const auto* pCopy = dynamic_cast<const marok::gameactions::TGameActionCopyTextToClipboard*>(lastPublished());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->getType(), 142);
    // Here the bold tags appear as the server sent them, while the table has them escaped.
    EXPECT_EQ(pCopy->getText(),
              englishText("inspect_inspecting").arg(QStringLiteral("Iron Helm"))
                  + QStringLiteral("\nArmor: 2\n<b>Weight</b>: 35.00 oz\n"));

    clickItem(objectItem("okButton"));
    EXPECT_EQ(m_pObjectDialog->dialogItem(), nullptr);
    // Closing also drops the entries, so the next answer meets a dialog with nothing left from the
    // helmet.
    EXPECT_EQ(m_pObjectDialog->entryCount(), 0);

    // The spy has to exist before the request goes out. It watches the message handler, so it
    // tells when the answer has come in even though no dialog opens.
    QSignalSpy answers(m_pSession->getGameProtocolMessageHandler().get(),
                       &marok::game::TGameProtocolMessageHandler::inspectObjectDataReceived);
    inspectInventorySlot(2);
    ASSERT_TRUE(answers.wait(waitLimitMilliseconds()));
    // That something does not happen can't be waited for by a condition. The extra 50 ms let the
    // event loop finish work queued by the answer, so that a dialog opened by mistake would be
    // there.
    QTest::qWait(50);
    EXPECT_EQ(m_pObjectDialog->dialogItem(), nullptr) << "an answer for the cyclopedia opens nothing";
}

TEST_F(InspectLiveViewTest, APlayerInspectionFillsTheSlotsAndTheOwnCharactersButtons)
{
    // The answer's key ends in the same ID bytes, 01000010, that the player inspection carries.
    startSession({answer("ce0401000010", {playerInspection(QString::fromLatin1(CHARACTER))})});
    connectDialogs();

    // "Inspect" of the own creature's menu (16).
    m_pSession->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionCreatureWithName>(16, marok::test::LIVE_PLAYER_ID, 0,
                                                                          QString::fromLatin1(CHARACTER)));
    // This request went through the session's router, so the wait covers the whole way from router
    // to server and back to the dialog. The frames are printed to show how far it came.
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialogShows(*m_pPlayerDialog); }, waitLimitMilliseconds()))
        << framesSeen().toStdString();

    // Fatal, because rows up to 10 are read below. Slot s is in row s - 1: the helmet's slot 1 is
    // row 0, the blades' slot 5 is row 4, and slot 2, which got no record, leaves row 1 empty.
    ASSERT_EQ(m_pPlayerDialog->entryCount(), 11);
    EXPECT_EQ(m_pPlayerDialog->entry(0)->getObjectName(), QStringLiteral("Iron Helm"));
    // The imbuement's number becomes the last part of the image address: 7 gives
    // imbuement-icons/7.
    EXPECT_EQ(m_pPlayerDialog->entry(0)->getImbuementIcons(), QStringList{QStringLiteral("image://imbuement-icons/7")});
    EXPECT_EQ(m_pPlayerDialog->entry(4)->getObjectName(), QStringLiteral("Second Blade")) << "the later record wins";
    // The first blade had tier 0. Tier 2 shows that the later record replaced the whole entry, not
    // just its name.
    EXPECT_EQ(m_pPlayerDialog->entry(4)->getObjectUpgradeTier(), 2u);
    EXPECT_EQ(m_pPlayerDialog->entry(1)->getAppearanceID(), 0u);
    // The last row is the outfit and takes the character's name as its object name.
    const TInspectObjectQMLData* pOutfit = m_pPlayerDialog->entry(10);
    EXPECT_EQ(pOutfit->getObjectName(), QString::fromLatin1(CHARACTER));
    EXPECT_EQ(pOutfit->getAppearanceID(), 201u);
    EXPECT_TRUE(pOutfit->getFirstAddOn() && pOutfit->getSecondAddOn());
    EXPECT_TRUE(pOutfit->getHeadColor().isValid());
    EXPECT_EQ(m_pPlayerDialog->inspectedPlayerId(), marok::test::LIVE_PLAYER_ID);
    EXPECT_EQ(playerItem("captionText")->property("text").toString(), englishText("inspect_player_caption"));
    // Nothing has been clicked yet: the dialog opens with the outfit's entry selected.
    EXPECT_EQ(playerItem("entryName")->property("text").toString(), QString::fromLatin1(CHARACTER));
    // The inspected ID is the session's own player, which brings up the button that stays hidden
    // in a dialog without a session.
    ASSERT_TRUE(m_pPlayerDialog->getShowCharacterInfoButton());
    EXPECT_TRUE(playerItem("characterInfoButton")->isVisible());
    QQuickItem* pOutfitPicture = playerItem("outfitEntry");
    EXPECT_TRUE(waitUntilDrawn(pOutfitPicture, pOutfitPicture->property("color").value<QColor>()))
        << "the outfit is drawn";
    // The slot items are named by inventory slot from 1, the entries are indexed from 0, so slot1
    // selects entry 0.
    clickItem(playerItem("slot1"));
    EXPECT_EQ(playerItem("entryName")->property("text").toString(), QStringLiteral("Iron Helm"));
    // The pointer leaves the slots, so that no tooltip covers the screenshot.
    QTest::mouseMove(&window(), QPoint(5, 5));
    saveScreenshot(QStringLiteral("inspect"), QStringLiteral("player-dialog"));

    clickItem(playerItem("copyButton"));
    const auto* pCopy = dynamic_cast<const marok::gameactions::TGameActionCopyTextToClipboard*>(lastPublished());
    ASSERT_NE(pCopy, nullptr);
    // Unlike the object dialog, which joins all its entries, this one copies the selected entry
    // alone.
    EXPECT_EQ(pCopy->getText(), m_pPlayerDialog->entry(0)->getClipboardReadyText());

    clickItem(playerItem("skillWheelButton"));
    // The action before this one was a clipboard copy. Had the click published nothing, the cast
    // would meet that older action and give null.
    const auto* pWheel = dynamic_cast<const marok::gameactions::TGameActionCreature*>(lastPublished());
    ASSERT_NE(pWheel, nullptr);
    EXPECT_EQ(pWheel->getType(), 308);
    EXPECT_EQ(pWheel->getCreatureId(), marok::test::LIVE_PLAYER_ID);

    clickItem(playerItem("characterInfoButton"));
    const auto* pCyclopedia = dynamic_cast<const marok::gameactions::TGameActionOpenCyclopedia*>(lastPublished());
    ASSERT_NE(pCyclopedia, nullptr);
    EXPECT_EQ(pCyclopedia->getTab(), 2);
    // The skill wheel button left the dialog open, but this one closes it. The action can still be
    // read, as m_published holds it.
    EXPECT_EQ(m_pPlayerDialog->dialogItem(), nullptr);
}

TEST_F(InspectLiveViewTest, TheTradesObjectsAreInspectedThroughTheirTradesAndNothingWithoutASession)
{
    // Runs before startSession on purpose: the dialog has no session to ask and must ignore the
    // action.
    inspectInventorySlot(1);
    EXPECT_EQ(m_pObjectDialog->dialogItem(), nullptr) << "no session, no request";
    startSession({});
    connectDialogs();
    using marok::protobuf::protocol::GameclientMessageInspectObject;
    // The messages are stored as copies, because the signals pass references that need not outlast
    // the call.
    std::vector<GameclientMessageInspectObject> npcTrade;
    std::vector<GameclientMessageInspectObject> playerTrade;
    QObject::connect(m_pSession->getNPCTradeProtocolMessageHandler().get(),
                     &marok::trade::TNPCTradeProtocolMessageHandler::sendInspectObject,
                     [&npcTrade](const GameclientMessageInspectObject& message) { npcTrade.push_back(message); });
    QObject::connect(m_pSession->getPlayerTradeProtocolMessageHandler().get(),
                     &marok::trade::TPlayerTradeProtocolMessageHandler::sendInspectObject,
                     [&playerTrade](const GameclientMessageInspectObject& message) { playerTrade.push_back(message); });

    // The NPC trade's context carries the object itself rather than a place, so its type ID 165
    // must turn up in the message.
    const auto pBolt = m_services.pAppearanceInstanceFactory->createObject(165, {},
                                                                           marok::appearances::TAnimationInfo());
    m_pObjectDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionInspectObject>(
        std::make_shared<marok::gameactions::TLocationNpcTradeGameActionContext>(pBolt)));
    // The signal has come by the time handleGameAction returns, so no wait is needed. Fatal, since
    // the first message is read next.
    ASSERT_EQ(npcTrade.size(), 1u);
    EXPECT_EQ(npcTrade[0].object_identifier().type_id(), 165u);
    m_pObjectDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionInspectObject>(
        std::make_shared<marok::gameactions::TLocationNpcTradeGameActionContext>()));
    EXPECT_EQ(npcTrade.size(), 1u) << "an NPC trade context without its object sends nothing";

    m_pObjectDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionInspectObject>(
        std::make_shared<marok::gameactions::TLocationPlayerTradeGameActionContext>(1, 3)));
    ASSERT_EQ(playerTrade.size(), 1u);
    // The context's second argument, 3, becomes the trade index.
    EXPECT_EQ(playerTrade[0].trade_index(), 3u);
}

}  // namespace inspectlive_view_test
