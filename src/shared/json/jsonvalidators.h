#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QString>

// Validators that check the shape of a JSON document step by step. Each step narrows the value
// (into a member, into an array, onto its first element) and can only clear the validity flag,
// never set it again, so one test of the flag at the end of a chain tells whether every step
// held. The readers below read one typed member with a fallback.
namespace shared {

Q_DECLARE_LOGGING_CATEGORY(jsonReadingLog)

class TJsonValueValidator;
class TJsonArrayValidator;

class TJsonObjectValidator
{
public:
    explicit TJsonObjectValidator(const QJsonObject& jsonObject, bool valid = true);
    virtual ~TJsonObjectValidator() = default;

    bool isValid() const { return m_Valid; }
    const QJsonObject& jsonObject() const { return m_jsonObject; }

    // Both invalidate this validator when the member is missing; `array` also when it is no array.
    TJsonValueValidator value(const QString& key);
    TJsonArrayValidator array(const QString& key);

private:
    QJsonObject m_jsonObject;
    bool m_Valid = true;
};

class TJsonValueValidator
{
public:
    TJsonValueValidator(const QJsonValue& jsonValue, bool valid);
    virtual ~TJsonValueValidator() = default;

    bool isValid() const { return m_Valid; }
    const QJsonValue& jsonValue() const { return m_jsonValue; }

    // A missing member yields a valid validator on Undefined; the next type test catches it.
    TJsonValueValidator value(const QString& key);
    TJsonValueValidator& hasType(QJsonValue::Type type);
    // A JSON number that is a whole number within the signed 32-bit range.
    TJsonValueValidator& isInteger();

private:
    QJsonValue m_jsonValue;
    bool m_Valid = true;
};

class TJsonArrayValidator
{
public:
    explicit TJsonArrayValidator(const QJsonArray& jsonArray, bool valid = true);
    virtual ~TJsonArrayValidator() = default;

    bool isValid() const { return m_Valid; }
    const QJsonArray& jsonArray() const { return m_jsonArray; }

    // The first element, so that readers can check the kind of the elements.
    TJsonValueValidator first() const;

private:
    QJsonArray m_jsonArray;
    bool m_Valid = true;
};

// Lenient readers: a missing member falls back silently; a member of another type falls back
// and logs a warning under the category "marok.json". The number readers clamp the result,
// the fallback included, first up to `minimum`, then down to `maximum`.
bool readJsonBool(const QJsonObject& object, const QString& key, bool defaultValue);
int readJsonInt(const QJsonObject& object, const QString& key, int minimum, int maximum, int defaultValue);
double readJsonDouble(const QJsonObject& object, const QString& key, double minimum, double maximum,
                      double defaultValue);
QString readJsonString(const QJsonObject& object, const QString& key);
QJsonObject readJsonObject(const QJsonObject& object, const QString& key);
QJsonArray readJsonArray(const QJsonObject& object, const QString& key);

}  // namespace shared
