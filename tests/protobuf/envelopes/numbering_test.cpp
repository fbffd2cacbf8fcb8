/*
 * Pins the numbers of the envelope enumerations and of the registered body extensions.
 * Enumerations are checked by sampled values, by the size of the whole set and by known gaps.
 * Bodies are checked by parsing a handmade envelope for every number from 2 to 999 and comparing
 * the outcome with range tables. A type value and a body number are separate things, so a schema
 * change may need both kinds of table updated.
 */
#include "protobuf/protocol/envelopes.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;

// The type values are opcodes on the game connection and numbers in stored dumps; a
// sample of each range and every irregular name pins them.
TEST(ProtobufNumbering, TypeValuesKeepTheirNumbers)
{
    struct ServerCase
    {
        GAMESERVER_MESSAGE_TYPE value;
        int number;
    };
    const ServerCase serverCases[] = {
        {GAMESERVER_MESSAGE_TYPE_UNKNOWN, 0},
        {GAMESERVER_MESSAGE_TYPE_KEYFRAMEEND, 2},
        {GAMESERVER_MESSAGE_TYPE_SESSIONDUMPSTART, 4},
        {GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE, 31},
        {GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMMEMBER, 45},
        {GAMESERVER_MESSAGE_TYPE_IMBUEMENTDURATIONS, 93},
        {GAMESERVER_MESSAGE_TYPE_RIGHTROW, 102},
        {GAMESERVER_MESSAGE_TYPE_LEFTROW, 104},
        {GAMESERVER_MESSAGE_TYPE_AMBIENTE, 130},
        {GAMESERVER_MESSAGE_TYPE_PvpSITUATIONS, 184},
        {GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASKS_BASE_DATA, 186},
        {GAMESERVER_MESSAGE_TYPE_UPDATELOOTBAGS, 192},
        {GAMESERVER_MESSAGE_TYPE_AUTOMAPFLAG_DAILYREWARDCOLLECTIONSTATE, 222},
        {GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG, 237},
        {GAMESERVER_MESSAGE_TYPE_STORESUCCESS, 254},
    };
    for (const ServerCase& c : serverCases)
        EXPECT_EQ(static_cast<int>(c.value), c.number) << GAMESERVER_MESSAGE_TYPE_Name(c.value);

    struct ClientCase
    {
        GAMECLIENT_MESSAGE_TYPE value;
        int number;
    };
    const ClientCase clientCases[] = {
        {GAMECLIENT_MESSAGE_TYPE_UNKNOWN, 0},
        {GAMECLIENT_MESSAGE_TYPE_LOGIN, 10},
        {GAMECLIENT_MESSAGE_TYPE_CONNECTION_PINGBACK, 28},
        {GAMECLIENT_MESSAGE_TYPE_DEPOTSEARCHTYPET, 148},
        {GAMECLIENT_MESSAGE_TYPE_SETEXIVAOPTIONS, 202},
        {GAMECLIENT_MESSAGE_TYPE_CYLOPEDIAMAPACTION, 219},
        {GAMECLIENT_MESSAGE_TYPE_GATHER_ALL, 255},
    };
    for (const ClientCase& c : clientCases)
        EXPECT_EQ(static_cast<int>(c.value), c.number) << GAMECLIENT_MESSAGE_TYPE_Name(c.value);
}

// The value sets are closed and exactly as numbered: gaps, 300 and 255 (server) are no
// type values.
TEST(ProtobufNumbering, ValueSetsHaveTheirGaps)
{
    int serverCount = 0;
    // Probes a span wider than the values in use, so a stray value such as 300 would raise the
    // count.
    for (int number = 0; number < 1000; ++number)
        serverCount += GAMESERVER_MESSAGE_TYPE_IsValid(number) ? 1 : 0;
    EXPECT_EQ(serverCount, 184);

    int clientCount = 0;
    for (int number = 0; number < 1000; ++number)
        clientCount += GAMECLIENT_MESSAGE_TYPE_IsValid(number) ? 1 : 0;
    EXPECT_EQ(clientCount, 155);

    // The count alone would miss a value that moved into a gap; these probes catch such a move.
    for (int number : {5, 9, 12, 26, 46, 92, 99, 255, 300})
        EXPECT_FALSE(GAMESERVER_MESSAGE_TYPE_IsValid(number)) << number;
    for (int number : {1, 9, 110, 116, 178, 234, 300})
        EXPECT_FALSE(GAMECLIENT_MESSAGE_TYPE_IsValid(number)) << number;

    EXPECT_TRUE(CONNECTION_TYPE_IsValid(1));
    EXPECT_FALSE(CONNECTION_TYPE_IsValid(2));
}

namespace {

// Both ends are inclusive, so {15, 15} stands for the single number 15.
struct TNumberRange
{
    int first;
    int last;
};

bool inRanges(int number, std::initializer_list<TNumberRange> ranges)
{
    for (const TNumberRange& range : ranges) {
        if (number >= range.first && number <= range.last)
            return true;
    }
    return false;
}

// An envelope holding an empty length-delimited field of this number.
template <typename TEnvelope>
bool isRegisteredBody(int number)
{
    // Starts with type 0, because without the required type ParseFromString would fail for every
    // number.
    std::string bytes = {0x08, 0x00};
    // Wire type 2 marks a length-delimited field, the form in which message bodies are encoded.
    uint32_t tag = static_cast<uint32_t>(number) << 3 | 2;
    while (tag >= 0x80) {
        // The cast keeps the low eight bits: seven bits of the tag plus the continuation bit.
        // Number 300 gives tag 2402, so E2 is pushed here and the remaining 18 follows as 12 after
        // the loop. Numbers up to 15 give a single byte.
        bytes.push_back(static_cast<char>(tag | 0x80));
        tag >>= 7;
    }
    bytes.push_back(static_cast<char>(tag));
    bytes.push_back(0x00);
    TEnvelope envelope;
    // An unregistered number still parses, but its bytes land in the unknown fields, so both
    // conditions are needed.
    return envelope.ParseFromString(bytes) && envelope.unknown_fields().empty();
}

}  // namespace

// Every body number of the two tables has a registered body, and no other number does.
TEST(ProtobufNumbering, EveryBodyIsRegisteredUnderItsNumber)
{
    // Number 1 is the type and 1000 the metadata; the latter would be recognised without being a
    // body, so the loop stays between them.
    for (int number = 2; number < 1000; ++number) {
        const bool serverBody = inRanges(
            number, {{3, 4}, {10, 11}, {15, 15}, {20, 25}, {29, 31}, {40, 45}, {93, 98}, {100, 254}, {300, 300}});
        EXPECT_EQ(isRegisteredBody<GameserverMessage>(number), serverBody) << "server " << number;

        // The client table differs from the server's: 255 is a body here but not there, while 110
        // is a body only there.
        const bool clientBody = inRanges(number,
                                         {{10, 11},
                                          {15, 15},
                                          {20, 20},
                                          {28, 30},
                                          {40, 45},
                                          {96, 98},
                                          {100, 109},
                                          {111, 115},
                                          {118, 177},
                                          {186, 186},
                                          {190, 192},
                                          {195, 196},
                                          {198, 233},
                                          {235, 255},
                                          {300, 300}});
        EXPECT_EQ(isRegisteredBody<GameclientMessage>(number), clientBody) << "client " << number;
    }
}
