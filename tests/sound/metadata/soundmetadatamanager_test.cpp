// The sounds asset read into the metadata tables: fixtures that protoc encoded from the text
// files in fixtures/, and the requests for every sound file.

#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "sound/soundmetadatamanager.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using marok::assets::TAsset;
using marok::sound::TSoundEffectID;
using marok::sound::TSoundMetadataManager;
namespace pb = marok::protobuf::sound;

// A file that does not open is only an EXPECT failure, because ASSERT cannot be used in a function
// that returns a value. The test then goes on with an empty array and reports its own failures as
// well.
QByteArray fixture(const char* name)
{
    QFile file(marok::test::buildPath(QStringLiteral("tests/sound/metadata/fixtures/%1.bin")).arg(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// One manager together with everything it emitted since before its first load. The connected
// lambda holds `this`, so the object has to stay where it was built; the tests create it in place
// and never copy it.
struct TLoaded
{
    explicit TLoaded(const char* name, float delayMultiplier = 2.0f)
        : manager(delayMultiplier)
        , changes(&manager, &TSoundMetadataManager::metadataChanged)
    {
        // Connected before loadSounds() because the requests are emitted during that call. The
        // tests read `requests` right after construction without running an event loop, so a later
        // or queued connection would leave the list empty.
        QObject::connect(&manager, &TSoundMetadataManager::newAssetDataToLoad,
                         [this](const TAsset& asset, bool prioritized) {
                             requests.push_back({asset, prioritized});
                         });
        manager.loadSounds(fixture(name));
    }

    // Has to stay above `changes`: members are initialised in the order of their declaration, and
    // the spy attaches to a manager that must already exist.
    TSoundMetadataManager manager;
    std::vector<std::pair<TAsset, bool>> requests;
    QSignalSpy changes;
};

// Both records carry id 7 and the table keeps one entry per id, so the second replaces the first
// and looking up first.ogg gives 0, the answer for an unknown name. The file requests do not go
// through that table, so both files are still asked for, while the whole load announces a single
// change.
TEST(SoundMetadata, DuplicateSoundIdKeepsTheSecondRecordAndRequestsBothFiles)
{
    const TLoaded loaded("duplicate-id");
    EXPECT_EQ(loaded.manager.getSoundIdForFilename("second.ogg"), 7);
    EXPECT_EQ(loaded.manager.getOriginalFilename("second.ogg"), "Second.ogg");
    EXPECT_EQ(loaded.manager.getSoundIdForFilename("first.ogg"), 0);
    ASSERT_EQ(loaded.requests.size(), 2u);
    EXPECT_EQ(loaded.changes.count(), 1);

    // The size was asserted above, so indexing is in range here. The two requests differ in type,
    // which shows that it is chosen for each record and not once for the asset.
    const auto& [effect, prioritized] = loaded.requests[0];
    EXPECT_EQ(effect.m_Type, marok::assets::AssetTypeSoundEffect);
    EXPECT_EQ(effect.m_Filename, "first.ogg");
    EXPECT_TRUE(effect.m_Valid);
    EXPECT_FALSE(effect.m_ReportLoadError);
    EXPECT_FALSE(prioritized);
    const TAsset& stream = loaded.requests[1].first;
    EXPECT_EQ(stream.m_Type, marok::assets::AssetTypeSoundStream);
    EXPECT_EQ(stream.m_Filename, "second.ogg");
}

TEST(SoundMetadata, AbsentRangesAndDistancesTakeTheDefaults)
{
    // Effects 10, 11 and 12 cover the three forms that `sounds` can take: a single id, a list of
    // ids, and nothing at all.
    const TLoaded loaded("defaults");
    const auto plain = loaded.manager.getNumericSoundEffect(10);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->pitchMin, 1.0f);
    EXPECT_EQ(plain->pitchMax, 1.0f);
    EXPECT_EQ(plain->volumeMin, 1.0f);
    EXPECT_EQ(plain->volumeMax, 1.0f);
    EXPECT_EQ(plain->type, pb::NUMERIC_SOUND_TYPE_UNKNOWN);
    // std::get throws when the variant holds another alternative, so this line also proves that a
    // single sound is stored as a plain id and not as a list of one.
    EXPECT_EQ(std::get<TSoundEffectID>(plain->sounds), 1);

    const auto ranged = loaded.manager.getNumericSoundEffect(11);
    ASSERT_TRUE(ranged);
    EXPECT_EQ(ranged->pitchMin, 0.5f);
    EXPECT_EQ(ranged->pitchMax, 1.5f);
    EXPECT_EQ(ranged->volumeMin, 0.25f);
    EXPECT_EQ(ranged->volumeMax, 0.75f);
    EXPECT_EQ(ranged->type, pb::NUMERIC_SOUND_TYPE_UI);
    // The expected ids are deliberately out of numeric order: a table that sorted them would fail
    // here.
    EXPECT_EQ(std::get<std::vector<TSoundEffectID>>(ranged->sounds), (std::vector<TSoundEffectID>{3, 1, 2}));

    const auto silent = loaded.manager.getNumericSoundEffect(12);
    ASSERT_TRUE(silent);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(silent->sounds));
    EXPECT_EQ(silent->type, pb::NUMERIC_SOUND_TYPE_SPELL_GENERIC);

    // Streams 30 and 31 separate an absent distance from a distance of zero. The first becomes the
    // default of 10, the second stays 0, so zero must not be treated as "not set".
    const auto unbounded = loaded.manager.getAmbienceObjectStream(30);
    ASSERT_TRUE(unbounded);
    EXPECT_EQ(unbounded->maxSoundDistance, 10u);
    EXPECT_EQ(unbounded->countedAppearanceTypes, (std::vector<quint16>{5, 6}));
    EXPECT_TRUE(unbounded->soundEffectsByCount.empty());
    const auto zero = loaded.manager.getAmbienceObjectStream(31);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->maxSoundDistance, 0u);
    // Ascending by count; a repeated count keeps its last loop.
    EXPECT_EQ(zero->soundEffectsByCount, (std::map<quint16, TSoundEffectID>{{1, 41}, {4, 42}}));
}

// The tables hold milliseconds: seconds * 1000 * multiplier. A delay of 1 second gives 2000 with
// 2.0 and 500 with 0.5; 5 seconds give 10000 and 2500. A delay of zero stays zero under both
// multipliers.
TEST(SoundMetadata, DelaysAreSecondsScaledByTheMultiplier)
{
    for (const float multiplier : {2.0f, 0.5f}) {
        // The multiplier is fixed when the manager is constructed, so each value needs a manager
        // and a load of its own.
        const TLoaded loaded("defaults", multiplier);
        const auto stream = loaded.manager.getAmbienceStream(20);
        ASSERT_TRUE(stream);
        EXPECT_EQ(stream->loopingSoundId, 1);
        ASSERT_EQ(stream->delayedEffects.size(), 3u);
        EXPECT_EQ(stream->delayedEffects[0].numericSoundEffectId, 10);
        EXPECT_EQ(stream->delayedEffects[0].delay, 0);
        EXPECT_EQ(stream->delayedEffects[1].delay, multiplier == 2.0f ? 2000 : 500);
        EXPECT_EQ(stream->delayedEffects[2].delay, multiplier == 2.0f ? 10000 : 2500);
    }
}

TEST(SoundMetadata, TitleMusicAndFileNameLookups)
{
    const TLoaded withoutTitle("defaults");
    EXPECT_FALSE(withoutTitle.manager.getTitleMusicTemplate());
    ASSERT_TRUE(withoutTitle.manager.getMusicTemplate(51));
    EXPECT_EQ(withoutTitle.manager.getMusicTemplate(51)->musicType, pb::MUSIC_TYPE_MUSIC_IMMEDIATE);
    // Id 52 is absent from this fixture but is the title music of the other one below, so a lookup
    // that misses has to give an empty result and not some other template.
    EXPECT_FALSE(withoutTitle.manager.getMusicTemplate(52));
    // Names compare exactly.
    EXPECT_EQ(withoutTitle.manager.getSoundIdForFilename("Wind.ogg"), 1);
    // Only the case of the first letter differs from the name that was found. The miss shows in
    // the return values, 0 for the id and an empty string for the original name.
    EXPECT_EQ(withoutTitle.manager.getSoundIdForFilename("wind.ogg"), 0);
    EXPECT_EQ(withoutTitle.manager.getOriginalFilename("wind.ogg"), QString());
    EXPECT_EQ(withoutTitle.manager.getOriginalFilename("Wind.ogg"), "Wind (original).ogg");

    const TLoaded withTitle("title");
    const auto title = withTitle.manager.getTitleMusicTemplate();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->id, 52);
    EXPECT_EQ(title->soundId, 2);
}

// Ids are stored in 16 bits, so a larger one wraps: 70000 - 65536 = 4464, which is what the mask
// below computes. Two ids that differ by a multiple of 65536 would therefore share one entry.
TEST(SoundMetadata, WideIdsKeepTheirLowBitsAndUnknownEnumValuesReadAsZero)
{
    const TLoaded loaded("wide-values");
    EXPECT_EQ(loaded.manager.getSoundIdForFilename("wide.ogg"), 7);
    const auto effect = loaded.manager.getNumericSoundEffect(70000 & 0xFFFF);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->type, pb::NUMERIC_SOUND_TYPE_UNKNOWN);
    EXPECT_EQ(std::get<TSoundEffectID>(effect->sounds), 1);
    const auto music = loaded.manager.getMusicTemplate(0);
    ASSERT_TRUE(music);
    // The reference to the sound reads as 7 too, the id under which wide.ogg is filed above, so
    // the music still finds its sound.
    EXPECT_EQ(music->soundId, 7);
    EXPECT_EQ(music->musicType, pb::MUSIC_TYPE_UNKNOWN);
}

TEST(SoundMetadata, BytesThatDoNotParseKeepTheOldTables)
{
    // Not const, unlike in the other tests, because loadSounds() is called again on the same
    // manager.
    TLoaded loaded("defaults");
    // Created after the first load, so the exact comparison below sees only what the failed load
    // logs.
    marok::test::TMessageCapture capture;
    loaded.manager.loadSounds(QByteArray("\x0a\xff\xff\x01", 4));
    EXPECT_EQ(capture.messages(QtCriticalMsg), QStringList{"Sounds asset could not be parsed"});
    // Both counts are still those of the first load: a failed parse emits neither a request nor a
    // change, and listeners keep working with the tables they know.
    EXPECT_EQ(loaded.requests.size(), 1u);
    EXPECT_EQ(loaded.changes.count(), 1);
    EXPECT_EQ(loaded.manager.getSoundIdForFilename("Wind.ogg"), 1);
    EXPECT_TRUE(loaded.manager.getAmbienceStream(20));

    // A second asset rebuilds every table.
    loaded.manager.loadSounds(fixture("title"));
    EXPECT_EQ(loaded.requests.size(), 1u);
    EXPECT_EQ(loaded.changes.count(), 2);
    // Wind.ogg and stream 20 were still there after the failed load. Their absence now shows that
    // a successful load replaces the tables and does not merge into them.
    EXPECT_EQ(loaded.manager.getSoundIdForFilename("Wind.ogg"), 0);
    EXPECT_FALSE(loaded.manager.getAmbienceStream(20));
    EXPECT_TRUE(loaded.manager.getTitleMusicTemplate());
}

}  // namespace
