// The unjustified points handler hands the server's numbers to the storage: the seven values in
// their order, absent periods as zeros, every value cut to its low 8 bits.
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using marok::creatures::TUnjustifiedPointsProtocolMessageHandler;
using marok::creatures::TUnjustifiedPointsStorage;
using namespace marok::protobuf::protocol;

namespace {

// Records the arguments of every call, in order.
class TRecordingStorage : public TUnjustifiedPointsStorage
{
public:
    // The parameters are already quint8, so what is recorded here is the value after the cut to 8
    // bits.
    void setUnjustifiedPoints(quint8 dayProgress, quint8 dayKills, quint8 weekProgress, quint8 weekKills,
                              quint8 monthProgress, quint8 monthKills, quint8 skullDuration) override
    {
        calls.push_back({dayProgress, dayKills, weekProgress, weekKills, monthProgress, monthKills, skullDuration});
        // Passes the values on, because the tests also read them back through the getters of the
        // storage.
        TUnjustifiedPointsStorage::setUnjustifiedPoints(dayProgress, dayKills, weekProgress, weekKills, monthProgress,
                                                        monthKills, skullDuration);
    }

    // Held as int so that a failed comparison prints numbers, where quint8 would be printed as
    // characters.
    std::vector<std::array<int, 7>> calls;
};

// Callers pass the result of a mutable accessor, and calling that accessor is what makes the
// period present in the message. A period that is never passed here stays absent.
void setPeriod(UnjustifiedPointsInfo* pInfo, quint32 progress, quint32 kills)
{
    pInfo->set_progress(progress);
    pInfo->set_kills_to_next_skull(kills);
}

// Seven different values, so that two swapped arguments cannot go unnoticed.
TEST(UnjustifiedPointsHandler, TheSevenValuesReachTheStorageInOrder)
{
    const auto pStorage = std::make_shared<TRecordingStorage>();
    TUnjustifiedPointsProtocolMessageHandler handler(pStorage);
    GameserverMessageUnjustifiedPoints message;
    setPeriod(message.mutable_day(), 1, 2);
    setPeriod(message.mutable_week(), 3, 4);
    setPeriod(message.mutable_month(), 5, 6);
    message.set_skull_duration(7);
    handler.handleUnjustifiedPoints(message);

    ASSERT_EQ(pStorage->calls.size(), 1u);
    EXPECT_EQ(pStorage->calls[0], (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(pStorage->getWeek().progress, 3);
    EXPECT_EQ(pStorage->getMonth().killsToNextSkull, 6);
    EXPECT_EQ(pStorage->getSkullDuration(), 7);
}

// The week is never touched, so its two places must arrive as zeros and not shift the month
// forward.
TEST(UnjustifiedPointsHandler, AMissingPeriodPassesZerosAndWideValuesKeepTheirLowByte)
{
    const auto pStorage = std::make_shared<TRecordingStorage>();
    TUnjustifiedPointsProtocolMessageHandler handler(pStorage);
    GameserverMessageUnjustifiedPoints message;
    // 300 - 256 = 44 is left of the progress, while 255 is the largest value that passes
    // unchanged.
    setPeriod(message.mutable_day(), 300, 255);
    // 256 has an empty low byte and arrives as 0, the same number as an absent period.
    setPeriod(message.mutable_month(), 256, 9);
    // 0x1FF is 511, and its low byte is 255.
    message.set_skull_duration(0x1FF);
    handler.handleUnjustifiedPoints(message);

    ASSERT_EQ(pStorage->calls.size(), 1u);
    EXPECT_EQ(pStorage->calls[0], (std::array<int, 7>{44, 255, 0, 0, 0, 9, 255}));
}

TEST(UnjustifiedPointsHandler, TheOpenSituationCountArrives)
{
    const auto pStorage = std::make_shared<TUnjustifiedPointsStorage>();
    TUnjustifiedPointsProtocolMessageHandler handler(pStorage);
    GameserverMessagePvpSituations message;
    message.set_open_pvp_situations(3);
    handler.handlePvpSituations(message);
    EXPECT_EQ(pStorage->getOpenPvpSituations(), 3);
    // The second message replaces the first count, and 300 is cut to 44 as in the period values.
    message.set_open_pvp_situations(300);
    handler.handlePvpSituations(message);
    EXPECT_EQ(pStorage->getOpenPvpSituations(), 44);
}

}  // namespace
