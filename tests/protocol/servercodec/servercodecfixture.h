#pragma once

#include "appearances/appearancetypesets.h"
#include "protobuf/protocol/envelopes.pb.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace marok::test {

// One server message as it arrives on the wire and the checks on what the translator makes of it.
struct TServerMessageCase
{
    const char* name;
    QByteArray message;
    std::function<void(const marok::protobuf::protocol::GameserverMessage&)> check;
};
MAROK_PRINT_CASE_AS(TServerMessageCase, testCase.name)

// Parameterised tests over message cases; each test file derives its own suite from it.
class TServerMessageTest : public ::testing::TestWithParam<TServerMessageCase>
{
protected:
    // Translates the case's message with the next opcode behind it: the message must be known,
    // pass its checks and leave exactly that next opcode unread.
    static void expectReadUpToTheNextOpcode(const TServerMessageCase& messageCase,
                                            const marok::appearances::TAppearanceTypeSets& sets = {});
    // Cuts the case's message at every length behind a complete message in one packet: each cut
    // must fail with the device reader's short-body error, deliver the message before it and
    // leave nothing of the packet behind.
    static void expectEveryCutToLoseOnlyItsPacket(const TServerMessageCase& messageCase,
                                                  const marok::appearances::TAppearanceTypeSets& sets = {});
};

}  // namespace marok::test
