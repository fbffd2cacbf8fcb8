#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

namespace marok::tutorial {

class TSessiondumpHintBase;
struct TSessiondumpHintsOutfit;

// The rules of the hints document, shared by its parts. Each reader throws
// std::invalid_argument with one of these texts.
inline const char* const INVALID_DOCUMENT = "Invalid sessiondump hints json document";
inline const char* const INVALID_HINT = "Invalid sessiondump hint json object";
inline const char* const INVALID_TIMESTAMP = "Invalid timeststamp in sessiondump hints json document";

// Throws `error` unless the member is a whole number within the signed 32-bit range.
int requireInteger(const QJsonObject& object, const QString& key, const char* error = INVALID_HINT);
QString requireString(const QJsonObject& object, const QString& key);
QJsonObject requireObject(const QJsonObject& object, const QString& key, const char* error = INVALID_HINT);

TSessiondumpHintsOutfit readOutfit(const QJsonObject& outfit);
// Empty for a type the document may name but this client does not know.
std::shared_ptr<TSessiondumpHintBase> readHint(const QJsonObject& hint);

}  // namespace marok::tutorial
