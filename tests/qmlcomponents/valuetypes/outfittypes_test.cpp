// Outfit colours and presets: the palette limit of every index write, the JSON forms and what
// they refuse, and the signals a change sends.
#include "appearances/outfitcolorqmltype.h"
#include "qmlcomponents/valuetypes/outfitpresetqmltype.h"
#include "shared/colors/colorpalette.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace outfittypes_test {

using marok::qmlcomponents::TOutfitColorQmlType;
using marok::qmlcomponents::TOutfitPresetQmlType;

// Text that holds an array or cannot be parsed gives an empty object and no error, so such a case
// reaches the tested code as an object without keys.
QJsonObject jsonOf(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

struct TIndexCase
{
    const char* name;
    // Written before the spy starts, so its own signal is not part of the announcements.
    int stored;
    int written;
    int expected;
    // Signals from the second write alone; 0 where the stored value stays the same.
    int announcements;
};

class OutfitColorIndex : public ::testing::TestWithParam<TIndexCase>
{
};

// The spy has to be made between the two writes. The colour is checked along with the index, so
// the two cannot drift apart.
TEST_P(OutfitColorIndex, KeepsTheLowByteLimitedToThePalette)
{
    const TIndexCase& indexCase = GetParam();
    TOutfitColorQmlType color;
    color.setHeadColorIndex(indexCase.stored);
    QSignalSpy changed(&color, &TOutfitColorQmlType::colorChanged);
    color.setHeadColorIndex(indexCase.written);
    EXPECT_EQ(color.getHead(), indexCase.expected);
    EXPECT_EQ(changed.count(), indexCase.announcements);
    EXPECT_EQ(color.getHeadColor(), marok::shared::outfitColorFromIndex(indexCase.expected));
}

// The low byte is taken first and then limited to 133, the last palette index. So 300 becomes 300
// - 256 = 44 and not 133, while -1 has the low byte 255 and ends at 133. 256 becomes 0, which is
// already stored, and stays silent.
INSTANTIATE_TEST_SUITE_P(Cases, OutfitColorIndex,
                         ::testing::Values(TIndexCase{"InPalette", 0, 57, 57, 1},
                                           TIndexCase{"FirstBeyondThePaletteIsLimited", 0, 134, 133, 1},
                                           TIndexCase{"TwoHundredIsLimited", 0, 200, 133, 1},
                                           TIndexCase{"LowByteOf300", 0, 300, 44, 1},
                                           TIndexCase{"LowByteOf256IsTheStoredZero", 0, 256, 0, 0},
                                           TIndexCase{"SameValueAgain", 12, 12, 12, 0},
                                           TIndexCase{"NegativeKeepsItsLowByte", 0, -1, 133, 1}),
                         [](const ::testing::TestParamInfo<TIndexCase>& info) { return std::string(info.param.name); });

// A colour is looked up in the palette and stored as its index. One that the palette lacks does
// not keep the old 77 but resets the index to 0.
TEST(OutfitColorQmlType, ColourWritesStoreThePaletteIndexOrZero)
{
    TOutfitColorQmlType color;
    color.setLegsColor(marok::shared::outfitColorFromIndex(77));
    EXPECT_EQ(color.getLegs(), 77);
    color.setLegsColor(QColor(1, 2, 3, 4));
    EXPECT_EQ(color.getLegs(), 0);
}

// Shared by the colour suite and the preset suite below.
struct TJsonCase
{
    const char* name;
    const char* json;
    bool accepted;
};

class OutfitColorJson : public ::testing::TestWithParam<TJsonCase>
{
};

// Every part starts at 9 and no case holds a 9, so a head other than 9 shows that the object was
// filled. The question and the filling have to agree: what is refused must leave the colours as
// they were.
TEST_P(OutfitColorJson, FillsOnlyFromFourIntegralNumbers)
{
    const TJsonCase& jsonCase = GetParam();
    TOutfitColorQmlType color;
    color.setColors(9, 9, 9, 9);
    EXPECT_EQ(color.canBeFilledFromJsonObject(jsonOf(jsonCase.json)), jsonCase.accepted);
    color.fromJsonObject(jsonOf(jsonCase.json));
    EXPECT_EQ(color.getHead() != 9, jsonCase.accepted);
}

// Each refused case breaks a single value: 4.5 is no whole number, "1" is not converted from text,
// and a missing key is not replaced by a default.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutfitColorJson,
    ::testing::Values(TJsonCase{"AllFour", R"({"head": 1, "torso": 2, "detail": 3, "legs": 4})", true},
                      TJsonCase{"ExtraKeyIgnored", R"({"head": 1, "torso": 2, "detail": 3, "legs": 4, "x": "y"})",
                                true},
                      TJsonCase{"FractionRefused", R"({"head": 1, "torso": 2, "detail": 3, "legs": 4.5})", false},
                      TJsonCase{"StringRefused", R"({"head": "1", "torso": 2, "detail": 3, "legs": 4})", false},
                      TJsonCase{"MissingKeyRefused", R"({"head": 1, "torso": 2, "detail": 3})", false}),
    [](const ::testing::TestParamInfo<TJsonCase>& info) { return std::string(info.param.name); });

TEST(OutfitColorQmlType, JsonRoundTripLimitsAndCopyAnnouncesOnce)
{
    TOutfitColorQmlType color;
    color.fromJsonObject(jsonOf(R"({"head": 200, "torso": 2, "detail": 3, "legs": 4})"));
    // The palette limit applies to JSON as well, so the 200 comes back as 133.
    EXPECT_EQ(color.toJsonObject(), jsonOf(R"({"head": 133, "torso": 2, "detail": 3, "legs": 4})"));

    TOutfitColorQmlType copy;
    copy.copyFrom(&color);
    EXPECT_TRUE(copy.isSameColors(color));
    // Made after the first copy, so it sees only the repeated one and the null one. The repeated
    // copy still announces once although no colour differs, unlike an index write, and null sends
    // nothing.
    QSignalSpy changed(&copy, &TOutfitColorQmlType::colorChanged);
    copy.copyFrom(&color);
    copy.copyFrom(nullptr);
    EXPECT_EQ(changed.count(), 1);
}

// A complete preset whose values can be told apart: the mount's colours differ from the outfit's,
// just one add-on is set, and the mount id is wider than 16 bits.
const char* const VALID_PRESET = R"({"name": "Hunt",
    "outfit": {"id": 203, "firstAddOn": true, "secondAddOn": false,
               "color": {"head": 1, "torso": 2, "detail": 3, "legs": 4}},
    "mount": {"id": 70000, "color": {"head": 5, "torso": 6, "detail": 7, "legs": 8}},
    "summon": {"id": 12}})";

class OutfitPresetJson : public ::testing::TestWithParam<TJsonCase>
{
};

// A new preset has no name and every accepted case brings one, so the name shows whether
// fromJsonObject() took the data or refused it as a whole.
TEST_P(OutfitPresetJson, AcceptsOnlyTheWholeShape)
{
    const TJsonCase& jsonCase = GetParam();
    TOutfitPresetQmlType preset;
    EXPECT_EQ(preset.canBeFilledFromJsonObject(jsonOf(jsonCase.json)), jsonCase.accepted);
    preset.fromJsonObject(jsonOf(jsonCase.json));
    EXPECT_EQ(preset.getName().isEmpty(), !jsonCase.accepted);
}

// An id of 0 is valid, but every section has to be there, an add-on must be a real boolean and not
// 1, and the check goes down into the nested mount colour. The array arrives as an empty object
// and is refused for its missing keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutfitPresetJson,
    ::testing::Values(TJsonCase{"Complete", VALID_PRESET, true},
                      TJsonCase{
                          "ExtraKeyAccepted",
                          R"({"name": "a", "extra": 1, "outfit": {"id": 1, "firstAddOn": false, "secondAddOn": false,
                      "color": {"head": 1, "torso": 2, "detail": 3, "legs": 4}},
                      "mount": {"id": 0, "color": {"head": 1, "torso": 2, "detail": 3, "legs": 4}},
                      "summon": {"id": 0}})",
                          true},
                      TJsonCase{"WithoutSummon",
                                R"({"name": "a", "outfit": {"id": 1, "firstAddOn": false, "secondAddOn": false,
                      "color": {"head": 1, "torso": 2, "detail": 3, "legs": 4}},
                      "mount": {"id": 0, "color": {"head": 1, "torso": 2, "detail": 3, "legs": 4}}})",
                                false},
                      TJsonCase{"AddOnAsNumber",
                                R"({"name": "a", "outfit": {"id": 1, "firstAddOn": 1, "secondAddOn": false,
                      "color": {"head": 1, "torso": 2, "detail": 3, "legs": 4}},
                      "mount": {"id": 0, "color": {"head": 1, "torso": 2, "detail": 3, "legs": 4}},
                      "summon": {"id": 0}})",
                                false},
                      TJsonCase{"MountColourBroken",
                                R"({"name": "a", "outfit": {"id": 1, "firstAddOn": false, "secondAddOn": false,
                      "color": {"head": 1, "torso": 2, "detail": 3, "legs": 4}},
                      "mount": {"id": 0, "color": {"head": 1, "torso": 2, "detail": 3, "legs": 4.5}},
                      "summon": {"id": 0}})",
                                false},
                      TJsonCase{"NotAnObject", "[1, 2]", false}),
    [](const ::testing::TestParamInfo<TJsonCase>& info) { return std::string(info.param.name); });

TEST(OutfitPresetQmlType, FromJsonFillsEverythingButTheObjectOutfitFlagAndStaysQuiet)
{
    TOutfitPresetQmlType preset;
    // Set beforehand to show that filling leaves the flag alone; a new preset could not prove it.
    preset.setIsObjectOutfit(true);
    QSignalSpy presetChanged(&preset, &TOutfitPresetQmlType::presetChanged);
    // Watches the colour object that exists before the filling, so the JSON has to be written into
    // that object and not into a new one.
    QSignalSpy mountColorChanged(preset.getMountColor(), &TOutfitColorQmlType::colorChanged);
    preset.fromJsonObject(jsonOf(VALID_PRESET));
    EXPECT_EQ(preset.getName(), QStringLiteral("Hunt"));
    EXPECT_EQ(preset.getOutfitID(), 203);
    // 70000 - 65536 = 4464 is what remains of the id in 16 bits.
    EXPECT_EQ(preset.getMountID(), 70000 & 0xffff);
    EXPECT_EQ(preset.getSummonID(), 12);
    EXPECT_TRUE(preset.getOutfitFirstAddOn());
    EXPECT_FALSE(preset.getOutfitSecondAddOn());
    EXPECT_TRUE(preset.getIsObjectOutfit());
    EXPECT_EQ(preset.getOutfitColor()->getDetail(), 3);
    EXPECT_EQ(preset.getMountColor()->getLegs(), 8);
    EXPECT_EQ(presetChanged.count(), 0);
    // The preset itself stays quiet, but its mount colour announces each of its four new values,
    // so whoever listens to the colours still hears of the filling.
    EXPECT_EQ(mountColorChanged.count(), 4);
    EXPECT_FALSE(preset.toJsonObject().contains(QStringLiteral("isObjectOutfit")));
}

// The flag is set on the source and must not arrive in the copy. The JSON forms can still be
// equal, because the flag is not written to them. Null changes nothing and sends no signal, so one
// announcement remains for the whole copy.
TEST(OutfitPresetQmlType, CopyFromTakesAllButTheObjectOutfitFlagAndAnnouncesOnce)
{
    TOutfitPresetQmlType source;
    source.fromJsonObject(jsonOf(VALID_PRESET));
    source.setIsObjectOutfit(true);
    TOutfitPresetQmlType copy;
    QSignalSpy presetChanged(&copy, &TOutfitPresetQmlType::presetChanged);
    copy.copyFrom(&source);
    copy.copyFrom(nullptr);
    EXPECT_EQ(copy.toJsonObject(), source.toJsonObject());
    EXPECT_FALSE(copy.getIsObjectOutfit());
    EXPECT_EQ(presetChanged.count(), 1);
}

}  // namespace outfittypes_test
