// The server's tutorial hint pages become show-hint actions numbered from 0.
#include "gameactions/tutorialactions.h"
#include "main/casenames.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "tutorial/tutorialprotocolmessagehandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tutorialprotocolmessagehandler_test {

using marok::tutorial::TTutorialProtocolMessageHandler;

// The hint ids of the show-hint actions the handler published, in order; -1 for another action.
std::vector<int> publishedHints(const std::vector<quint32>& hintNumbers)
{
    TTutorialProtocolMessageHandler handler;
    std::vector<int> hints;
    // Connected without a context object, the lambda runs inside the emit, so the list is complete
    // when the loop below ends and no event loop is needed.
    QObject::connect(&handler, &TTutorialProtocolMessageHandler::publishGameAction,
                     [&hints](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                         const auto pHint = std::dynamic_pointer_cast<marok::gameactions::TGameActionShowTutorialHint>(
                             pAction);
                         EXPECT_EQ(pAction->getType(), 197);
                         // A failed cast adds -1, which no case expects, so an action of another
                         // class also fails the comparison of the lists.
                         hints.push_back(pHint ? int(pHint->getHintId()) : -1);
                     });
    // One handler takes all the numbers of a case in turn, so a rule that dropped repeated
    // messages would show up: 3, 3 must give 2, 2.
    for (const quint32 number : hintNumbers) {
        marok::protobuf::protocol::GameserverMessageTutorialHint message;
        message.set_hint_id(number);
        handler.handleTutorialHintMessage(message);
    }
    return hints;
}

struct THintCase
{
    std::string name;
    std::vector<quint32> numbers;
    std::vector<int> hints;
};

class TutorialHintMessages : public ::testing::TestWithParam<THintCase>
{
};

TEST_P(TutorialHintMessages, PublishTheHintPageCountedFromZero)
{
    EXPECT_EQ(publishedHints(GetParam().numbers), GetParam().hints);
}

// Pages 1 to 6 become hints 0 to 5. Both neighbours of the range, 0 and 7, publish nothing, and
// neither does 0xFFFFFFFF, which would be -1 if read as a signed int.
INSTANTIATE_TEST_SUITE_P(Numbers, TutorialHintMessages,
                         ::testing::Values(THintCase{"ZeroIsNoPage", {0}, {}}, THintCase{"SevenIsNoPage", {7}, {}},
                                           THintCase{"FirstPage", {1}, {0}}, THintCase{"LastPage", {6}, {5}},
                                           THintCase{"EqualMessagesEachPublish", {3, 3}, {2, 2}},
                                           THintCase{"LargeNumber", {0xFFFFFFFFu}, {}}),
                         marok::test::TCaseNameMember());

}  // namespace tutorialprotocolmessagehandler_test
