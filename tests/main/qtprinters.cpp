/*
 * Writes Qt values to a stream as readable text, through `PrintTo` overloads that GoogleTest finds
 * by argument-dependent lookup. Strings come out quoted, bytes as hex and JSON in its compact
 * form. The overload for a JSON value passes objects and arrays on to their own overloads and
 * unwraps the simple values itself.
 */
#include "main/qtprinters.h"

#include <QByteArray>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <ostream>

namespace {

// The quotes make an empty string visible and set it apart from a null one, which is printed
// without them.
std::string quoted(const QString& text)
{
    return '"' + text.toStdString() + '"';
}

std::string compactJson(const QJsonDocument& document)
{
    return document.toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

// The overloads must stand in the namespace of the Qt types, or the lookup misses them; this macro
// opens it when Qt is built with one.
QT_BEGIN_NAMESPACE

void PrintTo(const QString& value, std::ostream* pStream)
{
    *pStream << (value.isNull() ? std::string("null QString") : quoted(value));
}

// The two bytes of "A\n" print as hex "41 0a" (2 bytes).
void PrintTo(const QByteArray& value, std::ostream* pStream)
{
    *pStream << "hex \"" << value.toHex(' ').toStdString() << "\" (" << value.size() << " bytes)";
}

void PrintTo(const QStringList& value, std::ostream* pStream)
{
    *pStream << '{';
    for (int i = 0; i < value.size(); ++i)
        *pStream << (i == 0 ? "" : ", ") << quoted(value.at(i));
    *pStream << '}';
}

void PrintTo(const QUrl& value, std::ostream* pStream)
{
    *pStream << "QUrl(" << quoted(value.toString()) << ')';
}

void PrintTo(const QJsonValue& value, std::ostream* pStream)
{
    switch (value.type()) {
    case QJsonValue::Object:
        PrintTo(value.toObject(), pStream);
        return;
    case QJsonValue::Array:
        PrintTo(value.toArray(), pStream);
        return;
    // An undefined value put into an array turns into null, so it needs its own case to be told
    // apart.
    case QJsonValue::Undefined:
        *pStream << "undefined";
        return;
    // Null, booleans, numbers and strings: 5 becomes `[5]`, and cutting the first and last
    // character leaves `5`.
    default:
        // A one-element array is the shortest document that writes a bare value as JSON.
        const std::string text = compactJson(QJsonDocument(QJsonArray{value}));
        *pStream << text.substr(1, text.size() - 2);
        return;
    }
}

void PrintTo(const QJsonObject& value, std::ostream* pStream)
{
    *pStream << compactJson(QJsonDocument(value));
}

void PrintTo(const QJsonArray& value, std::ostream* pStream)
{
    *pStream << compactJson(QJsonDocument(value));
}

void PrintTo(const QVariant& value, std::ostream* pStream)
{
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, so `text` is complete when
    // the next line reads it.
    QDebug(&text).nospace() << value;
    *pStream << text.toStdString();
}

void PrintTo(const QPoint& value, std::ostream* pStream)
{
    *pStream << "QPoint(" << value.x() << ", " << value.y() << ')';
}

void PrintTo(const QSize& value, std::ostream* pStream)
{
    *pStream << "QSize(" << value.width() << " x " << value.height() << ')';
}

void PrintTo(const QRect& value, std::ostream* pStream)
{
    *pStream << "QRect(" << value.x() << ", " << value.y() << ", " << value.width() << " x " << value.height() << ')';
}

QT_END_NAMESPACE
