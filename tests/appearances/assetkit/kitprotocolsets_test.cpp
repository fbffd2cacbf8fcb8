// The server translator built with the sets of the kit's appearances reads the extra data of
// each kind of object after its type id.
#include "appearances/appearancesmanager.h"
#include "kitappearances.h"
#include "main/casenames.h"
#include "network/unencryptedrawmessagestream.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <functional>

using namespace marok::protobuf::protocol;

namespace {

// Appends the lowest byte first: littleEndian(90, 4) gives 5A 00 00 00. Higher bytes that don't
// fit are dropped silently, and bytes must not exceed 8 because a shift by 64 is undefined.
QByteArray littleEndian(quint64 value, int bytes)
{
    QByteArray result;
    for (int index = 0; index < bytes; ++index)
        result.append(static_cast<char>((value >> (8 * index)) & 0xFF));
    return result;
}

struct TObjectKindCase
{
    const char* name;
    quint16 typeId;
    // What the wire carries after the type id.
    QByteArray extraData;
    // Runs on the decoded object after its type id has been compared, and looks just at the
    // extension that matters for its kind.
    std::function<void(const AppearanceInstance&)> check;
};
MAROK_PRINT_CASE_AS(TObjectKindCase, testCase.name)

class KitObjectOnTheWire : public ::testing::TestWithParam<TObjectKindCase>
{
};

TEST_P(KitObjectOnTheWire, CarriesTheExtraDataOfItsKind)
{
    marok::appearances::TAppearancesManager manager;
    marok::test::appearances::loadKitAppearances(manager);
    // Declared before the road that is built with it, so it is destroyed after the road.
    marok::protocol::TProtocolMessageQueue queue;
    marok::protocol::TGameserverReceiveRoad road(
        queue, nullptr, marok::appearances::makeAppearanceTypeSets(manager.getSpecialAppearancesForProtocolParsing()));

    // An opcode; that type id 112 also appears in the cases below is a coincidence of numbers.
    constexpr char CREATE_IN_CONTAINER = 112;
    // Never translated here. It is a sentinel that shows where reading stopped.
    constexpr char NEXT_OPCODE = 29;
    QByteArray message;
    // For type 102 with count 25 the whole message is 70 01 03 00 66 00 19 1D: opcode, one byte,
    // two bytes, type id, extra data, next opcode.
    message.append(CREATE_IN_CONTAINER).append(char(1)).append(littleEndian(3, 2));
    message.append(littleEndian(GetParam().typeId, 2)).append(GetParam().extraData).append(NEXT_OPCODE);
    road.messageStream().appendData(message);

    const auto pMessage = road.translator().translate();
    // GetExtension on an absent extension returns a default instance, so without this stop the
    // later checks would run against default values.
    ASSERT_TRUE(pMessage->HasExtension(GameserverMessageCreateInContainer::extension));
    // Refers into pMessage, which therefore has to stay alive until the check has run.
    const AppearanceInstance& object = pMessage->GetExtension(GameserverMessageCreateInContainer::extension).object();
    EXPECT_EQ(object.type_id(), GetParam().typeId);
    GetParam().check(object);
    const auto& stream = road.messageStream();
    // Catches a wrong length that the value checks can miss. If the count byte of type 102 were
    // left unread, 2 bytes would remain; if one byte too many were read, the opcode would be gone
    // and 0 would remain.
    EXPECT_EQ(stream.size() - stream.pos(), 1) << "the next opcode must follow the object";
}

INSTANTIATE_TEST_SUITE_P(
    KitTypes, KitObjectOnTheWire,
    ::testing::Values(
        TObjectKindCase{"PlainObject", 100, QByteArray(),
                        [](const AppearanceInstance& object) {
                            // Tests for absence and not for a count, since reading a missing
                            // extension would just give a default value.
                            EXPECT_FALSE(object.HasExtension(CumulativeObject::cumulative_object));
                        }},
        TObjectKindCase{"CumulativeCountByte", 102, littleEndian(25, 1),
                        [](const AppearanceInstance& object) {
                            EXPECT_EQ(object.GetExtension(CumulativeObject::cumulative_object).count(), 25u);
                        }},
        TObjectKindCase{"CreatureProductCountByte", 147, littleEndian(100, 1),
                        [](const AppearanceInstance& object) {
                            EXPECT_EQ(object.GetExtension(CumulativeObject::cumulative_object).count(), 100u);
                        }},
        TObjectKindCase{"LiquidTypeByte", 110, littleEndian(4, 1),
                        [](const AppearanceInstance& object) {
                            EXPECT_EQ(object.GetExtension(LiquidObject::liquid_object).liquid_type(), 4u);
                        }},
        TObjectKindCase{"ContainerFlags", 112, littleEndian(0, 1) + littleEndian(1, 1) + littleEndian(6, 4),
                        [](const AppearanceInstance& object) {
                            // The two single bytes ahead of the count are not compared, but they
                            // fix its offset: reading one byte early would take 01 06 00 00 and
                            // give 1537 instead of 6.
                            EXPECT_EQ(object.GetExtension(ContainerObject::container_object).object_count(), 6u);
                        }},
        TObjectKindCase{"UpgradeTierByte", 114, littleEndian(2, 1),
                        [](const AppearanceInstance& object) {
                            EXPECT_EQ(object.GetExtension(UpgradeableObject::upgradeable_object).tier(), 2u);
                        }},
        TObjectKindCase{"WearoutCharges", 115, littleEndian(40, 4) + littleEndian(0, 1),
                        [](const AppearanceInstance& object) {
                            // The zero byte after the charges is not compared by value; the check
                            // on the remaining stream covers that it was consumed.
                            EXPECT_EQ(object.GetExtension(WearoutObject::wearout_object).wearout_count(), 40u);
                        }},
        TObjectKindCase{"ClockExpireSeconds", 116, littleEndian(90, 4) + littleEndian(0, 1),
                        [](const AppearanceInstance& object) {
                            const auto& expire = object.GetExtension(ExpireObject::expire_object);
                            EXPECT_EQ(expire.remaining_seconds(), 90u);
                            EXPECT_FALSE(expire.expire_stop());
                        }},
        TObjectKindCase{"ExpireStopSeconds", 117, littleEndian(30, 4) + littleEndian(0, 1),
                        [](const AppearanceInstance& object) {
                            // The payload has the same shape as for type 116 and ends in the same
                            // zero byte, yet the flag is expected to be set here and clear there.
                            // The difference has to come from the type id's sets, not from the
                            // wire.
                            EXPECT_TRUE(object.GetExtension(ExpireObject::expire_object).expire_stop());
                        }}),
    marok::test::TCaseNameMember());

}  // namespace
