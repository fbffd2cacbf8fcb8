import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// The chat filter: the switches of both lists and their names, each name kept for this session
// or permanently. Nothing reaches the filter before "ok".
MarokDialog {
    id: whiteBlacklistDialog

    property QtObject controller: null
    // Handed over by the controller: lists of rows with name, permanently and editmodeEnabled.
    property var blacklistSource: []
    property var whitelistSource: []

    caption: qsTrId("white_black_list_caption")
    width: 560

    function accept() {
        if (whiteBlacklistDialog.controller)
            whiteBlacklistDialog.controller.onOkClicked()
    }

    function cancel() {
        if (whiteBlacklistDialog.controller)
            whiteBlacklistDialog.controller.onCancelClicked()
    }

    // The lists' inline component does not see this document's imports.
    function moveFocus(control, forward) {
        return TabFocus.move(control, forward)
    }

    Component.onCompleted: {
        whiteBlacklistDialog.onReturnPressedFunction = whiteBlacklistDialog.accept
        whiteBlacklistDialog.onCancelPressedFunction = whiteBlacklistDialog.cancel
    }

    // One list: its caption, its switches, its rows and the add and delete buttons.
    component NameListSection: Column {
        id: section

        property string listName: ""
        property string captionId: ""
        property string settingsCaptionId: ""
        property string permanentTextId: ""
        property string emptyTextId: ""
        property var switches: []
        property var rows: []
        property int selectedRow: -1
        signal addClicked()
        signal deleteClicked(int row)

        spacing: 4

        Text {
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeCaption
            text: qsTrId(section.settingsCaptionId)
        }

        // As high for two switches as for three, so that both lists line up.
        Column {
            id: switchColumn
            readonly property int switchHeight: MarokStyle.tableRowHeight + 3
            height: 3 * switchHeight

            Repeater {
                model: section.switches

                MarokCheckBox {
                    objectName: modelData.property + "CheckBox"
                    height: switchColumn.switchHeight
                    text: qsTrId(modelData.textId)
                    checked: whiteBlacklistDialog.controller ? whiteBlacklistDialog.controller[modelData.property] : false
                    onClicked: {
                        var setting = modelData.property
                        whiteBlacklistDialog.controller[setting] = checked
                        checked = Qt.binding(function() { return whiteBlacklistDialog.controller ? whiteBlacklistDialog.controller[setting] : false })
                    }
                }
            }
        }

        Text {
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeCaption
            text: qsTrId(section.captionId)
        }

        Rectangle {
            width: section.width
            height: 6 * MarokStyle.tableRowHeight + 2
            color: MarokStyle.inputBackground
            border.color: MarokStyle.dialogBorder
            border.width: 1

            ListView {
                id: rowList
                objectName: section.listName + "List"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: section.rows

                delegate: Rectangle {
                    objectName: section.listName + "Row" + index
                    width: rowList.width
                    height: MarokStyle.tableRowHeight
                    color: index === section.selectedRow ? MarokStyle.tableRowSelected
                                                         : index % 2 === 0 ? MarokStyle.tableRowEven
                                                                           : MarokStyle.tableRowOdd

                    MouseArea {
                        anchors.fill: parent
                        onClicked: section.selectedRow = index
                        onDoubleClicked: modelData.editmodeEnabled = true
                    }

                    Text {
                        anchors.left: parent.left
                        anchors.right: permanentBox.left
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !modelData.editmodeEnabled
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: MarokStyle.white2
                        font.pixelSize: MarokStyle.fontSizeNormal
                        text: modelData.name
                    }

                    TextInput {
                        id: nameInput
                        objectName: section.listName + "NameInput" + index
                        anchors.left: parent.left
                        anchors.right: permanentBox.left
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        visible: modelData.editmodeEnabled
                        maximumLength: 30
                        color: MarokStyle.white1
                        selectionColor: MarokStyle.dialogBorder
                        selectedTextColor: MarokStyle.white1
                        selectByMouse: true
                        font.pixelSize: MarokStyle.fontSizeNormal
                        text: modelData.name
                        function takeKeyboard() {
                            if (visible) {
                                forceActiveFocus()
                                selectAll()
                            }
                        }
                        onVisibleChanged: takeKeyboard()
                        // A new delegate is not in the scene yet when it completes.
                        Component.onCompleted: Qt.callLater(takeKeyboard)
                        onTextEdited: modelData.name = text
                        Keys.onTabPressed: event.accepted = whiteBlacklistDialog.moveFocus(nameInput, true)
                        Keys.onBacktabPressed: event.accepted = whiteBlacklistDialog.moveFocus(nameInput, false)
                        // Return ends the row's editing and stays with the row: it does not
                        // press "ok".
                        Keys.onReturnPressed: {
                            event.accepted = true
                            modelData.editmodeEnabled = false
                        }
                        Keys.onEnterPressed: {
                            event.accepted = true
                            modelData.editmodeEnabled = false
                        }
                    }

                    MarokCheckBox {
                        id: permanentBox
                        objectName: section.listName + "Permanent" + index
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId(section.permanentTextId)
                        checked: modelData.permanently
                        onClicked: modelData.permanently = checked
                        // The keyboard chooses a row by its box, which is what delete removes.
                        onActiveFocusChanged: if (activeFocus) section.selectedRow = index
                    }
                }
            }

            MarokEmptyListText {
                objectName: section.listName + "EmptyText"
                visible: rowList.count === 0
                text: qsTrId(section.emptyTextId)
            }
        }

        Row {
            spacing: 8

            MarokDialogButton {
                id: addButton
                objectName: section.listName + "AddButton"
                text: qsTrId("add")
                onClicked: {
                    section.addClicked()
                    section.selectedRow = section.rows.length - 1
                }
            }
            MarokDialogButton {
                objectName: section.listName + "DeleteButton"
                text: qsTrId("delete")
                enabled: section.selectedRow >= 0
                opacity: enabled ? 1 : 0.5
                onClicked: {
                    // Without a chosen row the button is off; the keyboard stays beside it.
                    var fromKeyboard = activeFocus
                    section.deleteClicked(section.selectedRow)
                    section.selectedRow = -1
                    if (fromKeyboard)
                        addButton.forceActiveFocus(Qt.TabFocusReason)
                }
            }
        }
    }

    Row {
        width: parent.width
        spacing: 12

        NameListSection {
            width: (parent.width - 12) / 2
            listName: "blacklist"
            captionId: "blacklist_cpation"
            settingsCaptionId: "gloabl_blacklisting_settings"
            permanentTextId: "ignore_permanently"
            emptyTextId: "blacklist_empty_caption"
            switches: [
                { "property": "blacklistActive", "textId": "activate_blacklist_list" },
                { "property": "ignoreYelling", "textId": "ignore_yelling" },
                { "property": "ignorePrivateMessages", "textId": "ignore_private_messages" }
            ]
            rows: whiteBlacklistDialog.blacklistSource
            onAddClicked: whiteBlacklistDialog.controller.addNewBlacklistEntry()
            onDeleteClicked: whiteBlacklistDialog.controller.removeEntryAtIndexFromBlacklist(row)
        }

        NameListSection {
            width: (parent.width - 12) / 2
            listName: "whitelist"
            captionId: "whitelist_cpation"
            settingsCaptionId: "gloabl_whitelisting_settings"
            permanentTextId: "allow_permanently"
            emptyTextId: "whitelist_empty_caption"
            switches: [
                { "property": "whitelistActive", "textId": "activate_whitelist_list" },
                { "property": "allowVips", "textId": "allow_vip_messages" }
            ]
            rows: whiteBlacklistDialog.whitelistSource
            onAddClicked: whiteBlacklistDialog.controller.addNewWhitelistEntry()
            onDeleteClicked: whiteBlacklistDialog.controller.removeEntryAtIndexFromWhitelist(row)
        }
    }

    Item {
        width: parent.width
        height: whiteBlacklistButtonRow.height

        Row {
            id: whiteBlacklistButtonRow
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: whiteBlacklistDialog.accept()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: whiteBlacklistDialog.cancel()
            }
        }
    }
}
