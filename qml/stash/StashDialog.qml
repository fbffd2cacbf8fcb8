import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The supply stash: the category and trader filters and the name search above a grid of the
// stored objects, the free slots and the stash's buttons below.
MarokDialog {
    id: stashDialog
    objectName: "stashDialog"

    property QtObject controller: null
    readonly property int slotSize: 36

    caption: qsTrId("stash_caption")
    width: 420
    contentSpacing: 6

    function close() {
        if (stashDialog.controller)
            stashDialog.controller.closeButtonClicked()
    }

    Component.onCompleted: stashDialog.onCancelPressedFunction = stashDialog.close

    Row {
        width: parent.width
        spacing: 6

        ComboBox {
            objectName: "categoryFilterBox"
            width: (parent.width - parent.spacing) / 2
            focusPolicy: Qt.TabFocus
            model: stashDialog.controller ? stashDialog.controller.categoryFilterModel : []
            currentIndex: stashDialog.controller ? stashDialog.controller.categoryFilterIndex : 0
            onActivated: if (stashDialog.controller) stashDialog.controller.categoryFilterIndex = index
        }
        ComboBox {
            objectName: "traderFilterBox"
            width: (parent.width - parent.spacing) / 2
            focusPolicy: Qt.TabFocus
            model: stashDialog.controller ? stashDialog.controller.traderFilterModel : []
            currentIndex: stashDialog.controller ? stashDialog.controller.traderFilterIndex : 0
            onActivated: if (stashDialog.controller) stashDialog.controller.traderFilterIndex = index
        }
    }

    Row {
        width: parent.width
        spacing: 4

        MarokTextField {
            id: searchField
            objectName: "searchField"
            width: parent.width - clearButton.width - parent.spacing
            placeholderText: qsTrId("type_to_search_placeholder")
            maximumLength: 64
            // The controller's own changes come back without restarting the delay.
            property bool settingFromController: false
            onTextChanged: if (!settingFromController) searchDelay.restart()
            Keys.onEscapePressed: stashDialog.close()
        }
        MarokDialogButton {
            id: clearButton
            objectName: "clearSearchButton"
            width: 24
            text: "\u2715"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("clear_search_tooltip")
            onClicked: {
                searchField.text = ""
                searchDelay.stop()
                if (stashDialog.controller)
                    stashDialog.controller.nameFilter = ""
            }
        }
    }

    Timer {
        id: searchDelay
        objectName: "searchDelay"
        interval: MarokStyle.searchDelay
        onTriggered: if (stashDialog.controller) stashDialog.controller.nameFilter = searchField.text
    }

    Connections {
        target: stashDialog.controller
        function onNameFilterChanged() {
            if (searchField.text === stashDialog.controller.nameFilter)
                return
            searchField.settingFromController = true
            searchField.text = stashDialog.controller.nameFilter
            searchField.settingFromController = false
        }
    }

    Rectangle {
        width: parent.width
        height: 5 * stashDialog.slotSize + 12
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder
        border.width: MarokStyle.borderWidth

        GridView {
            id: slotGrid
            objectName: "stashGrid"
            anchors.fill: parent
            anchors.margins: 5
            clip: true
            cellWidth: stashDialog.slotSize
            cellHeight: stashDialog.slotSize
            boundsBehavior: Flickable.StopAtBounds
            model: stashDialog.controller ? stashDialog.controller.stashContent : []
            ScrollBar.vertical: ScrollBar {}

            delegate: Rectangle {
                id: slotCell
                objectName: "stashSlot" + modelData.typeID
                width: stashDialog.slotSize - 2
                height: stashDialog.slotSize - 2
                color: MarokStyle.panelBackground
                border.color: slotMouse.containsMouse ? MarokStyle.focusFrame : MarokStyle.buttonBackground
                border.width: MarokStyle.borderWidth

                Image {
                    anchors.fill: parent
                    visible: source !== ""
                    source: modelData.lootvalueImageSourceUnderItem
                }
                SingleObjecAppearanceInstanceRenderer {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    typeid: modelData.displayTypeID
                    cumulativeCount: modelData.cumulativeCount
                }
                Image {
                    anchors.fill: parent
                    visible: source !== ""
                    source: modelData.lootvalueImageSourceOverItem
                }
                Text {
                    objectName: "countText"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 2
                    width: parent.width - 4
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    textFormat: Text.PlainText
                    text: modelData.countString
                    color: MarokStyle.white2
                    style: Text.Outline
                    styleColor: "black"
                    font.pixelSize: MarokStyle.fontSizeSmall
                }
                MouseArea {
                    id: slotMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                    onClicked: if (stashDialog.controller)
                                   stashDialog.controller.slotClicked(modelData.typeID, mouse.button, mouse.modifiers)
                }
                ToolTip.visible: slotMouse.containsMouse && modelData.tooltipString !== ""
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: modelData.tooltipString
            }
        }
    }

    Text {
        objectName: "freeSlotsText"
        width: parent.width
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: !stashDialog.controller ? ""
              : stashDialog.controller.hasUnlimitedSize ? qsTrId("stash_free_slots").arg("\u221e")
              : qsTrId("stash_free_slots").arg(stashDialog.controller.freeSlots)
    }

    Row {
        spacing: 6
        anchors.right: parent.right

        MarokDialogButton {
            objectName: "manageLootContainersButton"
            text: qsTrId("managelootcontainer_caption")
            onClicked: if (stashDialog.controller) stashDialog.controller.requestOpenManageQuickLootDialog()
        }
        MarokDialogButton {
            objectName: "closeButton"
            text: qsTrId("close")
            onClicked: stashDialog.close()
        }
    }
}
