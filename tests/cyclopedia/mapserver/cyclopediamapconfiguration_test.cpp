// The cyclopedia map's per-character section: what a load accepts key by key, what a save
// writes, and a round trip through the session's configuration manager.
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesessionmetainfo.h"
#include "shared/product/marokfilesystemhelper.h"

#include "gamesessiondouble.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cyclopediamapconfiguration_test {

using TSection = marok::cyclopedia::TCyclopediaMapCharacterConfigurationStorage;
using marok::worldmap::TWorldMapCoordinate;

// The members a case looks at, in one comparable text.
std::string describeSection(const TSection& section)
{
    // QJsonObject keeps its keys sorted, so the text does not depend on the order in which the
    // members were written.
    QJsonObject saved = section.toJson();
    return QJsonDocument(saved).toJson(QJsonDocument::Compact).toStdString();
}

// One JSON input with its effect on a freshly constructed section, given as differences from the
// defaults so that a case names only what matters to it.
struct TLoadCase
{
    std::string name;
    const char* json;
    // Changes to the defaults' save, as JSON members; empty for none.
    const char* changed;
    // How often configurationChangedFromUserInput is emitted during the load, which can differ
    // from the number of members changed.
    int announcements;
};

class SectionLoadTest : public ::testing::TestWithParam<TLoadCase>
{
};

TEST_P(SectionLoadTest, EachAcceptedKeyChangesItsMemberAndAnnouncesItself)
{
    TSection section;
    // The defaults come from the section's own save, so the cases need not repeat them.
    QJsonObject expected = section.toJson();
    const QJsonObject changes = QJsonDocument::fromJson(GetParam().changed).object();
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        // A save holds either an area or a passage as the map position. An expected passage
        // therefore also removes the default areaID.
        if (it.key() == QStringLiteral("passage"))
            expected.remove(QStringLiteral("areaID"));
        expected.insert(it.key(), it.value());
    }
    // Created just before the load, so only signals from fromJson are counted.
    QSignalSpy announced(&section, &TSection::configurationChangedFromUserInput);
    section.fromJson(QJsonDocument::fromJson(GetParam().json).object());
    EXPECT_EQ(section.toJson(), expected) << describeSection(section);
    EXPECT_EQ(announced.count(), GetParam().announcements);
}

// A passage of three zeros counts as none. A fractional x reads as 0 while y and z are kept, and
// missing coordinates are 0 too. An area id keeps its low sixteen bits: 70000 - 65536 = 4464. With
// both keys present each announces itself, hence 2, and the passage is what remains. A number is
// not accepted for a flag. The marker list drops the string and the null, merges the duplicate 3,
// and changes without any announcement.
INSTANTIATE_TEST_SUITE_P(
    Keys, SectionLoadTest,
    ::testing::Values(
        TLoadCase{"Empty", "{}", "{}", 0},
        TLoadCase{"PassageAtTheOrigin", R"({"passage": {"x": 0, "y": 0, "z": 0}})", "{}", 0},
        TLoadCase{"PassageWithOnlyAFloor", R"({"passage": {"z": 7}})", R"({"passage": {"x": 0, "y": 0, "z": 7}})", 1},
        TLoadCase{"PassageWithAFractionalX", R"({"passage": {"x": 5.5, "y": 2, "z": 7}})",
                  R"({"passage": {"x": 0, "y": 2, "z": 7}})", 1},
        TLoadCase{"AreaIdTruncatedToSixteenBits", R"({"areaID": 70000})", R"({"areaID": 4464})", 1},
        TLoadCase{"AreaIdBeforePassage", R"({"passage": {"x": 1, "y": 2, "z": 3}, "areaID": 9})",
                  R"({"passage": {"x": 1, "y": 2, "z": 3}})", 2},
        TLoadCase{"FlagGivenAsANumber", R"({"surfaceView": 1})", "{}", 0},
        TLoadCase{"FlagsAndShading", R"({"surfaceView": false, "showHouseMarker": true, "shadingValue": 0.25})",
                  R"({"surfaceView": false, "showHouseMarker": true, "shadingValue": 0.25})", 3},
        TLoadCase{"SelectedMarkersSkipOtherTypes", R"({"selectedMarkers": [3, 3, "4", null]})",
                  R"({"selectedMarkers": [3]})", 0}),
    [](const auto& info) { return info.param.name; });

TEST(CyclopediaMapSection, ASaveRightAfterConstructionHoldsTheAreaAndNoPassage)
{
    // The default position is area 0, and it is written out rather than omitted.
    const QJsonObject saved = TSection().toJson();
    EXPECT_EQ(saved.value(QStringLiteral("areaID")), QJsonValue(0));
    EXPECT_FALSE(saved.contains(QStringLiteral("passage")));
    EXPECT_EQ(TSection().getKey(), QStringLiteral("cyclopediaMapConfiguration"));
}

TEST(CyclopediaMapSection, SettingTheSamePositionStillAnnouncesIt)
{
    TSection section;
    // There is no comparison with the stored value: two equal calls must give two signals.
    QSignalSpy announced(&section, &TSection::configurationChangedFromUserInput);
    section.setMapPosition(TWorldMapCoordinate(1, 2, 7));
    section.setMapPosition(TWorldMapCoordinate(1, 2, 7));
    EXPECT_EQ(announced.count(), 2);
}

TEST(CyclopediaMapSection, ASaveAndLoadThroughTheManagerRestoresEveryMember)
{
    constexpr quint32 CHARACTER_ID = 11;
    // The directory is deleted when this object goes out of scope. It is declared before the
    // services and sessions so that it outlives them.
    QTemporaryDir userData;
    ASSERT_TRUE(userData.isValid());
    marok::test::TGameSessionServices services;
    // Must happen before the first session loads its configuration, so that loading and saving
    // both use the temporary directory.
    services.pFileSystemHelper->setUserDataDirectory(QDir(userData.path()));
    // Both sessions are built on the same services, so the second one reads from the directory the
    // first one wrote to.
    const auto makeSession = [&services](quint32 characterId) {
        auto pSession = std::make_shared<marok::test::TGameSessionDouble>(services);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(characterId);
        return pSession;
    };
    auto pSession = makeSession(CHARACTER_ID);
    // A reference into the first session. It must not be used once pSession is replaced below,
    // which is why the comparison value is copied out beforehand.
    TSection& section = *pSession->getCharacterConfigurationManager()->getCyclopediaMapCharacterConfigurationStorage();
    section.setSelectedMarkers({1, 4});
    section.setSurfaceView(false);
    section.setShowNPCMarker(true);
    section.setShowPassageMarker(true);
    section.setShowHouseMarker(true);
    section.setShowNavigation(false);
    section.setShowAreaAndSubAreaInfo(false);
    section.setShowDisplay(false);
    section.setShadingValue(0.75f);
    // Switches the map position from an area to a coordinate, so the save now carries a passage
    // instead of an areaID.
    section.setMapPosition(TWorldMapCoordinate(321, 654, 6));
    const QJsonObject saved = section.toJson();
    pSession->getCharacterConfigurationManager()->saveConfiguration();

    // A new session with a new section: the values compared below can only have come from the
    // saved configuration.
    pSession = makeSession(CHARACTER_ID);
    const TSection& loaded =
        *pSession->getCharacterConfigurationManager()->getCyclopediaMapCharacterConfigurationStorage();
    EXPECT_EQ(loaded.toJson(), saved);
    EXPECT_EQ(loaded.getSelectedMarkers(), (QSet<qint32>{1, 4}));
    EXPECT_FLOAT_EQ(loaded.getShadingValue(), 0.75f);
    // std::get throws if the section came back with an area id instead of a coordinate, so this
    // checks the kind of position as well as its value.
    EXPECT_EQ(std::get<TWorldMapCoordinate>(loaded.getMapPosition()), TWorldMapCoordinate(321, 654, 6));

    // Another character of the same session starts from the defaults, markers included.
    pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(CHARACTER_ID + 1);
    // The reference still points into the current session. Loading another character resets that
    // same section in place instead of leaving the previous character's values in it.
    EXPECT_EQ(loaded.toJson(), TSection().toJson());
}

}  // namespace cyclopediamapconfiguration_test
