/*
 * Loads the balancing news from a JSON file and offers it to QML as a map, together with the
 * choice whether it may come again. The constructor reads the file once and takes the id from it;
 * onOKClicked stores that id in the client options if the player wants no repeat, then closes the
 * dialog.
 */
#include "gamewindow/logindialogs/emergencydialogcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"

#include <QFile>
#include <QJsonObject>
#include <QJsonParseError>
#include <QtDebug>

namespace marok::gamewindow {

namespace emergencydialog {

QJsonDocument readBalancingNews(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "The balancing news cannot be read:" << path;
        return QJsonDocument(QJsonObject());
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Valid JSON is not enough: an array at the top parses without error, yet the id and the map
    // are taken from an object. The empty object keeps later reads working.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << "The balancing news is damaged:" << path << error.errorString();
        return QJsonDocument(QJsonObject());
    }
    return document;
}

}  // namespace emergencydialog

const QUrl TEmergencyDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/ImportantBalancingMessageDialog.qml"));
const QString TEmergencyDialogController::DATA_FILE(QStringLiteral(":/data/ImportantBalancingMessageData.json"));

// m_dialogId is computed from m_dialogData, so the header has to declare m_dialogData first. An id
// that is missing or not a number becomes 0.
TEmergencyDialogController::TEmergencyDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                       std::shared_ptr<config::TClientOptions> pClientOptions,
                                                       const QString& dataFile)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_dialogData(emergencydialog::readBalancingNews(dataFile))
    , m_dialogId(m_dialogData.object().value(QStringLiteral("id")).toInt(0))
{
}

TEmergencyDialogController::~TEmergencyDialogController() = default;

void TEmergencyDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TEmergencyDialogController::setShowAgain(bool showAgain)
{
    // An unchanged value emits nothing, which keeps a two-way QML binding from looping.
    if (m_showAgain == showAgain)
        return;
    m_showAgain = showAgain;
    Q_EMIT showAgainChanged();
}

QVariant TEmergencyDialogController::getDialogData() const
{
    return m_dialogData.object().toVariantMap();
}

void TEmergencyDialogController::onOKClicked()
{
    // The option first: the login goes on as soon as the dialog says it closed.
    if (!m_showAgain && m_pClientOptions)
        m_pClientOptions->setIntOption(config::EClientOption::EmergencyDialogVersion, m_dialogId);
    closeDialog();
}

}  // namespace marok::gamewindow
