// The outfit dialogs against the fake game server: the server's outfit message in the player's
// mode and in a display stand's, its podium message and its memorial, with the real views and
// the bytes their confirmations send.
#include "dialoglivesession.h"

#include "game/gameprotocolmessagehandler.h"
#include "game/outfitdialogstorage.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/outfitactions.h"
#include "gamewindow/outfits/configurebosspodiumdialogcontroller.h"
#include "gamewindow/outfits/outfitmemorialdialogcontroller.h"
#include "gamewindow/outfits/selectoutfitdialogcontroller.h"
#include "main/checkoutpaths.h"
#include "qmlcomponents/valuetypes/outfitpresetqmltype.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace outfitslive_view_test {

using marok::gamewindow::TConfigureBossPodiumDialogController;
using marok::gamewindow::TOutfitMemorialDialogController;
using marok::gamewindow::TSelectOutfitDialogController;
using marok::gamewindow::test::dialogShows;
using marok::test::waitLimitMilliseconds;

// These constants are whole messages as hex text, handed to answer() as the fake server's replies.
// The row counts, modes and races the tests expect come from these bytes, so a change here has to
// go together with the checks.
const QString OUTFITS_FOR_THE_PLAYER = QStringLiteral(
    "c8c900010203040300000000000000000200c900080057616e64657265720300cc000700447269667465720301090000000100cb000e00"
    "506c61696e732053747269646572000000000000");
const QString OUTFITS_FOR_A_STAND = QStringLiteral(
    "c8c900010203040300000000000000000200c900080057616e64657265720300cc000700447269667465720301090000000100cb000e00"
    "506c61696e73205374726964657200000005000100c900cc006400640007710001010102");
// The checks on this message expect three skins, of which the second is chosen, with race 501, and
// the third is an object's look.
const QString PODIUM = QStringLiteral(
    "c2c9000506070801f50103000f0054686520486f6c6c6f77204b696e67f4010000ca0000000000000b004d697265204d6174726f6ef501"
    "0000c90005060708010a0053746f6e652049646f6cf6010000000082006400640007710001010003");
const QString MEMORIAL = QStringLiteral(
    "b0a0860100400d0300e093040001000300416e6e000002000300426f6203004369640100020003000400050006000000010003004465"
    "650000");

// Holds the three outfit dialogs over one live session. The controllers are made in SetUp but
// connected later, since each test first starts the session with its own answers.
class OutfitsLiveViewTest : public marok::test::DialogLiveSessionTest
{
protected:
    void SetUp() override
    {
        DialogLiveSessionTest::SetUp();
        // The imbuement icons and the other strips of the views.
        provideDialogImages(marok::test::graphicsResourcesFile());
        const auto pFactory = m_services.pAppearanceInstanceFactory;
        m_pOutfits = std::make_unique<TSelectOutfitDialogController>(pFactory, &engine(), m_pDialogPlaceholder, nullptr,
                                                                     m_services.pClientOptions);
        m_pPodium = std::make_unique<TConfigureBossPodiumDialogController>(pFactory, m_services.pClientOptions,
                                                                           &engine(), m_pDialogPlaceholder);
        m_pMemorial = std::make_unique<TOutfitMemorialDialogController>(&engine(), m_pDialogPlaceholder);
    }

    void TearDown() override
    {
        // As they were given the base's engine and placeholder, the controllers go before the base
        // takes its parts down.
        m_pOutfits.reset();
        m_pPodium.reset();
        m_pMemorial.reset();
        DialogLiveSessionTest::TearDown();
    }

    // Needs startSession to have run, as it connects the dialogs to m_pSession. The memorial is
    // connected but its publications are not routed: the test only reads its figures and closes
    // it.
    void connectDialogs()
    {
        routePublications(m_pOutfits.get());
        routePublications(m_pPodium.get());
        m_pOutfits->connectToGameSession(m_pSession);
        m_pPodium->connectToGameSession(m_pSession);
        m_pMemorial->connectToGameSession(m_pSession);
    }

    // "Set outfit" of the own character's menu (purpose 0), or a request of another purpose,
    // which the fake server tells apart by its bytes.
    void requestOutfits(quint32 purpose = 0, quint32 outfitId = 0)
    {
        // The purpose picks the reply: 0 is answered under d200 and 1 under d201, as the first
        // test registers them.
        m_pSession->getGameActionRouter()->handleGameAction(
            std::make_shared<marok::gameactions::TGameActionRequestOutfitsFromServer>(purpose, outfitId, 0));
    }

    // Searches below the item the dialog has at the moment of the call. An opening can replace
    // that item, so a pointer found earlier should not be kept across one.
    static QQuickItem* itemOf(const marok::gamewindow::TDialogControllerBase& dialog, const char* name)
    {
        return findItem(dialog.dialogItem(), QString::fromLatin1(name));
    }

    std::unique_ptr<TSelectOutfitDialogController> m_pOutfits;
    std::unique_ptr<TConfigureBossPodiumDialogController> m_pPodium;
    std::unique_ptr<TOutfitMemorialDialogController> m_pMemorial;
};

// One controller serves both modes in turn. OK on the player's outfit closes it, and the stand's
// message opens it again in its other mode.
TEST_F(OutfitsLiveViewTest, ThePlayersOutfitAndADisplayStandsConfirmWithTheirBytes)
{
    startSession({answer("d200", {OUTFITS_FOR_THE_PLAYER}), answer("d201", {OUTFITS_FOR_A_STAND})});
    connectDialogs();

    // 3. The player's own outfit.
    requestOutfits();
    // The reply comes in through the event loop, so the test has to wait for the dialog. If it
    // fails, the frames seen so far are printed.
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialogShows(*m_pOutfits); }, waitLimitMilliseconds()))
        << framesSeen().toStdString();
    EXPECT_EQ(m_pOutfits->getDialogMode(), TSelectOutfitDialogController::SelectOutfit);
    EXPECT_EQ(m_pOutfits->outfits().rowCount(), 2);
    EXPECT_EQ(m_pOutfits->mounts().rowCount(), 1);
    EXPECT_EQ(itemOf(*m_pOutfits, "captionText")->property("text").toString(), englishText("outfit_dialog_caption"));
    EXPECT_TRUE(itemOf(*m_pOutfits, "outfitListRow0")->isVisible());
    QQuickItem* pPreview = itemOf(*m_pOutfits, "outfitPreview");
    // The preview's own colour is passed along so that a drawn outfit can be told from an empty
    // preview.
    EXPECT_TRUE(waitUntilDrawn(pPreview, pPreview->property("color").value<QColor>())) << "the outfit is drawn";
    saveScreenshot(QStringLiteral("outfits"), QStringLiteral("outfit-dialog-live"));
    // A preset saved as it stands has no name yet; its row still says what it is.
    const int presets = m_pOutfits->presets().rowCount();
    clickItem(itemOf(*m_pOutfits, "savePresetButton"));
    ASSERT_EQ(m_pOutfits->presets().rowCount(), presets + 1);
    QQuickItem* pSaved = nullptr;
    // The model has the new row at once, but its item in the view may come later, so the name is
    // looked up until it is there.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pSaved = findItem(itemOf(*m_pOutfits, QStringLiteral("presetRow%1").arg(presets).toLatin1().constData()),
                          QStringLiteral("presetName"));
        return pSaved != nullptr;
    }));
    // The label counts from one while the row index counts from zero: with no presets before, the
    // row at index 0 is named with 1.
    EXPECT_EQ(pSaved->property("text").toString(), englishText("outfit_dialog_preset_unnamed").arg(presets + 1));
    // Takes the saved preset away again, which leaves the list as long as it was before the click.
    m_pOutfits->outfitPresetsDeleteIndex(presets);
    clickItem(itemOf(*m_pOutfits, "okButton"));
    // The expected frames are the request and then the confirmation, both from this one exchange.
    ASSERT_TRUE(serverSees({"d200", "d300c9000102030403000000000000000000"})) << framesSeen().toStdString();
    EXPECT_FALSE(m_pOutfits->isDialogOpen());

    // 4. A display stand at (100, 100, 7).
    requestOutfits(1, 201);
    // The dialog was closed by the OK above, so showing again means that the stand's message
    // opened it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialogShows(*m_pOutfits); }, waitLimitMilliseconds()));
    EXPECT_EQ(m_pOutfits->getDialogMode(), TSelectOutfitDialogController::ConfigureShowOffSocket);
    EXPECT_TRUE(m_pOutfits->getShowSocket());
    EXPECT_TRUE(itemOf(*m_pOutfits, "showSocketCheckBox")->isVisible());
    saveScreenshot(QStringLiteral("outfits"), QStringLiteral("outfit-dialog-stand"));
    clickItem(itemOf(*m_pOutfits, "okButton"));
    ASSERT_TRUE(serverSees({"d302c900010203040364006400077100010000000000000201"})) << framesSeen().toStdString();
}

// The two dialogs share a session but open differently: the podium answers a request of its own,
// while the memorial comes without the client asking for it.
TEST_F(OutfitsLiveViewTest, ThePodiumsBossAndTheMemorialsFigures)
{
    // The second answer is tied to the start of the inspect request sent further down, which
    // serves only as the occasion for the memorial.
    startSession({answer("86", {PODIUM}), answer("ce0401000010", {MEMORIAL})});
    connectDialogs();

    // 5. The podium's menu asks the server, which answers with the podium.
    m_pSession->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionConfigureShowOffSocket>(
            std::make_shared<marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext>(
                marok::worldmap::TWorldMapCoordinate(100, 100, 7), 1),
            std::make_shared<marok::gameactions::TObjectApperanceTypeGameActionContext>(113)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialogShows(*m_pPodium); }, waitLimitMilliseconds()))
        << framesSeen().toStdString();
    // The index counts in the server's list, where race 501 is second. In a list sorted by name
    // the same boss may stand in another row.
    EXPECT_EQ(m_pPodium->getSelectedIndex(), 1);
    EXPECT_EQ(m_pPodium->getChosenRace(), 501);
    // The look matched a skin here, so the server's hidden boss stays hidden. With an empty look
    // the dialog would switch the boss on.
    EXPECT_FALSE(m_pPodium->getShowOutfit());
    EXPECT_TRUE(m_pPodium->getShowSocket());
    const auto pData = m_pSession->getOutfitDialogStorage()->getBossPodiumDialogData();
    // Stops the test if the count is wrong, since skins[2] is read right after.
    ASSERT_EQ(pData->skins.size(), 3u);
    EXPECT_TRUE(pData->skins[2].outfit.isObjectOutfit);
    EXPECT_EQ(pData->skins[2].outfit.lookType, 130);
    EXPECT_EQ(itemOf(*m_pPodium, "captionText")->property("text").toString(),
              englishText("configure_boss_podium_dialog_caption"));
    QQuickItem* pBoss = itemOf(*m_pPodium, "bossPreview");
    EXPECT_TRUE(waitUntilDrawn(pBoss, pBoss->property("color").value<QColor>())) << "the boss is drawn";
    saveScreenshot(QStringLiteral("outfits"), QStringLiteral("boss-podium-live"));
    // OK sends although the boss is hidden, because the podium itself shows.
    clickItem(itemOf(*m_pPodium, "okButton"));
    ASSERT_TRUE(serverSees({"9ff50100006400640007710001030100"})) << framesSeen().toStdString();

    // 6. The memorial, twice: the second opens with its own figures. The server sends it unasked;
    // the fake server speaks when the client next sends something, here an inspect request.
    QSignalSpy memorials(m_pSession->getGameProtocolMessageHandler().get(),
                         &marok::game::TGameProtocolMessageHandler::requestOpenOutfitMemorialDialog);
    // Any request would do to make the fake server speak; this one's first bytes are those
    // registered with the memorial.
    m_pSession->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionCreatureWithName>(16, marok::test::LIVE_PLAYER_ID, 0,
                                                                          QString::fromLatin1(CHARACTER)));
    ASSERT_TRUE(memorials.wait(waitLimitMilliseconds())) << framesSeen().toStdString();
    // No further wait is needed: the dialog opens on the same signal the spy waits for, so it is
    // open once wait() has returned.
    ASSERT_TRUE(dialogShows(*m_pMemorial));
    EXPECT_EQ(m_pMemorial->baseGoldenOutfitCost(), 100000);
    EXPECT_EQ(m_pMemorial->baseGoldenOutfitOwners(), QStringList{QStringLiteral("Ann")});
    EXPECT_EQ(itemOf(*m_pMemorial, "captionText")->property("text").toString(), englishText("outfitmemorial_caption"));
    saveScreenshot(QStringLiteral("outfits"), QStringLiteral("outfit-memorial-golden"));
    clickItem(itemOf(*m_pMemorial, "tokenOutfitTab"));
    saveScreenshot(QStringLiteral("outfits"), QStringLiteral("outfit-memorial-token"));

    // Kept only to be compared with the later item. It is not used to reach into the view again,
    // as the second opening may have destroyed what it points to.
    QQuickItem* pFirstItem = m_pMemorial->dialogItem();
    marok::game::TOutfitMemorialData second;
    // Only the cost is set. The owners stay empty, and that is why the view shows its text for no
    // owner further down.
    second.baseGoldenOutfitCost = 5;
    // Raised directly on the handler while the first memorial is still open. The slots run within
    // the emit, so the new figures can be checked without waiting.
    Q_EMIT m_pSession->getGameProtocolMessageHandler()->requestOpenOutfitMemorialDialog(second);
    EXPECT_EQ(m_pMemorial->baseGoldenOutfitCost(), 5);
    EXPECT_TRUE(dialogShows(*m_pMemorial));
    EXPECT_NE(m_pMemorial->dialogItem(), pFirstItem) << "a fresh item reads the new figures";
    EXPECT_EQ(itemOf(*m_pMemorial, "ownersText")->property("text").toString(),
              englishText("outfitmemorial_goldenoutfit_noowner"));
    // The button is looked up anew, so the click goes to the item of the second opening and not to
    // the first one's.
    clickItem(itemOf(*m_pMemorial, "closeButton"));
    EXPECT_FALSE(m_pMemorial->isDialogOpen());
}

}  // namespace outfitslive_view_test
