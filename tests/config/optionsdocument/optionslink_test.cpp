/*
 * Checks that the warning logged while loading a dangling options link agrees with what the next
 * save does. Each case creates the link, loads the store, compares the one log line with the
 * expected text, then saves and looks at the link, its target and the failure signal.
 */
#include "optionsdirectory.h"

#include "main/messagecapture.h"
#include "main/testsupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace marok::config {
namespace {

using test::TOptionsDirectory;

enum class EAfterSave { LinkReplaced, TargetWritten, SaveFailed };

struct TLinkCase
{
    const char* name;
    // Relative to the configuration directory.
    const char* target;
    // What the log line says happens.
    const char* told;
    // Decides all the checks after the save, while the text before it decides the check of the log
    // line.
    EAfterSave afterSave;
};
MAROK_PRINT_CASE_AS(TLinkCase, testCase.name)

class OptionsLinkTest : public ::testing::TestWithParam<TLinkCase>
{
};

// An options file that is a symbolic link to no file reads as no file, and the log line says
// what the save will do with it, which depends on where the link leads; then the save does that.
TEST_P(OptionsLinkTest, TheLogSaysWhatTheSaveDoes)
{
    const TLinkCase& testCase = GetParam();
    TOptionsDirectory directory;
    ASSERT_TRUE(QDir().mkpath(directory.configDirectory().path()));
    ASSERT_TRUE(QFile::link(QLatin1String(testCase.target), directory.documentPath()));
    // Resolved against the configuration directory because a relative link target counts from the
    // folder that holds the link.
    const QString targetPath = directory.configDirectory().absoluteFilePath(QLatin1String(testCase.target));
    marok::test::TMessageCapture capture;
    const auto store = directory.loadStore();

    const QStringList told = capture.messages(QtWarningMsg).filter(QStringLiteral("is a symbolic link"));
    ASSERT_EQ(told.size(), 1) << capture.warnings().join('\n').toStdString();
    const QString expected = QString::fromUtf8(testCase.told).arg(targetPath, QFileInfo(targetPath).path());
    EXPECT_TRUE(told.first().contains(expected))
        << told.first().toStdString() << "\nexpected: " << expected.toStdString();

    // Has to be attached before the save, or a failure signal would be missed.
    QSignalSpy failures(store.get(), &TClientOptions::failedToSaveClientOptions);
    store->saveToJsonFile();
    // isSymLink() looks at the link itself while isFile() follows it. A link written through is
    // therefore both, a replaced one is just a file, and after a failed save the link remains but
    // leads to no file.
    const QFileInfo saved(directory.documentPath());
    EXPECT_EQ(saved.isSymLink(), testCase.afterSave != EAfterSave::LinkReplaced);
    EXPECT_EQ(saved.isFile(), testCase.afterSave != EAfterSave::SaveFailed);
    EXPECT_EQ(failures.count(), testCase.afterSave == EAfterSave::SaveFailed ? 1 : 0);
    if (testCase.afterSave == EAfterSave::TargetWritten) {
        EXPECT_TRUE(QFileInfo(targetPath).isFile());
    }
}

// The first target is the options file's own name, which makes the link point to itself. The third
// differs from the second in its missing folder "gone", and that alone turns a save through the
// link into a failed one.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionsLinkTest,
    ::testing::Values(
        TLinkCase{"LoopsToItself", "clientoptions.json",
                  "it loops: the defaults are used, and the next save replaces the link with a regular file",
                  EAfterSave::LinkReplaced},
        TLinkCase{"NamesAFileNotThere", "elsewhere.json",
                  "it leads to '%1', which is not there: the defaults are used, and the next save writes the "
                  "options to '%1' through the link",
                  EAfterSave::TargetWritten},
        TLinkCase{"NamesAFileInAFolderNotThere", "gone/elsewhere.json",
                  "it leads to '%1' in the folder '%2', which is not there: the defaults are used, and no save can "
                  "write the options until the link or its folder is mended",
                  EAfterSave::SaveFailed}),
    [](const ::testing::TestParamInfo<TLinkCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marok::config
