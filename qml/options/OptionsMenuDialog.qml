import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// The options: the categories on the left, the chosen category's page on the right, advanced
// options, the resets, and OK, Apply and Cancel.
MarokDialog {
    id: optionsMenuDialog

    property QtObject controller: null
    readonly property int category: controller ? controller.dialogCategory : 0
    readonly property bool advanced: controller ? controller.showAdvancedOptions : false

    // Category value, its text id, its page file, and whether the basic list shows it.
    readonly property var categories: [
        { "value": 1, "textId": "optionsmenu_basic_options", "page": "OptionsPageBasic.qml", "basic": true, "advanced": false },
        { "value": 2, "textId": "optionsmenu_controls", "page": "OptionsPageControls.qml", "basic": false, "advanced": true },
        { "value": 3, "textId": "optionsmenu_default_hotkeys", "page": "OptionsPageHotkeys.qml", "basic": true, "advanced": true },
        { "value": 4, "textId": "optionsmenu_action_buttons_hotkeys", "page": "OptionsPageHotkeys.qml", "basic": true, "advanced": true },
        { "value": 5, "textId": "optionsmenu_individual_hotkeys", "page": "OptionsPageHotkeys.qml", "basic": false, "advanced": true },
        { "value": 6, "textId": "optionsmenu_interface", "page": "OptionsPageInterface.qml", "basic": false, "advanced": true },
        { "value": 7, "textId": "optionsmenu_hud", "page": "OptionsPageHud.qml", "basic": false, "advanced": true },
        { "value": 8, "textId": "optionsmenu_console", "page": "OptionsPageConsole.qml", "basic": false, "advanced": true },
        { "value": 9, "textId": "optionsmenu_game_window", "page": "OptionsPageGameWindow.qml", "basic": false, "advanced": true },
        { "value": 10, "textId": "optionsmenu_action_bars", "page": "OptionsPageActionBars.qml", "basic": false, "advanced": true },
        { "value": 18, "textId": "optionsmenu_button_bar", "page": "OptionsPageButtonBar.qml", "basic": false, "advanced": true },
        { "value": 11, "textId": "optionsmenu_graphics", "page": "OptionsPageGraphics.qml", "basic": false, "advanced": true },
        { "value": 12, "textId": "optionsmenu_effects", "page": "OptionsPageEffects.qml", "basic": false, "advanced": true },
        { "value": 19, "textId": "optionsmenu_sound", "page": "OptionsPageSound.qml", "basic": false, "advanced": true },
        { "value": 20, "textId": "optionsmenu_battle_sounds", "page": "OptionsPageBattleSounds.qml", "basic": false, "advanced": true },
        { "value": 21, "textId": "optionsmenu_ui_sounds", "page": "OptionsPageUISounds.qml", "basic": false, "advanced": true },
        { "value": 13, "textId": "optionsmenu_misc", "page": "OptionsPageMisc.qml", "basic": false, "advanced": true },
        { "value": 14, "textId": "optionsmenu_gameplay", "page": "OptionsPageGameplay.qml", "basic": false, "advanced": true },
        { "value": 16, "textId": "optionsmenu_screenshots", "page": "OptionsPageScreenshots.qml", "basic": false, "advanced": true },
        { "value": 17, "textId": "optionsmenu_tournament", "page": "OptionsPageTournament.qml", "basic": false, "advanced": true },
        { "value": 15, "textId": "optionsmenu_help", "page": "OptionsPageHelp.qml", "basic": true, "advanced": true }
    ]

    function pageOf(value) {
        for (var index = 0; index < categories.length; ++index)
            if (categories[index].value === value)
                return "qrc:/qml/" + categories[index].page
        return ""
    }

    // Whether the list shows the category in the chosen mode.
    function shows(entry) {
        return advanced ? entry.advanced : entry.basic
    }

    // The arrows step from the chosen category to the one shown above or below it.
    function chooseCategoryBeside(step) {
        var shown = categories.filter(shows)
        for (var index = 0; index < shown.length; ++index) {
            var beside = index + step
            if (shown[index].value === category && beside >= 0 && beside < shown.length && controller) {
                controller.dialogCategory = shown[beside].value
                return
            }
        }
    }

    function accept() {
        if (controller)
            controller.okButtonClicked()
    }

    function cancel() {
        if (controller)
            controller.cancelButtonClicked()
    }

    caption: qsTrId("optionsmenu_caption")
    width: 860
    Component.onCompleted: {
        optionsMenuDialog.onReturnPressedFunction = optionsMenuDialog.accept
        optionsMenuDialog.onCancelPressedFunction = optionsMenuDialog.cancel
    }

    Row {
        width: parent.width
        height: 460
        spacing: 8

        // Tab stops at the categories, framed, and the arrows choose the category.
        Rectangle {
            id: categoryList
            objectName: "categoryList"
            width: 200
            height: parent.height
            color: MarokStyle.panelBackground
            border.color: activeFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
            border.width: MarokStyle.borderWidth
            activeFocusOnTab: true
            Keys.onTabPressed: event.accepted = TabFocus.move(categoryList, true)
            Keys.onBacktabPressed: event.accepted = TabFocus.move(categoryList, false)
            Keys.onUpPressed: optionsMenuDialog.chooseCategoryBeside(-1)
            Keys.onDownPressed: optionsMenuDialog.chooseCategoryBeside(1)

            Column {
                anchors.fill: parent
                anchors.margins: 2

                Repeater {
                    model: optionsMenuDialog.categories

                    Rectangle {
                        objectName: "category" + modelData.value
                        readonly property bool shown: optionsMenuDialog.shows(modelData)
                        visible: shown
                        width: parent.width
                        height: shown ? MarokStyle.tableRowHeight : 0
                        color: optionsMenuDialog.category === modelData.value ? MarokStyle.tableRowSelected : "transparent"

                        Text {
                            anchors.fill: parent
                            anchors.leftMargin: 6
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: MarokStyle.textDefault
                            font.pixelSize: MarokStyle.fontSizeNormal
                            text: qsTrId(modelData.textId)
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (optionsMenuDialog.controller)
                                    optionsMenuDialog.controller.dialogCategory = modelData.value
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width - 208
            height: parent.height
            color: MarokStyle.panelBackground
            border.color: MarokStyle.dialogBorder
            border.width: MarokStyle.borderWidth
            clip: true

            Flickable {
                id: pageFlickable
                anchors.fill: parent
                anchors.margins: 8
                contentHeight: pageLoader.item ? pageLoader.item.implicitHeight : 0
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                // A control of the page that takes the keyboard scrolls into sight, so that Tab
                // never moves the focus to a control the player cannot see.
                readonly property Item focusedItem: optionsMenuDialog.Window.activeFocusItem
                onFocusedItemChanged: TabFocus.showInside(pageFlickable, pageLoader.item, focusedItem, 0)

                Loader {
                    id: pageLoader
                    objectName: "pageLoader"
                    width: pageFlickable.width - MarokStyle.scrollBarWidth
                    source: optionsMenuDialog.pageOf(optionsMenuDialog.category)
                    onLoaded: item.controller = Qt.binding(function() { return optionsMenuDialog.controller })
                }
            }
        }
    }

    Row {
        width: parent.width
        spacing: 8

        MarokCheckBox {
            objectName: "showAdvancedOptionsCheckBox"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("optionsmenu_show_advanced_options")
            checked: optionsMenuDialog.advanced
            onClicked: {
                if (optionsMenuDialog.controller)
                    optionsMenuDialog.controller.showAdvancedOptions = checked
                checked = Qt.binding(function() { return optionsMenuDialog.advanced })
            }
        }

        MarokDialogButton {
            objectName: "resetPageButton"
            text: qsTrId("optionsmenu_reset_current_page")
            enabled: optionsMenuDialog.category !== 15
            onClicked: optionsMenuDialog.controller.requestResetCurrentPageToDefault()
        }

        MarokDialogButton {
            objectName: "resetAllButton"
            text: qsTrId("optionsmenu_reset_all_options")
            onClicked: optionsMenuDialog.controller.requestResetAllOptionsToDefault()
        }
    }

    Row {
        anchors.right: parent.right
        spacing: 8

        MarokDialogButton {
            objectName: "okButton"
            text: qsTrId("ok")
            onClicked: optionsMenuDialog.accept()
        }

        MarokDialogButton {
            objectName: "applyButton"
            text: qsTrId("apply")
            onClicked: optionsMenuDialog.controller.applyButtonClicked()
        }

        MarokDialogButton {
            objectName: "cancelButton"
            text: qsTrId("cancel")
            onClicked: optionsMenuDialog.cancel()
        }
    }
}
