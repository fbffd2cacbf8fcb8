#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>

#include <map>

namespace marok::test {

// Texts of the action bars whose arguments show where they went: "[equip %1]", "Bar %1 button
// %2"; every other text id reads as itself.
class TActionBarTexts : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        static const std::map<QByteArray, QString> templates = {
            {"actionbar_button_identifier", QStringLiteral("Bar %1 button %2")},
            {"actionbar_tooltip_spell_action", QStringLiteral("[cast %1]")},
            {"actionbar_tooltip_text_action", QStringLiteral("[say %1]")},
            {"actionbar_tooltip_use_object", QStringLiteral("[use %1]")},
            {"actionbar_tooltip_use_object_on_yourself", QStringLiteral("[use on yourself %1]")},
            {"actionbar_tooltip_use_object_on_target", QStringLiteral("[use on target %1]")},
            {"actionbar_tooltip_use_object_with_crosshair", QStringLiteral("[use with crosshair %1]")},
            {"actionbar_tooltip_equip_object", QStringLiteral("[equip %1]")},
            {"actionbar_tooltip_unequip_object", QStringLiteral("[unequip %1]")},
            {"actionbar_tooltip_object_name_with_tier", QStringLiteral("[%1 tier %2]")},
            {"actionbar_tooltip_object_name_dummy", QStringLiteral("[unnamed]")},
            {"actionbar_contextmenu_assign", QStringLiteral("[assign %1]")},
            {"actionbar_contextmenu_edit", QStringLiteral("[edit %1]")},
            {"actionbar_assign_spell_dialog_caption", QStringLiteral("[spell for %1]")},
            {"actionbar_assign_object_dialog_caption", QStringLiteral("[object for %1]")},
            {"actionbar_assign_text_dialog_caption", QStringLiteral("[text for %1]")},
            {"actionbar_assign_passiveability_dialog_caption", QStringLiteral("[passive ability for %1]")},
            {"actionbar_assign_spell_dialog_parameters", QStringLiteral("[parameters %1]")},
            {"edit_hotkey_caption", QStringLiteral("[edit hotkey %1]")},
            {"edit_hotkey_chatmode", QStringLiteral("[chat mode %1]")},
            {"time_second_short", QStringLiteral("[seconds %1]")},
            {"time_minutes_and_seconds_short", QStringLiteral("[minutes %1 seconds %2]")},
        };
        const auto entry = templates.find(QByteArray(sourceText));
        return entry != templates.end() ? entry->second : QString::fromLatin1(sourceText);
    }
    bool isEmpty() const override { return false; }
};

}  // namespace marok::test
