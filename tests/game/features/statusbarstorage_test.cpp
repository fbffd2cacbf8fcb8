/*
 * Tests how the status bar settings are read from and written to JSON, including missing keys,
 * unknown names and values of the wrong type. A signal spy counts the change notifications, which
 * shows how many keys were really applied. The last test sends a section through an actual file on
 * disk and loads it into a second storage.
 */
#include "game/statusbarstorage.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using marok::game::TStatusbarStorage;

TEST(StatusbarStorage, AnEmptySectionChangesNothingAndEmitsNothing)
{
    TStatusbarStorage storage;
    QSignalSpy changed(&storage, &TStatusbarStorage::configurationChangedFromUserInput);
    // A snapshot of the whole section, so that a change to any saved setting would show in the
    // comparison.
    const QJsonObject before = storage.toJson();
    storage.fromJson(QJsonObject());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(storage.toJson(), before);
}

TEST(StatusbarStorage, ASavedDefaultStorageIsOffDefaultAndShowsOnlyExperience)
{
    const QJsonObject section = TStatusbarStorage().toJson();
    EXPECT_EQ(TStatusbarStorage().getKey(), QStringLiteral("statusBarData"));
    // Position, style, the eight flags checked in the loop and showExperience: 2 + 8 + 1 = 11. A
    // new setting has to raise this number.
    EXPECT_EQ(section.size(), 11);
    EXPECT_EQ(section.value("position").toString(), QStringLiteral("off"));
    EXPECT_EQ(section.value("style").toString(), QStringLiteral("default"));
    for (const char* key : {"showMagicLevel", "showAxeFighting", "showClubFighting", "showFistFighting",
                            "showSwordFighting", "showShielding", "showDistanceFighting", "showFishing"}) {
        // The type is checked first because toBool() gives false for a missing key too, and the
        // next line alone would then pass.
        ASSERT_TRUE(section.value(key).isBool()) << key;
        EXPECT_FALSE(section.value(key).toBool()) << key;
    }
    EXPECT_TRUE(section.value("showExperience").toBool());
}

TEST(StatusbarStorage, NamesMapToTheirNumbersAndUnknownNamesToTheFirst)
{
    struct TCase
    {
        const char* position;
        TStatusbarStorage::EPosition expectedPosition;
        const char* style;
        TStatusbarStorage::EStyle expectedStyle;
    };
    // Names are matched with their exact case, so "Compact" is as unknown as "huge" and gives
    // DEFAULT. Unknown positions, the empty one included, give OFF.
    const TCase cases[] = {
        {"top", TStatusbarStorage::TOP, "compact", TStatusbarStorage::COMPACT},
        {"bottom", TStatusbarStorage::BOTTOM, "large", TStatusbarStorage::LARGE},
        {"left", TStatusbarStorage::LEFT, "parallel", TStatusbarStorage::PARALLEL},
        {"right", TStatusbarStorage::RIGHT, "default", TStatusbarStorage::DEFAULT},
        {"middle", TStatusbarStorage::OFF, "Compact", TStatusbarStorage::DEFAULT},
        {"", TStatusbarStorage::OFF, "huge", TStatusbarStorage::DEFAULT},
    };
    for (const TCase& testCase : cases) {
        TStatusbarStorage storage;
        // Starts away from OFF and DEFAULT, so that the fallback for unknown names is a visible
        // change and not the old value left in place.
        storage.setPosition(TStatusbarStorage::RIGHT);
        storage.setStyle(TStatusbarStorage::LARGE);
        QSignalSpy changed(&storage, &TStatusbarStorage::configurationChangedFromUserInput);
        storage.fromJson({{"position", testCase.position}, {"style", testCase.style}});
        EXPECT_EQ(storage.position(), testCase.expectedPosition) << testCase.position;
        EXPECT_EQ(storage.style(), testCase.expectedStyle) << testCase.style;
        // One signal for each of the two keys, even where the value stays the same: the fourth
        // case loads "right" into a storage already set to RIGHT.
        EXPECT_EQ(changed.count(), 2);
    }
}

TEST(StatusbarStorage, KeysOfTheWrongTypeLeaveTheirValues)
{
    TStatusbarStorage storage;
    // Set to values other than the defaults, so a wrong key that reset its setting would be
    // noticed. The spy is created afterwards and does not count these calls.
    storage.setShowFlag(TStatusbarStorage::SHOW_FISHING, true);
    storage.setPosition(TStatusbarStorage::LEFT);
    QSignalSpy changed(&storage, &TStatusbarStorage::configurationChangedFromUserInput);
    // Three keys have the wrong type: numbers for a flag and for the position, and a string for a
    // flag. They are skipped one by one without giving up the section, so showShielding still
    // applies and causes the single signal.
    storage.fromJson({{"showFishing", 0}, {"position", 1}, {"showExperience", "false"}, {"showShielding", true}});
    EXPECT_TRUE(storage.showFlag(TStatusbarStorage::SHOW_FISHING));
    EXPECT_TRUE(storage.showFlag(TStatusbarStorage::SHOW_EXPERIENCE));
    EXPECT_EQ(storage.position(), TStatusbarStorage::LEFT);
    EXPECT_TRUE(storage.showFlag(TStatusbarStorage::SHOW_SHIELDING));
    EXPECT_EQ(changed.count(), 1);
}

TEST(StatusbarStorage, ASectionSurvivesARoundTripThroughTheCharacterFile)
{
    TStatusbarStorage saved;
    // All four settings differ from the defaults, so a load that did nothing could not pass.
    saved.setPosition(TStatusbarStorage::BOTTOM);
    saved.setStyle(TStatusbarStorage::PARALLEL);
    saved.setShowFlag(TStatusbarStorage::SHOW_EXPERIENCE, false);
    saved.setShowFlag(TStatusbarStorage::SHOW_DISTANCE_FIGHTING, true);

    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath("Knight.json");
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The section is stored under the storage's own key inside an outer object, and loading below
    // must use that same key.
    file.write(QJsonDocument(QJsonObject{{saved.getKey(), saved.toJson()}}).toJson());
    // QSaveFile puts the data under its final name only on commit, so this must succeed before the
    // file is opened for reading.
    ASSERT_TRUE(file.commit());

    QFile readBack(path);
    ASSERT_TRUE(readBack.open(QIODevice::ReadOnly));
    TStatusbarStorage loaded;
    // A missing key or broken JSON would end up here as an empty object, which leaves the defaults
    // in place; the comparisons below would then fail.
    loaded.fromJson(QJsonDocument::fromJson(readBack.readAll()).object().value(loaded.getKey()).toObject());
    EXPECT_EQ(loaded.toJson(), saved.toJson());
    EXPECT_EQ(loaded.position(), TStatusbarStorage::BOTTOM);
    EXPECT_TRUE(loaded.showFlag(TStatusbarStorage::SHOW_DISTANCE_FIGHTING));
}

}  // namespace
