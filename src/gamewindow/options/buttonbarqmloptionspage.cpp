/*
 * Keeps the button bar's buttons as two lists of ids and translates between ids and localized
 * texts at the border to QML. A request comes in as a text, is looked up to an id, changes the
 * lists and ends with one changed signal; reading turns the ids back into texts. Because ids are
 * stored, the client options do not depend on the language.
 */
#include "gamewindow/options/buttonbarqmloptionspage.h"

#include "config/clientoptions.h"

#include <QtDebug>

#include <algorithm>
#include <stdexcept>

namespace marok::config {

namespace {

// The position is the button's id: "skills" is 0, "vip" 3, "highscores" 24. Moving an entry would
// give the ids in the client options another button.
const char* const BUTTON_BAR_BUTTON_NAMES[] = {
    "skills",
    "battle",
    "party",
    "vip",
    "spells",
    "skill_wheel_dialog",
    "quests",
    "questtracker",
    "unjustified",
    "prey",
    "preywidget",
    "dailyreward",
    "analytics",
    "compendium",
    "cyclopedia",
    "bosstiary_dialog",
    "bossslots_dialog",
    "bestiarytracker",
    "imbuement_tracker_widget",
    "exaltation_forge_dialog",
    "social",
    "tournament_leaderboard",
    "tournament",
    "lenshelp",
    "highscores",
};
constexpr int BUTTON_BAR_BUTTON_COUNT = static_cast<int>(sizeof(BUTTON_BAR_BUTTON_NAMES)
                                                         / sizeof(BUTTON_BAR_BUTTON_NAMES[0]));
// Checks the number of entries alone; one in the wrong place still compiles.
static_assert(BUTTON_BAR_BUTTON_COUNT == CONTROL_BUTTON_COUNT, "every control button has a text");

QStringList buttonBarTexts(const std::vector<int>& ids)
{
    QStringList texts;
    for (int id : ids) {
        try {
            texts << TButtonBarQMLOptionsPage::buttonText(id);
        } catch (const std::invalid_argument&) {
            // The id is left out of the texts but stays in the page's list: {0, 99, 3} shows two
            // texts, and applying still writes all three ids.
            qWarning() << "The button bar options name an unknown button" << id;
        }
    }
    return texts;
}

void removeButtonId(std::vector<int>& ids, int id)
{
    // Every copy of the id goes and the rest keep their order: {3, 5, 3} without 3 is {5}. An id
    // that is not in the list changes nothing.
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

}  // namespace

QString TButtonBarQMLOptionsPage::buttonText(int id)
{
    if (id < 0 || id >= BUTTON_BAR_BUTTON_COUNT)
        throw std::invalid_argument("Invalid button type");
    const QByteArray textId = QByteArrayLiteral("optionsmenu_buttonbar_button_") + BUTTON_BAR_BUTTON_NAMES[id];
    return qtTrId(textId.constData());
}

int TButtonBarQMLOptionsPage::buttonId(const QString& text)
{
    // Translates each name anew, so the text must be in the current language; if two buttons share
    // a text, the lower id wins.
    for (int id = 0; id < BUTTON_BAR_BUTTON_COUNT; ++id)
        if (buttonText(id) == text)
            return id;
    throw std::invalid_argument("Invalid button type");
}

void TButtonBarQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    const TButtonBarOptions& buttonBar = options.getButtonBarOptions();
    m_enabledButtons = buttonBar.enabledButtons;
    m_disabledButtons = buttonBar.disabledButtons;
    Q_EMIT changed();
}

void TButtonBarQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    TButtonBarOptions buttonBar;
    buttonBar.enabledButtons = m_enabledButtons;
    buttonBar.disabledButtons = m_disabledButtons;
    options.setButtonBarOptions(buttonBar);
}

QStringList TButtonBarQMLOptionsPage::enabledButtons() const
{
    return buttonBarTexts(m_enabledButtons);
}

QStringList TButtonBarQMLOptionsPage::disabledButtons() const
{
    return buttonBarTexts(m_disabledButtons);
}

int TButtonBarQMLOptionsPage::idOfButton(const QString& text)
{
    // Handled before the lookup, so an empty text is dropped without a log entry.
    if (text.isEmpty())
        return -1;
    try {
        return buttonId(text);
    } catch (const std::invalid_argument& error) {
        qWarning() << "Ignored the button bar button" << text << ":" << error.what();
        return -1;
    }
}

void TButtonBarQMLOptionsPage::enableButton(const QString& ButtonName)
{
    const int id = idOfButton(ButtonName);
    if (id < 0)
        return;
    // Enabling 5 with {0, 3} enabled and {5, 9} disabled leaves {0, 3, 5} and {9}: the button
    // joins at the end.
    removeButtonId(m_disabledButtons, id);
    m_enabledButtons.push_back(id);
    Q_EMIT changed();
}

void TButtonBarQMLOptionsPage::disableButton(const QString& ButtonName)
{
    const int id = idOfButton(ButtonName);
    if (id < 0)
        return;
    removeButtonId(m_enabledButtons, id);
    m_disabledButtons.push_back(id);
    // Sorted first because unique() drops only neighbouring duplicates. Disabling 3 with {0, 3, 5}
    // enabled and {1, 9} disabled gives {0, 5} and {1, 3, 9}.
    std::sort(m_disabledButtons.begin(), m_disabledButtons.end());
    m_disabledButtons.erase(std::unique(m_disabledButtons.begin(), m_disabledButtons.end()), m_disabledButtons.end());
    // Loaded lists may overlap; this takes each disabled id out of the enabled list, so that they
    // share none afterwards.
    for (int disabled : m_disabledButtons)
        removeButtonId(m_enabledButtons, disabled);
    Q_EMIT changed();
}

void TButtonBarQMLOptionsPage::moveEnabledButtonUp(const QString& ButtonName)
{
    moveEnabledButton(ButtonName, -1);
}

void TButtonBarQMLOptionsPage::moveEnabledButtonDown(const QString& ButtonName)
{
    moveEnabledButton(ButtonName, 1);
}

void TButtonBarQMLOptionsPage::moveEnabledButton(const QString& text, int step)
{
    const int id = idOfButton(text);
    if (id < 0)
        return;
    const auto found = std::find(m_enabledButtons.begin(), m_enabledButtons.end(), id);
    if (found == m_enabledButtons.end())
        return;
    // Signed, so that moving the first button up gives -1 and is turned away below. In {0, 3, 5},
    // moving 3 up swaps positions 1 and 0 and gives {3, 0, 5}.
    const std::ptrdiff_t position = found - m_enabledButtons.begin();
    const std::ptrdiff_t other = position + step;
    if (other < 0 || other >= static_cast<std::ptrdiff_t>(m_enabledButtons.size()))
        return;
    std::swap(m_enabledButtons[static_cast<std::size_t>(position)], m_enabledButtons[static_cast<std::size_t>(other)]);
    Q_EMIT changed();
}

}  // namespace marok::config
