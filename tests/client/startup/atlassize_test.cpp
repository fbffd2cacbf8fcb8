/*
 * Writes a table of atlas widths and heights to a fresh INI file per case, reads them back through
 * readAtlasSize(), then opens the file a third time to see what is left in it. The table expects a
 * stored value below 512 to come back as 512, a larger one unchanged and an absent one as 2048,
 * with width and height judged separately.
 */
#include "client/graphicsenvironment.h"
#include "config/marokconfig.h"
#include "main/casenames.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace marok::client {
namespace {

struct TAtlasCase
{
    const char* name;
    // An empty optional leaves the key out of the file, which is a different case from storing a
    // small number such as 0.
    std::optional<int> storedWidth;
    std::optional<int> storedHeight;
    quint32 expectedWidth;
    quint32 expectedHeight;
};
MAROK_PRINT_CASE_AS(TAtlasCase, testCase.name)

class AtlasSizeTest : public ::testing::TestWithParam<TAtlasCase>
{
protected:
    QTemporaryDir m_directory;
};

// A too-small value is raised for the run; the file on disk is the user's and keeps what they wrote.
TEST_P(AtlasSizeTest, ReadsWithMinimumAndLeavesTheFileAsItIs)
{
    const TAtlasCase& testCase = GetParam();
    const QString path = m_directory.filePath(QStringLiteral("config.ini"));
    {
        // The inner scope ends the writer, and its destructor flushes the values to disk before
        // the config opens the same path.
        QSettings file(path, QSettings::IniFormat);
        if (testCase.storedWidth)
            file.setValue(QStringLiteral("GRAPHICS/qsgAtlasWidth"), *testCase.storedWidth);
        if (testCase.storedHeight)
            file.setValue(QStringLiteral("GRAPHICS/qsgAtlasHeight"), *testCase.storedHeight);
    }
    {
        // The config is gone before the file is read again, so a raised value written back by it
        // would show up below.
        const config::TMarokConfig config(std::make_unique<QSettings>(path, QSettings::IniFormat));
        const TAtlasSize size = readAtlasSize(config);
        EXPECT_EQ(size.width, testCase.expectedWidth);
        EXPECT_EQ(size.height, testCase.expectedHeight);
    }
    QSettings reread(path, QSettings::IniFormat);
    if (testCase.storedWidth) {
        EXPECT_EQ(reread.value(QStringLiteral("GRAPHICS/qsgAtlasWidth")).toInt(), *testCase.storedWidth);
    }
    if (testCase.storedHeight) {
        EXPECT_EQ(reread.value(QStringLiteral("GRAPHICS/qsgAtlasHeight")).toInt(), *testCase.storedHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AtlasSizeTest,
                         ::testing::Values(TAtlasCase{"SmallHeightRaisedLargeWidthKept", 5000, 100, 5000, 512},
                                           TAtlasCase{"SmallWidthRaisedLargeHeightKept", 100, 5000, 512, 5000},
                                           TAtlasCase{"ExactMinimumKept", 512, 512, 512, 512},
                                           TAtlasCase{"NothingStoredGivesDefaults", std::nullopt, std::nullopt, 2048,
                                                      2048}),
                         marok::test::TCaseNameMember());

}  // namespace
}  // namespace marok::client
