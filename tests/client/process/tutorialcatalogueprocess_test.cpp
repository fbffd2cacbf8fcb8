// `--tutorial` with a catalogue that cannot be played: the client tells the user which
// catalogue and why, instead of showing the start screen as if the option had not been given.
#include "clientprocessfixture.h"

#include "assetkitfiles.h"
#include "main/casenames.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using marok::client::test::ClientProcessTest;

// File writes the case's content, Directory puts a folder under the catalogue's name, and Missing
// creates nothing there.
enum class ECatalogueKind { File, Directory, Missing };

struct TUnusableCatalogueCase
{
    const char* name;
    ECatalogueKind kind;
    // Written only for the File kind; the others leave it empty.
    QByteArray content;
    const char* reason;
};
MAROK_PRINT_CASE_AS(TUnusableCatalogueCase, testCase.name)

class UnusableTutorialCatalogueProcessTest
    : public ClientProcessTest
    , public ::testing::WithParamInterface<TUnusableCatalogueCase>
{
protected:
    void SetUp() override
    {
        ClientProcessTest::SetUp();
        if (HasFatalFailure())
            return;
        installGraphicsResources();
        ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_temporary.filePath(QStringLiteral("install"))));
    }

    // Destroyed before the members of the base fixture, so the process object goes before the
    // temporary folder its client works in.
    marok::client::test::TProcessGroupProcess m_client;
};

TEST_P(UnusableTutorialCatalogueProcessTest, TheUserIsToldWhichCatalogueAndWhy)
{
    const TUnusableCatalogueCase& testCase = GetParam();
    const QString catalogue = m_temporary.filePath(QStringLiteral("catalogues/tutorial.json"));
    // The parent folder is made for every kind, so in the Missing case the catalogue itself is the
    // only thing absent.
    ASSERT_TRUE(QDir().mkpath(m_temporary.filePath(QStringLiteral("catalogues"))));
    if (testCase.kind == ECatalogueKind::Directory) {
        ASSERT_TRUE(QDir().mkpath(catalogue));
    } else if (testCase.kind == ECatalogueKind::File) {
        // The file closes at the end of this block, which writes its content out before the client
        // starts.
        QFile file(catalogue);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(testCase.content), testCase.content.size());
    }
    QProcessEnvironment environment = clientEnvironmentOn(QString());
    // Set for the client's process alone; with this platform it needs no X display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ASSERT_TRUE(startClientProcess(m_client, environment, {QStringLiteral("--tutorial"), catalogue}));
    // The form of arg() with two texts replaces both markers in one pass, so a percent sign in the
    // path is not taken for a marker.
    const QString shown = QStringLiteral("Shown to the user: The tutorial catalogue '%1' cannot be played: %2")
                              .arg(catalogue, QString::fromUtf8(testCase.reason));
    // Not an ASSERT: the client is still running whether or not the line came, and killGroup() has
    // to be reached.
    EXPECT_TRUE(waitForLogLineOf(m_client, shown)) << clientLog().toStdString();
    m_client.killGroup();
}

// The padding alone is 1024 * 1024 = 1048576 bytes, so the JSON around it takes the file over the
// limit. The document is well formed and names an absolute local file, which leaves its size as
// the only reason to refuse it.
QByteArray overTheSizeLimit()
{
    return R"({"sessiondumps": [{"url": "file:///a.sdump"}], "padding": ")" + QByteArray(1024 * 1024, 'x') + "\"}";
}

// Some expected reasons are worded outside the client: "unterminated array" is from Qt's JSON
// parser, "file to open is a directory" from QFile, and "No such file or directory" from the
// system. A change of their wording fails these cases.
INSTANTIATE_TEST_SUITE_P(
    Table, UnusableTutorialCatalogueProcessTest,
    ::testing::Values(
        TUnusableCatalogueCase{"BadJson", ECatalogueKind::File, R"({"sessiondumps": [)", "unterminated array."},
        TUnusableCatalogueCase{"AnEmptyList", ECatalogueKind::File, R"({"sessiondumps": []})",
                               "no session dump in it."},
        TUnusableCatalogueCase{"AnEntryLeavingItsFolder", ECatalogueKind::File,
                               R"({"sessiondumps": [{"url": "../../../outside.sdump"}]})",
                               "its session dumps are named neither by https addresses nor by absolute local file "
                               "names."},
        TUnusableCatalogueCase{"ARelativeFileName", ECatalogueKind::File,
                               R"({"sessiondumps": [{"url": "tutorial.sdump"}]})",
                               "its session dumps are named neither by https addresses nor by absolute local file "
                               "names."},
        TUnusableCatalogueCase{"OverItsSizeLimit", ECatalogueKind::File, overTheSizeLimit(),
                               "the file is larger than 1048576 bytes."},
        TUnusableCatalogueCase{"ADirectory", ECatalogueKind::Directory, QByteArray(), "file to open is a directory."},
        TUnusableCatalogueCase{"AMissingFile", ECatalogueKind::Missing, QByteArray(), "No such file or directory."}),
    [](const ::testing::TestParamInfo<TUnusableCatalogueCase>& info) { return std::string(info.param.name); });

}  // namespace
