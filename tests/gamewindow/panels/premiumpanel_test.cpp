// The premium panel with its real view in the first right sidebar: when it shows, what it lists,
// and when its maximise button blinks.
#include "sidebarpanelsfixture.h"

#include "game/premiummessage.h"
#include "game/premiumprotocolmessagehandler.h"
#include "gameactions/tutorialactions.h"
#include "main/casenames.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protocol/protocolstructureconversions.h"
#include "store/storeprotocolmessagehandler.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace premiumpanel_test {

constexpr qint64 DAY_SECONDS = 86400;
constexpr qint64 HOUR_SECONDS = 3600;
constexpr int TOGGLE_PREMIUM_PANEL_ACTION = 71;

// The account as the storage holds it: premium and the seconds from now to its end (0: none).
struct TAccountCase
{
    // Becomes the suffix of the test name through TCaseNameMember, so GoogleTest needs it unique
    // within the array and made of letters, digits or underscores.
    std::string name;
    // False means the panels are connected to a null storage before the session arrives; premium
    // and secondsLeft are then never read.
    bool withStorage;
    bool premium;
    qint64 secondsLeft;
    bool shown;
};

// The middle rows pin the limit, which counts whole days: 3 days and 23 hours are 342000 seconds,
// 3 whole days, and the panel shows; 345600 seconds are exactly 4 and it stays hidden. An end of 0
// together with premium set means no end is known, which must not be taken for one already past.
const TAccountCase ACCOUNT_CASES[] = {
    {"NoPremiumTimeStorage", false, false, 0, true},
    {"FreeAccount", true, false, 0, true},
    {"ThreeDaysAndTwentyThreeHoursLeft", true, true, 3 * DAY_SECONDS + 23 * HOUR_SECONDS, true},
    {"ExactlyFourWholeDaysLeft", true, true, 4 * DAY_SECONDS, false},
    {"PremiumWithoutEnd", true, true, 0, false},
};

struct TDeeplinkCase
{
    std::string name;
    store::TStoreOpenParameters deeplink;
    bool highlights;
};

// The two category rows differ only in their second argument: 1 leaves the button alone while 0
// makes it blink. A check that treats 0 as "no category given" would fail here.
const TDeeplinkCase DEEPLINK_CASES[] = {
    {"MainPage", store::TStoreOpenParameters{}, false},
    {"CategoryValueOne", store::TStoreOpenParameters::openByCategoryType(0, 1), false},
    {"PremiumTimeCategory", store::TStoreOpenParameters::openByCategoryType(0, 0), true},
    {"OfferDeeplink", store::TStoreOpenParameters::openByOfferType(0, 11), true},
};

}  // namespace premiumpanel_test

class PremiumPanelTest : public SidebarPanelsTest
{
protected:
    void SetUp() override
    {
        SidebarPanelsTest::SetUp();
        // A fixed time keeps the end times computed in setPremium the same on every run. It has to
        // be set before a test calls setPremium, which reads this clock.
        m_services.pClock->setMilliseconds(1700000000000);
    }

    // Dereferences m_pPanels, so it and the helpers built on it are valid only after createPanels.
    TPremiumPanelController& premium() { return m_pPanels->premiumPanel(); }
    // Qt reports the effective visibility, so a hidden parent item would make this false as well.
    bool panelShown() { return premium().panelQuickItem()->isVisible(); }

    void setPremium(bool premiumFlag, qint64 secondsLeft)
    {
        const qint64 now = m_services.pClock->currentTimestampMilliseconds() / 1000;
        // The storage takes the end as an absolute time in seconds: at clock second 1700000000,
        // two days left gives 1700172800. Zero is passed on as it is, because adding it to now
        // would mean premium ending this very second instead of no end at all.
        m_pPremiumTimeStorage->setPremiumData(premiumFlag, secondsLeft != 0 ? quint32(now + secondsLeft) : 0);
    }

    // Packs all features into one message, so a call stands for a single trigger from the server,
    // however many features it names. An empty list sends a trigger without features.
    void triggerFeatures(std::initializer_list<protobuf::protocol::PremiumFeature> features)
    {
        protobuf::protocol::GameserverMessagePremiumTrigger trigger;
        for (const auto feature : features)
            trigger.add_features(feature);
        m_pSession->getPremiumProtocolMessageHandler()->handlePremiumTriggerMessage(trigger);
    }

    // The server's new deep link for the store button, through the session's store handler.
    void sendDeeplink(const store::TStoreOpenParameters& deeplink)
    {
        protobuf::protocol::GameserverMessageSetStoreButtonDeeplink message;
        *message.mutable_deeplink() = protocol::convertStoreOpenParametersToProtocol(deeplink);
        m_pSession->getStoreProtocolMessageHandler()->handleSetStoreButtonDeeplinkMessage(message);
    }

    void click(const char* name)
    {
        QQuickItem* pItem = findItem(premium().panelQuickItem(), QString::fromLatin1(name));
        // A fatal assertion leaves only this helper, not the calling test. After a missing button
        // the test is marked failed but runs on without the click.
        ASSERT_NE(pItem, nullptr) << name;
        // The window expects scene coordinates, so the centre is mapped out of the item's own
        // system first.
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }
};

class PremiumPanelAccount
    : public PremiumPanelTest
    , public ::testing::WithParamInterface<premiumpanel_test::TAccountCase>
{
};

TEST_P(PremiumPanelAccount, ShowsForFreeAccountsAndPremiumEndingWithinThreeDays)
{
    createPanels();
    if (GetParam().withStorage)
        setPremium(GetParam().premium, GetParam().secondsLeft);
    else
        m_pPanels->connectToPremiumTimeStorage(nullptr);

    EXPECT_FALSE(panelShown()) << "hidden until a session decides";
    m_pPanels->connectToGameSession(m_pSession);

    EXPECT_EQ(panelShown(), GetParam().shown);
    EXPECT_FALSE(premium().isMaximized());
    // Losing the session hides the panel even for the accounts it was shown for.
    m_pPanels->connectToGameSession(nullptr);
    EXPECT_FALSE(panelShown());
}

INSTANTIATE_TEST_SUITE_P(Accounts, PremiumPanelAccount, ::testing::ValuesIn(premiumpanel_test::ACCOUNT_CASES),
                         marok::test::TCaseNameMember());

class PremiumPanelDeeplink
    : public PremiumPanelTest
    , public ::testing::WithParamInterface<premiumpanel_test::TDeeplinkCase>
{
};

TEST_P(PremiumPanelDeeplink, HighlightsForTenMinutesUnlessTheLinkIsTheMainPageOrValueOne)
{
    createPanels().connectToGameSession(m_pSession);
    // Made after the session is connected, so that only changes caused by the deep link are
    // counted.
    QSignalSpy highlightChanged(&premium(), &TPremiumPanelController::highlightMaximizeButtonChanged);

    sendDeeplink(GetParam().deeplink);

    EXPECT_EQ(premium().highlightMaximizeButton(), GetParam().highlights);
    EXPECT_EQ(highlightChanged.count(), GetParam().highlights ? 1 : 0);
    EXPECT_EQ(premium().highlightTimer().isActive(), GetParam().highlights);
    if (GetParam().highlights) {
        EXPECT_EQ(premium().highlightTimer().interval(), TPremiumPanelController::DEEPLINK_HIGHLIGHT_MILLISECONDS);
    }
}

INSTANTIATE_TEST_SUITE_P(Deeplinks, PremiumPanelDeeplink, ::testing::ValuesIn(premiumpanel_test::DEEPLINK_CASES),
                         marok::test::TCaseNameMember());

TEST_F(PremiumPanelTest, ListsTheTriggersMessagesAndCountsTheDaysLeft)
{
    createPanels().connectToGameSession(m_pSession);
    const auto& messages = premium().getPremiumMessages();
    ASSERT_EQ(messages.size(), 41u);
    // Compares addresses: the renew message has to be the very object in the list, because its
    // text is rewritten as the days change.
    EXPECT_EQ(messages.at(14).get(), &premium().getRenewPremiumMessage());

    // The ten extra seconds show that days are rounded down: 86410 / 86400 gives 1 and the
    // singular text, while 259210 seconds give 3 and the plural one.
    setPremium(true, premiumpanel_test::DAY_SECONDS + 10);
    EXPECT_EQ(premium().getRenewPremiumMessage().message(), qtTrId("premium_time_expires").arg(1));
    setPremium(true, 3 * premiumpanel_test::DAY_SECONDS + 10);
    EXPECT_EQ(premium().getRenewPremiumMessage().message(), qtTrId("premium_time_expires_plural").arg(3));

    QSignalSpy changed(&premium(), &TPremiumPanelController::premiumMessagesChanged);
    triggerFeatures({protobuf::protocol::PREMIUM_TRIGGER_RENEW_PREMIUM, protobuf::protocol::PREMIUM_TRIGGER_MARKET});

    // Two features in one trigger announce a single change of the list.
    EXPECT_EQ(changed.count(), 1);
    const QList<QObject*> shown = premium().premiumMessages();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], &premium().getRenewPremiumMessage());
    EXPECT_EQ(shown[1]->property("message").toString(), qtTrId("premium_feature_market"));

    m_pPanels->connectToGameSession(nullptr);
    triggerFeatures({});
    // Still 1, which covers both steps before it: dropping the session announces no change, and
    // neither does a trigger sent through the old session afterwards.
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PremiumPanelTest, NewMessagesBlinkFiveSecondsWithoutShorteningALongerBlink)
{
    createPanels().connectToGameSession(m_pSession);
    saveScreenshot(QStringLiteral("panels"), QStringLiteral("premium_minimized"));

    triggerFeatures({protobuf::protocol::PREMIUM_TRIGGER_MARKET});
    EXPECT_TRUE(premium().highlightMaximizeButton());
    EXPECT_TRUE(premium().highlightTimer().isActive());
    EXPECT_EQ(premium().highlightTimer().interval(), TPremiumPanelController::MESSAGES_HIGHLIGHT_MILLISECONDS);
    saveScreenshot(QStringLiteral("panels"), QStringLiteral("premium_highlighted"));

    sendDeeplink(store::TStoreOpenParameters::openByOfferType(0, 11));
    triggerFeatures({protobuf::protocol::PREMIUM_TRIGGER_ARENA});
    // The market trigger had set the shorter interval, the deep link replaced it with the longer
    // one, and the arena trigger that follows must leave that in place.
    EXPECT_EQ(premium().highlightTimer().interval(), TPremiumPanelController::DEEPLINK_HIGHLIGHT_MILLISECONDS);

    // Maximising shows the list and ends the blink; while maximised nothing blinks.
    click("maximizeButton");
    EXPECT_TRUE(premium().isMaximized());
    EXPECT_FALSE(premium().highlightMaximizeButton());
    EXPECT_FALSE(premium().highlightTimer().isActive());
    triggerFeatures({protobuf::protocol::PREMIUM_TRIGGER_MARKET, protobuf::protocol::PREMIUM_TRIGGER_ARENA});
    EXPECT_FALSE(premium().highlightMaximizeButton());
    // Looked up while maximised and used again after minimising, so the list item has to be hidden
    // then, not destroyed.
    QQuickItem* pList = findItem(premium().panelQuickItem(), QStringLiteral("messageList"));
    ASSERT_NE(pList, nullptr);
    EXPECT_TRUE(pList->isVisible());
    QQuickItem* pFirstMessage = findItem(pList, QStringLiteral("premiumMessage"));
    ASSERT_NE(pFirstMessage, nullptr);
    EXPECT_EQ(pFirstMessage->property("text").toString(), qtTrId("premium_feature_market"));
    saveScreenshot(QStringLiteral("panels"), QStringLiteral("premium_maximized"));

    click("minimizeButton");
    EXPECT_FALSE(premium().isMaximized());
    EXPECT_FALSE(pList->isVisible());
}

TEST_F(PremiumPanelTest, TheToggleNeverHidesTheReminderOfAFreeAccount)
{
    createPanels().connectToGameSession(m_pSession);
    triggerFeatures({protobuf::protocol::PREMIUM_TRIGGER_MARKET});
    QSignalSpy visibility(&*m_pPanels, &TSidebarPanelsManager::premiumPanelIsVisibleChanged);

    // Two toggles would bring a plain on-off flip back to shown, so the final visibility alone
    // proves little. The signal count of 0 below is what rules out a hide in between.
    for (int toggle = 0; toggle < 2; ++toggle)
        premium().handleGameAction(
            std::make_shared<gameactions::TGameActionSimple>(premiumpanel_test::TOGGLE_PREMIUM_PANEL_ACTION));

    EXPECT_TRUE(panelShown());
    // The trigger above started the blink; the toggle ends it even though it cannot hide the
    // panel.
    EXPECT_FALSE(premium().highlightMaximizeButton());
    EXPECT_EQ(visibility.count(), 0);
}

TEST_F(PremiumPanelTest, TheToggleAndTheTutorialHideAndShowTheReminderOfEndingPremium)
{
    // Two days left is inside the limit, so the panel shows, yet the account is premium and the
    // toggle may therefore hide it.
    setPremium(true, 2 * premiumpanel_test::DAY_SECONDS);
    createPanels().connectToGameSession(m_pSession);
    // Maximised first so that the check after the second toggle means something: a panel hidden
    // and shown again comes back minimised.
    premium().maximizePanel();
    QSignalSpy visibility(&*m_pPanels, &TSidebarPanelsManager::premiumPanelIsVisibleChanged);
    const auto toggle = std::make_shared<gameactions::TGameActionSimple>(
        premiumpanel_test::TOGGLE_PREMIUM_PANEL_ACTION);

    premium().handleGameAction(toggle);
    EXPECT_FALSE(panelShown());
    premium().handleGameAction(toggle);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(premium().isMaximized());
    premium().handleGameAction(std::make_shared<gameactions::TGameActionChangeTutorialModeEnabled>(1));
    EXPECT_FALSE(panelShown());
    premium().handleGameAction(std::make_shared<gameactions::TGameActionChangeTutorialModeEnabled>(0));
    EXPECT_TRUE(panelShown());

    // One signal for each step: hide, show, hide, show. The count is asserted because the lines
    // below index into the spy; the first argument carries the new visibility.
    ASSERT_EQ(visibility.count(), 4);
    EXPECT_EQ(visibility.at(0).at(0).toBool(), false);
    EXPECT_EQ(visibility.at(1).at(0).toBool(), true);
}

}  // namespace marok::gamewindow::test
