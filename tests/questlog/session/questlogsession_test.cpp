// The quest log through a live wired session: the server's bytes enter through its receive road,
// the tracking action leaves as the client translator's bytes, and the tracked ids go through the
// character's settings file in a temporary user-data directory.
#include "serverbytesroad.h"

#include "game/characterconfigurationmanager.h"
#include "gameactions/cyclopediaactions.h"
#include "main/casenames.h"
#include "main/fakeclock.h"
#include "questlog/qmlquestline.h"
#include "questlog/questlogstorage.h"
#include "serverbodywriter.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace questlogsession_test {

using marok::questlog::TQuestLine;
using marok::questlog::TQuestLinePart;
using marok::questlog::TQuestLogStorage;
using marok::questlog::TTrackedQuestFlag;
using marok::test::TWireWriter;

// Its decimal form names the character's directory in sectionPath, so the number passed to the
// manager when loading must be this same one.
constexpr quint32 QUEST_CHARACTER_ID = 21;

// One entry of the server's quest log; the parts of a line are not in it and come in a message of
// their own.
struct TWireQuestLine
{
    quint16 id;
    QString name;
    bool completed;
};

// Message 240 holds a two-byte count, then id, name and a completed byte for each line. Lines are
// written in the given order, which the test relies on when it reads getQuestLines()[0].
QByteArray questLogBody(const std::vector<TWireQuestLine>& lines)
{
    TWireWriter writer(240);
    writer.u16(lines.size());
    for (const TWireQuestLine& line : lines)
        writer.u16(line.id).text(line.name).u8(line.completed);
    return writer.bytes();
}

// Message 241 answers for a single line: its id, a one-byte part count, then flag id, name and
// description for each part.
QByteArray questLineBody(quint16 questLineId, const std::vector<TQuestLinePart>& parts)
{
    TWireWriter writer(241);
    writer.u16(questLineId).u8(parts.size());
    for (const TQuestLinePart& part : parts)
        writer.u16(part.QuestflagId).text(part.Name).text(part.Description);
    return writer.bytes();
}

// Message 208 has two forms, told apart by its first byte; 1 announces the whole list. UpdateTime
// of the given flags is not written, so the 0 in the test's rows only fills the field.
QByteArray fullTrackingBody(quint8 allowance, const std::vector<TTrackedQuestFlag>& flags)
{
    TWireWriter writer(208);
    writer.u8(1).u8(allowance).u8(flags.size());
    for (const TTrackedQuestFlag& flag : flags)
        writer.u16(flag.QuestflagId).text(flag.QuestLineName).text(flag.Name).text(flag.Description);
    return writer.bytes();
}

// The short form of message 208, with first byte 0, carries one flag and no quest line name. That
// is why a flag known only from an update has an empty QuestLineName.
QByteArray trackingUpdateBody(quint16 questflagId, const QString& name, const QString& description)
{
    TWireWriter writer(208);
    writer.u8(0).u16(questflagId).text(name).text(description);
    return writer.bytes();
}

// Keeps the storage's own order, so comparisons with this result check the order of the flags as
// well as their ids.
std::vector<quint16> trackedIds(const TQuestLogStorage& storage)
{
    std::vector<quint16> ids;
    for (const TTrackedQuestFlag& flag : storage.getTrackedQuestFlags())
        ids.push_back(flag.QuestflagId);
    return ids;
}

// Supplies the one text the test needs. For other keys it returns a null string, which makes Qt go
// on to the next translator and finally to the source text.
class TQuestLineTemplate : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QByteArray(sourceText) == "quest_line_completed" ? QStringLiteral("%1 (completed)") : QString();
    }
    // A QTranslator without loaded data reports itself empty, and Qt then sends no language change
    // on installing it. The template here lives in code, so the answer has to be given by hand.
    bool isEmpty() const override { return false; }
};

// The services and the directory outlive a single session, so a test can create a second session
// that finds what the first one saved. Members are destroyed in reverse order: the road goes first
// and the directory last.
class QuestLogSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its temporary directory.
        ASSERT_TRUE(m_userData.isValid());
        m_services.pFileSystemHelper->setUserDataDirectory(QDir(m_userData.path()));
    }

    // Binds the receive road to the new session's queue and replaces the former road, so receive()
    // reaches only the session made last. On a second call the caller's old session is still alive
    // while its road is being replaced.
    std::shared_ptr<marok::test::TWiredSession> makeSession()
    {
        auto pSession = std::make_shared<marok::test::TWiredSession>(m_services,
                                                                     marok::test::TWiredSessionOptions{true, false});
        pSession->initialize(std::make_shared<marok::game::TGameserverGameSessionMetaInfo>());
        m_pRoad = std::make_unique<marok::protocol::TGameserverReceiveRoad>(*pSession->getProtocolMessageQueue(),
                                                                            nullptr);
        return pSession;
    }

    void receive(const QByteArray& body) { marok::test::receiveServerBytes(*m_pRoad, body); }

    // Gives one hex string for each byte array reported, so comparing whole lists also catches a
    // message too many.
    QStringList hexSentDuring(marok::test::TWiredSession& session, const std::function<void()>& act)
    {
        QStringList hex;
        for (const QByteArray& bytes : session.bytesSentDuring(act))
            hex << QString::fromLatin1(bytes.toHex());
        return hex;
    }

    // For character 21 this is questtracking.json in the directory of "21". It asks the same file
    // system helper that the session uses, so it follows the temporary directory set in SetUp.
    QString sectionPath() const
    {
        return m_services.pFileSystemHelper->getCharacterDataSubdirectory(QString::number(QUEST_CHARACTER_ID))
            .filePath(QStringLiteral("questtracking.json"));
    }

    QTemporaryDir m_userData;
    marok::test::TGameSessionServices m_services;
    std::unique_ptr<marok::protocol::TGameserverReceiveRoad> m_pRoad;
};

// The numbered steps build on each other: ids, signal counts and saved files of one step are the
// starting point of the next, so a step cannot be moved or dropped alone.
TEST_F(QuestLogSession, QuestLinesTrackingAndTheCharactersFile)
{
    auto pSession = makeSession();
    // Loading selects the character before anything is saved; the directory is still empty, so the
    // storage starts without tracked flags.
    pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(QUEST_CHARACTER_ID);
    const auto pStorage = pSession->getQuestLogStorage();
    QSignalSpy lines(pStorage.get(), &TQuestLogStorage::questLinesChanged);
    QSignalSpy parts(pStorage.get(), &TQuestLogStorage::questLinePartsChanged);
    QSignalSpy tracked(pStorage.get(), &TQuestLogStorage::trackedQuestFlagsChanged);
    // Despite its name, this signal is also expected once for the server's full list in step 3.
    QSignalSpy saveRequests(pStorage.get(), &TQuestLogStorage::configurationChangedFromUserInput);

    // 1. The quest log; a completed line says so.
    receive(questLogBody({{5, QStringLiteral("Rats"), false}, {9, QStringLiteral("Crown"), true}}));
    // An assertion rather than an expectation, because the lines below index into the list.
    ASSERT_EQ(pStorage->getQuestLines().size(), 2u);
    EXPECT_EQ(lines.count(), 1);
    TQuestLineTemplate translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(marok::questlog::TQmlQuestLine(pStorage->getQuestLines()[0]).displayText(), QStringLiteral("Rats"));
    const marok::questlog::TQmlQuestLine crown(pStorage->getQuestLine(9));
    // Reading through property() checks the names that QML binds to. An unknown name would yield
    // an invalid value, hence an empty text or 0, and fail here.
    EXPECT_EQ(crown.property("displayText").toString(), QStringLiteral("Crown (completed)"));
    EXPECT_EQ(crown.property("questLineID").toInt(), 9);
    // The translator is needed for the display texts only; the remaining steps run without it.
    QCoreApplication::removeTranslator(&translator);

    // 2. The parts of line 5; an unknown line changes nothing.
    receive(questLineBody(5,
                          {{7, QStringLiteral("Cellar"), QStringLiteral("Clear the cellar.")},
                           {12, QStringLiteral("Sewer"), QStringLiteral("Find the nest.")}}));
    ASSERT_EQ(parts.count(), 1);
    // The first index picks the emission and the second its argument: here the first announcement
    // and the line it carries.
    EXPECT_EQ(parts[0][0].value<TQuestLine>().QuestLineId, 5);
    ASSERT_EQ(pStorage->getQuestLine(5).Parts.size(), 2u);
    const marok::questlog::TQmlQuestLinePart sewer(pStorage->getQuestLine(5).Parts[1]);
    EXPECT_EQ(sewer.property("questflagID").toInt(), 12);
    EXPECT_EQ(sewer.property("description").toString(), QStringLiteral("Find the nest."));
    receive(questLineBody(77, {{1, QStringLiteral("Nowhere"), QString()}}));
    EXPECT_EQ(parts.count(), 1);
    // Asking for an unknown line returns a default line with id 0, which also shows that the
    // message for 77 did not add one.
    EXPECT_EQ(pStorage->getQuestLine(77).QuestLineId, 0);

    // 3. The full tracking list, saved with the character.
    m_services.pClock->setMilliseconds(500000);
    receive(fullTrackingBody(2,
                             {{5, QStringLiteral("Rats"), QStringLiteral("Cellar"), QStringLiteral("Go down."), 0},
                              {30, QStringLiteral("Crown"), QStringLiteral("Gate"), QStringLiteral("Knock."), 0}}));
    // The order of the message is kept; nothing sorts the stored list.
    EXPECT_EQ(trackedIds(*pStorage), (std::vector<quint16>{5, 30}));
    EXPECT_EQ(pStorage->getTrackedQuestFlags()[1].QuestLineName, QStringLiteral("Crown"));
    // The clock already stands at 500000, so 0 shows that a full list does not stamp its flags;
    // only the update in step 5 does.
    EXPECT_EQ(pStorage->getTrackedQuestFlags()[0].UpdateTime, 0);
    // Two flags are listed with an allowance of 2 and more may still be tracked, so the allowance
    // is not a total that the listed flags use up.
    EXPECT_TRUE(pStorage->canTrackAdditionalQuestflags());
    EXPECT_EQ(tracked.count(), 1);
    EXPECT_EQ(saveRequests.count(), 1);
    // The signal alone is only counted here; the test itself asks for the save before it opens the
    // file.
    pSession->getCharacterConfigurationManager()->saveConfiguration();
    QFile file(sectionPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << sectionPath().toStdString();
    // Comparing the whole object proves that the ids are all that is stored: a saved name or time
    // would make it differ. Unparsable content would give an empty object and fail too.
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object(), (QJsonObject{{"trackedQuests", QJsonArray{5, 30}}}));

    // 4. Tracking and untracking ask the server, ascending; the storage waits for its answer.
    const auto act = [&](std::vector<quint16> ids, int mode) {
        pSession->getGameActionRouter()->handleGameAction(
            std::make_shared<marok::gameactions::TGameActionChangeTrackedQuestflags>(std::move(ids), mode));
    };
    // Mode 0 adds 12 to the tracked 5 and 30. The bytes are d0 for message 208, 03 for the count,
    // then 5, 12 and 30 as two-byte numbers with the low byte first.
    EXPECT_EQ(hexSentDuring(*pSession, [&] { act({12}, 0); }),
              QStringList{"d0030500"
                          "0c00"
                          "1e00"});
    // Mode 1 removes. Flag 7 is not tracked, yet the request still goes out with the unchanged
    // pair 5 and 30; the missing 12 shows that the previous request left no trace in the storage.
    EXPECT_EQ(hexSentDuring(*pSession, [&] { act({7}, 1); }), QStringList{"d00205001e00"});
    // Flag 5 is tracked and would disappear if mode 2 were taken for a removal.
    EXPECT_EQ(hexSentDuring(*pSession, [&] { act({5}, 2); }), QStringList{"d00205001e00"})
        << "another mode changes nothing";
    EXPECT_EQ(trackedIds(*pStorage), (std::vector<quint16>{5, 30}));

    // 5. An update for flag 12 appends it at the clock's time, and line 5's part takes its texts.
    receive(trackingUpdateBody(12, QStringLiteral("Sewer depths"), QStringLiteral("Burn the nest.")));
    // The new flag goes to the end, after 30, although the request listed the ids in ascending
    // order.
    EXPECT_EQ(trackedIds(*pStorage), (std::vector<quint16>{5, 30, 12}));
    const TTrackedQuestFlag appended = pStorage->getTrackedQuestFlags()[2];
    EXPECT_EQ(appended.QuestLineName, QString());
    EXPECT_EQ(appended.Name, QStringLiteral("Sewer depths"));
    EXPECT_EQ(appended.UpdateTime, 500000);
    // Besides the tracked list, the update changed the part with the same flag id, so its quest
    // line is announced a second time.
    ASSERT_EQ(parts.count(), 2);
    EXPECT_EQ(parts[1][0].value<TQuestLine>().QuestLineId, 5);
    EXPECT_EQ(pStorage->getQuestLine(5).Parts[1].Description, QStringLiteral("Burn the nest."));
    // Part 7 of the same line keeps its texts, since only the part with the matching flag id is
    // rewritten.
    EXPECT_EQ(pStorage->getQuestLine(5).Parts[0].Name, QStringLiteral("Cellar"));

    // An update of a tracked flag keeps the quest line name of the full list.
    receive(trackingUpdateBody(30, QStringLiteral("Inner gate"), QString()));
    EXPECT_EQ(pStorage->getTrackedQuestFlags()[1].QuestLineName, QStringLiteral("Crown"));
    EXPECT_EQ(pStorage->getTrackedQuestFlags()[1].Name, QStringLiteral("Inner gate"));
    EXPECT_EQ(parts.count(), 2) << "no line holds part 30";

    // 6. A new quest log drops every fetched part.
    receive(questLogBody({{5, QStringLiteral("Rats"), false}}));
    EXPECT_TRUE(pStorage->getQuestLine(5).Parts.empty());
    // Writes 5, 30 and 12, the state the next session is expected to find.
    pSession->getCharacterConfigurationManager()->saveConfiguration();

    // 7. The next session of the character starts with the ids alone, quietly.
    pSession = makeSession();
    const auto pLoaded = pSession->getQuestLogStorage();
    // Attached before the load, so a signal raised while loading would be counted.
    QSignalSpy loadedSignals(pLoaded.get(), &TQuestLogStorage::trackedQuestFlagsChanged);
    pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(QUEST_CHARACTER_ID);
    // The file keeps the order of tracking, so 12 stays last.
    EXPECT_EQ(trackedIds(*pLoaded), (std::vector<quint16>{5, 30, 12}));
    // Names and times are not in the file; they stay empty until the server sends them.
    EXPECT_EQ(pLoaded->getTrackedQuestFlags()[0].Name, QString());
    EXPECT_EQ(pLoaded->getTrackedQuestFlags()[0].UpdateTime, 0);
    EXPECT_EQ(loadedSignals.count(), 0);
}

// One content of the "trackedQuests" value with the ids expected from it. It is a QJsonValue so
// that a row can also hold something other than an array.
struct TTrackedQuestsFileCase
{
    const char* name;
    QJsonValue trackedQuests;
    std::vector<quint16> ids;
};

// In the second row 0, -3, the fraction 2.5 and the string "12" are skipped one by one without
// ending the load. 65535 is the largest accepted id; 65536 no longer fits in 16 bits and would
// wrap to 0 if it were merely cast.
const TTrackedQuestsFileCase TRACKED_QUESTS_FILE_CASES[] = {
    {"NotAnArray", QJsonValue(7), {}},
    {"SkipsWhatNamesNoQuestFlag", QJsonArray{5, 0, -3, 2.5, "12", 65535, 65536, 40}, {5, 65535, 40}},
};

class QuestLogTrackedQuestsFile : public ::testing::TestWithParam<TTrackedQuestsFileCase>
{
};

// Needs no session: fromJson receives an object of the same shape as the file's content.
TEST_P(QuestLogTrackedQuestsFile, LoadsOnlyQuestFlagIds)
{
    const TTrackedQuestsFileCase& c = GetParam();
    TQuestLogStorage storage;
    storage.fromJson(QJsonObject{{"trackedQuests", c.trackedQuests}});
    EXPECT_EQ(trackedIds(storage), c.ids);
}

INSTANTIATE_TEST_SUITE_P(Files, QuestLogTrackedQuestsFile, ::testing::ValuesIn(TRACKED_QUESTS_FILE_CASES),
                         marok::test::TCaseNameMember());

// Covers the same rule as the NotAnArray row, but on the way through the manager and a real file,
// with an object where the array belongs.
TEST_F(QuestLogSession, AFileWhoseTrackedQuestsIsNoArrayLoadsNone)
{
    // QFile creates the file but not the directories above it, and no session has made them yet.
    QDir().mkpath(QFileInfo(sectionPath()).path());
    QFile file(sectionPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"trackedQuests": {"5": true}})");
    // Closing flushes the buffered bytes, so the session below reads the complete file.
    file.close();
    auto pSession = makeSession();
    pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(QUEST_CHARACTER_ID);
    EXPECT_TRUE(pSession->getQuestLogStorage()->getTrackedQuestFlags().empty());
}

}  // namespace questlogsession_test
