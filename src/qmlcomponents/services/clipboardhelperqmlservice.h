#pragma once

#include "shared/clipboard/clipboardhelper.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace marok::qmlcomponents {

// The application clipboard for QML: plain text, and whole JSON objects as one line of text
// (Base64 of their CBOR form), as the outfit dialog copies presets.
class TClipboardHelperQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TClipboardHelperQmlService(QObject* pParent = nullptr);
    ~TClipboardHelperQmlService() override;

    Q_INVOKABLE void setTextInClipboard(const QString& Text);
    Q_INVOKABLE QString getTextFromClipboard() const;
    // {} for clipboard text that is not Base64 of a CBOR map.
    Q_INVOKABLE QJsonObject getBase64StringAsJsonObject() const;
    Q_INVOKABLE void setJsonObjectAsBase64String(const QJsonObject& JsonObject);
    Q_INVOKABLE QJsonObject convertBase64StringAsJsonObject(const QString& Base64String) const;
    Q_INVOKABLE QString convertJsonObjectToBase64String(const QJsonObject& JsonObject) const;

public Q_SLOTS:
    virtual void onDataChanged();

Q_SIGNALS:
    void newClipboardTextAvailable();

private:
    ::shared::TClipboardHelper m_clipboard;
};

}  // namespace marok::qmlcomponents
