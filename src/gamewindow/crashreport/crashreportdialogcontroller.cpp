/*
 * Shows crash report data in a dialog and writes the player's answer back into the same shared
 * data object. showDialog comes first: it stores the data and then makes a fresh dialog item,
 * whose constant properties are read through the two text getters. sendReport edits the data,
 * closes the dialog and emits its request, while declineReport closes and emits without touching
 * the data. Before the first showDialog the getters return placeholder or empty text and
 * sendReport does nothing.
 */
#include "gamewindow/crashreport/crashreportdialogcontroller.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QStringList>

namespace marok::gamewindow {

namespace crashreportdialog {

const QString LOG_MESSAGES_KEY = QStringLiteral("LogMessages");
// TCrashReportPart::send reads the comment under the same key as a literal of its own, so both
// must change together.
const QString COMMENT_KEY = QStringLiteral("Comment");
const QString REPORT_TYPE_KEY = QStringLiteral("ReportType");

}  // namespace crashreportdialog

const QUrl TCrashReportDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/CrashReportDialog.qml"));

TCrashReportDialogController::TCrashReportDialogController(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder,
                                                           QObject* pParent)
    : TDialogControllerBase(pEngine, pDialogPlaceholder, pParent)
{
}

TCrashReportDialogController::~TCrashReportDialogController() = default;

QString TCrashReportDialogController::getSubmittedInformation() const
{
    if (!m_pCrashReportData)
        return QString();
    QStringList lines;
    const auto& fields = m_pCrashReportData->fields();
    for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
        // The log lines are left out because getLogMessages shows them separately.
        if (field.key() != crashreportdialog::LOG_MESSAGES_KEY)
            lines << QStringLiteral("%1: %2").arg(field.key(), field.value());
    }
    return lines.join(QLatin1Char('\n'));
}

QString TCrashReportDialogController::getLogMessages() const
{
    // Only a missing field gives the "no log messages" text; a field that is present but holds an
    // empty array gives an empty string.
    if (!m_pCrashReportData || !m_pCrashReportData->contains(crashreportdialog::LOG_MESSAGES_KEY))
        return qtTrId("crashreport_dialog_no_log_messages");
    // The field holds the array as JSON text; damaged text shows no lines.
    const QJsonArray entries =
        QJsonDocument::fromJson(m_pCrashReportData->value(crashreportdialog::LOG_MESSAGES_KEY).toUtf8()).array();
    QStringList lines;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        // JSON numbers are doubles, which hold whole seconds exactly; a fraction is cut off. A
        // missing timestamp reads as 0 and shows the start of 1970.
        const auto seconds = qint64(entry.value(QStringLiteral("Timestamp")).toDouble());
        const QString time = QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().toString(
            QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
        // Both values go in with one arg call, so a "%1" or "%2" inside a log message stays as
        // written.
        lines << QStringLiteral("%1: %2").arg(time, entry.value(QStringLiteral("Message")).toString());
    }
    return lines.join(QLatin1Char('\n'));
}

void TCrashReportDialogController::createDialogItem()
{
    // An existing item is kept, so repeated calls make no second one. That is why showDialog has
    // to destroy the old item to get new data on screen.
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

void TCrashReportDialogController::showDialog(std::shared_ptr<::shared::TCrashReportData> CrashReportData)
{
    m_pCrashReportData = CrashReportData ? std::move(CrashReportData) : std::make_shared<::shared::TCrashReportData>();
    // The properties are read when the item is made: an item of earlier data goes first.
    destroyDialogItem();
    createDialogItem();
    TDialogControllerBase::showDialog();
}

void TCrashReportDialogController::sendReport(const QString& PlayerComment, bool FullReport)
{
    if (!m_pCrashReportData)
        return;
    ::shared::TCrashReportData& data = *m_pCrashReportData;
    data[crashreportdialog::COMMENT_KEY] = PlayerComment;
    // The log lines are removed from the shared data itself, so a later full report from the same
    // object would not have them.
    if (!FullReport)
        data.remove(crashreportdialog::LOG_MESSAGES_KEY);
    data[crashreportdialog::REPORT_TYPE_KEY] = FullReport ? QStringLiteral("Full") : QStringLiteral("Minimal");
    // The data is complete before the signal goes out, because a directly connected receiver runs
    // during the emit and may read the comment at once.
    closeDialog();
    Q_EMIT requestSendCrashReport(FullReport);
}

void TCrashReportDialogController::declineReport()
{
    // The data stays as it was; TCrashReportPart reacts to the signal by discarding the pending
    // report.
    closeDialog();
    Q_EMIT crashReportDeclined();
}

}  // namespace marok::gamewindow
