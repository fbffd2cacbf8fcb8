/*
 * Checks crash-report fields against Python's json module, so that a mistake shared by the
 * client's own writer and reader cannot go unnoticed. One test writes here and reads there, the
 * next goes the other way, and the last covers the file name.
 */
#include "main/testsupport.h"
#include "shared/crash/crashreportdata.h"
#include "shared/product/marokfilesystemhelper.h"

#include <gtest/gtest.h>

namespace {

// The field file is read by the crash-report upload on the next start and by people reading
// the dump: it must be plain JSON that any reader takes as the same name -> text pairs.
TEST(CrashReportFieldFileTest, WrittenFieldsReadBackByAnIndependentJsonReader)
{
    shared::TCrashReportData data;
    data[QStringLiteral("Character")] = QStringLiteral("first");
    // Assigning to the same key replaces "first"; the new text holds a quote, a backslash,
    // non-ASCII letters and a newline, which all need correct encoding or escaping.
    data[QStringLiteral("Character")] = QStringLiteral("Knight \"K\" \\ \u00e9\u4e2d\n");
    data[QStringLiteral("Version")] = QStringLiteral("13.10.1");
    // operator[] alone creates the field, with an empty text.
    data[QStringLiteral("Empty")];

    const QByteArray json = shared::toJsonDocument(data).toJson(QJsonDocument::Indented);
    // The JSON goes in through standard input. Sorting and ASCII escapes make the script's output
    // independent of field order and encoding, so it can be compared byte by byte.
    const auto result = marok::test::runPython(QStringLiteral(R"(
import json, sys
fields = json.loads(sys.stdin.buffer.read().decode('utf-8'))
assert all(isinstance(value, str) for value in fields.values())
sys.stdout.buffer.write(json.dumps(sorted(fields.items()), ensure_ascii=True).encode())
)"),
                                               {}, json);
    // A failed assert in the script ends Python with a non-zero exit code, and its traceback is
    // shown here.
    ASSERT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    EXPECT_EQ(
        result.standardOutput,
        QByteArray(R"([["Character", "Knight \"K\" \\ \u00e9\u4e2d\n"], ["Empty", ""], ["Version", "13.10.1"]])"));
}

TEST(CrashReportFieldFileTest, FileWrittenByAnotherWriterGivesTextFields)
{
    const auto result = marok::test::runPython(QStringLiteral(R"(
import json, sys
sys.stdout.write(json.dumps({"Server": "Stonevale", "Port": 7171}))
)"));
    ASSERT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    const shared::TCrashReportData data(result.standardOutput);
    EXPECT_EQ(data.fields().size(), 2);
    EXPECT_EQ(data.value(QStringLiteral("Server")), QStringLiteral("Stonevale"));
    EXPECT_TRUE(data.contains(QStringLiteral("Port")));
    // Port was written as a number, 7171, not as text: the field is kept, but its value reads as
    // empty.
    EXPECT_EQ(data.value(QStringLiteral("Port")), QString());
}

TEST(CrashReportFieldFileTest, FileNameIsTheDumpsNameWithJsonAppended)
{
    // The directory is dropped and ".json" is added after ".dmp", not put in its place.
    EXPECT_EQ(marok::shared::appendJsonSuffixToFileName(QStringLiteral("/home/user/crashdump/0a1b.dmp")),
              QStringLiteral("0a1b.dmp.json"));
}

}  // namespace
