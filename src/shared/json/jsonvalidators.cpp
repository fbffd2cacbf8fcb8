/*
 * Checks JSON step by step and reads single members with a fallback. Each validator holds its own
 * value and its own flag, so a step that returns a new validator passes the current validity on,
 * while later failures in the returned one do not reach back. The read functions all go through
 * memberOfType, which turns both a missing and a mistyped member into Undefined, and then apply
 * their default or Qt's empty value.
 */
#include "shared/json/jsonvalidators.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shared {

Q_LOGGING_CATEGORY(jsonReadingLog, "marok.json")

TJsonObjectValidator::TJsonObjectValidator(const QJsonObject& jsonObject, bool valid)
    : m_jsonObject(jsonObject)
    , m_Valid(valid)
{
}

TJsonValueValidator TJsonObjectValidator::value(const QString& key)
{
    // The flag is updated before it is passed on, so the returned validator is invalid too when
    // the key is missing.
    m_Valid = m_Valid && m_jsonObject.contains(key);
    return TJsonValueValidator(m_jsonObject.value(key), m_Valid);
}

TJsonArrayValidator TJsonObjectValidator::array(const QString& key)
{
    // value() clears m_Valid for a missing key, and the assignment also clears it for a member of
    // another type; toArray() below gives an empty array in both cases.
    if (m_Valid)
        m_Valid = value(key).jsonValue().isArray();
    return TJsonArrayValidator(m_jsonObject.value(key).toArray(), m_Valid);
}

TJsonValueValidator::TJsonValueValidator(const QJsonValue& jsonValue, bool valid)
    : m_jsonValue(jsonValue)
    , m_Valid(valid)
{
}

TJsonValueValidator TJsonValueValidator::value(const QString& key)
{
    if (m_Valid && m_jsonValue.isObject())
        return TJsonValueValidator(m_jsonValue.toObject().value(key), true);
    m_Valid = false;
    return TJsonValueValidator(QJsonValue(QJsonValue::Undefined), false);
}

TJsonValueValidator& TJsonValueValidator::hasType(QJsonValue::Type type)
{
    m_Valid = m_Valid && m_jsonValue.type() == type;
    return *this;
}

TJsonValueValidator& TJsonValueValidator::isInteger()
{
    if (!m_Valid || !m_jsonValue.isDouble()) {
        m_Valid = false;
        return *this;
    }
    // 3.0 passes, 3.5 fails the round trip through qint32, and 2147483648 fails the range test.
    const double number = m_jsonValue.toDouble();
    // Range first: converting a double outside the int range is undefined behaviour.
    m_Valid = number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max()
        && number == static_cast<double>(static_cast<qint32>(number));
    return *this;
}

TJsonArrayValidator::TJsonArrayValidator(const QJsonArray& jsonArray, bool valid)
    : m_jsonArray(jsonArray)
    , m_Valid(valid)
{
}

TJsonValueValidator TJsonArrayValidator::first() const
{
    // An empty array fails as well, because it has no element to check; this validator's own flag
    // stays as it is.
    if (m_Valid && !m_jsonArray.isEmpty())
        return TJsonValueValidator(m_jsonArray.first(), true);
    return TJsonValueValidator(QJsonValue(QJsonValue::Undefined), false);
}

namespace {

QString jsonTypeName(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("bool");
    case QJsonValue::Double:
        return QStringLiteral("number");
    case QJsonValue::String:
        return QStringLiteral("string");
    case QJsonValue::Array:
        return QStringLiteral("array");
    case QJsonValue::Object:
        return QStringLiteral("object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("undefined");
}

// The member when it is present and of the expected type; otherwise Undefined. A member of
// another type is worth a warning: it means a damaged or foreign document, not an old one.
QJsonValue memberOfType(const QJsonObject& object, const QString& key, QJsonValue::Type type)
{
    TJsonObjectValidator objectValidator(object);
    TJsonValueValidator member = objectValidator.value(key);
    if (!objectValidator.isValid())
        return QJsonValue(QJsonValue::Undefined);
    // hasType clears only the flag of `member`; its value stays, so the warning can still name the
    // type found.
    if (!member.hasType(type).isValid()) {
        qCWarning(jsonReadingLog).noquote()
            << QStringLiteral("JSON member '%1' is a %2, expected a %3; using the default")
                   .arg(key, jsonTypeName(member.jsonValue().type()), jsonTypeName(type));
        return QJsonValue(QJsonValue::Undefined);
    }
    return member.jsonValue();
}

// With contradictory bounds the maximum wins: value 5, minimum 10 and maximum 3 give 10 and then
// 3. std::clamp would be undefined for such bounds.
template <typename T>
T clampLowerFirst(T value, T minimum, T maximum)
{
    return std::min(std::max(value, minimum), maximum);
}

}  // namespace

bool readJsonBool(const QJsonObject& object, const QString& key, bool defaultValue)
{
    const QJsonValue member = memberOfType(object, key, QJsonValue::Bool);
    // Undefined is no bool, so both failures of memberOfType end in the default.
    return member.isBool() ? member.toBool() : defaultValue;
}

int readJsonInt(const QJsonObject& object, const QString& key, int minimum, int maximum, int defaultValue)
{
    const QJsonValue member = memberOfType(object, key, QJsonValue::Double);
    const int value = member.isDouble() ? member.toInt() : defaultValue;
    return clampLowerFirst(value, minimum, maximum);
}

double readJsonDouble(const QJsonObject& object, const QString& key, double minimum, double maximum,
                      double defaultValue)
{
    const QJsonValue member = memberOfType(object, key, QJsonValue::Double);
    const double value = member.isDouble() ? member.toDouble() : defaultValue;
    return clampLowerFirst(value, minimum, maximum);
}

QString readJsonString(const QJsonObject& object, const QString& key)
{
    // Undefined converts to an empty string, so the caller cannot tell an empty member from a
    // missing or mistyped one.
    return memberOfType(object, key, QJsonValue::String).toString();
}

QJsonObject readJsonObject(const QJsonObject& object, const QString& key)
{
    return memberOfType(object, key, QJsonValue::Object).toObject();
}

QJsonArray readJsonArray(const QJsonObject& object, const QString& key)
{
    return memberOfType(object, key, QJsonValue::Array).toArray();
}

}  // namespace shared
