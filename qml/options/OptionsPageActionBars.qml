import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Which action bars show, what their buttons show, and which bars to clear.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.actionBarsOptions : null

    spacing: 6

    OptionsSectionCaption { textId: "optionsmenu_actionbars_visibility_caption" }

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "showBottomActionBars", "textId": "optionsmenu_actionbars_show_bottom" },
            { "property": "showBottomActionBar1", "textId": "optionsmenu_actionbars_show_bottom_1", "enabledProperty": "showBottomActionBars" },
            { "property": "showBottomActionBar2", "textId": "optionsmenu_actionbars_show_bottom_2", "enabledProperty": "showBottomActionBars" },
            { "property": "showBottomActionBar3", "textId": "optionsmenu_actionbars_show_bottom_3", "enabledProperty": "showBottomActionBars" },
            { "property": "showLeftActionBars", "textId": "optionsmenu_actionbars_show_left" },
            { "property": "showLeftActionBar1", "textId": "optionsmenu_actionbars_show_left_1", "enabledProperty": "showLeftActionBars" },
            { "property": "showLeftActionBar2", "textId": "optionsmenu_actionbars_show_left_2", "enabledProperty": "showLeftActionBars" },
            { "property": "showLeftActionBar3", "textId": "optionsmenu_actionbars_show_left_3", "enabledProperty": "showLeftActionBars" },
            { "property": "showRightActionBars", "textId": "optionsmenu_actionbars_show_right" },
            { "property": "showRightActionBar1", "textId": "optionsmenu_actionbars_show_right_1", "enabledProperty": "showRightActionBars" },
            { "property": "showRightActionBar2", "textId": "optionsmenu_actionbars_show_right_2", "enabledProperty": "showRightActionBars" },
            { "property": "showRightActionBar3", "textId": "optionsmenu_actionbars_show_right_3", "enabledProperty": "showRightActionBars" }
        ]
    }
    OptionsSectionCaption { textId: "optionsmenu_actionbars_buttons_caption" }

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "showHotkey", "textId": "optionsmenu_actionbars_show_hotkey" },
            { "property": "showAmount", "textId": "optionsmenu_actionbars_show_amount" },
            { "property": "showSpellParameters", "textId": "optionsmenu_actionbars_show_spell_parameters" },
            { "property": "showCooldown", "textId": "optionsmenu_actionbars_show_cooldown" },
            { "property": "showCooldownNumber", "textId": "optionsmenu_actionbars_show_cooldown_number" },
            { "property": "allowTooltip", "textId": "optionsmenu_actionbars_allow_tooltip" }
        ]
    }

    OptionsSectionCaption { textId: "optionsmenu_actionbars_clear_caption" }

    Grid {
        columns: 3
        spacing: 4

        Repeater {
            model: [
                { "place": "Bottom", "number": 1 }, { "place": "Bottom", "number": 2 }, { "place": "Bottom", "number": 3 },
                { "place": "Left", "number": 1 }, { "place": "Left", "number": 2 }, { "place": "Left", "number": 3 },
                { "place": "Right", "number": 1 }, { "place": "Right", "number": 2 }, { "place": "Right", "number": 3 }
            ]

            MarokDialogButton {
                readonly property string barName: modelData.place + "ActionBar" + modelData.number
                objectName: "clear" + barName + "Button"
                highlighted: optionsPage.page ? optionsPage.page["clear" + barName] : false
                text: qsTrId("optionsmenu_actionbars_clear_" + modelData.place.toLowerCase()).arg(modelData.number)
                onClicked: optionsPage.page["onClear" + barName + "Clicked"]()
            }
        }
    }
}
