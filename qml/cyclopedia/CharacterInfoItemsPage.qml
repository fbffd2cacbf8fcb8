import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Every item the character owns: the places to count, a name search and the list or a grid.
Item {
    id: itemsPage

    // TItemSummaryModelSortFilterProxy
    property QtObject summary: null
    property QtObject controller: null
    property bool gridLayout: false

    Column {
        id: filterColumn
        width: parent.width
        spacing: 2
        Row {
            spacing: MarokStyle.spacing
            Repeater {
                model: [{ property: "showInventory", textId: "charinfo_items_inventory" },
                        { property: "showStash", textId: "charinfo_items_stash" },
                        { property: "showDepot", textId: "charinfo_items_depot" },
                        { property: "showInbox", textId: "charinfo_items_inbox" },
                        { property: "showStoreInbox", textId: "charinfo_items_storeinbox" }]
                delegate: MarokCheckBox {
                    objectName: modelData.property
                    text: qsTrId(modelData.textId)
                    checked: itemsPage.summary !== null && itemsPage.summary[modelData.property]
                    onToggled: if (itemsPage.summary) itemsPage.summary[modelData.property] = checked
                }
            }
        }
        Row {
            spacing: MarokStyle.spacing
            MarokTextField {
                id: nameField
                objectName: "itemNameFilter"
                width: 200
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextChanged: if (itemsPage.summary) itemsPage.summary.updateNameFilter(text)
            }
            MarokDialogButton {
                objectName: "itemsListLayout"
                highlighted: !itemsPage.gridLayout
                text: qsTrId("charinfo_items_layout_list")
                onClicked: itemsPage.gridLayout = false
            }
            MarokDialogButton {
                objectName: "itemsGridLayout"
                highlighted: itemsPage.gridLayout
                text: qsTrId("charinfo_items_layout_grid")
                onClicked: itemsPage.gridLayout = true
            }
        }
    }

    // A new summary starts without a name: the field follows.
    onSummaryChanged: nameField.text = ""

    Component {
        id: itemPicture
        Item {
            property var row
            width: 36
            height: 36
            Image {
                anchors.fill: parent
                visible: source !== ""
                source: parent.row ? parent.row.lootValueSourceUnder : ""
            }
            SingleObjecAppearanceInstanceRenderer {
                anchors.centerIn: parent
                width: 32
                height: 32
                typeid: parent.row ? parent.row.appearanceTypeID : 0
            }
            Image {
                anchors.fill: parent
                visible: source !== ""
                source: parent.row ? parent.row.lootValueSourceOver : ""
            }
        }
    }

    ListView {
        id: itemList
        objectName: "itemList"
        visible: !itemsPage.gridLayout
        anchors.top: filterColumn.bottom
        anchors.topMargin: MarokStyle.spacing
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: itemsPage.summary
        delegate: Rectangle {
            width: itemList.width
            height: 38
            color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
            Loader {
                x: 2
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: itemPicture
                onLoaded: item.row = model
            }
            Text {
                objectName: "itemName"
                x: 44
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: model.upgradeTier > 0 ? model.name + " (" + model.upgradeTier + ")" : model.name
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.white2
                text: qsTrId("charinfo_items_amount_caption").arg(model.totalAmount)
            }
            MouseArea {
                anchors.fill: parent
                onDoubleClicked: if (itemsPage.controller) itemsPage.controller.openItemInformation(model.appearanceTypeID)
            }
        }
    }
    GridView {
        id: itemGrid
        objectName: "itemGrid"
        visible: itemsPage.gridLayout
        anchors.top: filterColumn.bottom
        anchors.topMargin: MarokStyle.spacing
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        cellWidth: 40
        cellHeight: 40
        model: itemsPage.gridLayout ? itemsPage.summary : null
        delegate: Loader {
            sourceComponent: itemPicture
            onLoaded: item.row = model
        }
    }
}
