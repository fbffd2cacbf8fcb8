import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// One VIP entry: its icon, a description, the notice at login and the groups it belongs to.
// Return or ok keeps the settings, Escape or cancel drops them.
MarokDialog {
    id: vipDialog

    property QtObject controller: null
    property string vipName: ""
    property int vipIconID: 0
    property string vipDescription: ""
    property bool vipNotify: false
    property var vipGroupInfos: []
    readonly property int iconCount: 11

    caption: qsTrId("edit_vip_caption")
    width: 380

    function accept() {
        if (vipDialog.controller)
            vipDialog.controller.onOkClicked(vipDialog.vipIconID, descriptionArea.text, notifyBox.checked)
    }

    function cancel() {
        if (vipDialog.controller)
            vipDialog.controller.onCancelClicked()
    }

    Component.onCompleted: {
        vipDialog.onReturnPressedFunction = vipDialog.accept
        vipDialog.onCancelPressedFunction = vipDialog.cancel
    }

    Text {
        objectName: "vipNameText"
        width: parent.width
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: MarokStyle.textCaption
        font.bold: true
        font.pixelSize: MarokStyle.fontSizeNormal + 1
        text: vipDialog.vipName
    }

    Text {
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("edit_vip_select_type")
    }

    Row {
        id: iconRow
        objectName: "iconRow"
        spacing: 4
        // One Tab stop, whose arrows move the choice; the chosen icon's frame shows the focus.
        activeFocusOnTab: true
        Keys.onTabPressed: event.accepted = TabFocus.move(iconRow, true)
        Keys.onBacktabPressed: event.accepted = TabFocus.move(iconRow, false)
        Keys.onLeftPressed: vipDialog.vipIconID = Math.max(0, vipDialog.vipIconID - 1)
        Keys.onRightPressed: vipDialog.vipIconID = Math.min(vipDialog.iconCount - 1, vipDialog.vipIconID + 1)
        Keys.onPressed: {
            if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                vipDialog.vipIconID = event.key === Qt.Key_Home ? 0 : vipDialog.iconCount - 1
                event.accepted = true
            }
        }

        Repeater {
            model: vipDialog.iconCount

            Rectangle {
                objectName: "iconButton" + index
                readonly property bool checked: vipDialog.vipIconID === index
                width: 26
                height: 26
                color: checked ? MarokStyle.tableRowSelected : MarokStyle.inputBackground
                border.width: checked ? (iconRow.activeFocus ? 3 : 2) : 1
                border.color: checked ? (iconRow.activeFocus ? MarokStyle.white1 : MarokStyle.focusFrame)
                                      : MarokStyle.dialogBorder

                Image {
                    anchors.centerIn: parent
                    width: 12
                    height: 12
                    smooth: false
                    source: "image://vip-icons/" + index
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: vipDialog.vipIconID = index
                }
            }
        }
    }

    Text {
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("edit_vip_description")
    }

    Rectangle {
        width: parent.width
        height: 60
        color: MarokStyle.inputBackground
        border.color: descriptionArea.activeFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
        border.width: 1

        TextArea {
            id: descriptionArea
            objectName: "descriptionArea"
            anchors.fill: parent
            text: vipDialog.vipDescription
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            color: MarokStyle.white2
            selectionColor: MarokStyle.tableRowSelected
            font.pixelSize: MarokStyle.fontSizeNormal
            background: null
            // Tab moves on to the next control rather than typing a tab into the description.
            Keys.onTabPressed: event.accepted = TabFocus.move(descriptionArea, true)
            Keys.onBacktabPressed: event.accepted = TabFocus.move(descriptionArea, false)
            Keys.onReturnPressed: vipDialog.accept()
            Keys.onEnterPressed: vipDialog.accept()
            Keys.onEscapePressed: vipDialog.cancel()
        }
    }

    MarokCheckBox {
        id: notifyBox
        objectName: "notifyCheckBox"
        text: qsTrId("edit_vip_notify_on_login")
        checked: vipDialog.vipNotify
    }

    Text {
        visible: groupRepeater.count > 0
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("edit_vip_groups_caption")
    }

    Flow {
        width: parent.width
        spacing: 4

        Repeater {
            id: groupRepeater
            model: vipDialog.vipGroupInfos

            MarokCheckBox {
                objectName: "groupCheckBox" + index
                width: 170
                text: modelData.groupName
                checked: modelData.selected
                onToggled: modelData.selected = checked
            }
        }
    }

    Item {
        width: parent.width
        height: buttonRow.height

        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: vipDialog.accept()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: vipDialog.cancel()
            }
        }
    }
}
