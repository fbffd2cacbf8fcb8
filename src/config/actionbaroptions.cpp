/*
 * Keeps, per action bar, the index of the button it shows first and turns that map into a JSON
 * section and back. A change through the setter announces itself so that the section gets saved;
 * reading from JSON stays silent.
 */
#include "config/actionbaroptions.h"

#include <QJsonValue>

namespace marok::config {

namespace {

const QString FIRST_VISIBLE_BUTTONS = QStringLiteral("firstVisibleButtons");

}  // namespace

TActionBarOptions::TActionBarOptions(QObject* pParent)
    : ICharacterConfigurationBase(pParent)
{
}

TActionBarOptions::~TActionBarOptions() = default;

QString TActionBarOptions::getKey() const
{
    return QStringLiteral("actionbars");
}

QJsonObject TActionBarOptions::toJson() const
{
    QJsonObject buttons;
    // The bar number becomes a member name, as JSON names are text: bar 3 at button 12 is stored
    // as "3": 12.
    for (const auto& [bar, index] : m_firstVisibleButtons)
        buttons.insert(QString::number(bar), index);
    return {{FIRST_VISIBLE_BUTTONS, buttons}};
}

void TActionBarOptions::fromJson(const QJsonObject& section)
{
    const QJsonValue value = section.value(FIRST_VISIBLE_BUTTONS);
    if (!value.isObject())
        return;
    // The stored object replaces the whole map, so an empty one resets the bars to 0.
    m_firstVisibleButtons.clear();
    const QJsonObject buttons = value.toObject();
    for (auto member = buttons.begin(); member != buttons.end(); ++member) {
        // A name that is no number counts as bar 0; larger numbers keep their low eight bits.
        const auto bar = static_cast<quint8>(member.key().toInt(nullptr, 10));
        m_firstVisibleButtons[bar] = member.value().toInt(0);
    }
}

qint32 TActionBarOptions::getFirstVisibleButton(quint8 bar) const
{
    const auto found = m_firstVisibleButtons.find(bar);
    return found == m_firstVisibleButtons.end() ? 0 : found->second;
}

void TActionBarOptions::setFirstVisibleButton(quint8 bar, qint32 index)
{
    const auto found = m_firstVisibleButtons.find(bar);
    // Setting the same index again must not mark the settings as changed.
    if (found != m_firstVisibleButtons.end() && found->second == index)
        return;
    m_firstVisibleButtons[bar] = index;
    Q_EMIT configurationChangedFromUserInput();
}

}  // namespace marok::config
