// The damage-input analyser: session and recent sources, the five-minute window of events, the
// graph's refresh and the section.
#include "cyclopedia/damageinputstorage.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace damageinputstorage_test {

using marok::cyclopedia::TDamageInputStorage;
using marok::cyclopedia::TDamageSource;
using marok::cyclopedia::TDamageTakenEvent;

// Writes each source as its name and total and keeps the given order, so one comparison checks
// names, sums and sorting together.
QStringList sourceNames(const std::vector<TDamageSource>& sources)
{
    QStringList names;
    for (const TDamageSource& source : sources)
        names << QStringLiteral("%1 %2").arg(source.name).arg(source.total);
    return names;
}

TEST(DamageInputStorage, TheTopSessionSourcesAreAllByNameOrTheFiveLargest)
{
    struct TCase
    {
        const char* name;
        std::vector<std::pair<QString, quint32>> hits;
        QStringList top;
    };
    // Up to five sources are listed by name, whatever their size. The sixth switches the list to
    // the largest first and cuts it at five: "c 1" falls out, and of the two with 9, b comes
    // before f.
    const TCase cases[] = {
        {"two sources", {{"wolf", 50}, {"bear", 10}}, {"bear 10", "wolf 50"}},
        {"five sources", {{"e", 5}, {"d", 50}, {"c", 1}, {"b", 9}, {"a", 2}}, {"a 2", "b 9", "c 1", "d 50", "e 5"}},
        {"six sources",
         {{"e", 5}, {"d", 50}, {"c", 1}, {"b", 9}, {"a", 2}, {"f", 9}},
         {"d 50", "b 9", "f 9", "e 5", "a 2"}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TDamageInputStorage storage;
        for (const auto& [source, amount] : testCase.hits)
            storage.addDamageTaken(TDamageTakenEvent{amount, 1, source, 1000});
        // The source lists are read after an update, because a new hit reaches them with the next
        // refresh and not at once.
        storage.update(2000);
        EXPECT_EQ(sourceNames(storage.getTopSessionSources()), testCase.top);
    }
}

TEST(DamageInputStorage, SevenRecentSourcesKeepTheFiveLargest)
{
    TDamageInputStorage storage;
    const std::pair<const char*, quint32> hits[] = {{"a", 7}, {"b", 1}, {"c", 6}, {"d", 2},
                                                    {"e", 5}, {"f", 4}, {"g", 3}};
    for (const auto& [source, amount] : hits)
        storage.addDamageTaken(TDamageTakenEvent{amount, 0, QString::fromLatin1(source), 1000});
    storage.update(2000);
    QStringList recent = sourceNames(storage.getRecentSources());
    // Sorted here so that the test demands the right five sources but no particular order among
    // them.
    recent.sort();
    EXPECT_EQ(recent, (QStringList{"a 7", "c 6", "e 5", "f 4", "g 3"}));
    // The total covers all seven hits, 1 + 2 + ... + 7 = 28, and not just the five listed, which
    // make 25.
    EXPECT_EQ(storage.getRecentTotal(), 28u);
}

TEST(DamageInputStorage, AnOldEventLeavesTheRecentFiguresButNotTheSession)
{
    TDamageInputStorage storage;
    storage.addDamageTaken(TDamageTakenEvent{120, 1, QStringLiteral("a wolf"), 1000});
    storage.update(2000);
    storage.addDamageTaken(TDamageTakenEvent{30, 4, QStringLiteral("a bear"), 250000});
    storage.update(251000);
    EXPECT_EQ(storage.getRecentTotal(), 150u);
    EXPECT_EQ(storage.getRecentPerType(), (marok::cyclopedia::TDamagePerType{{1, 120}, {4, 30}}));

    // The wolf's hit is now 300001 ms old, just past the five minutes of 300000 ms, while the
    // bear's is 51001 ms old and stays.
    storage.update(301001);
    EXPECT_EQ(storage.getRecentTotal(), 30u);
    EXPECT_EQ(sourceNames(storage.getRecentSources()), QStringList{"a bear 30"});
    EXPECT_EQ(storage.getRecentPerType(), (marok::cyclopedia::TDamagePerType{{4, 30}}));
    EXPECT_EQ(storage.getSessionTotal(), 150u);
    // The session list goes by name, so the bear comes first although the wolf hit earlier.
    EXPECT_EQ(sourceNames(storage.getSessionSources()), (QStringList{"a bear 30", "a wolf 120"}));
    EXPECT_EQ(storage.getSessionPerType(), (marok::cyclopedia::TDamagePerType{{1, 120}, {4, 30}}));
}

TEST(DamageInputStorage, FiguresWaitForTheNextRefreshAndTheGraphForItsInterval)
{
    TDamageInputStorage storage;
    QSignalSpy data(&storage, &TDamageInputStorage::damageTakenDataChanged);
    QSignalSpy graph(&storage, &TDamageInputStorage::damageTakenGraphChanged);
    storage.update(1000);
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(graph.count(), 1);
    // A hit sends no signal by itself, yet the peak second takes it in immediately.
    storage.addDamageTaken(TDamageTakenEvent{1000, 0, QStringLiteral("a wolf"), 1100});
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(storage.getPeakSecond(), 1000u);
    // The last refresh was at 1000: 401 ms later is still too early, 402 ms is enough.
    storage.update(1401);
    EXPECT_EQ(data.count(), 1);
    storage.update(1402);
    EXPECT_EQ(data.count(), 2);
    struct TStep
    {
        qint64 now;
        int graphs;
        quint32 point59;
    };
    // The refresh at 5000 moves the hit four seconds back; the graph shows it once its four
    // seconds have passed, with the weight 11/120, its fraction cut off.
    const TStep steps[] = {{5000, 1, 0}, {5001, 2, 91}};
    for (const TStep& step : steps) {
        storage.update(step.now);
        EXPECT_EQ(graph.count(), step.graphs) << step.now;
        EXPECT_EQ(storage.getGraph()[59], step.point59) << step.now;
    }
    // Changing the mode announces the graph once, and repeating the same mode does nothing. The
    // change also makes the next update rebuild the graph, although 5002 is just 1 ms after the
    // last one.
    storage.setDisplayMode(true);
    storage.setDisplayMode(true);
    EXPECT_EQ(graph.count(), 3);
    storage.update(5002);
    EXPECT_EQ(graph.count(), 4);
    // In this mode the graph waits for more than 30000 ms: 35002 is exactly that long after 5002,
    // so it takes one millisecond more.
    storage.update(35002);
    EXPECT_EQ(graph.count(), 4);
    storage.update(35003);
    EXPECT_EQ(graph.count(), 5);
}

TEST(DamageInputStorage, AResetEmptiesEverythingAndTheSectionHoldsFourFlags)
{
    TDamageInputStorage storage;
    storage.addDamageTaken(TDamageTakenEvent{50, 2, QStringLiteral("a wolf"), 1000});
    storage.update(2000);
    // The reset clears the derived lists too, so the checks below need no update first.
    storage.reset();
    EXPECT_EQ(storage.getSessionTotal(), 0u);
    EXPECT_TRUE(storage.getSessionSources().empty());
    EXPECT_TRUE(storage.getTopSessionSources().empty());
    EXPECT_TRUE(storage.getEvents().empty());

    // A value that isn't a boolean, such as "yes", loads as false, while the two flags left out of
    // the section read true afterwards.
    storage.fromJson(QJsonObject{{"showDamageGraph", false}, {"showSessionValues", "yes"}});
    EXPECT_EQ(storage.toJson(),
              (QJsonObject{{"showSessionValues", false},
                           {"showDamageGraph", false},
                           {"showDamageTypes", true},
                           {"showDamageSources", true}}));
    QSignalSpy changed(&storage, &TDamageInputStorage::configurationChangedFromUserInput);
    storage.setShowDamageTypes(false);
    // Setting the value it already has must not report a change, so the count stays at 1.
    storage.setShowDamageTypes(false);
    EXPECT_EQ(changed.count(), 1);
}

}  // namespace damageinputstorage_test
