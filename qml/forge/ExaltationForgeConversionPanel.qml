import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One conversion of the forge: what it takes and what it gives, each with its currency mark, and
// the button. A balance that does not cover the cost greys the panel out.
Rectangle {
    id: panel

    property string caption: ""
    property string sourceKind: "dust"
    property int sourceAmount: 0
    property string targetKind: "slivers"
    property int targetAmount: 0
    // The dust limit: the target is a limit, drawn with a double mark.
    property bool doubleTargetIcon: false
    property string actionText: ""
    property bool readOnlyMode: true
    property bool affordable: true
    property bool available: true
    property string buttonHoverText: ""
    property string missingResourcesHoverText: ""
    property string panelHoverText: ""

    signal triggered()

    width: 220
    height: 176
    color: MarokStyle.panelBackground
    border.color: MarokStyle.dialogBorder
    border.width: MarokStyle.borderWidth

    // A currency mark of the balance views, large.
    component CurrencyMark: Item {
        property string kind: "dust"
        property int amount: 0
        property bool showAmount: true
        width: 80
        height: 64
        MarokCurrentBalanceView {
            id: markSource
            visible: false
            kind: parent.kind
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 36
            radius: 18
            color: markSource.currency.fill
            border.color: markSource.currency.edge
            border.width: 2
            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: markSource.currency.mark
                color: "black"
                font.bold: true
                font.pixelSize: MarokStyle.fontSizeCaption
            }
        }
        Text {
            objectName: "amountText"
            visible: parent.showAmount
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: parent.amount
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeCaption
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 10

        Text {
            objectName: "caption"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeNormal
            text: panel.caption
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            CurrencyMark {
                objectName: "source"
                kind: panel.sourceKind
                amount: panel.sourceAmount
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: "\u25B6"
                color: MarokStyle.gold2
                font.pixelSize: MarokStyle.fontSizeLarge
            }
            Item {
                width: 80
                height: 64
                CurrencyMark {
                    x: panel.doubleTargetIcon ? 6 : 0
                    visible: panel.doubleTargetIcon
                    kind: panel.targetKind
                    showAmount: false
                    opacity: 0.5
                }
                CurrencyMark {
                    objectName: "target"
                    kind: panel.targetKind
                    amount: panel.targetAmount
                }
            }
        }
        ExaltationForgeActionButton {
            objectName: "actionButton"
            width: parent.width
            readOnlyMode: panel.readOnlyMode
            ready: panel.available && panel.affordable
            text: panel.actionText
            hoverText: panel.affordable ? panel.buttonHoverText : panel.missingResourcesHoverText
            onClicked: panel.triggered()
        }
    }
    // Not enough to convert: the panel greys out.
    Rectangle {
        objectName: "disabledOverlay"
        anchors.fill: parent
        visible: !panel.affordable || !panel.available
        color: "#80000000"
    }
    MouseArea {
        id: panelHover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        z: -1
    }
    ToolTip.visible: panelHover.containsMouse && panel.panelHoverText !== ""
    ToolTip.delay: MarokStyle.tooltipDelay
    ToolTip.text: panel.panelHoverText
}
