// Counting the objects of each ambience object stream from the drawn frame's table: the reach
// of a stream, the nearest distance, and a report only when a stream's pair changes.

#include "sound/objectsoundcontroller.h"
#include "soundrig.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace objectsoundcontroller_test {

using marok::sound::TObjectCountTable;
using marok::sound::TObjectSoundController;
namespace test = marok::sound::test;

using TReports = std::map<int, std::pair<std::size_t, quint32>>;

class ObjectCounting : public ::testing::Test
{
protected:
    // The reports of one frame by stream.
    TReports frame()
    {
        TReports result;
        const auto connection = QObject::connect(
            &m_controller, &TObjectSoundController::ambienceObjectStreamCountChanged,
            [&result](marok::sound::TSoundEffectID Stream, std::size_t Count, quint32 Nearest) {
                EXPECT_EQ(result.count(Stream), 0u) << "one report per stream and frame";
                result[Stream] = {Count, Nearest};
            });
        m_controller.updateObjectSoundCounts();
        QObject::disconnect(connection);
        return result;
    }

    test::TSoundRig m_rig;
    std::shared_ptr<TObjectCountTable> m_pTable = std::make_shared<TObjectCountTable>(65536);
    TObjectSoundController m_controller{m_pTable, m_rig.metadata};
};

TEST_F(ObjectCounting, TheFirstFrameReportsEveryStreamAndLaterOnesOnlyChanges)
{
    EXPECT_EQ(frame(), (TReports{{test::KIT_OBJECTS, {0, 10}}, {test::RIG_OBJECTS_FROM_THREE, {0, 10}}}));
    EXPECT_EQ(frame(), TReports{});

    (*m_pTable)[130][3] = 2;  // the kit stream counts types 130 and 131
    (*m_pTable)[131][5] = 1;
    EXPECT_EQ(frame(), (TReports{{test::KIT_OBJECTS, {3, 3}}}));
    (*m_pTable)[131][1] = 4;
    EXPECT_EQ(frame(), (TReports{{test::KIT_OBJECTS, {7, 1}}}));
    EXPECT_EQ(frame(), TReports{});
}

TEST_F(ObjectCounting, ObjectsBeyondAStreamsReachNeitherCountNorComeNear)
{
    frame();
    (*m_pTable)[140][6] = 3;  // the rig's stream reaches 4 fields
    (*m_pTable)[140][9] = 1;
    EXPECT_EQ(frame(), TReports{});
    (*m_pTable)[140][4] = 2;
    EXPECT_EQ(frame(), (TReports{{test::RIG_OBJECTS_FROM_THREE, {2, 4}}}));
    EXPECT_EQ((*m_pTable)[140][6], 3) << "the drawn table stays as it is";
}

TEST(ObjectCountingWithoutTable, CountsFramesAndReportsNothing)
{
    test::TSoundRig rig;
    TObjectSoundController controller(nullptr, rig.metadata);
    QSignalSpy reports(&controller, &TObjectSoundController::ambienceObjectStreamCountChanged);
    controller.updateObjectSoundCounts();
    EXPECT_EQ(reports.count(), 0);
    EXPECT_EQ(controller.getFrameCount(), 1);
}

}  // namespace objectsoundcontroller_test
