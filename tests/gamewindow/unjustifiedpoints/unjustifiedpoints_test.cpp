// The unjustified points widget: the server's numbers as the view reads them, the skulls of the
// player creature (also one that arrives after the widget opened), and the view's texts.
#include "widgetsmanagerfixture.h"

#include "creatures/creature.h"
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "gamewindow/unjustifiedpoints/unjustifiedpointswidgetcontroller.h"
#include "main/casenames.h"
#include "main/checkoutpaths.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "shared/product/imageproviders.h"

#include <QResource>
#include <QSignalSpy>

namespace marok::gamewindow::test {

namespace unjustifiedpoints_test {

// The picture number is one less than the flag that shows it: flag 4 gives picture 3 and flag 5
// gives picture 4, as the cases below spell out.
const QString RED_SKULL = QStringLiteral("image://creaturestateflags-playerkiller/3");
const QString BLACK_SKULL = QStringLiteral("image://creaturestateflags-playerkiller/4");

// One player killer flag with the two pictures the widget must name for it. An empty string means
// that no picture is named.
struct TSkullCase
{
    std::string name;
    quint8 playerKillerFlag;
    QString current;
    QString next;
};

// Flag 3 shows no current skull here, just like flag 0, and both lead on to the red one. The row
// stops at black: flag 5 names the black skull as the current and the next one alike.
const TSkullCase SKULL_CASES[] = {
    {"NoMark", 0, QString(), RED_SKULL},
    {"WhiteSkull", 3, QString(), RED_SKULL},
    {"RedSkull", 4, RED_SKULL, BLACK_SKULL},
    {"BlackSkull", 5, BLACK_SKULL, BLACK_SKULL},
};

// Fills one of the three periods of the message. The caller passes a mutable_ pointer, which marks
// that period as present in the message, even with a progress of 0.
void setUnjustifiedPeriod(protobuf::protocol::UnjustifiedPointsInfo* pInfo, quint32 progress, quint32 kills)
{
    pInfo->set_progress(progress);
    pInfo->set_kills_to_next_skull(kills);
}

}  // namespace unjustifiedpoints_test

class UnjustifiedPoints : public WidgetsManagerTest
{
protected:
    // The skull pictures come from the graphics resources, given back afterwards.
    void SetUp() override
    {
        // The base comes first because engine() is used below. If registering the resources fails,
        // the ASSERT ends SetUp and googletest skips the test body but still runs TearDown.
        WidgetsManagerTest::SetUp();
        ASSERT_TRUE(QResource::registerResource(marok::test::graphicsResourcesFile()));
        shared::registerImageProviders(&engine());
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the pictures stay registered while the base takes down what
        // may still be showing them.
        WidgetsManagerTest::TearDown();
        QResource::unregisterResource(marok::test::graphicsResourcesFile());
    }

    // Needs createWidgetsManager() before it, since it goes through m_pWidgets. The check is an
    // EXPECT because an ASSERT returns without a value, which a function returning a reference
    // cannot do.
    TUnjustifiedPointsWidgetController& openWidget()
    {
        toggle(WIDGET_UNJUSTIFIED_POINTS);
        auto* pWidget = qobject_cast<TUnjustifiedPointsWidgetController*>(
            m_pWidgets->openWidget(WIDGET_UNJUSTIFIED_POINTS));
        EXPECT_NE(pWidget, nullptr);
        return *pWidget;
    }

    // Through the real handler, onto the session's storage.
    void receive(quint32 dayProgress, quint32 weekProgress, quint32 monthProgress, quint32 skullDuration,
                 quint32 openSituations)
    {
        // The handler lives for this call alone; the numbers stay in the session's storage, from
        // where the widget gets them.
        creatures::TUnjustifiedPointsProtocolMessageHandler handler(m_pSession->getUnjustifiedPointsStorage());
        protobuf::protocol::GameserverMessageUnjustifiedPoints points;
        // The kills are fixed at 1, 4 and 9, all different, so that a widget mixing up day, week
        // and month fails the test.
        unjustifiedpoints_test::setUnjustifiedPeriod(points.mutable_day(), dayProgress, 1);
        unjustifiedpoints_test::setUnjustifiedPeriod(points.mutable_week(), weekProgress, 4);
        unjustifiedpoints_test::setUnjustifiedPeriod(points.mutable_month(), monthProgress, 9);
        points.set_skull_duration(skullDuration);
        handler.handleUnjustifiedPoints(points);
        protobuf::protocol::GameserverMessagePvpSituations situations;
        situations.set_open_pvp_situations(openSituations);
        handler.handlePvpSituations(situations);
    }

    // The flag is set before the session hears of the creature, so the flag is already there when
    // the widget first sees it. The pointer is returned so that a test can change the flag later.
    std::shared_ptr<creatures::TCreature> addPlayerCreature(quint8 playerKillerFlag)
    {
        auto pPlayer = std::make_shared<creatures::TCreature>();
        pPlayer->setPlayerKillerFlag(playerKillerFlag);
        m_pSession->onPlayerCreatureAddedToCreatureStorage(pPlayer);
        return pPlayer;
    }
};

TEST_F(UnjustifiedPoints, ReadsTheServersNumbersWithProgressAsAFraction)
{
    createWidgetsManager();
    TUnjustifiedPointsWidgetController& widget = openWidget();
    // Made after the widget is open, so that signals from opening it are not counted.
    QSignalSpy changed(&widget, &TUnjustifiedPointsWidgetController::displayDataChanged);

    // Progress arrives in percent and is read as a fraction: 100 becomes 1.0, 0 stays 0.0 and 37
    // becomes 0.37.
    receive(100, 0, 37, 3, 2);

    // At least one, not an exact count: receive() passes on two messages, and the test leaves open
    // how many signals they make.
    EXPECT_GE(changed.count(), 1);
    EXPECT_FLOAT_EQ(widget.progressDay(), 1.0f);
    EXPECT_FLOAT_EQ(widget.progressWeek(), 0.0f);
    EXPECT_FLOAT_EQ(widget.progressMonth(), 0.37f);
    EXPECT_EQ(widget.fullKillsToNextSkullDay(), 1U);
    EXPECT_EQ(widget.fullKillsToNextSkullWeek(), 4U);
    EXPECT_EQ(widget.fullKillsToNextSkullMonth(), 9U);
    EXPECT_EQ(widget.skullDuration(), 3U);
    EXPECT_EQ(widget.openPvpSituationCount(), 2U);

    // Without a session the widget must drop the old numbers rather than go on showing them.
    widget.connectToGameSession(nullptr);
    EXPECT_FLOAT_EQ(widget.progressDay(), 0.0f);
    EXPECT_EQ(widget.openPvpSituationCount(), 0U);
    EXPECT_TRUE(widget.nextSkullSource().isEmpty());
}

class UnjustifiedPointsSkull
    : public UnjustifiedPoints
    , public ::testing::WithParamInterface<unjustifiedpoints_test::TSkullCase>
{
};

TEST_P(UnjustifiedPointsSkull, ShowsThePlayersSkullNowAndTheNextOne)
{
    createWidgetsManager();
    // The creature is there before the widget opens, so the widget has to find it by itself; the
    // test of the late creature covers the other order.
    const auto pPlayer = addPlayerCreature(GetParam().playerKillerFlag);
    TUnjustifiedPointsWidgetController& widget = openWidget();

    EXPECT_EQ(widget.currentSkullSource(), GetParam().current);
    EXPECT_EQ(widget.nextSkullSource(), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(PlayerKillerFlags, UnjustifiedPointsSkull,
                         ::testing::ValuesIn(unjustifiedpoints_test::SKULL_CASES), marok::test::TCaseNameMember());

TEST_F(UnjustifiedPoints, APlayerCreatureThatArrivesLaterStillBindsItsSkull)
{
    createWidgetsManager();
    TUnjustifiedPointsWidgetController& widget = openWidget();
    EXPECT_TRUE(widget.currentSkullSource().isEmpty());
    // With no player creature even the next skull is empty. This differs from a player with flag
    // 0, whose next skull is red.
    EXPECT_TRUE(widget.nextSkullSource().isEmpty());
    QSignalSpy changed(&widget, &TUnjustifiedPointsWidgetController::displayDataChanged);

    const auto pPlayer = addPlayerCreature(0);
    // Exactly one change for the arrival, so that the count of 2 below can be put down to the new
    // flag.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(widget.nextSkullSource(), unjustifiedpoints_test::RED_SKULL);

    // No message and no call to the widget here: the change has to reach it from the creature
    // itself.
    pPlayer->setPlayerKillerFlag(4);

    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(widget.currentSkullSource(), unjustifiedpoints_test::RED_SKULL);
    EXPECT_EQ(widget.nextSkullSource(), unjustifiedpoints_test::BLACK_SKULL);
}

TEST_F(UnjustifiedPoints, TheViewShowsTheSkullTimeTheSituationsAndTheBars)
{
    createWidgetsManager();
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    const auto pPlayer = addPlayerCreature(4);
    TUnjustifiedPointsWidgetController& widget = openWidget();
    // The three progresses differ, so a week bar tied to the wrong period would show 0.5 or 0.1
    // instead of 1.0.
    receive(50, 100, 10, 3, 2);
    QQuickItem* pView = widget.getWidgetQuickItem();

    QQuickItem* pSkullText = findItem(pView, QStringLiteral("unjustifiedSkullText"));
    QQuickItem* pOpenPvp = findItem(pView, QStringLiteral("unjustifiedOpenPvpText"));
    QQuickItem* pWeekBar = findItem(pView, QStringLiteral("unjustifiedWeekBar"));
    // Fatal checks, as the lines below read properties through these pointers.
    ASSERT_NE(pSkullText, nullptr);
    ASSERT_NE(pOpenPvp, nullptr);
    ASSERT_NE(pWeekBar, nullptr);
    // The duration of 3 calls for the plural text, with the number filled in.
    EXPECT_EQ(pSkullText->property("text").toString(), englishText("skull_time_left_plural").arg(3));
    EXPECT_EQ(pOpenPvp->property("text").toString(), englishText("open_pvp_situations").arg(2));
    EXPECT_DOUBLE_EQ(pWeekBar->property("progress").toDouble(), 1.0);
    // The 4 is what receive() sets for the week; the day would give 1 and the month 9.
    EXPECT_EQ(pWeekBar->property("killsLeft").toInt(), 4);
    EXPECT_EQ(captionOf(widget), englishText("unjustified_caption"));
    saveScreenshot(QStringLiteral("unjustifiedpoints"), QStringLiteral("unjustified_points"));
}

}  // namespace marok::gamewindow::test
