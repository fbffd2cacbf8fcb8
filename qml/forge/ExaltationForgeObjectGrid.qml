import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A captioned grid of the objects the forge offers (a TUpgradeableObjectModel): each cell shows
// the object, its tier and the count the player owns; the chosen one is framed. A click reports
// the cell's type id and tier.
Column {
    id: objectGrid

    property string caption: ""
    property var model: null
    property int selectedTypeId: 0
    property int selectedTier: -1
    // Shown over an empty grid, and as the cells' tooltip.
    property string emptyText: ""
    property string cellHoverText: ""
    property int gridHeight: 96
    readonly property int cellSize: 44
    readonly property int count: grid.count

    signal objectClicked(int typeId, int tier)

    spacing: 4

    Text {
        objectName: "caption"
        width: parent.width
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: MarokStyle.textCaption
        font.pixelSize: MarokStyle.fontSizeNormal
        text: objectGrid.caption
    }

    Rectangle {
        width: parent.width
        height: objectGrid.gridHeight
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder
        border.width: MarokStyle.borderWidth

        Text {
            objectName: "emptyText"
            anchors.fill: parent
            anchors.margins: 8
            visible: grid.count === 0
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeSmall
            text: objectGrid.emptyText
        }

        GridView {
            id: grid
            objectName: "grid"
            anchors.fill: parent
            anchors.margins: 4
            clip: true
            cellWidth: objectGrid.cellSize
            cellHeight: objectGrid.cellSize
            boundsBehavior: Flickable.StopAtBounds
            model: objectGrid.model
            ScrollBar.vertical: ScrollBar {}

            delegate: Rectangle {
                id: cell
                readonly property bool chosen: model.typeID === objectGrid.selectedTypeId
                                               && model.upgradeTier === objectGrid.selectedTier
                objectName: "object" + model.typeID + "_" + model.upgradeTier
                width: objectGrid.cellSize - 2
                height: objectGrid.cellSize - 2
                color: chosen ? MarokStyle.tableRowSelected : MarokStyle.panelBackground
                border.color: chosen || cellMouse.containsMouse ? MarokStyle.focusFrame : MarokStyle.buttonBackground
                border.width: chosen ? 2 : MarokStyle.borderWidth

                SingleObjecAppearanceInstanceRenderer {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    typeid: model.typeID
                }
                Text {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.margins: 2
                    visible: model.upgradeTier > 0
                    textFormat: Text.PlainText
                    text: "T" + model.upgradeTier
                    color: MarokStyle.gold2
                    style: Text.Outline
                    styleColor: "black"
                    font.pixelSize: MarokStyle.fontSizeSmall
                }
                Text {
                    objectName: "countText"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 2
                    textFormat: Text.PlainText
                    text: model.countString
                    color: MarokStyle.white2
                    style: Text.Outline
                    styleColor: "black"
                    font.pixelSize: MarokStyle.fontSizeSmall
                }
                MouseArea {
                    id: cellMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: objectGrid.objectClicked(model.typeID, model.upgradeTier)
                }
                ToolTip.visible: cellMouse.containsMouse && objectGrid.cellHoverText !== ""
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: objectGrid.cellHoverText
            }
        }
    }
}
