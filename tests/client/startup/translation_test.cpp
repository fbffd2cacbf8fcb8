// The texts on screen come from "client.en" beside the executable; a missing or damaged file
// gives the English texts built into the client, never raw text ids.

#include "client/qmlresources.h"
#include "client/translatorholder.h"
#include "main/casenames.h"
#include "main/messagecapture.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace marok::client {
namespace {

// Reads a Qt resource, so initClientQmlResources has to run first; otherwise the result is empty.
QByteArray builtInTranslation()
{
    QFile file(BUILT_IN_TRANSLATION_PATH);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The content is a function rather than bytes because googletest builds the table before
// SetUpTestSuite has made the built-in translation readable. The function is called only inside
// the test body.
struct TDamagedTranslationCase
{
    const char* name;
    std::function<QByteArray()> bytes;  // null: no file at all
};
MAROK_PRINT_CASE_AS(TDamagedTranslationCase, testCase.name)

class DamagedTranslationTest : public ::testing::TestWithParam<TDamagedTranslationCase>
{
protected:
    static void SetUpTestSuite() { initClientQmlResources(); }
};

TEST_P(DamagedTranslationTest, FallsBackToTheBuiltInEnglishTextsWithAWarning)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("client.en"));
    // A null function leaves the path without a file, while the "Empty" row has a function that
    // returns no bytes and so creates a file of size zero. The file object closes at the end of
    // this block, before the holder reads the path.
    if (GetParam().bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().bytes());
    }
    marok::test::TMessageCapture capture;
    TTranslatorHolder holder(nullptr);

    // False reports that the given file was not used, even though texts are available afterwards.
    EXPECT_FALSE(holder.loadTranslationFrom(path));

    // Without a translator qtTrId answers the id itself, so the English words prove that the
    // fallback was installed.
    EXPECT_EQ(qtTrId("startscreen_please_wait_caption"), QStringLiteral("Please wait"));
    // Keeping only warnings that name the path leaves out unrelated ones. The size is asserted
    // because the next check reads the first element.
    const QStringList warnings = capture.messages(QtWarningMsg).filter(path);
    ASSERT_EQ(warnings.size(), 1) << capture.messages(QtWarningMsg).join('|').toStdString();
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("built-in English texts"))) << warnings[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedTranslationTest,
    ::testing::Values(TDamagedTranslationCase{"Missing", nullptr},
                      TDamagedTranslationCase{"Empty", [] { return QByteArray(); }},
                      TDamagedTranslationCase{"NotATranslation", [] { return QByteArray(4096, 'x'); }},
                      TDamagedTranslationCase{"CutInHalf",
                                              [] {
                                                  // Half of a real translation starts like a sound
                                                  // file, so the damage lies in what is cut off and
                                                  // not in the first bytes.
                                                  const QByteArray whole = builtInTranslation();
                                                  return whole.left(whole.size() / 2);
                                              }},
                      TDamagedTranslationCase{"HeaderOnly", [] { return builtInTranslation().left(20); }}),
    marok::test::TCaseNameMember());

TEST(Translation, ASoundFileIsTakenAsItIs)
{
    initClientQmlResources();
    const QByteArray bytes = builtInTranslation();
    // With no bytes the test would write an empty file and repeat a damaged case instead of the
    // sound one.
    ASSERT_FALSE(bytes.isEmpty());
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("client.en"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Writes are buffered, so the file is closed before the holder loads it from the same path.
    file.close();
    marok::test::TMessageCapture capture;
    TTranslatorHolder holder(nullptr);

    EXPECT_TRUE(holder.loadTranslationFrom(path));
    EXPECT_EQ(qtTrId("startscreen_please_wait_caption"), QStringLiteral("Please wait"));
    // The fallback would show the same caption, so only the return value and the absence of
    // warnings tell that the file itself was used.
    EXPECT_TRUE(capture.messages(QtWarningMsg).isEmpty()) << capture.messages(QtWarningMsg).join('|').toStdString();
}

// A damaged spritesheet told the player that a restart would repair it, which nothing in the
// client does: the text says what happened and what mends it.
TEST(Translation, TheDamagedAssetTextPromisesNoRepairByARestart)
{
    initClientQmlResources();
    TTranslatorHolder holder(nullptr);
    ASSERT_TRUE(holder.loadTranslationFrom(BUILT_IN_TRANSLATION_PATH));
    const QString text = qtTrId("asset_file_corrupted_please_restart");
    EXPECT_FALSE(text.contains(QStringLiteral("repaired"))) << text.toStdString();
    // The text id contains "restart" too, so this check also fails if the raw id comes back in
    // place of a text.
    EXPECT_FALSE(text.contains(QStringLiteral("restart"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Reinstall"))) << text.toStdString();
}

}  // namespace
}  // namespace marok::client
