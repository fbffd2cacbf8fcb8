#include "gamewindow/crashreport/crashreportdialogcontroller.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>

namespace marok::gamewindow {

namespace {

const QString LOG_MESSAGES_KEY = QStringLiteral("LogMessages");
const QString COMMENT_KEY = QStringLiteral("Comment");
const QString REPORT_TYPE_KEY = QStringLiteral("ReportType");

}  // namespace

const QUrl TCrashReportDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/CrashReportDialog.qml"));

TCrashReportDialogController::TCrashReportDialogController(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder,
                                                           QObject* pParent)
    : QObject(pParent)
    , m_pEngine(pEngine)
    , m_pDialogPlaceholder(pDialogPlaceholder)
{
}

TCrashReportDialogController::~TCrashReportDialogController()
{
    delete m_pDialogItem.data();
}

QString TCrashReportDialogController::getSubmittedInformation() const
{
    QStringList lines;
    const auto& fields = m_crashReportData.fields();
    for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
        if (field.key() != LOG_MESSAGES_KEY)
            lines << QStringLiteral("%1: %2").arg(field.key(), field.value());
    }
    return lines.join(QLatin1Char('\n'));
}

QString TCrashReportDialogController::getLogMessages() const
{
    if (!m_crashReportData.contains(LOG_MESSAGES_KEY))
        return qtTrId("crashreport_dialog_no_log_messages");
    // The field holds the array as JSON text; damaged text shows no lines.
    const QJsonArray entries = QJsonDocument::fromJson(m_crashReportData.value(LOG_MESSAGES_KEY).toUtf8()).array();
    QStringList lines;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const qint64 seconds = qint64(entry.value(QStringLiteral("Timestamp")).toDouble());
        const QString time = QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().toString(
            QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
        lines << QStringLiteral("%1: %2").arg(time, entry.value(QStringLiteral("Message")).toString());
    }
    return lines.join(QLatin1Char('\n'));
}

void TCrashReportDialogController::showDialog()
{
    m_shown = true;
    if (m_pEngine == nullptr || m_pDialogPlaceholder.isNull() || !m_pDialogItem.isNull())
        return;
    QQmlComponent component(m_pEngine, DIALOG_URL);
    QObject* pObject = component.isReady() ? component.beginCreate(m_pEngine->rootContext()) : nullptr;
    auto* pItem = qobject_cast<QQuickItem*>(pObject);
    if (pItem == nullptr) {
        delete pObject;
        qCritical().noquote() << "Component creation error for" << DIALOG_URL.toString() << "\n"
                              << component.errorString();
        m_shown = false;
        return;
    }
    pItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    component.completeCreate();
    pItem->setParentItem(m_pDialogPlaceholder.data());
    pItem->setParent(this);
    m_pDialogItem = pItem;
    pItem->forceActiveFocus();
}

void TCrashReportDialogController::closeDialog()
{
    m_shown = false;
    if (m_pDialogItem.isNull())
        return;
    m_pDialogItem->setVisible(false);
    m_pDialogItem->deleteLater();
    m_pDialogItem.clear();
}

void TCrashReportDialogController::sendReport(const QString& PlayerComment, bool FullReport)
{
    m_crashReportData[COMMENT_KEY] = PlayerComment;
    if (!FullReport)
        m_crashReportData.remove(LOG_MESSAGES_KEY);
    m_crashReportData[REPORT_TYPE_KEY] = FullReport ? QStringLiteral("Full") : QStringLiteral("Minimal");
    closeDialog();
    Q_EMIT requestSendCrashReport(FullReport);
}

}  // namespace marok::gamewindow
