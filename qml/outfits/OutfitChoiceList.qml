import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One list of the outfit dialog: a name filter, the only-own switch and the rows of the
// controller's proxy. A click, or Space on the framed row, chooses a row; a row sold in the
// store offers its store button.
Column {
    id: choiceList

    property string title: ""
    property QtObject listModel: null
    property int chosenId: 0
    property bool showOwnSwitch: true
    property bool onlyOwn: false
    signal chosen(int outfitId, bool canBeColorized)
    signal storeRequested(int offerId)
    signal onlyOwnToggled(bool checked)

    spacing: 4

    Text {
        text: choiceList.title
        textFormat: Text.PlainText
        color: MarokStyle.gold1
        font.pixelSize: MarokStyle.fontSizeNormal
        font.bold: true
    }

    MarokTextField {
        objectName: choiceList.objectName + "Filter"
        width: choiceList.width
        placeholderText: qsTrId("outfit_dialog_filter_placeholder")
        onTextChanged: if (choiceList.listModel) choiceList.listModel.outfitNameFilter = text
    }

    MarokCheckBox {
        objectName: choiceList.objectName + "OnlyOwn"
        visible: choiceList.showOwnSwitch
        text: qsTrId("outfit_dialog_show_only_own")
        checked: choiceList.onlyOwn
        onToggled: {
            if (choiceList.listModel)
                choiceList.listModel.showOnlyOwnOutfits = checked
            choiceList.onlyOwnToggled(checked)
        }
    }

    // The arrows walk the rows and Space or Return chooses the framed one, as a click does.
    MarokSelectionList {
        id: choices
        objectName: choiceList.objectName + "View"
        width: choiceList.width
        height: 110
        model: choiceList.listModel
        onPicked: choiceList.chosen(currentItem.outfitId, currentItem.colourable)

        MarokEmptyListText {
            parent: choices
            visible: choices.count === 0
        }

        delegate: Rectangle {
            objectName: choiceList.objectName + "Row" + index
            readonly property int outfitId: outfitID
            readonly property bool colourable: canBeColorized
            width: ListView.view.width
            height: MarokStyle.tableRowHeight
            color: outfitID === choiceList.chosenId ? MarokStyle.tableRowSelected
                 : index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.right: storeButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: outfitName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: outfitType == 0 ? MarokStyle.textDefault : MarokStyle.grey1
                font.pixelSize: MarokStyle.fontSizeNormal
            }

            MouseArea {
                anchors.fill: parent
                onClicked: choices.pick(index)
            }

            MarokDialogButton {
                id: storeButton
                objectName: choiceList.objectName + "StoreButton" + index
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                implicitWidth: 50
                visible: outfitType == 1 && offerID !== 0
                text: qsTrId("outfit_dialog_store")
                onClicked: choiceList.storeRequested(offerID)
            }
        }
    }
}
