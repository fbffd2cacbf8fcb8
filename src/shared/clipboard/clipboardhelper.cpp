#include "shared/clipboard/clipboardhelper.h"

#include <QCborMap>
#include <QCborParserError>
#include <QCborValue>
#include <QClipboard>
#include <QGuiApplication>

namespace shared {

TClipboardHelper::~TClipboardHelper() = default;

void TClipboardHelper::setText(const QString& text)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::clipboard()->setText(text);
}

QString TClipboardHelper::getText() const
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return QString();
    return QGuiApplication::clipboard()->text();
}

QJsonObject TClipboardHelper::getJsonObjectFromClipboard() const
{
    return decodeJsonObject(QString::fromUtf8(getText().toLocal8Bit()));
}

void TClipboardHelper::setJsonObjectToClipboard(const QJsonObject& object)
{
    setText(encodeJsonObject(object));
}

QJsonObject TClipboardHelper::decodeJsonObject(const QString& text) const
{
    const QByteArray bytes = QByteArray::fromBase64(text.toLocal8Bit());
    if (bytes.isEmpty())
        return QJsonObject();
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(bytes, &error);
    if (error.error != QCborError::NoError)
        return QJsonObject();
    return value.toMap().toJsonObject();
}

QString TClipboardHelper::encodeJsonObject(const QJsonObject& object) const
{
    const QByteArray cbor = QCborValue::fromJsonValue(object).toCbor();
    return QString::fromLocal8Bit(cbor.toBase64(QByteArray::OmitTrailingEquals));
}

}  // namespace shared
