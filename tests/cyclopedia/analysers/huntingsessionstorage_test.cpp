// The hunting session: it starts with the first frame, beats once a second, counts kills by name
// and starts over at the next beat.
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/progressstorage.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace huntingsessionstorage_test {

using marok::cyclopedia::THuntingSessionStorage;

// Wires a storage to its progress storage and logs the three signals by label in the order they
// arrive, so a test can compare the whole sequence and not just counts.
struct THunt
{
    THunt()
    {
        // All pairs in the braced list must have the same type, so a signal with other parameters
        // cannot join this loop.
        for (const auto& [signal, name] : {std::pair{&THuntingSessionStorage::sessionLengthChanged, "length"},
                                           std::pair{&THuntingSessionStorage::experienceChanged, "experience"},
                                           std::pair{&THuntingSessionStorage::killedMonstersChanged, "kills"}}) {
            const QString label = QString::fromLatin1(name);
            QObject::connect(&storage, signal, [this, label] { log << label; });
        }
    }
    // Declared before storage, whose initializer takes this pointer.
    std::shared_ptr<marok::cyclopedia::TProgressStorage> pProgress =
        std::make_shared<marok::cyclopedia::TProgressStorage>();
    THuntingSessionStorage storage{pProgress};
    QStringList log;
};

TEST(HuntingSessionStorage, TheFirstFrameStartsTheSessionWhichBeatsOnceASecond)
{
    THunt hunt;
    struct TStep
    {
        qint64 now;
        QStringList emitted;
    };
    // A beat needs more than 1000 ms since the last one: 6000 - 5000 is exactly 1000 and emits
    // nothing, 6001 does. The 2999 ms up to 9000 bring a single beat, with no catching up.
    const TStep steps[] = {{5000, {"length", "experience"}},
                           {5400, {}},
                           {6000, {}},
                           {6001, {"length", "experience"}},
                           {9000, {"length", "experience"}}};
    for (const TStep& step : steps) {
        hunt.log.clear();
        hunt.storage.update(step.now);
        EXPECT_EQ(hunt.log, step.emitted) << step.now;
        EXPECT_EQ(hunt.storage.getSessionStart(), 5000) << step.now;
    }
}

TEST(HuntingSessionStorage, KillsCountByExactNameAndAResetStartsAtTheNextBeat)
{
    THunt hunt;
    hunt.storage.update(5000);
    for (const char* name : {"Grey Rat", "Grey Rat", "grey rat"})
        hunt.storage.addKilledMonster(QString::fromLatin1(name));
    EXPECT_EQ(hunt.storage.getKilledMonsters(),
              (THuntingSessionStorage::TKilledMonsters{{"Grey Rat", 2}, {"grey rat", 1}}));

    // The spy starts after the first frame and the kills, so the one count comes from the reset
    // alone.
    QSignalSpy experienceReset(hunt.pProgress.get(), &marok::cyclopedia::TProgressStorage::experienceDataReset);
    hunt.log.clear();
    hunt.storage.resetSession();
    // resetSession is given no time; the new start is the last beat plus one second, 5000 + 1000.
    EXPECT_EQ(hunt.storage.getSessionStart(), 6000);
    EXPECT_TRUE(hunt.storage.getKilledMonsters().empty());
    EXPECT_EQ(experienceReset.count(), 1);
    EXPECT_EQ(hunt.log, (QStringList{"experience", "length", "kills"}));
}

TEST(HuntingSessionStorage, TheSectionHoldsWhetherBaseExperienceShows)
{
    THunt hunt;
    QSignalSpy changed(&hunt.storage, &THuntingSessionStorage::configurationChangedFromUserInput);
    hunt.storage.setShowBaseXp(true);
    // Setting the same value again is silent.
    hunt.storage.setShowBaseXp(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(hunt.storage.toJson(), (QJsonObject{{"showBaseXp", true}}));
    // A string is not a bool, so the load falls back to false and overwrites the true set above.
    hunt.storage.fromJson(QJsonObject{{"showBaseXp", "yes"}});
    EXPECT_FALSE(hunt.storage.getShowBaseXp());
}

}  // namespace huntingsessionstorage_test
