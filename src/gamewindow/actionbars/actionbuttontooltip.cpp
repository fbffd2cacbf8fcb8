/*
 * Builds the rich text that describes one action button: a name line, then an HTML table whose
 * rows depend on the button's type, closed by a hotkeys row. actionButtonTooltip joins the parts,
 * actionRows picks the rows for the type and tooltipRow formats them. Only constant templates are
 * kept between calls. Because tooltipRow inserts its arguments unescaped, text from outside has to
 * be escaped before it gets there.
 */
#include "gamewindow/actionbars/actionbuttontooltip.h"

#include "game/passiveabilityinfostorage.h"
#include "game/spellinfostorage.h"
#include "gamewindow/actionbars/actionbuttoncontroller.h"
#include "shared/text/durationtext.h"

#include <QStringList>

namespace marok::gamewindow {

namespace {

using TButton = TActionButtonController;

// The result is a template: actionRows puts the object's name in with arg(), so the text of a new
// use type needs a place marker too.
QString useText(const TButton& button)
{
    switch (button.getUseObjectType()) {
    case config::EHotkeyUseObjectType::Use:
        return qtTrId("actionbar_tooltip_use_object");
    case config::EHotkeyUseObjectType::UseOnYourself:
        return qtTrId("actionbar_tooltip_use_object_on_yourself");
    case config::EHotkeyUseObjectType::UseOnTarget:
        return qtTrId("actionbar_tooltip_use_object_on_target");
    case config::EHotkeyUseObjectType::SelectUseTarget:
        return qtTrId("actionbar_tooltip_use_object_with_crosshair");
    case config::EHotkeyUseObjectType::Equip:
        return button.getObjectIsEquiped() ? qtTrId("actionbar_tooltip_unequip_object")
                                           : qtTrId("actionbar_tooltip_equip_object");
    }
    return QString();
}

// Names come from the server: escaped before they go into markup.
QString objectNameText(const TButton& button)
{
    if (button.getRawText().isEmpty())
        return qtTrId("actionbar_tooltip_object_name_dummy");
    const QString name = button.getRawText().toHtmlEscaped();
    // Tier 0 counts as no tier and leaves the bare name.
    if (button.getObjectUpgradeTier() != 0)
        return qtTrId("actionbar_tooltip_object_name_with_tier")
            .arg(name, QString::number(button.getObjectUpgradeTier()));
    return name;
}

// Without a storage, or for a spell it does not find, the result is empty and the tooltip keeps
// just the button's name and the hotkeys row.
QString spellRows(const TButton& button)
{
    if (button.getSpellInfoStorage() == nullptr)
        return QString();
    const auto info = button.getSpellInfoStorage()->findSpellInfo(button.getSpell());
    if (!info)
        return QString();
    QString formula = info->formula;
    if (!button.getRawText().isEmpty())
        formula += QLatin1Char(' ') + button.getSpellParameters();
    // The integer division drops the rest, so a cooldown of 2500 is passed on as 2. A mana cost of
    // 0 is shown as variable, not as a number.
    QString rows = tooltipRow(qtTrId("actionbar_tooltip_label_action"),
                              qtTrId("actionbar_tooltip_spell_action").arg(info->name.toHtmlEscaped()))
        + tooltipRow(qtTrId("actionbar_tooltip_label_formula"), formula)
        + tooltipRow(qtTrId("cooldown"), uihelpers::minutesAndSecondsShortText(info->cooldown / 1000))
        + tooltipRow(qtTrId("mana"),
                     info->manaCost != 0 ? QString::number(info->manaCost) : qtTrId("actionbar_tooltip_mana_variable"));
    if (info->soulPointsCost != 0)
        rows += tooltipRow(qtTrId("soul_points"), QString::number(info->soulPointsCost));
    return rows;
}

QString actionRows(const TButton& button)
{
    switch (button.getType()) {
    case TButton::EMPTY:
        return tooltipRow(qtTrId("actionbar_tooltip_label_action"), qtTrId("none"));
    case TButton::SPELL:
        return spellRows(button);
    case TButton::OBJECT:
        return tooltipRow(qtTrId("actionbar_tooltip_label_action"), useText(button).arg(objectNameText(button)))
            + tooltipRow(qtTrId("actionbar_tooltip_label_amount"), QString::number(button.getObjectCount()));
    case TButton::TEXT:
        return tooltipRow(qtTrId("actionbar_tooltip_label_action"),
                          qtTrId("actionbar_tooltip_text_action").arg(button.getText()))
            + tooltipRow(qtTrId("actionbar_tooltip_label_sendautomatically"),
                         button.getSendAutomatically() ? qtTrId("yes") : qtTrId("no"));
    case TButton::PASSIVEABILITY: {
        QString name;
        // The name is asked for only when the table lists the ability; otherwise it stays empty
        // and the row shows its label alone.
        if (button.getPassiveAbilityInfoStorage() != nullptr
            && game::getPassiveAbilityTable().count(button.getPassiveAbility()) != 0)
            name = button.getPassiveAbilityInfoStorage()->getPassiveAbilityName(button.getPassiveAbility());
        return tooltipRow(qtTrId("actionbar_tooltip_label_passiveability"), name.toHtmlEscaped());
    }
    }
    return QString();
}

QString hotkeysText(const TButton& button)
{
    if (button.getKeySequences().empty())
        return qtTrId("none");
    QStringList hotkeys;
    // Portable text spells a sequence the same way on every platform. Keys such as the less-than
    // sign or the ampersand would be read as markup if they were not escaped.
    for (const QKeySequence& sequence : button.getKeySequences())
        hotkeys.append(sequence.toString(QKeySequence::PortableText).toHtmlEscaped());
    return hotkeys.join(QStringLiteral("<br>\n"));
}

}  // namespace

QString tooltipRow(const QString& label, const QString& value)
{
    // The three values go in with one arg() call. Chained calls would also search the text already
    // inserted, so a value holding %3 would turn into 5.
    static const QString rowTemplate = QStringLiteral(
        "<tr>\n  <td style=\"text-align:right; padding-right:%3px\">%1:</td>\n  <td >%2</td>\n</tr>\n");
    static const QString padding = QStringLiteral("5");
    return rowTemplate.arg(label, value, padding);
}

QString actionButtonName(quint8 actionBarId, int actionButtonId)
{
    // Two digits are a minimum width, not a limit: 12 stays 12 and 100 would keep its three
    // digits.
    return qtTrId("actionbar_button_identifier")
        .arg(QString::number(actionBarId), QStringLiteral("%1").arg(actionButtonId, 2, 10, QLatin1Char('0')));
}

QString actionButtonTooltip(const TActionButtonController& button)
{
    return actionButtonName(quint8(button.getActionBarId()), int(button.getActionButtonId()))
        + QStringLiteral("<br>\n<table>\n") + actionRows(button)
        + tooltipRow(qtTrId("actionbar_tooltip_label_hotkeys"), hotkeysText(button)) + QStringLiteral("</table>\n");
}

}  // namespace marok::gamewindow
