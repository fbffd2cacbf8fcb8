#pragma once

#include <QJsonObject>
#include <QString>

namespace shared {

// The system clipboard's text, and whole JSON objects through it as one line of Base64 CBOR,
// through one object that the client makes and shares.
class TClipboardHelper
{
public:
    virtual ~TClipboardHelper();

    // Does nothing without a GUI application object.
    virtual void setText(const QString& text);
    // Empty without a GUI application object.
    virtual QString getText() const;
    virtual QJsonObject getJsonObjectFromClipboard() const;
    virtual void setJsonObjectToClipboard(const QJsonObject& object);
    // Empty for text that is not Base64 of a CBOR map.
    virtual QJsonObject decodeJsonObject(const QString& text) const;
    // Base64 without padding of the object as CBOR.
    virtual QString encodeJsonObject(const QJsonObject& object) const;
};

}  // namespace shared
