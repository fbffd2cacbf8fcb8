/*
 * Turns a JSON array of hints into records and picks the one to show at a given time. Parsing
 * drops entries without text, and selection then tries emergency, time-limited and permanent hints
 * in that order. Nothing is kept between calls, so the choice depends only on the list and the
 * time passed in.
 */
#include "shared/randomhints/randomhints.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLoggingCategory>

namespace shared {

namespace {

const QString LINK_STYLE = QStringLiteral("<style>a { color: #c0c0c0; }</style>");

// Invalid for a missing, non-string or unparsable value.
QDateTime readDateTime(const QJsonObject& object, const QString& key)
{
    return QDateTime::fromString(object.value(key).toString(), Qt::ISODate);
}

THint readHint(const QJsonObject& object)
{
    THint hint;
    hint.title = object.value(QStringLiteral("title")).toString();
    hint.richText = object.value(QStringLiteral("richText")).toString();
    hint.displayAfter = readDateTime(object, QStringLiteral("displayAfter"));
    hint.displayUntil = readDateTime(object, QStringLiteral("displayUntil"));
    hint.hasEmergencyFlag = object.contains(QStringLiteral("emergency"));
    // A non-boolean value reads as false but still sets the flag, which hides the hint.
    if (hint.hasEmergencyFlag)
        hint.emergency = object.value(QStringLiteral("emergency")).toBool(false);
    // Without this check the style alone would make an empty hint look filled and pass the filter
    // in parseHints.
    if (!hint.richText.isEmpty())
        hint.richText.prepend(LINK_STYLE);
    return hint;
}

bool isEligible(const THint& hint, const QDateTime& now)
{
    // Both bounds are inclusive, and a missing or unparsable one leaves its side open.
    if (hint.displayAfter.isValid() && now < hint.displayAfter)
        return false;
    if (hint.displayUntil.isValid() && hint.displayUntil < now)
        return false;
    // A hint with "emergency": false is never shown.
    return !hint.hasEmergencyFlag;
}

}  // namespace

std::vector<THint> parseHints(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "Could not parse hints file at offset" << error.offset << ":" << error.errorString();
        return {};
    }
    std::vector<THint> hints;
    // A root that is not an array gives no elements, and an element that is not an object becomes
    // a hint without text.
    for (const QJsonValue& element : document.array()) {
        THint hint = readHint(element.toObject());
        if (!hint.richText.isEmpty())
            hints.push_back(std::move(hint));
    }
    return hints;
}

std::unique_ptr<THint> selectRandomHint(const std::vector<THint>& hints, const QDateTime& now)
{
    // Emergency hints bypass isEligible, so even one outside its dates wins.
    for (const THint& hint : hints)
        if (hint.hasEmergencyFlag && hint.emergency)
            return std::make_unique<THint>(hint);

    std::vector<const THint*> eligible;
    for (const THint& hint : hints)
        if (isEligible(hint, now))
            eligible.push_back(&hint);
    if (eligible.empty())
        return nullptr;
    for (const THint* pHint : eligible)
        if (pHint->displayAfter.isValid() || pHint->displayUntil.isValid())
            return std::make_unique<THint>(*pHint);
    // The cast keeps the low 32 bits of the milliseconds; with 3 eligible hints, a value of 10
    // picks index 1.
    const auto timeIndex = static_cast<quint32>(now.toMSecsSinceEpoch());
    return std::make_unique<THint>(*eligible[timeIndex % eligible.size()]);
}

}  // namespace shared
