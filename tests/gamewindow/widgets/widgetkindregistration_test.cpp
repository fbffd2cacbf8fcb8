// What the widgets manager does for a kind a feature registers, knowing the widget by its base
// alone: the context its factory gets, the hooks every open widget hears, the kind's own rules
// (premium only, a refused toggle, a request taken back on closing) and the widgets the server
// opens and closes through the signals the feature names.
#include "widgetsmanagerfixture.h"

#include "game/premiumtimestorage.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/messageactions.h"
#include "main/fakeclock.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

namespace marok::gamewindow::test {

namespace widgetkindregistration_test {

// What a widget heard through the base's hooks; it outlives the widget.
struct THeard
{
    // One entry for each hand-over, in order, so a test can tell a storage given once from one
    // given twice or replaced later.
    std::vector<std::shared_ptr<game::TPremiumTimeStorage>> premiumStorages;
    std::vector<EWidgetType> visible;
    std::vector<EWidgetType> hidden;
    std::vector<::shared::TMilliseconds> frames;
    std::vector<int> gameActionTypes;
    // Set by the factory in listening(), not by the widget, so it stays empty until the manager
    // first creates the kind, and a later creation overwrites it.
    std::optional<TSidebarWidgetContext> context;
    int saves = 0;
};

// Holds only a reference to the THeard, so a test can still read what was heard after the manager
// has destroyed the widget. The THeard must therefore outlive the widget.
class TListeningWidget : public TSidebarTestWidget
{
    Q_OBJECT

public:
    TListeningWidget(QQmlEngine* pEngine, THeard& heard)
        : TSidebarTestWidget(pEngine, 40)
        , m_heard(heard)
    {
    }

    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage) override
    {
        m_heard.premiumStorages.push_back(std::move(pStorage));
    }
    void onWidgetVisible(EWidgetType type) override { m_heard.visible.push_back(type); }
    void onWidgetHidden(EWidgetType type) override { m_heard.hidden.push_back(type); }
    void updateEveryFrame(::shared::TMilliseconds frameTimestamp) override { m_heard.frames.push_back(frameTimestamp); }
    void handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction) override
    {
        // Only the type is noted, so the record does not keep the action itself alive.
        m_heard.gameActionTypes.push_back(pGameAction->getType());
    }
    void saveWidgetOptions() override { ++m_heard.saves; }

private:
    THeard& m_heard;
};

// What the session says to open and close a server-driven widget.
class TRequester : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void open();
    void close();
};

class WidgetKindRegistration : public WidgetsManagerTest
{
protected:
    void SetUp() override
    {
        // The base must come first: createWidgetsManager() uses the session, the router and the
        // input objects that it makes.
        WidgetsManagerTest::SetUp();
        createWidgetsManager();
    }

    TSidebarWidgetFactory listening()
    {
        // The lambda runs when the manager creates the widget, not at registration. It copies the
        // context, so the test can compare it after the call has ended.
        return [this](const TSidebarWidgetContext& context) {
            m_heard.context = context;
            return std::make_unique<TListeningWidget>(&engine(), m_heard);
        };
    }
    // The prey widget's kind replaced by a listening widget with the given rules.
    void registerListening(TSidebarWidgetKind kind)
    {
        // Overwrites any factory the caller set; a test chooses only the rules. The prey kind was
        // already registered by createWidgetsManager(), so this second registration has to win.
        kind.create = listening();
        m_pWidgets->registerWidgetKind(WIDGET_PREY, std::move(kind));
    }

    // Lives in the fixture, and TearDown() destroys the manager with its widgets before the
    // fixture's members go, so the widgets' references stay valid.
    THeard m_heard;
};

TEST_F(WidgetKindRegistration, TheFactoryGetsTheManagersContextAndTheOpenWidgetHearsEveryHook)
{
    // Connects the premium storage before the widget exists. The single entry expected further
    // down is thus the one handed over on opening.
    letEveryKindOpen();
    registerListening({});
    toggle(WIDGET_PREY);
    ASSERT_NE(m_pWidgets->openWidget(WIDGET_PREY), nullptr);
    ASSERT_TRUE(m_heard.context.has_value());
    EXPECT_EQ(m_heard.context->pGameWindowItem, &m_gameWindowItem);
    EXPECT_EQ(m_heard.context->pQmlEngine, &engine());
    EXPECT_EQ(m_heard.context->pMouseMapper, m_pMouseMapper);
    EXPECT_EQ(m_heard.context->pEventFilterManager, m_pEventFilterManager);
    EXPECT_EQ(m_heard.context->pSpellInfoStorage, m_services.pSpellInfoStorage.get());
    EXPECT_EQ(m_heard.context->pFileSystemHelper, m_services.pFileSystemHelper);
    EXPECT_EQ(m_heard.context->pClientOptions, m_services.pClientOptions);
    EXPECT_EQ(m_heard.premiumStorages, (std::vector<std::shared_ptr<game::TPremiumTimeStorage>>{m_pPremium}));
    // Its own kind, once as an open kind and once as the kind that became visible.
    EXPECT_EQ(m_heard.visible, (std::vector<EWidgetType>{WIDGET_PREY, WIDGET_PREY}));

    // Opens and closes another kind while the prey widget listens, which adds one visible and one
    // hidden entry. With the toggle of the prey widget itself, these two make the three toggle
    // actions counted below.
    toggle(WIDGET_SKILLS);
    toggle(WIDGET_SKILLS);
    EXPECT_EQ(m_heard.visible.back(), WIDGET_SKILLS);
    EXPECT_EQ(m_heard.hidden, (std::vector<EWidgetType>{WIDGET_SKILLS}));
    // The toggle that opened it, too.
    EXPECT_EQ(std::count(m_heard.gameActionTypes.begin(), m_heard.gameActionTypes.end(),
                         gameactions::TGameActionToggleWidget::TYPE_ID),
              3);
    m_pWidgets->updateWithTimestamp(1234);
    EXPECT_EQ(m_heard.frames, (std::vector<::shared::TMilliseconds>{1234}));
    // A second storage, connected while the widget is open, has to reach it at once and not only
    // at the next opening.
    const auto pOther = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<marok::test::TFakeClock>());
    m_pWidgets->connectToPremiumTimeStorage(pOther);
    EXPECT_EQ(m_heard.premiumStorages.back(), pOther);
}

TEST_F(WidgetKindRegistration, APremiumKindNeitherOpensWithoutPremiumNorStaysOpenWhenItEnds)
{
    TSidebarWidgetKind kind;
    kind.needsPremium = true;
    registerListening(std::move(kind));
    // Created after the registration and before the toggle, so the one publication counted is the
    // refusal's status line.
    QSignalSpy published(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction);
    // No premium storage has been connected yet, and that counts as having no premium: the toggle
    // is refused with a message instead of a widget.
    toggle(WIDGET_PREY);
    EXPECT_EQ(m_pWidgets->openWidget(WIDGET_PREY), nullptr);
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<gameactions::IGameAction>>()->getType(),
              gameactions::TGameActionSetStatusLine::TYPE_ID);

    letEveryKindOpen();
    toggle(WIDGET_PREY);
    ASSERT_NE(m_pWidgets->openWidget(WIDGET_PREY), nullptr);
    // Nothing is toggled here. The change in the connected storage alone has to close the widget,
    // and this way of closing does not ask it to save its options.
    m_pPremium->setPremiumData(false, 0);
    EXPECT_EQ(m_pWidgets->openWidget(WIDGET_PREY), nullptr);
    EXPECT_EQ(m_heard.saves, 0);
}

TEST_F(WidgetKindRegistration, ARefusedToggleNeitherOpensNorClosesTheKind)
{
    bool mayToggle = false;
    TSidebarWidgetKind kind;
    // Captures the flag by reference, so the test can change the answer after the kind has moved
    // into the manager. This works because the manager asks again at each toggle.
    kind.mayToggle = [&mayToggle](game::IGameSession&) { return mayToggle; };
    registerListening(std::move(kind));
    toggle(WIDGET_PREY);
    EXPECT_EQ(m_pWidgets->openWidget(WIDGET_PREY), nullptr);
    mayToggle = true;
    toggle(WIDGET_PREY);
    ASSERT_NE(m_pWidgets->openWidget(WIDGET_PREY), nullptr);
    // The widget is open now, so the next toggle would close it; the refusal has to hold in that
    // direction too.
    mayToggle = false;
    toggle(WIDGET_PREY);
    EXPECT_NE(m_pWidgets->openWidget(WIDGET_PREY), nullptr);
}

TEST_F(WidgetKindRegistration, WhatAKindAsksOnShowingIsTakenBackOnHidingOnlyInTheSessionThatAsked)
{
    std::vector<std::string> calls;
    TSidebarWidgetKind kind;
    // Both hooks write to one list, so the checks cover their order as well as their number.
    kind.whenVisible = [&calls](game::IGameSession&) {
        calls.push_back("visible");
        return true;
    };
    kind.whenHidden = [&calls](game::IGameSession&) { calls.push_back("hidden"); };
    registerListening(std::move(kind));
    // Closing every widget tells the kind hidden although it never showed.
    m_pWidgets->closeAllWidgets();
    // The hidden hook is paired with the visible one: with nothing asked, there is nothing to take
    // back.
    EXPECT_TRUE(calls.empty());
    toggle(WIDGET_PREY);
    toggle(WIDGET_PREY);
    EXPECT_EQ(calls, (std::vector<std::string>{"visible", "hidden"}));
    // Leaves the widget's request standing in the first session. The new session was not asked for
    // anything, so the change of session must not add a "hidden" after the third entry.
    toggle(WIDGET_PREY);
    m_pWidgets->connectToGameSession(makeSession());
    EXPECT_EQ(calls, (std::vector<std::string>{"visible", "hidden", "visible"}));
}

struct TServerWidgetCase
{
    std::string name;
    // Whether a second open request leaves the present widget in place or puts a new one there.
    bool keepsOpenWidget;
    bool savesOptionsOnClose;
};

// GoogleTest finds this through the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const TServerWidgetCase& serverWidgetCase, std::ostream* pOut)
{
    *pOut << serverWidgetCase.name;
}

class ServerWidgetRegistration
    : public WidgetKindRegistration
    , public ::testing::WithParamInterface<TServerWidgetCase>
{
};

TEST_P(ServerWidgetRegistration, TheSessionsSignalsOpenReplaceOrKeepAndCloseTheWidget)
{
    TRequester requester;
    TServerWidgetKind kind;
    kind.create = listening();
    kind.keepsOpenWidget = GetParam().keepsOpenWidget;
    kind.savesOptionsOnClose = GetParam().savesOptionsOnClose;
    // Runs when a session is connected, not at registration. That is why the test connects its
    // session again although the fixture had already done so.
    kind.followRequests = [&requester](game::IGameSession&, const TServerWidgetRequests& requests) {
        requests.follow(&requester, &TRequester::open, &TRequester::close);
    };
    m_pWidgets->registerServerWidget(SERVER_WIDGET_NPC_TRADE, std::move(kind));
    // Followed from the next session on.
    m_pWidgets->connectToGameSession(m_pSession);

    Q_EMIT requester.open();
    // A QPointer turns null when its widget is deleted, so a new widget placed at the same address
    // cannot be mistaken for the first.
    const QPointer<TSidebarWidgetControllerBase> pFirst = m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE);
    ASSERT_FALSE(pFirst.isNull());
    EXPECT_NE(pFirst->getParentSidebarId(), NO_SIDEBAR_ID);
    Q_EMIT requester.open();
    EXPECT_EQ(m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE) == pFirst.data(), GetParam().keepsOpenWidget);
    // Needed beside the comparison above: if a kept widget had been deleted, both sides there
    // would be null and would count as equal.
    ASSERT_NE(m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE), nullptr);
    Q_EMIT requester.close();
    EXPECT_EQ(m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE), nullptr);
    // The second open request must not save either: the kept and saved case expects exactly one
    // save after two opens and one close.
    EXPECT_EQ(m_heard.saves, GetParam().savesOptionsOnClose ? 1 : 0);
    // A session that has it no longer opens it.
    m_pWidgets->connectToGameSession(nullptr);
    // The requester still exists and still emits, so no widget can appear only if the manager has
    // dropped its connection to it.
    Q_EMIT requester.open();
    EXPECT_EQ(m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE), nullptr);
}

// The last argument turns each case's name into the end of the test's name, so the names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, ServerWidgetRegistration,
                         ::testing::Values(TServerWidgetCase{"KeptOpenUnsaved", true, false},
                                           TServerWidgetCase{"ReplacedUnsaved", false, false},
                                           TServerWidgetCase{"KeptOpenSavedOnClose", true, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace widgetkindregistration_test

}  // namespace marok::gamewindow::test

#include "widgetkindregistration_test.moc"
