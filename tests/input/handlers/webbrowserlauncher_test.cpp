// The web browser launcher on machines with the programs a case gives: the first program found
// gets the page as its one argument, and the page counts as not opened where none is found, none
// starts, or the desktop's opener ends with an error; a browser named directly runs on its own,
// whatever it ends with. The log names the page without its query.
#include "input/webbrowserlauncher.h"
#include "main/casenames.h"
#include "main/messagecapture.h"
#include "main/qtprinters.h"
#include "main/scopedwebbrowsers.h"
#include "main/testwaits.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <map>

using marok::input::TWebBrowserLauncher;

namespace {

const QUrl PAGE(QStringLiteral("https://accounts.example.invalid/manage?subtopic=-accountmanagement&key=s3cr3t"));

struct TLaunchCase
{
    std::string name;
    std::map<QString, int> programs;
    QByteArray browserVariable;
    // The program that gets the page, or empty where none runs.
    QString opener;
    bool opened;
};
MAROK_PRINT_CASE_AS(TLaunchCase, testCase.name)

class WebBrowserLaunches : public ::testing::TestWithParam<TLaunchCase>
{
};

TEST_P(WebBrowserLaunches, ReachTheFirstProgramFoundAndTellAPageNoneOpened)
{
    const TLaunchCase& launch = GetParam();
    marok::test::TScopedWebBrowsers browsers(launch.programs, launch.browserVariable);
    ASSERT_TRUE(browsers.isValid());
    marok::test::TMessageCapture capture;
    TWebBrowserLauncher launcher;
    QSignalSpy notOpened(&launcher, &TWebBrowserLauncher::notOpened);

    launcher.open(PAGE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return launcher.findChildren<QProcess*>().isEmpty(); },
                                marok::test::waitLimitMilliseconds()));
    // A browser on its own writes down its arguments when it gets to it.
    if (!launch.opener.isEmpty()) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !browsers.arguments(launch.opener).isEmpty(); },
                                    marok::test::waitLimitMilliseconds()));
    }
    EXPECT_EQ(notOpened.count(), launch.opened ? 0 : 1);
    if (!notOpened.isEmpty()) {
        EXPECT_EQ(notOpened.at(0).at(0).toUrl(), PAGE);
    }
    for (const auto& [program, exitCode] : launch.programs) {
        Q_UNUSED(exitCode)
        EXPECT_EQ(browsers.arguments(program),
                  program == launch.opener ? QStringList{QString::fromLatin1(PAGE.toEncoded())} : QStringList())
            << program.toStdString();
    }
    for (const QString& line : capture.messages(QtWarningMsg))
        EXPECT_FALSE(line.contains(QStringLiteral("s3cr3t"))) << line.toStdString();
    EXPECT_EQ(capture.messages(QtWarningMsg, "marok.input.webbrowser").size(), launch.opened ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    WebBrowsers, WebBrowserLaunches,
    ::testing::Values(
        TLaunchCase{"TheDesktopsOpenerOpensIt", {{"xdg-open", 0}}, {}, "xdg-open", true},
        TLaunchCase{"TheDesktopsOpenerFindsNoBrowser", {{"xdg-open", 3}}, {}, "xdg-open", false},
        TLaunchCase{
            "TheDesktopsOpenerGoesFirst", {{"xdg-open", 0}, {"chosen-browser", 0}}, "chosen-browser", "xdg-open", true},
        TLaunchCase{"TheBrowserTheUserNamesOpensIt", {{"chosen-browser", 0}}, "chosen-browser", "chosen-browser", true},
        TLaunchCase{
            "ABrowserTheUserNamesRunsOnItsOwn", {{"chosen-browser", 5}}, "chosen-browser", "chosen-browser", true},
        TLaunchCase{"TheSystemsDefaultBrowserComesLast", {{"x-www-browser", 4}}, {}, "x-www-browser", true},
        TLaunchCase{"NoProgramAtAll", {}, {}, {}, false},
        TLaunchCase{"ANamedBrowserThatIsNotThere", {}, "/nonexistent/browser", {}, false}),
    marok::test::TCaseNameMember());

}  // namespace
