// The object sounds counted from what a frame drew: the render provider's proximity table on a
// small map, read by the object sound controller as the session hands it over.

#include "framerig.h"

#include "protobuf/sound/sounds.pb.h"
#include "sound/objectsoundcontroller.h"
#include "sound/soundmetadatamanager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace objectsoundcounting_test {

using marok::renderer::test::TFrameRig;
using marok::sound::TObjectSoundController;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;

constexpr marok::sound::TSoundEffectID STREAM = 310;
constexpr quint16 COUNTED_TYPE = 140;
constexpr quint16 OTHER_COUNTED_TYPE = 141;
constexpr quint16 UNCOUNTED_TYPE = 142;

TWorldMapCoordinate at(int X, int Y, int Z)
{
    return TWorldMapCoordinate(::shared::TCoordinate(X, Y, Z));
}

// One stream counting two types within four fields.
std::shared_ptr<marok::sound::TSoundMetadataManager> streamWithinFourFields()
{
    marok::protobuf::sound::Sounds sounds;
    auto* pStream = sounds.add_ambience_object_stream();
    pStream->set_id(STREAM);
    pStream->add_counted_appearance_types(COUNTED_TYPE);
    pStream->add_counted_appearance_types(OTHER_COUNTED_TYPE);
    pStream->set_max_sound_distance(4);
    auto* pLoop = pStream->add_sound_effects();
    pLoop->set_count(1);
    pLoop->set_looping_sound_id(24);
    // The test table reaches the manager as serialized bytes, the form loadSounds takes.
    // QByteArray copies them, so the local string may go away when this function returns.
    const std::string bytes = sounds.SerializeAsString();
    auto pMetadata = std::make_shared<marok::sound::TSoundMetadataManager>(2.0f);
    pMetadata->loadSounds(QByteArray(bytes.data(), static_cast<int>(bytes.size())));
    return pMetadata;
}

// Control runs from the map through frame(), which fills the provider's table, to the controller,
// which reads that table and signals its counts. Updating the controller before frame() would read
// the counts of an earlier frame.
TEST(ObjectSoundCounting, AStreamCountsTheObjectsAFrameDrewWithinItsReach)
{
    TFrameRig rig;
    rig.setVolume(TWorldMapCuboid({90, 90, 0}, {30, 30, 16}));
    rig.pCreatures->setPlayerId(0x10000001);
    // Distances are measured from this creature, because its id is the player id set just above.
    rig.pCreatures->createCreature(0x10000001)->setPosition(at(100, 100, 7));
    const auto& counted = rig.makeType([](auto& type) { type.m_id = COUNTED_TYPE; });
    const auto& otherCounted = rig.makeType([](auto& type) { type.m_id = OTHER_COUNTED_TYPE; });
    const auto& uncounted = rig.makeType([](auto& type) { type.m_id = UNCOUNTED_TYPE; });
    // The session's view of its provider's table.
    const std::shared_ptr<const marok::sound::TObjectCountTable> pTable(rig.pProvider,
                                                                        &rig.pProvider->getProximityTable());
    // The pointer passed in shares ownership of the whole provider while pointing at its table, so
    // the controller sees later frames without a new handover.
    TObjectSoundController controller(pTable, streamWithinFourFields());
    std::map<int, std::pair<std::size_t, quint32>> reports;
    // The lambda runs inside updateObjectSoundCounts(), so reports is filled when that call
    // returns. A stream that never signalled would read as {0, 0} and fail the first comparison.
    QObject::connect(&controller, &TObjectSoundController::ambienceObjectStreamCountChanged,
                     [&reports](marok::sound::TSoundEffectID Stream, std::size_t Count, quint32 Nearest) {
                         reports[Stream] = {Count, Nearest};
                     });

    rig.place(at(102, 100, 7), {rig.object(counted), rig.object(otherCounted)});
    rig.place(at(100, 103, 7), {rig.object(counted), rig.object(uncounted)});
    rig.place(at(106, 100, 7), {rig.object(counted)});  // six fields: out of reach
    rig.frame();
    controller.updateObjectSoundCounts();
    // Both counted types add up: two objects two fields east and one three fields south give 3,
    // the nearest at 2.
    EXPECT_EQ(reports[STREAM], (std::pair<std::size_t, quint32>{3, 2}));

    // An empty stack takes both objects off the field two east; the one at distance 3 remains,
    // hence {1, 3}.
    rig.place(at(102, 100, 7), {});
    rig.frame();
    controller.updateObjectSoundCounts();
    EXPECT_EQ(reports[STREAM], (std::pair<std::size_t, quint32>{1, 3})) << "each frame counts afresh";
}

}  // namespace objectsoundcounting_test
