/*
 * Holds one character's status bar settings and converts them to and from a JSON object. Enum
 * values serve as indexes into the name tables, so each table must keep the order of its enum.
 * fromJson goes through the public setters, so loading emits configurationChangedFromUserInput
 * once for each accepted key, even if the value stays the same.
 */
#include "game/statusbarstorage.h"

#include <QJsonValue>

#include <stdexcept>

namespace marok::game {

namespace {

// Index and enum value must agree: "left" is entry 3, as LEFT is 3. These names are what gets
// saved, so a renamed entry makes older sections fall back to entry 0.
const char* const POSITION_NAMES[] = {"off", "top", "bottom", "left", "right"};
const char* const STYLE_NAMES[] = {"default", "compact", "large", "parallel"};
// The fixed size rejects a surplus key at compile time, but a missing one would leave a null
// pointer at the end.
const char* const SHOW_FLAG_KEYS[TStatusbarStorage::SHOW_FLAG_COUNT] = {
    "showExperience",    "showMagicLevel", "showAxeFighting",      "showClubFighting", "showFistFighting",
    "showSwordFighting", "showShielding",  "showDistanceFighting", "showFishing"};

template <std::size_t N>
QString nameOf(const char* const (&names)[N], qint32 value)
{
    if (value < 0 || value >= static_cast<qint32>(N))
        throw std::runtime_error("Unhandled enum value");
    return QString::fromLatin1(names[value]);
}

// An unknown name falls back to the first entry, as the section's readers always did.
template <std::size_t N>
qint32 valueOf(const char* const (&names)[N], const QString& name)
{
    // The comparison is case-sensitive: "top" gives 1, "Top" gives 0.
    for (std::size_t i = 0; i < N; ++i)
        if (name == QLatin1String(names[i]))
            return static_cast<qint32>(i);
    return 0;
}

}  // namespace

const QString TStatusbarStorage::SECTION_KEY = QStringLiteral("statusBarData");

TStatusbarStorage::TStatusbarStorage(QObject* pParent)
    : ICharacterConfigurationBase(pParent)
{
}

TStatusbarStorage::~TStatusbarStorage() = default;

QString TStatusbarStorage::getKey() const
{
    return SECTION_KEY;
}

QJsonObject TStatusbarStorage::toJson() const
{
    QJsonObject section;
    section.insert(QStringLiteral("position"), nameOf(POSITION_NAMES, m_position));
    section.insert(QStringLiteral("style"), nameOf(STYLE_NAMES, m_style));
    for (int flag = 0; flag < SHOW_FLAG_COUNT; ++flag)
        section.insert(QLatin1String(SHOW_FLAG_KEYS[flag]), m_showFlags[flag]);
    return section;
}

void TStatusbarStorage::fromJson(const QJsonObject& section)
{
    const QJsonValue position = section.value(QStringLiteral("position"));
    // A missing key yields an undefined value, which is no string, so the setting stays. An
    // unknown string does change it: "middle" sets OFF.
    if (position.isString())
        setPosition(static_cast<EPosition>(valueOf(POSITION_NAMES, position.toString())));
    const QJsonValue style = section.value(QStringLiteral("style"));
    if (style.isString())
        setStyle(static_cast<EStyle>(valueOf(STYLE_NAMES, style.toString())));
    for (int flag = 0; flag < SHOW_FLAG_COUNT; ++flag) {
        const QJsonValue value = section.value(QLatin1String(SHOW_FLAG_KEYS[flag]));
        if (value.isBool())
            setShowFlag(static_cast<EShowFlag>(flag), value.toBool());
    }
}

void TStatusbarStorage::setPosition(EPosition position)
{
    m_position = position;
    Q_EMIT configurationChangedFromUserInput();
}

void TStatusbarStorage::setStyle(EStyle style)
{
    m_style = style;
    Q_EMIT configurationChangedFromUserInput();
}

void TStatusbarStorage::setShowFlag(EShowFlag flag, bool show)
{
    // at() throws std::out_of_range for SHOW_FLAG_COUNT or beyond, before the signal is emitted.
    m_showFlags.at(flag) = show;
    Q_EMIT configurationChangedFromUserInput();
}

}  // namespace marok::game
