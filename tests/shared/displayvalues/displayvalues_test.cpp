#include "shared/displayvalues.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using marok::shared::TDisplayValues;

// Each combination of the options that choose a creature's frames, set on otherwise default values.
TDisplayValues withFrameOptions(unsigned combination)
{
    TDisplayValues values;
    values.showCreatureFrames = (combination & 1) != 0;
    values.showPvpFrames = (combination & 2) != 0;
    values.showTargetFrame = (combination & 4) != 0;
    values.noMouseHighlight = (combination & 8) != 0;
    return values;
}

}  // namespace

// A drawing of the frames is made again when the switches differ from those it was made under:
// every combination of the four options must tell itself apart, and nothing else may count.
TEST(DisplayValues, TheFrameSwitchesTellEveryCombinationOfTheFrameOptionsApart)
{
    std::set<unsigned> seen;
    for (unsigned combination = 0; combination < 16; ++combination) {
        SCOPED_TRACE(combination);
        TDisplayValues values = withFrameOptions(combination);
        const quint8 switches = values.creatureFrameSwitches();
        EXPECT_TRUE(seen.insert(switches).second) << "the same switches as another combination";

        values.showSpeechBubbleBoundingRect = !values.showSpeechBubbleBoundingRect;
        values.temporaryMarkDisplayDurationMsec += 1;
        EXPECT_EQ(values.creatureFrameSwitches(), switches) << "an option that chooses no frame counted";
    }
}
