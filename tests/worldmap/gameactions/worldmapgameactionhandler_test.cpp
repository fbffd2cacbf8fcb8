// Moves onto the map become MoveObject client messages through the session's real context
// helper; everything else stays silent.

#include "worldmap/worldmapgameactionhandler.h"

#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protocol/gameactioncontexthelper.h"

#include "main/messagecapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace worldmapgameactionhandler_test {

using namespace marok::gameactions;
using marok::protobuf::protocol::GameclientMessageMoveObject;
using marok::worldmap::TWorldMapCoordinate;

// Feeds hand-built move actions to the handler and checks the messages it emits. The helpers build
// the contexts for a place and join them into an action. The fixture records every emitted
// message, together with captured log output. One test covers moves onto another map field and
// compares the message with the action. The other runs the inputs that must send nothing, and
// checks whether a warning was logged.
std::shared_ptr<IGameActionContext> mapField(int x, int y, int z)
{
    return std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(x, y, z));
}

std::shared_ptr<IGameActionContext> onMapStack(int x, int y, int z, quint8 stackPosition)
{
    return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate(x, y, z),
                                                                                 stackPosition);
}

std::shared_ptr<IGameActionContext> containerSlot()
{
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 4);
}

// The destination is not a constructor argument; it travels in the action's extra. Null pointers
// pass through unchanged, which the cases with missing parts rely on. The shared_ptr arguments
// also make std::move a candidate for an unqualified call, but four arguments of these types fit
// only this function.
std::shared_ptr<TGameActionMoveObject> move(std::shared_ptr<IGameActionContext> pSource,
                                            std::shared_ptr<IGameActionContext> pObject, int count,
                                            std::shared_ptr<IGameActionContext> pDestination)
{
    auto pMove = std::make_shared<TGameActionMoveObject>(std::move(pSource), std::move(pObject), count);
    pMove->setExtra(std::move(pDestination));
    return pMove;
}

class WorldMapGameActionHandler : public ::testing::Test
{
protected:
    WorldMapGameActionHandler()
    {
        // The lambda writes to m_sent, which is declared after m_handler. Connecting in the
        // constructor body is what makes this work, because by then every member exists.
        QObject::connect(&m_handler, &marok::worldmap::TWorldMapGameActionHandler::sendMoveObject,
                         [this](const GameclientMessageMoveObject& message) { m_sent.push_back(message); });
    }

    marok::test::TMessageCapture m_capture;
    marok::worldmap::TWorldMapGameActionHandler m_handler{
        std::make_shared<marok::protocol::TGameActionContextHelper>()};
    std::vector<GameclientMessageMoveObject> m_sent;
};

TEST_F(WorldMapGameActionHandler, AMoveOntoAnotherFieldIsSentWithItsCountPlacesAndObject)
{
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameActionContext> pSource;
        int count;
    };
    const TCase cases[] = {
        {"from a container slot", containerSlot(), 7},
        {"from another field", onMapStack(100, 100, 7, 2), 1},
        {"a count of 0 is copied", containerSlot(), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one handler and one list, so the list must be emptied here or the size
        // check of the second case would count the first one's message.
        m_sent.clear();
        // The source is copied into the action, so c.pSource can still be asked for its type
        // below.
        m_handler.handleGameAction(move(c.pSource, std::make_shared<TObjectApperanceTypeGameActionContext>(136),
                                        c.count, mapField(101, 99, 7)));
        ASSERT_EQ(m_sent.size(), 1u);
        const GameclientMessageMoveObject& sent = m_sent.front();
        // A count of 0 must arrive as 0, neither replaced by 1 nor taken as a reason to send
        // nothing.
        EXPECT_EQ(sent.amount(), quint32(c.count));
        ASSERT_TRUE(sent.to_position().has_worldmap());
        EXPECT_EQ(sent.to_position().worldmap().coordinate().x(), 101u);
        EXPECT_EQ(sent.to_position().worldmap().coordinate().y(), 99u);
        EXPECT_EQ(sent.to_position().worldmap().coordinate().z(), 7u);
        // Exactly one of the two forms may be set: a container slot fills the container, and a
        // field with a stack position fills the map place.
        EXPECT_EQ(sent.from_position().has_container(), c.pSource->getType() == IGameActionContext::ContainerWithSlot);
        EXPECT_EQ(sent.from_position().has_worldmap(), c.pSource->getType() != IGameActionContext::ContainerWithSlot);
        EXPECT_EQ(sent.object().type_id(), 136u);
    }
    EXPECT_EQ(m_capture.warnings(), QStringList());
}

TEST_F(WorldMapGameActionHandler, NothingIsSentForMovesThatAreNotOntoAnotherField)
{
    const auto object = std::make_shared<TObjectApperanceTypeGameActionContext>(136);
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameAction> pAction;
        bool logged;
    };
    // The first case gives the source stack position 3 and the destination none, so the places
    // must be compared by field alone. The null action must be tolerated too.
    const TCase cases[] = {
        {"onto its own field, whatever the stack position",
         move(onMapStack(100, 100, 7, 3), object, 1, mapField(100, 100, 7)), false},
        {"to a container slot", move(onMapStack(100, 100, 7, 3), object, 1, containerSlot()), false},
        {"without a destination", move(containerSlot(), object, 1, nullptr), false},
        {"another action", std::make_shared<TGameActionBrowseField>(mapField(100, 100, 7)), false},
        {"no action", nullptr, false},
        {"without the object's place or the object", move(nullptr, nullptr, 1, mapField(100, 100, 7)), true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_handler.handleGameAction(c.pAction);
        // Nothing clears m_sent here, so a message sent by one case would also fail the cases
        // after it.
        EXPECT_TRUE(m_sent.empty());
        EXPECT_EQ(m_capture.takeMessages(QtWarningMsg).size(), c.logged ? 1 : 0);
    }
}

}  // namespace worldmapgameactionhandler_test
