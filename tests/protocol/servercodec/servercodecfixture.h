#pragma once

#include "appearances/appearancetypesets.h"
#include "protobuf/protocol/envelopes.pb.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>

namespace marok::test {

// One server message as it arrives on the wire and the checks on what the translator makes of it.
// The checks are a plain function (the cases' lambdas capture nothing): a std::function per case
// was a handful more functions to compile for each of some 1,700 cases.
struct TServerMessageCase
{
    const char* name;
    QByteArray message;
    void (*check)(const marok::protobuf::protocol::GameserverMessage&);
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
