// Crossings between protocol enumerations and the client's own: accepted values, remapped
// values and the texts of refused ones.
#include "main/casenames.h"
#include "protocol/protocolenumconversions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace marok::protocol;

namespace {

struct TConversionCase
{
    const char* name;
    std::function<int()> convert;
    int expected;
    const char* error;  // nullptr when the value converts
};
MAROK_PRINT_CASE_AS(TConversionCase, testCase.name)

class EnumConversions : public ::testing::TestWithParam<TConversionCase>
{
};

TEST_P(EnumConversions, ConvertOrRefuseWithTheirText)
{
    const TConversionCase& conversion = GetParam();
    if (!conversion.error) {
        EXPECT_EQ(conversion.convert(), conversion.expected);
        return;
    }
    try {
        conversion.convert();
        FAIL() << "converted a refused value";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), conversion.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnumConversions,
    ::testing::Values(
        TConversionCase{"InventorySlotThirteen", [] { return convertInventorySlot(13); }, 13, nullptr},
        TConversionCase{"InventorySlotAny", [] { return convertInventorySlot(0); }, 0, "unhandled enum value"},
        TConversionCase{"ChatModeBeyondTheLast", [] { return convertChatmessageMode(55); }, 0,
                        "EChatmessageMode 55 couldn't be converted"},
        TConversionCase{"ChatModeToProtocolUsesTheLowByte", [] { return convertChatmessageModeToProtocol(0x101); }, 1,
                        nullptr},
        TConversionCase{"ObjectCategoryGap", [] { return convertObjectCategoryToProtocol(26); }, 0,
                        "EObjectCategory 26 couldn't be converted"},
        TConversionCase{"ObjectCategoryLast", [] { return convertObjectCategoryToProtocol(31); }, 31, nullptr},
        TConversionCase{"BlessingFlagNotASingleBit", [] { return convertBlessingFlag(3); }, 0, "Invalid enum value"},
        TConversionCase{"BlessingFlagHighest", [] { return convertBlessingFlag(256); }, 256, nullptr},
        TConversionCase{"WorldType", [] { return convertWorldType(5); }, 0, "invalid protocol world type enum value"},
        TConversionCase{"StoreCurrency", [] { return convertStoreCurrency(3); }, 0,
                        "Protobuf EStoreCurrency 3 couldn't be converted"},
        TConversionCase{"OutfitDialogModeForShowOffSockets", [] { return convertOutfitDialogMode(5); }, 6, nullptr},
        TConversionCase{"OutfitDialogModeWithoutProtocolValue", [] { return outfitDialogModeConversion.toProtocol(5); },
                        0, "unhandled enum value"},
        TConversionCase{"AttackRangeNone", [] { return monsterAttackRangeConversion.toClient(2); }, 0, nullptr},
        TConversionCase{"AttackRangeBack", [] { return monsterAttackRangeConversion.toProtocol(0); }, 2, nullptr},
        TConversionCase{"AnyVocationFilter", [] { return convertVocationFilter(-1); }, -1, nullptr},
        TConversionCase{"UnspentSkillPointsResource", [] { return resourceTypeConversion.toProtocol(80); }, 0,
                        "unhandled enum value"},
        TConversionCase{"PreyFlag", [] { return int(protocolFlagEnumToBool(2)); }, 0, "Invalid enum value"}),
    marok::test::TCaseNameMember());

}  // namespace
