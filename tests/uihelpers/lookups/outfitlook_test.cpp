// The outfit look read from a protocol outfit: palette limits, add-on bits and objects that
// stand in for an outfit.
#include "protobuf/protocol/world_outfits.pb.h"
#include "uihelpers/outfitlook.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using marok::protobuf::protocol::Outfit;
using marok::shared::outfitLookFromMessage;
using marok::shared::TOutfitLook;

// Keeps each expected look on one line of the table. The arguments follow the member order of
// TOutfitLook, because the braces below fill the members by position.
TOutfitLook look(quint16 lookType, quint8 head, quint8 torso, quint8 legs, quint8 detail, bool first, bool second,
                 bool isObject)
{
    return TOutfitLook{lookType, head, torso, legs, detail, first, second, isObject};
}

TEST(OutfitLookFromMessage, CopiesWhatIsSetLimitsColoursAndLetsAnObjectWin)
{
    // One row of the table: fill sets fields on an empty protocol message, and expected is the
    // look that must come out of it.
    struct TCase
    {
        const char* name;
        std::function<void(Outfit&)> fill;
        TOutfitLook expected;
    };
    // Fields a row leaves unset must come out as 0 or false. The add-on value 7 is binary 111: the
    // two lowest bits are the first and second add-on, and the third is ignored.
    for (const TCase& testCase : {
             TCase{"nothing set", [](Outfit&) {}, look(0, 0, 0, 0, 0, false, false, false)},
             TCase{"an outfit with colours",
                   [](Outfit& m) {
                       m.set_outfit_id(128);
                       m.mutable_colors()->set_head(78);
                       m.mutable_colors()->set_torso(69);
                       m.mutable_colors()->set_legs(58);
                       m.mutable_colors()->set_detail(76);
                   },
                   look(128, 78, 69, 58, 76, false, false, false)},
             TCase{"colours beyond the palette",
                   [](Outfit& m) {
                       // 133 is the highest palette index: 200 is lowered to it, while 133 itself
                       // passes unchanged.
                       m.mutable_colors()->set_head(200);
                       m.mutable_colors()->set_detail(133);
                   },
                   look(0, 133, 0, 0, 133, false, false, false)},
             TCase{"first add-on", [](Outfit& m) { m.set_addons(1); }, look(0, 0, 0, 0, 0, true, false, false)},
             TCase{"both add-ons and a foreign bit", [](Outfit& m) { m.set_addons(7); },
                   look(0, 0, 0, 0, 0, true, true, false)},
             TCase{"an object", [](Outfit& m) { m.set_object_type_id(35); }, look(35, 0, 0, 0, 0, false, false, true)},
             TCase{"an object beside an outfit id",
                   [](Outfit& m) {
                       // With both ids set, the object's 35 becomes the look type, the outfit's
                       // 128 is dropped and the look is marked as an object.
                       m.set_outfit_id(128);
                       m.set_object_type_id(35);
                   },
                   look(35, 0, 0, 0, 0, false, false, true)},
         }) {
        SCOPED_TRACE(testCase.name);
        // A new message for each row, so that no field set by an earlier row carries over.
        Outfit message;
        testCase.fill(message);
        const TOutfitLook result = outfitLookFromMessage(message);
        EXPECT_EQ(result, testCase.expected);
        // Compared again one by one, so a failure names the field, and an equality operator that
        // overlooked one of these three would be noticed.
        EXPECT_EQ(result.lookType, testCase.expected.lookType);
        EXPECT_EQ(result.head, testCase.expected.head);
        EXPECT_EQ(result.isObjectOutfit, testCase.expected.isObjectOutfit);
    }
}

}  // namespace
