// The blessings dialog controller on a session: the session's answers reach it, the premium
// time storage sets what it shows, and a later session replaces
// the earlier one.
#include "game/blessingsprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "game/premiumtimestorage.h"
#include "game/qmlblessingdialogdata.h"
#include "gamesessiondouble.h"
#include "gamewindow/blessings/blessingsdialogcontroller.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"

#include <QSignalSpy>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

using marok::gamewindow::TBlessingsDialogController;
namespace protocol = marok::protobuf::protocol;

constexpr qint64 DAY_SECONDS = 86400;

// Premium storage and sessions draw on the one set of services, so the clock a test sets is the
// clock that premium time is measured against.
class SessionFeatureControllers : public ::testing::Test
{
protected:
    std::shared_ptr<marok::test::TGameSessionDouble> makeSession()
    {
        // Each call builds a new session from the same services, so a test can hold two sessions
        // side by side and switch the controller between them.
        auto pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        return pSession;
    }

    // Premium for `days` whole days and a bit from the clock's time, or free.
    void setPremium(bool premium, qint64 days = 0)
    {
        // The clock counts milliseconds and the premium end is in seconds. With the clock at
        // 1700000000000 and three days, now is 1700000000 and the end is 1700000000 + 259200 + 10
        // = 1700259210. The extra ten seconds keep the remaining time above the whole number of
        // days. A free account gets 0 as its end.
        const qint64 now = m_services.pClock->currentTimestampMilliseconds() / 1000;
        m_pPremiumTimeStorage->setPremiumData(premium, premium ? quint32(now + days * DAY_SECONDS + 10) : 0);
    }

    // Must stay declared before the premium storage, whose initializer reads pClock from it;
    // members are initialized in declaration order.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage =
        std::make_shared<marok::game::TPremiumTimeStorage>(m_services.pClock);
};

// One blessing with two charges and a loss reduction of 30 percent; only the promotion flag
// varies, so a difference between two answers comes from that flag.
protocol::GameserverMessageBlessingsDialog blessingsAnswer(bool promoted)
{
    protocol::GameserverMessageBlessingsDialog message;
    auto* pCount = message.add_blessing_counts();
    pCount->set_blessing(protocol::BLESSING_TWIST_OF_FATE);
    pCount->set_charges(2);
    message.set_is_promoted(promoted);
    message.set_promotion_loss_reduction_percent(30);
    return message;
}

TEST_F(SessionFeatureControllers, TheBlessingsAnswerBuildsTheDialogDataWithTheAccountsPremiumFlag)
{
    // The clock is set before setPremium reads it, as the premium end is computed from the current
    // time.
    m_services.pClock->setMilliseconds(1700000000000);
    TBlessingsDialogController controller(nullptr, nullptr);
    controller.setPremiumStatusProvider(m_pPremiumTimeStorage);
    const auto pSession = makeSession();
    controller.connectToGameSession(pSession);
    const auto pHandler = pSession->getBlessingsProtocolMessageHandler();
    // Connecting alone creates no data; it appears with the first answer.
    EXPECT_EQ(controller.getBlessingDialogData(), nullptr);

    struct TCase
    {
        bool premium;
        bool promoted;
        const char* textId;
    };
    const TCase cases[] = {{true, true, "blessings_dialog_premium_promoted"},
                           {false, true, "blessings_dialog_nopremium_promoted"},
                           {false, false, "blessings_dialog_nopremium_unpromoted"}};
    for (const TCase& testCase : cases) {
        // The premium state is in place before the answer arrives, so the data built for that
        // answer can carry it.
        setPremium(testCase.premium, 3);
        pHandler->handleBlessingsDialogMessage(blessingsAnswer(testCase.promoted));
        // Fetched again after each answer instead of being kept over the loop, since an answer may
        // put new data in place.
        const auto* pData = controller.getBlessingDialogData();
        ASSERT_NE(pData, nullptr) << testCase.textId;
        EXPECT_EQ(pData->isPremium(), testCase.premium) << testCase.textId;
        // The expected text goes through the same translation lookup as the real one, so the check
        // is about which text id was chosen, not about its wording.
        EXPECT_EQ(pData->promotionLossReductionText(), qtTrId(testCase.textId).arg(30)) << testCase.textId;
        // Fatal on a wrong size, because the next line indexes the first element.
        ASSERT_EQ(pData->blessingsWithCharges().size(), 1) << testCase.textId;
        EXPECT_EQ(pData->blessingsWithCharges()[0]->property("blessingCharges").toInt(), 2) << testCase.textId;
    }
}

TEST_F(SessionFeatureControllers, ADroppedBlessingsAnswerKeepsThePreviousData)
{
    TBlessingsDialogController controller(nullptr, nullptr);
    controller.setPremiumStatusProvider(m_pPremiumTimeStorage);
    const auto pSession = makeSession();
    controller.connectToGameSession(pSession);
    pSession->getBlessingsProtocolMessageHandler()->handleBlessingsDialogMessage(blessingsAnswer(true));
    const auto* pBefore = controller.getBlessingDialogData();
    ASSERT_NE(pBefore, nullptr);

    auto broken = blessingsAnswer(false);
    // The first entry of this message is still valid and only the added second one carries the
    // blessing value 0. The handler has to refuse the message as a whole, and not publish the half
    // it could read.
    broken.add_blessing_counts()->set_blessing(static_cast<protocol::BLESSING>(0));
    // The queue's boundary logs the failure.
    EXPECT_ANY_THROW(pSession->getBlessingsProtocolMessageHandler()->handleBlessingsDialogMessage(broken));

    // Compares the pointers: the same object must still be there, not merely an equal one built
    // anew.
    EXPECT_EQ(controller.getBlessingDialogData(), pBefore);
}

TEST_F(SessionFeatureControllers, TheBlessingsRequestGoesToTheCurrentSessionOnly)
{
    TBlessingsDialogController controller(nullptr, nullptr);
    controller.setPremiumStatusProvider(m_pPremiumTimeStorage);
    const auto pFirst = makeSession();
    const auto pSecond = makeSession();
    int firstRequests = 0;
    int secondRequests = 0;
    QObject::connect(pFirst->getBlessingsProtocolMessageHandler().get(),
                     &marok::game::TBlessingsProtocolMessageHandler::sendBlessingsDialog, [&] { ++firstRequests; });
    QObject::connect(pSecond->getBlessingsProtocolMessageHandler().get(),
                     &marok::game::TBlessingsProtocolMessageHandler::sendBlessingsDialog, [&] { ++secondRequests; });

    // Three requests, one per state: without a session it is counted nowhere, after the first
    // connect it raises firstRequests, after the second connect secondRequests. Both counters
    // therefore end at 1.
    controller.requestBlessingsDialog();
    controller.connectToGameSession(pFirst);
    controller.requestBlessingsDialog();
    controller.connectToGameSession(pSecond);
    controller.requestBlessingsDialog();
    // A late answer on the replaced session. The controller must have let go of that session's
    // handler when it took the second one, so its data stays null.
    pFirst->getBlessingsProtocolMessageHandler()->handleBlessingsDialogMessage(blessingsAnswer(true));

    EXPECT_EQ(firstRequests, 1);
    EXPECT_EQ(secondRequests, 1);
    EXPECT_EQ(controller.getBlessingDialogData(), nullptr);
}

}  // namespace
