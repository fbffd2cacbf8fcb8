import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Schemes, rotation keys, the keyboard delay and dragging stacks.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.controlsOptions : null

    spacing: 6

    OptionsComboBoxRow {
        page: optionsPage.page
        listProperty: "controlSchemeListModel"
        indexProperty: "controlSchemeIndex"
        textId: "optionsmenu_controls_control_scheme"
    }
    OptionsComboBoxRow {
        page: optionsPage.page
        listProperty: "lootSchemeListModel"
        indexProperty: "lootSchemeIndex"
        textId: "optionsmenu_controls_loot_scheme"
    }
    OptionsSectionCaption { textId: "optionsmenu_controls_rotation_caption" }

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "rotateWithCtrl", "textId": "optionsmenu_controls_rotate_with_ctrl" },
            { "property": "rotateWithShift", "textId": "optionsmenu_controls_rotate_with_shift" },
            { "property": "rotateWithAlt", "textId": "optionsmenu_controls_rotate_with_alt" }
        ]
    }
    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "useDefaultKeyboardDelay", "textId": "optionsmenu_controls_default_keyboard_delay" }
        ]
    }
    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "keyboardDelayMillis"
        textId: "optionsmenu_controls_keyboard_delay"
        from: 50
        to: 1000
        enabled: optionsPage.page ? !optionsPage.page.useDefaultKeyboardDelay : false
    }
    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "ctrlToDragStacks", "textId": "optionsmenu_controls_ctrl_to_drag_stacks" }
        ]
    }
}
