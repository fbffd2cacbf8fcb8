import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// Which buttons the button bar shows and in which order: the shown list with its order, the
// hidden list, and the buttons that move a chosen button between them.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.buttonBarOptions : null
    property string chosenButton: ""

    spacing: 6

    Row {
        spacing: 8

        Repeater {
            model: [
                { "list": "enabledButtons", "textId": "optionsmenu_buttonbar_shown_caption" },
                { "list": "disabledButtons", "textId": "optionsmenu_buttonbar_hidden_caption" }
            ]

            Column {
                spacing: 2

                OptionsSectionCaption { textId: modelData.textId }

                Rectangle {
                    width: 240
                    height: 330
                    color: MarokStyle.inputBackground
                    border.color: MarokStyle.dialogBorder
                    border.width: MarokStyle.borderWidth

                    // Tab stops at the list, framed, and the arrows choose its button.
                    ListView {
                        id: buttonList
                        objectName: modelData.list + "List"
                        anchors.fill: parent
                        anchors.margins: 2
                        clip: true
                        model: optionsPage.page ? optionsPage.page[modelData.list] : []
                        activeFocusOnTab: true
                        keyNavigationEnabled: true
                        Keys.onTabPressed: event.accepted = TabFocus.move(buttonList, true)
                        Keys.onBacktabPressed: event.accepted = TabFocus.move(buttonList, false)
                        onActiveFocusChanged: if (activeFocus) currentIndex = model.indexOf(optionsPage.chosenButton)
                        onCurrentItemChanged: if (activeFocus && currentIndex >= 0) optionsPage.chosenButton = model[currentIndex]

                        MarokListFocusFrame { list: buttonList }

                        delegate: Rectangle {
                            width: ListView.view.width
                            height: MarokStyle.tableRowHeight
                            color: optionsPage.chosenButton === modelData ? MarokStyle.tableRowSelected
                                 : (index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven)

                            Text {
                                anchors.fill: parent
                                anchors.leftMargin: 4
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                color: MarokStyle.textDefault
                                font.pixelSize: MarokStyle.fontSizeNormal
                                text: modelData
                            }

                            MouseArea {
                                anchors.fill: parent
                                onClicked: optionsPage.chosenButton = modelData
                            }
                        }
                    }
                }
            }
        }
    }

    Row {
        spacing: 4

        MarokDialogButton {
            objectName: "enableButton"
            text: qsTrId("optionsmenu_buttonbar_show")
            onClicked: optionsPage.page.enableButton(optionsPage.chosenButton)
        }
        MarokDialogButton {
            objectName: "disableButton"
            text: qsTrId("optionsmenu_buttonbar_hide")
            onClicked: optionsPage.page.disableButton(optionsPage.chosenButton)
        }
        MarokDialogButton {
            objectName: "moveUpButton"
            text: qsTrId("optionsmenu_buttonbar_move_up")
            onClicked: optionsPage.page.moveEnabledButtonUp(optionsPage.chosenButton)
        }
        MarokDialogButton {
            objectName: "moveDownButton"
            text: qsTrId("optionsmenu_buttonbar_move_down")
            onClicked: optionsPage.page.moveEnabledButtonDown(optionsPage.chosenButton)
        }
    }
}
