/*
 * Lets QML read and write the clipboard by forwarding each call to the one helper member, which
 * does the conversion between JSON and text. Two methods convert a string or object passed in and
 * leave the clipboard's content out of it.
 */
#include "qmlcomponents/services/clipboardhelperqmlservice.h"

namespace marok::qmlcomponents {

TClipboardHelperQmlService::TClipboardHelperQmlService(QObject* pParent)
    : QObject(pParent)
{
}

TClipboardHelperQmlService::~TClipboardHelperQmlService() = default;

void TClipboardHelperQmlService::setTextInClipboard(const QString& Text)
{
    m_clipboard.setText(Text);
}

QString TClipboardHelperQmlService::getTextFromClipboard() const
{
    return m_clipboard.getText();
}

QJsonObject TClipboardHelperQmlService::getBase64StringAsJsonObject() const
{
    return m_clipboard.getJsonObjectFromClipboard();
}

void TClipboardHelperQmlService::setJsonObjectAsBase64String(const QJsonObject& JsonObject)
{
    m_clipboard.setJsonObjectToClipboard(JsonObject);
}

QJsonObject TClipboardHelperQmlService::convertBase64StringAsJsonObject(const QString& Base64String) const
{
    return m_clipboard.decodeJsonObject(Base64String);
}

QString TClipboardHelperQmlService::convertJsonObjectToBase64String(const QJsonObject& JsonObject) const
{
    return m_clipboard.encodeJsonObject(JsonObject);
}

// Passes on only the news, not the content: a receiver of the signal has to fetch the text itself.
void TClipboardHelperQmlService::onDataChanged()
{
    Q_EMIT newClipboardTextAvailable();
}

}  // namespace marok::qmlcomponents
