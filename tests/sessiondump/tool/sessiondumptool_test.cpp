// marok-sessiondump over the kit's fixtures: what it prints of a readable file, and that a
// broken one ends with the reader's text alone on standard error.
#include "sessiondumpfixtures.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

QStringList lines(const QJsonArray& array)
{
    QStringList result;
    for (const QJsonValue& value : array)
        result << value.toString();
    return result;
}

class SessiondumpToolReadable : public ::testing::TestWithParam<const char*>
{
};

TEST_P(SessiondumpToolReadable, PrintsTheHeaderAndEveryPacket)
{
    const QString name = QString::fromLatin1(GetParam());
    const QJsonObject fixture = marok::test::sessiondumpFixture(name);
    const QString path = marok::test::sessiondumpFixturePath(name);

    const marok::test::TSessiondumpToolRun info = marok::test::runSessiondumpTool(QStringLiteral("info"), path);
    EXPECT_EQ(info.exitCode, 0) << info.standardError.toStdString();
    EXPECT_EQ(info.standardOutput, lines(fixture.value("info").toArray()));

    const marok::test::TSessiondumpToolRun list = marok::test::runSessiondumpTool(QStringLiteral("list"), path);
    EXPECT_EQ(list.exitCode, 0) << list.standardError.toStdString();
    EXPECT_EQ(list.standardOutput, lines(fixture.value("listing").toArray()));
    EXPECT_TRUE(list.standardError.isEmpty());
}

// Binary and envelope keys, the oldest header, and a file cut in its last packet.
INSTANTIATE_TEST_SUITE_P(Fixtures, SessiondumpToolReadable,
                         ::testing::Values("world_entry", "envelopes", "version_4", "world_entry_cut"),
                         [](const auto& info) { return std::string(info.param); });

TEST(SessiondumpTool, EndsWithTheFormatErrorAloneAndStatusOne)
{
    for (const char* name : {"bad_magic", "packet_type_three", "message_body_beyond_packet"}) {
        const QJsonObject fixture = marok::test::sessiondumpFixture(QString::fromLatin1(name));
        const marok::test::TSessiondumpToolRun run = marok::test::runSessiondumpTool(
            QStringLiteral("list"), marok::test::sessiondumpFixturePath(QString::fromLatin1(name)));
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_EQ(run.standardError, fixture.value("error").toString() + QLatin1Char('\n')) << name;
    }
    const marok::test::TSessiondumpToolRun missing = marok::test::runSessiondumpTool(
        QStringLiteral("info"), QStringLiteral("/nonexistent/none.dmp"));
    EXPECT_EQ(missing.exitCode, 1);
}

// Played through the client's loader and player on the real clock: every message the session
// would get, at its recorded time, then the end.
TEST(SessiondumpTool, PlaysADumpToItsEnd)
{
    const marok::test::TSessiondumpToolRun played = marok::test::runSessiondumpTool(
        QStringLiteral("play"), marok::test::sessiondumpFixturePath(QStringLiteral("envelopes")));
    EXPECT_EQ(played.exitCode, 0) << played.standardError.toStdString();
    EXPECT_EQ(played.standardOutput, (QStringList{"0 23", "0 180", "250 180", "260 1", "finished"}));
    // The loader's log lines are the client's, not the tool's.
    EXPECT_TRUE(played.standardError.isEmpty()) << played.standardError.toStdString();

    // A failure is the reason, once, on its own line.
    struct TFailure
    {
        QString address;
        QString reason;
    };
    const TFailure failures[] = {
        {marok::test::sessiondumpFixturePath(QStringLiteral("packet_magic")),
         QStringLiteral("Magic byte of sessiondump packet is invalid")},
        {QStringLiteral("ftp://127.0.0.1/a.sdump"),
         QStringLiteral("The recording's address 'ftp://127.0.0.1/a.sdump' "
                        "is not allowed")},
        {QStringLiteral("data:application/octet-stream,AAAA"), QStringLiteral("is not allowed")},
    };
    for (const TFailure& failure : failures) {
        SCOPED_TRACE(failure.address.toStdString());
        const marok::test::TSessiondumpToolRun failed = marok::test::runSessiondumpTool(QStringLiteral("play"),
                                                                                        failure.address);
        EXPECT_EQ(failed.exitCode, 1);
        const QStringList lines = failed.standardError.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << failed.standardError.toStdString();
        EXPECT_TRUE(lines.first().contains(failure.reason)) << failed.standardError.toStdString();
    }
}

}  // namespace
