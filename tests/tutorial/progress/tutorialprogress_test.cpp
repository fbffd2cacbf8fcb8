// Tutorial mode and the progress reports: what the handler publishes, in which order, and the
// reports the progress service receives.
#include "fakeloginservice.h"
#include "gameactions/optionsactions.h"
#include "gameactions/tutorialactions.h"
#include "main/fakehttpserver.h"
#include "main/testwaits.h"
#include "shared/network/jsondocumenthttppostsender.h"
#include "tutorial/tutorialprogressuploader.h"
#include "tutorial/tutorialsessiondumpgameactionhandler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tutorialprogress_test {

using marok::tutorial::TTutorialProgressUploader;
using marok::tutorial::TTutorialSessiondumpGameActionHandler;

const QString CHARACTER = QStringLiteral("Brina Holt");
const QString SESSION_ID = QStringLiteral("a1b2-session");

// Connects the handler to an uploader that posts to a local fake server, so a test can follow both
// results of one progress text: published actions come back through describe() into m_published,
// and reports collect in m_server.requests().
class TutorialProgress : public ::testing::Test
{
protected:
    // The server must be listening before the uploader is built, because the uploader takes its
    // target from m_server.url(). The default answer stays in force until a test sets another one.
    void SetUp() override
    {
        ASSERT_TRUE(m_server.listen());
        m_server.setDefaultResponse(marok::test::TFakeHttpResponse{200, R"({"errorCode": 0})", {}, 0, false});
        m_pUploader = std::make_shared<TTutorialProgressUploader>(
            m_server.url(QStringLiteral("/progress")), SESSION_ID, CHARACTER, nullptr,
            std::make_unique<::shared::TJsonDocumentHttpPostSender>());
        m_pHandler = std::make_unique<TTutorialSessiondumpGameActionHandler>(m_pUploader, CHARACTER);
        // The connection names no receiver object, so the lambda runs directly inside the emitting
        // call. That is why tests may compare m_published right after handleGameAction() returns,
        // without running the event loop.
        QObject::connect(
            m_pHandler.get(), &TTutorialSessiondumpGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) { describe(*pAction); });
    }

    // Turns an action into its type number, followed by its value in brackets for the three types
    // whose content matters here: "210(1)" for a preset, "221(false)" for the context menus,
    // "219(Brina Holt)" for a finished tutorial. An action of another type is recorded as the bare
    // number, so an unexpected one still shows up in m_published.
    void describe(const marok::gameactions::IGameAction& action)
    {
        using namespace marok::gameactions;
        QString line = QString::number(action.getType());
        if (const auto* pOptions = dynamic_cast<const TGameActionSwitchClientOptions*>(&action))
            line += QStringLiteral("(%1)").arg(pOptions->getPreset());
        if (const auto* pMenu = dynamic_cast<const TGameActionChangeContextMenuEnabled*>(&action))
            line += pMenu->isEnabled() ? QStringLiteral("(true)") : QStringLiteral("(false)");
        if (const auto* pFinished = dynamic_cast<const TGameActionFinishedTutorialForCharacter*>(&action))
            line += QStringLiteral("(%1)").arg(pFinished->getCharacterName());
        m_published << line;
    }

    void progress(const QString& text)
    {
        m_pHandler->handleGameAction(std::make_shared<marok::gameactions::TGameActionTutorialProgress>(text));
    }

    marok::test::TFakeHttpServer m_server;
    std::shared_ptr<TTutorialProgressUploader> m_pUploader;
    std::unique_ptr<TTutorialSessiondumpGameActionHandler> m_pHandler;
    QStringList m_published;
};

TEST_F(TutorialProgress, EveryProgressIsReportedInOrderAndOnlyTheExactEndFinishesTheTutorial)
{
    // The near misses come first: an ordinary text, the end text in lower case and an empty text.
    // None of them may publish an action, yet each is reported like the real end, which gives the
    // four requests awaited below.
    progress(QStringLiteral("Start"));
    progress(QStringLiteral("tutorialend"));
    progress(QString());
    EXPECT_TRUE(m_published.isEmpty());
    progress(QStringLiteral("TutorialEnd"));
    EXPECT_EQ(m_published, QStringList{QStringLiteral("219(Brina Holt)")});

    // Reports travel over the network, so the event loop has to run until they arrive. The
    // assertion stops the test on a timeout, before it compares an incomplete list.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_server.requests().size() == 4; }, marok::test::waitLimitMilliseconds()));
    QStringList reported;
    for (const marok::test::TFakeHttpRequest& request : m_server.requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/progress");
        const QJsonObject report = QJsonDocument::fromJson(request.body).object();
        // QJsonObject returns its keys sorted, so this list is alphabetical whatever the order of
        // insertion, and an additional key in the report would fail it.
        EXPECT_EQ(report.keys(), (QStringList{"charactername", "clientsessionid", "progress"}));
        EXPECT_EQ(report.value("clientsessionid").toString(), SESSION_ID);
        EXPECT_EQ(report.value("charactername").toString(), CHARACTER);
        reported << report.value("progress").toString();
    }
    // Each report has its own connection, so they may arrive in any order.
    reported.sort();
    // The sort is case-sensitive and puts capitals before small letters, hence "TutorialEnd" ahead
    // of "tutorialend"; the empty text comes first.
    EXPECT_EQ(reported, (QStringList{"", "Start", "TutorialEnd", "tutorialend"}));
}

// Entering switches the options and then disables the menus; leaving undoes the two steps in
// reverse, menus first. The lists are compared whole, so swapping the two actions fails the test.
TEST_F(TutorialProgress, TutorialModeSwitchesOptionsAndContextMenusInMirroredOrder)
{
    m_pHandler->handleGameAction(std::make_shared<marok::gameactions::TGameActionChangeTutorialModeEnabled>(1));
    EXPECT_EQ(m_published, (QStringList{"210(1)", "221(false)"}));
    m_published.clear();
    m_pHandler->handleGameAction(std::make_shared<marok::gameactions::TGameActionChangeTutorialModeEnabled>(0));
    EXPECT_EQ(m_published, (QStringList{"221(true)", "210(0)"}));
    m_published.clear();
    // An action of a type the handler does not deal with and a null pointer are both passed over
    // without publishing anything.
    m_pHandler->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(213));
    m_pHandler->handleGameAction(nullptr);
    EXPECT_TRUE(m_published.isEmpty());
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(TutorialProgress, AFailedReportIsAnErrorSignalAndTheEndStillCounts)
{
    // Replaces the successful answer from SetUp before any report is sent.
    m_server.setDefaultResponse(marok::test::TFakeHttpResponse{500, "down", {}, 0, false});
    QSignalSpy errors(m_pUploader.get(), &TTutorialProgressUploader::onTutorialProgressError);
    progress(QStringLiteral("TutorialEnd"));
    // Checked before the event loop runs for the answer: finishing the tutorial does not depend on
    // the report getting through.
    EXPECT_EQ(m_published, QStringList{QStringLiteral("219(Brina Holt)")});
    // The spy was attached before the report went out, so the signal cannot be missed, and the
    // count shows that one failed report raises one error.
    ASSERT_TRUE(errors.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(errors.count(), 1);
}

// The project's fake login service, which the fake world's client reports to, takes the reports
// as the real service does.
TEST(TutorialProgressToTheFakeLoginService, EveryReportIsTaken)
{
    marok::test::TFakeLoginService service;
    ASSERT_TRUE(service.start());
    QUrl url = service.url();
    // Only the path is replaced; host and port stay those the fake service is listening on.
    url.setPath(QStringLiteral("/clientservices/tutorialprogress.php"));
    TTutorialProgressUploader uploader(url, SESSION_ID, CHARACTER, nullptr,
                                       std::make_unique<::shared::TJsonDocumentHttpPostSender>());
    QSignalSpy finished(&uploader, &TTutorialProgressUploader::finished);
    uploader.upload(QStringLiteral("Start"));
    // Must be an assertion, since at(0) below needs a recorded signal. Its first argument tells
    // whether the upload succeeded.
    ASSERT_TRUE(finished.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_TRUE(finished.at(0).at(0).toBool()) << uploader.getLastErrorCode();
}

}  // namespace tutorialprogress_test
