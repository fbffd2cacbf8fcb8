// The crash-report dialog of the previous run with its real view: what it lists, what its
// answers leave in the report, and a real pending report whose upload the fake server captures.
#include "dialogviewfixture.h"

#include "gamewindow/crashreport/crashreportdialogcontroller.h"
#include "gamewindow/crashreport/crashreportpart.h"
#include "main/casenames.h"
#include "main/fakehttpserver.h"
#include "main/scopedtimezone.h"
#include "main/testwaits.h"
#include "shared/crash/pendingcrashreport.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace crashreportdialog_test {

using marok::gamewindow::TCrashReportDialogController;

// Drives the crash-report dialog through its controller and view, first with report data built in
// memory, then with crash files in a temporary directory and an upload to a local server. The
// tests keep the shared data object they hand to showDialog, because the dialog writes its answer
// into that object and the checks read it after the dialog is gone. The pending-crash tests go
// through the part instead: offer opens the dialog, the answer's signal starts send, and the
// report's finished signal ends the wait.
std::shared_ptr<::shared::TCrashReportData> crashReportWithLog()
{
    auto pData = std::make_shared<::shared::TCrashReportData>();
    ::shared::TCrashReportData& data = *pData;
    data[QStringLiteral("Version")] = QStringLiteral("13.10.12892");
    // The markup in the name and in the first log line makes a view that interprets rich text
    // differ from one that shows the characters as they are.
    data[QStringLiteral("Character")] = QStringLiteral("Brina <b>Holt</b>");
    // The log is a single string that holds a JSON array. Its second timestamp is 86400 + 3600 +
    // 60 + 1 seconds, which in UTC is 1970-01-02, 01:01:01.
    data[QStringLiteral("LogMessages")] = QStringLiteral(R"([{"Timestamp": 0, "Message": "renderer <i>started</i>"},)"
                                                         R"( {"Timestamp": 90061, "Message": "packet 7 late"}])");
    return pData;
}

// Owns a controller over the base fixture's engine and placeholder. The tests call it directly and
// look up the dialog's items by object name.
class CrashReportDialogViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // The expected captions come from the translation, so it has to be installed before the
        // view loads its texts.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        showWindow(QSize(800, 720));
        m_pDialogPlaceholder->setSize(QSizeF(800, 720));
        m_pController = std::make_unique<TCrashReportDialogController>(&engine(), m_pDialogPlaceholder);
    }

    void TearDown() override
    {
        // The controller holds pointers to the base fixture's engine and placeholder, so it goes
        // before the base tears down.
        m_pController.reset();
        DialogViewTest::TearDown();
    }

    // Reads the text property of a named item in the open dialog. A missing item fails the test
    // but returns an empty string, so the remaining checks still run.
    QString shownText(const QString& objectName) const
    {
        QQuickItem* pItem = findItem(m_pController->dialogItem(), objectName);
        EXPECT_NE(pItem, nullptr) << objectName.toStdString();
        return pItem != nullptr ? pItem->property("text").toString() : QString();
    }

    // Set when the fixture is constructed, before SetUp runs, because the view prints log times in
    // local time and the expected texts are UTC.
    marok::test::TScopedTimeZone m_zone{"UTC"};
    std::unique_ptr<TCrashReportDialogController> m_pController;
};

TEST_F(CrashReportDialogViewTest, ListsTheFieldsByKeyAndTheLogLinesInLocalTimeAsPlainText)
{
    m_pController->showDialog(crashReportWithLog());
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pController));

    EXPECT_EQ(shownText(QStringLiteral("captionText")), englishText("crashreport_dialog_caption"));
    // Version was entered first but Character is expected first, so the order is that of the keys.
    // LogMessages has its own field and must not appear in this list.
    EXPECT_EQ(shownText(QStringLiteral("submittedInformationText")),
              QStringLiteral("Character: Brina <b>Holt</b>\nVersion: 13.10.12892"));
    EXPECT_EQ(shownText(QStringLiteral("logMessagesText")),
              QStringLiteral("1970-01-01, 00:00:00: renderer <i>started</i>\n1970-01-02, 01:01:01: packet 7 late"));
    // The text property returns the raw string whatever the format, so the comparisons above would
    // also pass for rich text. Only the format proves that the tags are displayed literally.
    for (const char* name : {"submittedInformationText", "logMessagesText"})
        EXPECT_EQ(findItem(m_pController->dialogItem(), QString::fromLatin1(name))->property("textFormat").toInt(),
                  int(Qt::PlainText))
            << name;
    EXPECT_EQ(
        findItem(m_pController->dialogItem(), QStringLiteral("sendFullReportButton"))->property("text").toString(),
        englishText("crashreport_dialog_send_full_report"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("crash-report"));

    // Another report: the view shows the new one, without log lines.
    auto pWithoutLog = std::make_shared<::shared::TCrashReportData>();
    (*pWithoutLog)[QStringLiteral("Version")] = QStringLiteral("1");
    // The first report is still unanswered here, so this replaces the content of an open dialog.
    m_pController->showDialog(pWithoutLog);
    EXPECT_EQ(shownText(QStringLiteral("logMessagesText")), englishText("crashreport_dialog_no_log_messages"));
    EXPECT_EQ(shownText(QStringLiteral("submittedInformationText")), QStringLiteral("Version: 1"));
}

// One answer and what it must leave in the report data. The name labels the generated test.
struct TCrashAnswerCase
{
    std::string name;
    bool fullReport;
    QString reportType;
    bool keepsLogMessages;
};

class CrashReportDialogAnswerTest
    : public CrashReportDialogViewTest
    , public ::testing::WithParamInterface<TCrashAnswerCase>
{
};

TEST_P(CrashReportDialogAnswerTest, TheAnswerKeepsTheCommentAndTypeClosesAndAsksForSending)
{
    const TCrashAnswerCase& answer = GetParam();
    // This reference outlives the dialog, which is gone by the time the data is checked.
    const auto pData = crashReportWithLog();
    m_pController->showDialog(pData);
    QSignalSpy requested(m_pController.get(), &TCrashReportDialogController::requestSendCrashReport);
    QSignalSpy declined(m_pController.get(), &TCrashReportDialogController::crashReportDeclined);
    // The keys go to whatever has the focus, so the full case passes only if the comment field has
    // it as soon as the dialog opens.
    typeLatin1(QStringLiteral("froze"));
    // The full answer takes the way of the user through the button, which must pick up the typed
    // comment. The minimal one calls the controller directly and passes the same comment itself.
    if (answer.fullReport)
        clickItem(findItem(m_pController->dialogItem(), QStringLiteral("sendFullReportButton")));
    else
        m_pController->sendReport(QStringLiteral("froze"), false);

    // Fatal, because first() on an empty spy would read past its end.
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.first().first().toBool(), answer.fullReport);
    EXPECT_EQ(declined.count(), 0);
    EXPECT_EQ(m_pController->dialogItem(), nullptr);
    EXPECT_FALSE(m_pController->isDialogOpen());
    // The dialog edits the data it was given.
    EXPECT_EQ(pData->value(QStringLiteral("Comment")), QStringLiteral("froze"));
    EXPECT_EQ(pData->value(QStringLiteral("ReportType")), answer.reportType);
    // A minimal answer removes the log lines from the caller's data, and a full one leaves them
    // in.
    EXPECT_EQ(pData->contains(QStringLiteral("LogMessages")), answer.keepsLogMessages);
}

INSTANTIATE_TEST_SUITE_P(Answers, CrashReportDialogAnswerTest,
                         ::testing::Values(TCrashAnswerCase{"Full", true, QStringLiteral("Full"), true},
                                           TCrashAnswerCase{"Minimal", false, QStringLiteral("Minimal"), false}),
                         marok::test::TCaseNameMember());

// The type follows the answer and not the content: without log lines the report is still marked
// Full, and no empty LogMessages entry is added.
TEST_F(CrashReportDialogViewTest, AFullReportWithoutLogLinesStaysFull)
{
    auto pData = std::make_shared<::shared::TCrashReportData>();
    (*pData)[QStringLiteral("Version")] = QStringLiteral("1");
    m_pController->showDialog(pData);
    clickItem(findItem(m_pController->dialogItem(), QStringLiteral("sendFullReportButton")));
    EXPECT_EQ(pData->value(QStringLiteral("ReportType")), QStringLiteral("Full"));
    EXPECT_FALSE(pData->contains(QStringLiteral("LogMessages")));
}

TEST_F(CrashReportDialogViewTest, CancelAndEscapeSendNothingAndDecline)
{
    // Both passes use the same controller, so the second also shows that a declined dialog can be
    // opened again. The spies are created anew in each pass and count from zero.
    for (const bool byEscape : {false, true}) {
        const auto pData = crashReportWithLog();
        m_pController->showDialog(pData);
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pController));
        QSignalSpy requested(m_pController.get(), &TCrashReportDialogController::requestSendCrashReport);
        QSignalSpy declined(m_pController.get(), &TCrashReportDialogController::crashReportDeclined);
        if (byEscape)
            QTest::keyClick(&window(), Qt::Key_Escape);
        else
            clickItem(findItem(m_pController->dialogItem(), QStringLiteral("cancelButton")));
        EXPECT_EQ(requested.count(), 0) << byEscape;
        EXPECT_EQ(declined.count(), 1) << byEscape;
        EXPECT_EQ(m_pController->dialogItem(), nullptr) << byEscape;
        // Declining must leave the data without a type, since a type is written only with an
        // answer that sends.
        EXPECT_FALSE(pData->contains(QStringLiteral("ReportType"))) << byEscape;
    }
}

// A crash of an earlier run in a temporary crash directory, offered by the client's part.
class PendingCrashReportDialogTest : public CrashReportDialogViewTest
{
protected:
    // A pending crash is a pair of files: the dump, and a description under the dump's full name
    // with .json appended.
    static inline const QString kDumpName = QStringLiteral("0d1e2f30-4152-4637-8899-aabbccddeeff.dmp");

    void SetUp() override
    {
        CrashReportDialogViewTest::SetUp();
        ASSERT_TRUE(m_server.listen());
        // Both directories given to the helper are temporary, so the tests neither read nor remove
        // crash files of an installed client.
        m_pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_base.path()), std::make_shared<shared::TFileSystemHelper>());
        m_pFileSystemHelper->setUserDataDirectory(QDir(m_userData.path()));
        m_crashDirectory = m_pFileSystemHelper->getCrashDumpDirectory();
        ASSERT_TRUE(m_crashDirectory.mkpath(QStringLiteral(".")));
        // The length is given because the bytes contain a zero: 4 + 1 + 5 = 10. Without it the
        // array would end after "dump".
        writeCrashFile(kDumpName, QByteArray("dump\0bytes", 10));
        // LogMessages is a JSON string that itself contains JSON, hence the escaped quotes. This
        // is the same form as in the data built in memory.
        writeCrashFile(kDumpName + QStringLiteral(".json"),
                       R"({"Version": "13.10.12892", "Character": "Brina Holt", "World": "Loopworld",)"
                       R"( "LogMessages": "[{\"Timestamp\": 0, \"Message\": \"map loaded\"}]"})");
        m_pPart = std::make_unique<marok::gamewindow::TCrashReportPart>(
            marok::gamewindow::TFeaturePartContext{&engine(), m_pDialogPlaceholder, contentItem(), nullptr},
            m_pFileSystemHelper);
        // The connection below needs the controller. Its lambda runs inside the emitting call, so
        // m_sendStarted is set by the time a click or sendReport returns.
        ASSERT_NE(m_pPart->dialogController(), nullptr);
        // What the game client does with the answer.
        QObject::connect(
            m_pPart->dialogController(), &TCrashReportDialogController::requestSendCrashReport,
            [this](bool full) { m_sendStarted = m_pPart->send(m_server.url(QStringLiteral("/crash")), full); });
    }

    void TearDown() override
    {
        // The part was built on the engine and placeholder too, so it is released before the base
        // fixtures take them down.
        m_pPart.reset();
        CrashReportDialogViewTest::TearDown();
    }

    // The file is closed when the function returns, so the bytes are on disk before the part looks
    // for them.
    void writeCrashFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_crashDirectory.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList crashFiles() const { return m_crashDirectory.entryList(QDir::Files, QDir::Name); }

    QTemporaryDir m_base;
    QTemporaryDir m_userData;
    QDir m_crashDirectory;
    marok::test::TFakeHttpServer m_server;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::unique_ptr<marok::gamewindow::TCrashReportPart> m_pPart;
    // Keeps what send returned for the last answer, and stays false if no answer asked for
    // sending.
    bool m_sendStarted = false;
};

TEST_F(PendingCrashReportDialogTest, TheReportIsOfferedAndEachAnswerUploadsWhatItSays)
{
    // Both answers work on the same crash. That is possible because the server refuses with 500,
    // which keeps the files for the second offer.
    for (const bool fullReport : {false, true}) {
        m_server.setDefaultResponse({500, "{}", {}, 0, false});
        m_pPart->offer();
        TCrashReportDialogController& dialog = *m_pPart->dialogController();
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(dialog));
        EXPECT_EQ(findItem(dialog.dialogItem(), QStringLiteral("submittedInformationText"))->property("text"),
                  QStringLiteral("Character: Brina Holt\nVersion: 13.10.12892\nWorld: Loopworld"));
        EXPECT_EQ(findItem(dialog.dialogItem(), QStringLiteral("logMessagesText"))->property("text"),
                  QStringLiteral("1970-01-01, 00:00:00: map loaded"));
        typeLatin1(QStringLiteral("trading"));
        // Attached before the answer, because the answer itself already starts the upload.
        QSignalSpy finished(m_pPart->pendingReport(), &marok::shared::TPendingCrashReport::finished);
        if (fullReport)
            clickItem(findItem(dialog.dialogItem(), QStringLiteral("sendFullReportButton")));
        else
            dialog.sendReport(QStringLiteral("trading"), false);
        ASSERT_TRUE(m_sendStarted);
        ASSERT_TRUE(finished.wait(marok::test::waitLimitMilliseconds()));
        // The server keeps the requests of both passes, so the last one belongs to this answer.
        const QByteArray body = m_server.requests().last().body;
        EXPECT_TRUE(body.contains("trading")) << fullReport;
        EXPECT_EQ(body.contains("map loaded"), fullReport) << "a minimal report drops the log lines";
        EXPECT_TRUE(body.contains(fullReport ? "Full" : "Minimal")) << fullReport;
        // Refused: the crash stays to be offered again.
        EXPECT_EQ(crashFiles().size(), 2);
    }
    // One request per answer: a refused upload is not repeated on its own.
    EXPECT_EQ(m_server.requests().size(), 2);
}

TEST_F(PendingCrashReportDialogTest, DecliningSendsNothingAndRemovesTheCrashFiles)
{
    m_pPart->offer();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pPart->dialogController()));
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(m_sendStarted);
    EXPECT_TRUE(crashFiles().isEmpty()) << crashFiles().join(QLatin1Char(' ')).toStdString();
    // Gives a request that was wrongly started the chance to reach the server before the list is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_server.requests().isEmpty());
    // With the files gone a new search must find nothing, so the declined crash is not offered
    // again.
    EXPECT_EQ(marok::shared::TPendingCrashReport::findOldest(m_pFileSystemHelper), nullptr);
}

}  // namespace crashreportdialog_test
