/*
 * Checks how a creature's frame colours are put together from three colours, three display options
 * and a white filter. Each table row writes its options into the process-wide display values, then
 * compares the whole returned list, so order counts as well as content. The fixture copies those
 * values before the test body runs and puts them back afterwards, so later tests find the options
 * unchanged.
 */
#include "creatures/creatureframecolors.h"
#include "shared/displayvalues.h"

#include <gtest/gtest.h>

#include <vector>

namespace marok::creatures {
namespace {

const QColor RED(255, 0, 0);
const QColor BLUE(0, 0, 255);

class TCreatureFrameColorsTest : public ::testing::Test
{
protected:
    ~TCreatureFrameColorsTest() override { marok::shared::displayValues = m_saved; }
    marok::shared::TDisplayValues m_saved = marok::shared::displayValues;
};

TEST_F(TCreatureFrameColorsTest, FramesFollowTheThreeOptionsAndTheWhiteFilter)
{
    struct TCase
    {
        const char* name;
        bool target;
        bool pvp;
        bool creature;
        TCreatureFrameColors colors;
        bool filterWhite;
        std::vector<QColor> expected;
    };
    const QColor transparent(0, 0, 0, 0);
    // A false fourth value in the colours leaves the third one out, as in the row that yields
    // {white, BLUE}. A colour with alpha 0 is skipped even though its option is on.
    const std::vector<TCase> table = {
        {"all on", true, true, true, {RED, BLUE, Qt::green, true}, false, {RED, BLUE, Qt::green}},
        {"white target filtered", true, true, true, {Qt::white, BLUE, Qt::green, true}, true, {BLUE, Qt::green}},
        {"white target kept", true, true, true, {Qt::white, BLUE, Qt::green, false}, false, {Qt::white, BLUE}},
        {"transparent first two", true, true, true, {transparent, transparent, Qt::green, true}, false, {Qt::green}},
        {"all off", false, false, false, {RED, BLUE, Qt::green, true}, false, {}},
        {"only pvp", false, true, false, {RED, BLUE, Qt::green, true}, false, {BLUE}},
    };
    for (const TCase& row : table) {
        SCOPED_TRACE(row.name);
        marok::shared::displayValues.showTargetFrame = row.target;
        marok::shared::displayValues.showPvpFrames = row.pvp;
        marok::shared::displayValues.showCreatureFrames = row.creature;
        EXPECT_EQ(collectCreatureFrameColors(row.colors, row.filterWhite), row.expected);
    }
}

}  // namespace
}  // namespace marok::creatures
