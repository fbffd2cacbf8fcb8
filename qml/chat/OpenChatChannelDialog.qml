import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// The channels the server offers to join, or a character's name for a private conversation.
// A name in the recipient field wins over the chosen channel; Return opens, Escape cancels.
MarokDialog {
    id: openChannelDialog

    property QtObject controller: null
    property var channelsModel: []
    readonly property int maxCharacterNameLength: 29

    caption: qsTrId("openchannel_caption")
    width: 360

    function open() {
        if (!openChannelDialog.controller)
            return
        // No name has spaces at its ends: spaces alone name no one, and the chosen channel opens.
        var recipient = recipientField.text.trim()
        if (recipient.length > 0)
            openChannelDialog.controller.onOpenPrivateChannelTo(recipient)
        else if (channelList.currentIndex >= 0)
            openChannelDialog.controller.onOpenChannelFromList(channelList.currentIndex)
    }

    function cancel() {
        if (openChannelDialog.controller)
            openChannelDialog.controller.onCancelClicked()
    }

    Component.onCompleted: {
        openChannelDialog.onReturnPressedFunction = openChannelDialog.open
        openChannelDialog.onCancelPressedFunction = openChannelDialog.cancel
    }

    Text {
        objectName: "descriptionText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("openchannel_description")
    }

    Rectangle {
        width: parent.width
        height: 8 * MarokStyle.tableRowHeight + 2
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder

        ListView {
            id: channelList
            objectName: "channelList"
            // Tab stops at the list, whose arrows choose the channel that Return opens.
            activeFocusOnTab: true
            keyNavigationEnabled: true
            Keys.onTabPressed: event.accepted = TabFocus.move(channelList, true)
            Keys.onBacktabPressed: event.accepted = TabFocus.move(channelList, false)
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: openChannelDialog.channelsModel
            currentIndex: count > 0 ? 0 : -1
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            delegate: Rectangle {
                objectName: "channelRow" + index
                width: channelList.width
                height: MarokStyle.tableRowHeight
                color: ListView.isCurrentItem ? MarokStyle.tableRowSelected
                     : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
                // The chosen row holds the list's focus and frames itself.
                border.width: ListView.isCurrentItem && channelList.activeFocus ? MarokStyle.borderWidth : 0
                border.color: MarokStyle.focusFrame

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 6
                    textFormat: Text.PlainText
                    color: MarokStyle.white2
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: modelData
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: channelList.currentIndex = index
                    onDoubleClicked: {
                        channelList.currentIndex = index
                        recipientField.text = ""
                        openChannelDialog.open()
                    }
                }
            }
        }
    }

    Text {
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("openchannel_private_channel_name")
    }

    MarokTextField {
        id: recipientField
        objectName: "privateMessageRecipient"
        width: parent.width
        focus: true
        maximumLength: openChannelDialog.maxCharacterNameLength
    }

    Item {
        width: parent.width
        height: buttonRow.height

        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "openButton"
                text: qsTrId("openchannel_open_button")
                onClicked: openChannelDialog.open()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: openChannelDialog.cancel()
            }
        }
    }
}
