// The crash-report dialog of the previous run: what it lists, and what its two answers leave in
// the report before the client sends it.
#include "client/qmlresources.h"
#include "gamewindow/crashreport/crashreportdialogcontroller.h"
#include "main/casenames.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace marok::gamewindow {
namespace {

::shared::TCrashReportData reportWithLog()
{
    ::shared::TCrashReportData data;
    // Version is stored before Character on purpose of the order check: the listing is expected by
    // key, with Character first.
    data[QStringLiteral("Version")] = QStringLiteral("13.10.12892");
    // The tags in the name show whether the dialog passes report texts on unchanged or treats them
    // as markup.
    data[QStringLiteral("Character")] = QStringLiteral("Brina <b>Holt</b>");
    // The log is a JSON array held as text in one field, with timestamps in seconds since the
    // epoch. 90061 is 86400 + 3600 + 60 + 1, so the second line falls one day, one hour, one
    // minute and one second after the first.
    data[QStringLiteral("LogMessages")] = QStringLiteral(R"([{"Timestamp": 0, "Message": "renderer started"},)"
                                                         R"( {"Timestamp": 90061, "Message": "packet 7 late"}])");
    return data;
}

class CrashReportDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { marok::client::initClientQmlResources(); }

    QQmlEngine m_engine;
    // Serves as the visual parent of the dialog. The controllers are locals of the tests and so go
    // away before this item and the engine.
    QQuickItem m_placeholder;
};

TEST_F(CrashReportDialogTest, ListsTheClientInformationByKeyAndTheLogLinesInLocalTime)
{
    TCrashReportDialogController controller(&m_engine, &m_placeholder);
    controller.setCrashReportData(reportWithLog());

    EXPECT_EQ(controller.getSubmittedInformation(),
              QStringLiteral("Character: Brina <b>Holt</b>\nVersion: 13.10.12892"));
    // Formats the expected time with the machine's own time zone, so the test holds wherever it
    // runs; a fixed text would fit one zone.
    const auto localTime = [](qint64 seconds) {
        return QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
    };
    EXPECT_EQ(controller.getLogMessages(),
              localTime(0) + QStringLiteral(": renderer started\n") + localTime(90061)
                  + QStringLiteral(": packet 7 late"));

    ::shared::TCrashReportData withoutLog;
    withoutLog[QStringLiteral("Version")] = QStringLiteral("1");
    // Setting new data replaces the former report, so the old log lines must be gone and the
    // translated placeholder text takes their place.
    controller.setCrashReportData(withoutLog);
    EXPECT_EQ(controller.getLogMessages(), qtTrId("crashreport_dialog_no_log_messages"));
}

struct TAnswerCase
{
    std::string name;
    bool fullReport;
    QString reportType;
    // Whether the LogMessages field is still in the report after the answer; the minimal report
    // has to lose it.
    bool keepsLogMessages;
};

// Takes the fixture from the plain test class and adds the parameter through WithParamInterface,
// because TestWithParam would bring in a second ::testing::Test base.
class CrashReportDialogAnswerTest
    : public CrashReportDialogTest
    , public ::testing::WithParamInterface<TAnswerCase>
{
};

// Walks through one answer from start to end: show the dialog, type a comment, send, then look at
// the signal, the closed dialog and the changed report.
TEST_P(CrashReportDialogAnswerTest, TheAnswerKeepsTheCommentAndTypeClosesAndAsksForSending)
{
    const TAnswerCase& c = GetParam();
    TCrashReportDialogController controller(&m_engine, &m_placeholder);
    controller.setCrashReportData(reportWithLog());
    QSignalSpy requested(&controller, &TCrashReportDialogController::requestSendCrashReport);
    controller.showDialog();
    QQuickItem* pDialog = controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->parentItem(), &m_placeholder);
    // The QML items are found by objectName, so renaming one in the QML breaks the test here and
    // not at compile time.
    auto* pSubmitted = pDialog->findChild<QObject*>(QStringLiteral("submittedInformationText"));
    ASSERT_NE(pSubmitted, nullptr);
    EXPECT_EQ(pSubmitted->property("text").toString(), controller.getSubmittedInformation());
    // With any other text format the "<b>" in the character's name could be rendered as markup.
    EXPECT_EQ(pSubmitted->property("textFormat").toInt(), int(Qt::PlainText)) << "report texts are no markup";
    auto* pComment = pDialog->findChild<QObject*>(QStringLiteral("commentInput"));
    ASSERT_NE(pComment, nullptr);
    pComment->setProperty("text", QStringLiteral("it froze while trading"));

    // Calls the QML function by name, in place of a button click. Its argument travels as a
    // QVariant, the type QML gives to untyped parameters.
    ASSERT_TRUE(QMetaObject::invokeMethod(pDialog, "send", Q_ARG(QVariant, c.fullReport)));

    // Has to stop the test on failure, as first() on an empty list below would be invalid.
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.first().first().toBool(), c.fullReport);
    // The dialog is given up as part of sending, so pDialog and the items found in it must not be
    // used from here on.
    EXPECT_EQ(controller.dialogItem(), nullptr);
    EXPECT_FALSE(controller.isShown());
    // The controller still holds the report after closing, now with the comment and type added,
    // for whoever handles the signal to send.
    const ::shared::TCrashReportData& data = controller.getCrashReportData();
    EXPECT_EQ(data.value(QStringLiteral("Comment")), QStringLiteral("it froze while trading"));
    EXPECT_EQ(data.value(QStringLiteral("ReportType")), c.reportType);
    EXPECT_EQ(data.contains(QStringLiteral("LogMessages")), c.keepsLogMessages);
}

INSTANTIATE_TEST_SUITE_P(Answers, CrashReportDialogAnswerTest,
                         ::testing::Values(TAnswerCase{"Full", true, QStringLiteral("Full"), true},
                                           TAnswerCase{"Minimal", false, QStringLiteral("Minimal"), false}),
                         marok::test::TCaseNameMember());

// Dismissing the dialog by key counts as an answer as well: it acts like send(false), so the log
// messages are dropped.
TEST_F(CrashReportDialogTest, EscapeSendsTheMinimalReport)
{
    TCrashReportDialogController controller(&m_engine, &m_placeholder);
    controller.setCrashReportData(reportWithLog());
    QSignalSpy requested(&controller, &TCrashReportDialogController::requestSendCrashReport);
    controller.showDialog();
    ASSERT_NE(controller.dialogItem(), nullptr);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent() delivers before it returns and goes straight to the item, so neither keyboard
    // focus nor an event loop is needed.
    QCoreApplication::sendEvent(controller.dialogItem(), &escape);

    ASSERT_EQ(requested.count(), 1);
    EXPECT_FALSE(requested.first().first().toBool());
    EXPECT_FALSE(controller.getCrashReportData().contains(QStringLiteral("LogMessages")));
}

// Without an engine and a parent no item can be created, yet isShown() turns true, so the shown
// state must not be derived from dialogItem().
TEST_F(CrashReportDialogTest, WithoutAWindowTheDialogOnlyCountsAsShown)
{
    TCrashReportDialogController controller(nullptr, nullptr);
    controller.showDialog();
    EXPECT_TRUE(controller.isShown());
    EXPECT_EQ(controller.dialogItem(), nullptr);
}

}  // namespace
}  // namespace marok::gamewindow
