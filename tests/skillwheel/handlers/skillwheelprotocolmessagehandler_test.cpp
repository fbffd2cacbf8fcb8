// The protocol message handler on its own, with grids no server byte stream can carry: the
// parser always reads 36 tiles, but a grid of another size must still not reach the dialog.
#include "gameactions/dialogactions.h"
#include "protobuf/protocol/gameserver_teamfinder_skillgrid.pb.h"
#include "skillwheel/skillwheelprotocolmessagehandler.h"
#include "skillwheel/skillwheelstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace skillwheelprotocolmessagehandler_test {

namespace pb = marok::protobuf::protocol;

struct TTileCountCase
{
    const char* name;
    int tileCount;
    // The number the published action reports as its type: 305 for the grid of 36 tiles, 306 for
    // the other sizes.
    int publishedType;
};

class SkillWheelGridSize : public ::testing::TestWithParam<TTileCountCase>
{
};

TEST_P(SkillWheelGridSize, OnlyAFullGridOpensTheDialog)
{
    marok::skillwheel::TSkillWheelProtocolMessageHandler handler(
        std::make_shared<marok::skillwheel::TSkillWheelStorage>());
    // Holds shared pointers, so the actions stay alive after the signal that brought them has
    // returned.
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> published;
    // Handler and receiver share a thread, so the signal calls the lambda directly and the list is
    // filled when the handler returns. No event loop has to run.
    QObject::connect(&handler, &marok::skillwheel::TSkillWheelProtocolMessageHandler::publishGameAction,
                     [&published](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                         published.push_back(pAction);
                     });
    // These fields are the same in each case, which leaves the tile count as the only thing that
    // can change the result.
    pb::GameserverMessageSkillGrid grid;
    grid.set_character_id(7);
    grid.set_open_mode(pb::SKILL_GIRD_OPEN_MODE_ADD_POINTS);
    grid.set_vocation(pb::VOCATION_KNIGHT);
    grid.set_total_skill_points(40);
    for (int tile = 0; tile < GetParam().tileCount; ++tile)
        grid.add_tile_points(1);

    handler.handleSkillGridMessage(grid);

    // A grid of the wrong size is not dropped in silence: it too publishes exactly one action,
    // only of another type.
    ASSERT_EQ(published.size(), 1u);
    ASSERT_TRUE(published[0]);
    EXPECT_EQ(published[0]->getType(), GetParam().publishedType);
}

// The sizes on either side of 36 show that both a missing and a surplus tile count as wrong, and 0
// covers a message without tiles.
INSTANTIATE_TEST_SUITE_P(TileCounts, SkillWheelGridSize,
                         ::testing::Values(TTileCountCase{"ThirtyFive", 35, 306}, TTileCountCase{"ThirtySix", 36, 305},
                                           TTileCountCase{"ThirtySeven", 37, 306}, TTileCountCase{"None", 0, 306}),
                         [](const ::testing::TestParamInfo<TTileCountCase>& info) { return info.param.name; });

}  // namespace skillwheelprotocolmessagehandler_test
