#include "news/events/eventinformation.h"

#include "shared/json/jsonvalidators.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include <limits>

namespace marok::news {

namespace {

constexpr int LARGEST_VALUE = std::numeric_limits<qint32>::max();
const QString EVENT_LIST_KEY = QStringLiteral("eventlist");
const QString START_DATE_KEY = QStringLiteral("startdate");
const QString END_DATE_KEY = QStringLiteral("enddate");
const QString NAME_KEY = QStringLiteral("name");
const QString DESCRIPTION_KEY = QStringLiteral("description");
const QString COLOR_LIGHT_KEY = QStringLiteral("colorlight");
const QString COLOR_DARK_KEY = QStringLiteral("colordark");
const QString DISPLAY_PRIORITY_KEY = QStringLiteral("displaypriority");
const QString IS_SEASONAL_KEY = QStringLiteral("isseasonal");
const QString SPECIAL_EVENT_KEY = QStringLiteral("specialevent");

bool isCompleteEvent(const QJsonObject& object)
{
    ::shared::TJsonObjectValidator validator(object);
    const bool integers = validator.value(START_DATE_KEY).isInteger().isValid()
        && validator.value(END_DATE_KEY).isInteger().isValid()
        && validator.value(DISPLAY_PRIORITY_KEY).isInteger().isValid();
    const bool strings = validator.value(NAME_KEY).hasType(QJsonValue::String).isValid()
        && validator.value(DESCRIPTION_KEY).hasType(QJsonValue::String).isValid()
        && validator.value(COLOR_LIGHT_KEY).hasType(QJsonValue::String).isValid()
        && validator.value(COLOR_DARK_KEY).hasType(QJsonValue::String).isValid();
    return integers && strings && validator.value(IS_SEASONAL_KEY).hasType(QJsonValue::Bool).isValid();
}

// Seconds since the epoch, as the day they fall on in Berlin.
QDate berlinDate(const QJsonObject& object, const QString& key)
{
    const qint64 seconds = ::shared::readJsonInt(object, key, 0, LARGEST_VALUE, 0);
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::UTC)
        .toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Berlin")))
        .date();
}

QColor namedColor(const QJsonObject& object, const QString& key)
{
    // An unknown name stays an invalid colour.
    QColor color;
    color.setNamedColor(::shared::readJsonString(object, key));
    return color;
}

TEventInformation readEvent(const QJsonObject& object)
{
    TEventInformation event;
    event.startDate = berlinDate(object, START_DATE_KEY);
    event.endDate = berlinDate(object, END_DATE_KEY);
    event.name = ::shared::readJsonString(object, NAME_KEY);
    event.description = ::shared::readJsonString(object, DESCRIPTION_KEY);
    event.colorLight = namedColor(object, COLOR_LIGHT_KEY);
    event.colorDark = namedColor(object, COLOR_DARK_KEY);
    event.displayPriority = ::shared::readJsonInt(object, DISPLAY_PRIORITY_KEY, 0, LARGEST_VALUE, 0);
    event.isSeasonal = ::shared::readJsonBool(object, IS_SEASONAL_KEY, false);
    event.specialEvent = object.contains(SPECIAL_EVENT_KEY)
        ? ::shared::readJsonInt(object, SPECIAL_EVENT_KEY, 0, LARGEST_VALUE, 0)
        : 0;
    return event;
}

}  // namespace

TEventList parseEventSchedule(const QJsonDocument& document)
{
    const QJsonValue list = document.object().value(EVENT_LIST_KEY);
    if (!list.isArray())
        return {};
    const QJsonArray elements = list.toArray();
    TEventList events;
    events.reserve(std::size_t(elements.size()));
    for (const QJsonValue& element : elements) {
        const QJsonObject object = element.toObject();
        if (isCompleteEvent(object))
            events.push_back(readEvent(object));
    }
    return events;
}

}  // namespace marok::news
