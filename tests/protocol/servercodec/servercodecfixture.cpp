#include "servercodecfixture.h"

#include "serverpipeline.h"

namespace marok::test {

void TServerMessageTest::expectReadUpToTheNextOpcode(const TServerMessageCase& messageCase,
                                                     const marok::appearances::TAppearanceTypeSets& sets)
{
    using marok::protobuf::protocol::GameserverMessageUnknown;
    constexpr char NextOpcode = 29;

    TServerPipeline pipeline(sets);
    pipeline.append(QByteArray(messageCase.message).append(NextOpcode));
    const auto pMessage = pipeline.pTranslator->translate();
    EXPECT_FALSE(pMessage->HasExtension(GameserverMessageUnknown::extension));
    messageCase.check(*pMessage);
    EXPECT_EQ(pipeline.unreadBytes(), 1) << "the next opcode must follow the body";
}


}  // namespace marok::test
