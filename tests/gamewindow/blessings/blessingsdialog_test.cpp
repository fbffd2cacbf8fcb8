// The blessings dialog with its real view, fed by a session's real blessings handler and the
// real premium time storage: what it shows, where its store links lead, and that a change of
// premium status reaches an open dialog in place.
#include "dialogviewfixture.h"

#include "game/blessingsprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "game/premiumtimestorage.h"
#include "game/qmlblessingdialogdata.h"
#include "gamesessiondouble.h"
#include "gamewindow/blessings/blessingspart.h"
#include "main/checkoutpaths.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protocol/storeopenparameters.h"
#include "store/storegameactions.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace blessingsdialog_test {

namespace protocol = marok::protobuf::protocol;
using marok::gamewindow::TBlessingsDialogController;
using marok::store::TStoreOpenParameters;

// A test drives the dialog from both ends. Messages go to the session's handler and on to the
// part's controller and its view; clicks come back as game actions, which the fixture collects in
// m_actions. Premium status takes a separate path through the storage that the part shares with
// the fixture.
class BlessingsDialogViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        // Comes first, because the part below takes the engine, placeholder and content item that
        // the base fixture provides.
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        // In milliseconds, the same instant that setPremium() uses in seconds, so the premium end
        // it sets lies 30 days ahead of this clock.
        m_services.pClock->setMilliseconds(1700000000000);
        m_pPremiumTimeStorage = std::make_shared<marok::game::TPremiumTimeStorage>(m_services.pClock);
        m_pPart = marok::gamewindow::createBlessingsPart({&engine(), m_pDialogPlaceholder, contentItem(), nullptr},
                                                         m_pPremiumTimeStorage);
        // Connected before the session is attached, so no action published after that goes
        // unrecorded.
        QObject::connect(&dialog(), &TBlessingsDialogController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             m_actions.push_back(std::move(pAction));
                         });
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_pPart->connectToGameSession(m_pSession);
        showWindow(QSize(800, 700));
    }

    void TearDown() override
    {
        // The part holds pointers to the base fixture's engine and items, so it has to go before
        // they do. If SetUp stopped at its assertion, the pointer is still empty and reset() does
        // nothing.
        m_pPart.reset();
        DialogViewTest::TearDown();
    }

    // Valid only from the creation of the part in SetUp until TearDown resets it.
    TBlessingsDialogController& dialog() { return m_pPart->controller(); }

    // Changes the storage only; the dialog has to hear of it from there. With premium on, the end
    // is 1700000000 + 2592000 = 1702592000 seconds, which fits a quint32; with premium off it is
    // 0.
    void setPremium(bool premium)
    {
        const quint32 now = 1700000000;
        m_pPremiumTimeStorage->setPremiumData(premium, premium ? now + 30 * 86400 : 0);
    }

    // Plays one server answer straight into the handler. The tests look at the dialog right after
    // the call, without waiting, and call it again to reopen a closed dialog.
    void receiveBlessings()
    {
        protocol::GameserverMessageBlessingsDialog message;
        // Two charges, none and one: enough to see both the plural and the singular text.
        const std::pair<protocol::BLESSING, int> counts[] = {{protocol::BLESSING_TWIST_OF_FATE, 2},
                                                             {protocol::BLESSING_WISDOM_OF_SOLITUDE, 0},
                                                             {protocol::BLESSING_SPARK_OF_PHOENIX, 1}};
        for (const auto& [blessing, charges] : counts) {
            auto* pCount = message.add_blessing_counts();
            pCount->set_blessing(blessing);
            pCount->set_charges(quint32(charges));
            // The same for each blessing, so a difference between the charge texts can come only
            // from the total.
            pCount->set_charges_from_store(1);
        }
        message.set_is_promoted(true);
        message.set_promotion_loss_reduction_percent(30);
        // Both ends of the range are 10, which makes the dialog use its single-chance sentence
        // instead of a range.
        message.set_pvp_death_penalty_from_percent(10);
        message.set_pvp_death_penalty_to_percent(10);
        message.set_pve_death_penalty_percent(8);
        message.set_pvp_backpack_loss_percent(100);
        message.set_pve_backpack_loss_percent(100);
        message.set_pvp_item_loss_percent(10);
        message.set_pve_item_loss_percent(5);
        auto* pEntry = message.add_history();
        pEntry->set_timestamp(1699990000);
        pEntry->set_usage(protocol::BLESSING_USAGE_GIVEN_BY_STORE);
        pEntry->set_description("<b>Bought</b> spark of the phoenix");
        m_pSession->getBlessingsProtocolMessageHandler()->handleBlessingsDialogMessage(message);
    }

    QQuickItem* item(const QString& objectName) { return findItem(dialog().dialogItem(), objectName); }
    // Gives a text that names the item when it isn't found, so a failed comparison says which one
    // is missing instead of crashing.
    QString itemText(const QString& objectName)
    {
        QQuickItem* pItem = item(objectName);
        return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
    }

    // Uses EXPECT and early returns because gtest's ASSERT macros work only in functions returning
    // void. After a failure the caller gets default parameters. The list is left as it is, so a
    // test can call this twice for one click.
    TStoreOpenParameters onlyStoreOpening()
    {
        EXPECT_EQ(m_actions.size(), 1U);
        if (m_actions.size() != 1)
            return {};
        const auto* pOpen = dynamic_cast<const marok::gameactions::TGameActionOpenStore*>(m_actions[0].get());
        EXPECT_NE(pOpen, nullptr);
        return pOpen != nullptr ? pOpen->getParameters() : TStoreOpenParameters{};
    }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::unique_ptr<marok::gamewindow::TBlessingsPart> m_pPart;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    // Grows over the whole test. A test that expects several openings has to clear it between
    // them.
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_actions;
};

TEST_F(BlessingsDialogViewTest, TheServersAnswerShowsTheBlessingsAndThePremiumLinkOpensTheStore)
{
    // Set before the message arrives, so the dialog opens with the texts and the button for an
    // account without premium.
    setPremium(false);
    receiveBlessings();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(dialog()));
    EXPECT_EQ(itemText(QStringLiteral("captionText")), englishText("blessings_dialog_caption"));
    EXPECT_NE(item(QStringLiteral("blessingTile2")), nullptr);
    EXPECT_NE(item(QStringLiteral("blessingTile8")), nullptr);
    // One charge reads in the singular, more in the plural.
    const auto chargesText = [this](int blessing) {
        // Searches inside one tile, since the tiles use the same object name for their charges
        // text.
        QQuickItem* pCharges = findItem(item(QStringLiteral("blessingTile%1").arg(blessing)), "blessingCharges");
        return pCharges != nullptr ? pCharges->property("text").toString() : QString();
    };
    // The first number is the total, the second the part from the store. With 2 in total and 1
    // from the store the text is plural, so the total picks the form.
    EXPECT_EQ(chargesText(protocol::BLESSING_TWIST_OF_FATE), englishText("blessings_dialog_charges").arg(2).arg(1));
    EXPECT_EQ(chargesText(protocol::BLESSING_SPARK_OF_PHOENIX),
              englishText("blessings_dialog_charges_singular").arg(1).arg(1));
    EXPECT_EQ(itemText(QStringLiteral("deathPenaltyLine0")),
              englishText("blessings_dialog_pvp_death_single_chance").arg(10));
    EXPECT_EQ(itemText(QStringLiteral("promotionText")), englishText("blessings_dialog_nopremium_promoted").arg(30));
    // The server's history text is shown as it came, markup included.
    QQuickItem* pHistory = item(QStringLiteral("historyDescription"));
    ASSERT_NE(pHistory, nullptr);
    EXPECT_EQ(pHistory->property("text").toString(), QStringLiteral("<b>Bought</b> spark of the phoenix"));
    // The text property would read the same if the markup were rendered, so the format has to be
    // checked as well.
    EXPECT_EQ(pHistory->property("textFormat").toInt(), int(Qt::PlainText));
    QQuickItem* pPremiumButton = item(QStringLiteral("premiumButton"));
    ASSERT_NE(pPremiumButton, nullptr);
    EXPECT_TRUE(pPremiumButton->isVisible());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("blessings"));

    clickItem(pPremiumButton);
    EXPECT_EQ(onlyStoreOpening(), TStoreOpenParameters::openByCategoryType(0, 0));
    EXPECT_EQ(onlyStoreOpening().categoryDeeplink, 0) << "the premium time category";
    EXPECT_FALSE(dialog().isDialogOpen());
    // Following the link closes the dialog, and closing drops its data, so the getter gives null
    // until the next answer.
    EXPECT_EQ(dialog().getBlessingDialogData(), nullptr);
}

TEST_F(BlessingsDialogViewTest, AClickOnABlessingOpensItsOfferAndEscapeCloses)
{
    receiveBlessings();
    clickItem(item(QStringLiteral("blessingTile8")));
    EXPECT_EQ(onlyStoreOpening(), TStoreOpenParameters::openByOfferType(0, 5));
    EXPECT_FALSE(dialog().isDialogOpen());

    // The click has closed the dialog, so a second answer is needed to open it for the Escape key.
    receiveBlessings();
    ASSERT_TRUE(dialog().isDialogOpen());
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(dialog().isDialogOpen());
    // Still the one action from the click: Escape closes without publishing anything.
    EXPECT_EQ(m_actions.size(), 1U);
}

TEST_F(BlessingsDialogViewTest, EveryBlessingOnSaleLeadsToItsOfferAndOthersOpenNothing)
{
    struct TDeepLinkCase
    {
        int blessingId;
        int offerDeeplink;
    };
    // Blessing ids are single bits, from 2 to 256. The offers don't follow from them by a formula:
    // 2 leads to 12, while 4 to 256 lead to 4 to 10.
    const TDeepLinkCase sold[] = {{2, 12}, {4, 4}, {8, 5}, {16, 6}, {32, 7}, {64, 8}, {128, 9}, {256, 10}};
    for (const TDeepLinkCase& testCase : sold) {
        // Each successful request closes the dialog, so every pass needs a new answer, and a
        // cleared list so that onlyStoreOpening() finds exactly one action.
        receiveBlessings();
        m_actions.clear();
        dialog().requestOpenStoreWithBlessingOffer(testCase.blessingId);
        EXPECT_EQ(onlyStoreOpening(), TStoreOpenParameters::openByOfferType(0, testCase.offerDeeplink))
            << "blessing " << testCase.blessingId;
        EXPECT_FALSE(dialog().isDialogOpen()) << "blessing " << testCase.blessingId;
    }

    receiveBlessings();
    m_actions.clear();
    // Ids have to match exactly. 5 contains the bit of the sold blessing 4, and -2 contains the
    // bits of all sold ones, yet neither opens an offer. A refused request leaves the dialog open,
    // so one answer serves the whole loop.
    for (const int notSold : {1, 5, 0, -2, 512}) {
        dialog().requestOpenStoreWithBlessingOffer(notSold);
        EXPECT_TRUE(m_actions.empty()) << "blessing " << notSold;
        EXPECT_TRUE(dialog().isDialogOpen()) << "blessing " << notSold;
    }
}

TEST_F(BlessingsDialogViewTest, APremiumChangeUpdatesAnOpenDialogInPlaceAndAClosedOneNot)
{
    setPremium(false);
    receiveBlessings();
    marok::game::TQmlBlessingDialogData* pData = dialog().getBlessingDialogData();
    ASSERT_NE(pData, nullptr);
    // Kept with the data pointer to tell an update in place from a rebuilt dialog, which could
    // show the same texts.
    QQuickItem* pItemBefore = dialog().dialogItem();

    setPremium(true);
    EXPECT_EQ(dialog().getBlessingDialogData(), pData) << "the same data object";
    EXPECT_EQ(dialog().dialogItem(), pItemBefore) << "the same item";
    EXPECT_TRUE(pData->isPremium());
    EXPECT_EQ(itemText(QStringLiteral("promotionText")), englishText("blessings_dialog_premium_promoted").arg(30));
    // The button is hidden, not removed: the lookup still has to find it.
    EXPECT_FALSE(item(QStringLiteral("premiumButton"))->isVisible());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("blessings-premium"));

    dialog().requestClose();
    // The dialog is closed now, so this change may neither open it nor create data. From here on
    // pData must not be used.
    setPremium(false);
    EXPECT_EQ(dialog().getBlessingDialogData(), nullptr);
    EXPECT_FALSE(dialog().isDialogOpen());
    // The next answer reads the status anew.
    receiveBlessings();
    ASSERT_NE(dialog().getBlessingDialogData(), nullptr);
    EXPECT_FALSE(dialog().getBlessingDialogData()->isPremium());
}

}  // namespace blessingsdialog_test
