import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The chat console: the tab bar of the open channels with its buttons, the current channel's
// lines with a second channel beside them when one is chosen, and the input line with its speech
// volume. The chat controller sets the models and reads and writes the input's properties.
FocusScope {
    id: chat

    property QtObject chatController: null
    property QtObject chatChannelModel: null
    property QtObject chatChannelTabModel: null
    property QtObject secondaryChatChannelModel: null

    property alias currentChatInput: chatInput.text
    readonly property alias currentChatInputselectedText: chatInput.selectedText
    // -1 whisper, 0 say, 1 yell.
    property int currentSpeechVolume: 0
    property string currentSpeechVolumeButtonState: ""

    readonly property font chatFont: Qt.font({ family: "DejaVu Sans", pixelSize: 12 })
    readonly property var speechVolumeTextIds: ["chat_speech_volume_whisper", "chat_speech_volume_say",
                                                "chat_speech_volume_yell"]

    function onSelectAllChatInput() {
        chatInput.selectAll()
    }

    function onTriggerScrollChatListToEnd() {
        mainOutput.scrollToEnd()
    }

    function onTriggerScrollSecondaryChatListToEnd() {
        secondaryOutput.scrollToEnd()
    }

    function sendInput() {
        if (!chat.chatController)
            return
        chat.currentChatInput = chat.chatController.sendChatMessage(chatInput.text, chat.currentSpeechVolume)
        chat.currentSpeechVolumeButtonState = ""
    }

    onCurrentSpeechVolumeButtonStateChanged: if (currentSpeechVolumeButtonState === "") currentSpeechVolume = 0

    Rectangle {
        anchors.fill: parent
        color: "#1c1a16"
        border.color: "#3a3020"
    }

    // A small button of the console with a plain-text label.
    component ConsoleButton: Button {
        id: consoleButton
        property bool lit: false
        focusPolicy: Qt.NoFocus
        implicitHeight: 22
        implicitWidth: Math.max(22, label.implicitWidth + 12)
        contentItem: Text {
            id: label
            text: consoleButton.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: consoleButton.enabled ? MarokStyle.white2 : MarokStyle.textDisabled
            font.pixelSize: MarokStyle.fontSizeSmall + 1
        }
        background: Rectangle {
            radius: 2
            color: consoleButton.lit ? "#6a5320"
                 : consoleButton.down ? MarokStyle.buttonBackgroundPressed
                 : consoleButton.hovered ? MarokStyle.buttonBackgroundHovered
                 : MarokStyle.buttonBackground
            border.color: MarokStyle.dialogBorder
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 3
        spacing: 3

        RowLayout {
            Layout.fillWidth: true
            spacing: 2

            ConsoleButton {
                objectName: "scrollTabsLeftButton"
                text: "<"
                lit: chat.chatChannelTabModel !== null && chat.chatChannelTabModel.leftButtonHighlight !== 0
                onClicked: tabBar.flick(600, 0)
            }

            ListView {
                id: tabBar
                objectName: "chatTabBar"
                Layout.fillWidth: true
                Layout.preferredHeight: 22
                orientation: ListView.Horizontal
                clip: true
                spacing: 2
                boundsBehavior: Flickable.StopAtBounds
                model: chat.chatChannelTabModel
                currentIndex: chat.chatChannelTabModel ? chat.chatChannelTabModel.currentRowId : -1
                onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

                function reportHiddenTabs() {
                    if (!chat.chatChannelTabModel || count === 0)
                        return
                    var first = indexAt(contentX + 1, 1)
                    var last = indexAt(contentX + width - 2, 1)
                    chat.chatChannelTabModel.setNumberOfHiddenTabs(first < 0 ? 0 : first,
                                                                   last < 0 ? 0 : count - 1 - last)
                }
                onContentXChanged: reportHiddenTabs()
                onWidthChanged: reportHiddenTabs()
                onCountChanged: reportHiddenTabs()

                delegate: Rectangle {
                    id: tab
                    objectName: "chatTab" + index
                    readonly property int highlight: model.tabHighlight
                    width: Math.max(70, tabLabel.implicitWidth + 16)
                    height: 22
                    radius: 2
                    color: highlight === 1 ? "#5a4a2a" : "#2e2a22"
                    border.color: highlight === 1 ? MarokStyle.gold2 : "#4a4030"

                    Text {
                        id: tabLabel
                        objectName: "chatTabLabel"
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeSmall + 1
                        font.bold: tab.highlight === 1
                        color: tab.highlight === 2 ? MarokStyle.orange1
                             : tab.highlight === 3 ? MarokStyle.red1
                             : tab.highlight === 1 ? MarokStyle.white1 : MarokStyle.white4
                        text: model.channelName
                    }

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                        drag.target: null
                        property int pressX: 0
                        onPressed: pressX = mouse.x
                        onReleased: {
                            var target = tabBar.indexAt(tab.x + mouse.x, 1)
                            if (mouse.button === Qt.LeftButton && target >= 0 && target !== index
                                    && Math.abs(mouse.x - pressX) > 10) {
                                chat.chatChannelTabModel.moveTab(index, target)
                                return
                            }
                        }
                        onClicked: {
                            if (!chat.chatChannelTabModel)
                                return
                            if (mouse.button === Qt.LeftButton)
                                chat.chatChannelTabModel.selectTab(index)
                            chat.chatChannelTabModel.onChannelTabClicked(index, mouse.button, mouse.modifiers)
                        }
                    }
                }
            }

            ConsoleButton {
                objectName: "scrollTabsRightButton"
                text: ">"
                lit: chat.chatChannelTabModel !== null && chat.chatChannelTabModel.rightButtonHighlight !== 0
                onClicked: tabBar.flick(-600, 0)
            }
            ConsoleButton {
                objectName: "closeChannelButton"
                text: "x"
                enabled: chat.chatChannelModel !== null && chat.chatChannelModel.canBeClosed
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("chat_close_channel_tooltip")
                onClicked: chat.chatChannelModel.closeChannel()
            }
            ConsoleButton {
                objectName: "serverMessagesButton"
                text: qsTrId("chat_server_messages_button")
                enabled: chat.chatChannelModel !== null && chat.chatChannelModel.canSubscribeToServerLog
                lit: chat.chatChannelModel !== null && chat.chatChannelModel.isSubscribedToServerLog
                onClicked: chat.chatChannelModel.setSubscribeToServerLog(!chat.chatChannelModel.isSubscribedToServerLog)
            }
            ConsoleButton {
                objectName: "openChannelButton"
                text: qsTrId("chat_open_channel_button")
                onClicked: if (chat.chatController) chat.chatController.requestChannelList()
            }
            ConsoleButton {
                objectName: "ignoreListButton"
                text: qsTrId("chat_ignore_list_button")
                lit: chat.chatController !== null && chat.chatController.messageIgnoredFlash
                onClicked: if (chat.chatController) chat.chatController.openWhiteBlacklistDialog()
            }
            ConsoleButton {
                objectName: "exivaOptionsButton"
                text: qsTrId("chat_exiva_options_button")
                visible: chat.chatController !== null && chat.chatController.exivaOptionsAvailable
                lit: chat.chatController !== null && chat.chatController.exivaSuppressedFlash
                onClicked: if (chat.chatController) chat.chatController.openExivaOptionsDialog()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 3

            ChatOutput {
                id: mainOutput
                objectName: "mainChatOutput"
                Layout.fillWidth: true
                Layout.fillHeight: true
                chatModel: chat.chatChannelModel
                chatController: chat.chatController
                chatFont: chat.chatFont
            }

            Rectangle {
                visible: chat.secondaryChatChannelModel !== null
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                color: "#4a4030"
            }

            ChatOutput {
                id: secondaryOutput
                objectName: "secondaryChatOutput"
                visible: chat.secondaryChatChannelModel !== null
                Layout.fillWidth: true
                Layout.fillHeight: true
                chatModel: chat.secondaryChatChannelModel
                chatController: chat.chatController
                chatFont: chat.chatFont
                onEmptyAreaClicked: if (chat.chatController) chat.chatController.onSecondaryChannelClicked(button, modifiers)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 3

            ConsoleButton {
                objectName: "speechVolumeButton"
                text: qsTrId(chat.speechVolumeTextIds[chat.currentSpeechVolume + 1])
                onClicked: {
                    chat.currentSpeechVolume = chat.currentSpeechVolume === 1 ? -1 : chat.currentSpeechVolume + 1
                    chat.currentSpeechVolumeButtonState = "changed"
                }
            }

            MarokTextField {
                id: chatInput
                objectName: "chatInput"
                Layout.fillWidth: true
                implicitHeight: 24
                focus: true
                // Return sends and Tab switches the channel by the chat-on hotkeys.
                readonly property bool leavesKeysToHotkeys: true
                maximumLength: 255
                font.pixelSize: 12
                Keys.onReturnPressed: chat.sendInput()
                Keys.onEnterPressed: chat.sendInput()
                Keys.onUpPressed: if (chat.chatController) text = chat.chatController.getOlderChatInputHistoryEntry()
                Keys.onDownPressed: if (chat.chatController) text = chat.chatController.getNewerChatInputHistoryEntry()
                onPressed: if (chat.chatController) chat.chatController.onChatInputClicked()
            }

            // A pasted text beyond the limit is cut there; the player learns why it stops.
            Text {
                objectName: "chatInputFullHint"
                visible: chatInput.length >= chatInput.maximumLength
                // Without translations the id carries no %1 for arg() to fill.
                text: qsTrId("chat_input_full").replace("%1", chatInput.maximumLength)
                textFormat: Text.PlainText
                color: "#e0a040"
                font.pixelSize: 11
            }

            ConsoleButton {
                objectName: "chatModeButton"
                text: qsTrId(chat.chatController !== null && chat.chatController.chatMode !== 0 ? "chat_mode_on_button"
                                                                                            : "chat_mode_off_button")
                lit: chat.chatController !== null && chat.chatController.chatMode !== 0
                onClicked: if (chat.chatController) chat.chatController.onChatModeButtonClicked()
            }
        }
    }
}
