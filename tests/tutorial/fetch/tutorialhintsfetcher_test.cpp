// The tutorial's hints document on its way in: from loopback http, a local file or the bundled
// resources, and every way it can fail, each with one critical line and exactly one signal.
#include "main/casenames.h"
#include "main/fakehttpserver.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "tutorial/sessiondumphints.h"
#include "tutorial/tutorialhintsfetcher.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tutorialhintsfetcher_test {

using marok::tutorial::TTutorialHintsFetcher;

// Runs the hints fetcher once per case and checks how it ends. Each case supplies a server answer
// and a function that makes the address; the test body starts the fetcher, waits for its first
// signal and compares the collected signals and critical messages with the case. Success means one
// built document and no critical line, failure one error and one critical line that names the
// address. The document below holds one hint at time 0 and one at 900, which is why the good cases
// expect two.
const QByteArray GOOD_HINTS =
    R"({"outfit": {"male": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0},
                                            "female": {"id": 2, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0}},
                                  "actions": {"0": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Start"}],
                                              "900": [{"type": "SKIP_TO", "skiptotimestamp": 2000}]}})";

// Where the document comes from: the fake server answers "/hints.json" as the case says; the
// case may instead name an address of its own (given the server and a scratch directory).
struct THintsFetchCase
{
    std::string name;
    marok::test::TFakeHttpResponse response;
    // Called when the test runs, after the server is listening and the scratch directory exists,
    // so it can build an address from either or write a file first.
    std::function<QUrl(const marok::test::TFakeHttpServer&, const QTemporaryDir&)> url;
    int hints;  // -1: the fetch fails
    // Left at its default, it matches any error text, and the case then checks only that there is
    // one failure with its critical line.
    QString errorPart;
};

QUrl servedHints(const marok::test::TFakeHttpServer& server, const QTemporaryDir&)
{
    return server.url(QStringLiteral("/hints.json"));
}

marok::test::TFakeHttpResponse answer(int status, const QByteArray& body)
{
    return marok::test::TFakeHttpResponse{status, body, {}, 0, false};
}

class TutorialHintsFetcherTest : public ::testing::TestWithParam<THintsFetchCase>
{
};

TEST_P(TutorialHintsFetcherTest, GivesTheBuiltDocumentOrOneFailureWithItsCriticalLine)
{
    const THintsFetchCase& c = GetParam();
    marok::test::TFakeHttpServer server;
    ASSERT_TRUE(server.listen());
    // Set for every case, including those whose address leads to a file or another host and which
    // never ask for it.
    server.setResponse("/hints.json", c.response);
    // QTemporaryDir deletes its contents when destroyed, so it has to stay alive until the fetcher
    // has read the file.
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    // Capturing starts before the fetcher is built, so a critical line from its construction would
    // be counted too.
    marok::test::TMessageCapture capture;
    TTutorialHintsFetcher fetcher(c.url(server, directory));
    std::vector<std::shared_ptr<marok::tutorial::TSessiondumpHints>> available;
    QStringList failed;
    QObject::connect(&fetcher, &TTutorialHintsFetcher::hintsAvailable,
                     [&available](std::shared_ptr<marok::tutorial::TSessiondumpHints> pHints) {
                         available.push_back(std::move(pHints));
                     });
    QObject::connect(&fetcher, &TTutorialHintsFetcher::hintsFailed,
                     [&failed](const QString& error) { failed << error; });

    fetcher.start();
    EXPECT_EQ(available.size() + failed.size(), 0U) << "nothing before start has returned";
    // Waits for either signal, so a case that ends the wrong way fails at once in the checks below
    // instead of running into the time limit.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return available.size() + failed.size() > 0; }, marok::test::waitLimitMilliseconds()));
    // The wait above ends at the first signal. These extra 20 milliseconds give a second one time
    // to arrive, so that the size checks of exactly 1 can catch it.
    QTest::qWait(20);

    const QStringList critical = capture.messages(QtCriticalMsg);
    if (c.hints < 0) {
        EXPECT_TRUE(available.empty());
        ASSERT_EQ(failed.size(), 1);
        EXPECT_TRUE(failed.first().contains(c.errorPart)) << failed.first().toStdString();
        ASSERT_EQ(critical.size(), 1);
        EXPECT_TRUE(critical.first().startsWith(
            QStringLiteral("Tutorial hints '%1' could not be loaded: ").arg(fetcher.getUrl().toDisplayString())))
            << critical.first().toStdString();
        return;
    }
    EXPECT_TRUE(failed.isEmpty());
    ASSERT_EQ(available.size(), 1U);
    ASSERT_TRUE(available.front());
    EXPECT_EQ(int(available.front()->getHints().size()), c.hints);
    EXPECT_TRUE(critical.isEmpty());
}

// The body of LargerThanOneMebibyte is blanks and so no JSON either; its error part is what shows
// that the size limit stopped it and not the parser. NotJson is cut off in the middle, while
// NotAHintsDocument is valid JSON without an outfit and fails one step later.
INSTANTIATE_TEST_SUITE_P(
    Sources, TutorialHintsFetcherTest,
    ::testing::Values(
        THintsFetchCase{"ServedByLoopbackHttp", answer(200, GOOD_HINTS), servedHints, 2, {}},
        THintsFetchCase{"FromALocalFile",
                        {},
                        [](const marok::test::TFakeHttpServer&, const QTemporaryDir& directory) {
                            QFile file(directory.filePath(QStringLiteral("hints.json")));
                            if (file.open(QIODevice::WriteOnly))
                                file.write(GOOD_HINTS);
                            // The file is closed when the lambda returns, so its content is
                            // written out before the fetcher gets the address.
                            return QUrl::fromLocalFile(file.fileName());
                        },
                        2,
                        {}},
        THintsFetchCase{"NotFound", answer(404, "gone"), servedHints, -1, {}},
        THintsFetchCase{"NoLocalFile",
                        {},
                        [](const marok::test::TFakeHttpServer&, const QTemporaryDir& directory) {
                            return QUrl::fromLocalFile(directory.filePath(QStringLiteral("missing.json")));
                        },
                        -1,
                        {}},
        THintsFetchCase{"NotJson", answer(200, "{\"outfit\": "), servedHints, -1, {}},
        THintsFetchCase{"NotAHintsDocument", answer(200, R"({"actions": {}})"), servedHints, -1,
                        QStringLiteral("Invalid sessiondump hints json document")},
        THintsFetchCase{"LargerThanOneMebibyte", answer(200, QByteArray(TTutorialHintsFetcher::MAXIMUM_SIZE + 2, ' ')),
                        servedHints, -1, QStringLiteral("larger than the 1,048,576 bytes the client reads of it")},
        THintsFetchCase{"PlainHttpToAnotherHost",
                        {},
                        [](const marok::test::TFakeHttpServer&, const QTemporaryDir&) {
                            // The top-level domain invalid is reserved and resolves to no host,
                            // and the expected error shows that the address is refused for its
                            // scheme. Plain http is accepted from the loopback server in the first
                            // case.
                            return QUrl(QStringLiteral("http://hints.marok.invalid/hints.json"));
                        },
                        -1,
                        QStringLiteral("only https")}),
    marok::test::TCaseNameMember());

}  // namespace tutorialhintsfetcher_test
