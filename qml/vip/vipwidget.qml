import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The characters on the VIP list, sorted and filtered by the controller's proxy, under their
// group sections while groups are shown. Every click reaches the controller with its raw button
// and modifiers, which turn it into an action or the context menu; a double click writes to the VIP.
MarokSidebarWidget {
    id: vip
    // While the list is empty its words are all it needs, and it gives room first.
    showsOnlyEmptyState: vipList.count === 0
    minContentHeight: vipList.count === 0 ? emptyText.implicitHeight + 2 * MarokStyle.spacing : 2 * MarokStyle.tableRowHeight
    objectName: "vipwidget"
    caption: qsTrId("vip_caption")
    initialContentHeight: 160

    property QtObject vipModel: null
    readonly property bool showGroups: vipModel ? vipModel.showGroups : false

    function stateText(state) {
        switch (state) {
        case 0: case 5: return qsTrId("vip_offline")
        case 1: case 4: return qsTrId("vip_online")
        case 2: return qsTrId("vip_pending")
        case 3: return qsTrId("vip_exerciseweapon_training")
        default: return qsTrId("dummy_unknown")
        }
    }
    function stateColor(state) {
        switch (state) {
        case 0: case 5: return MarokStyle.vipOffline
        case 1: case 4: return MarokStyle.vipOnline
        case 2: return MarokStyle.vipPending
        case 3: return MarokStyle.vipExerciseWeaponTraining
        default: return MarokStyle.textDefault
        }
    }

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "vipConfigureButton"
            symbol: "\u2261"
            onClicked: if (vip.widgetController) vip.widgetController.onWidgetClicked(Qt.RightButton, Qt.NoModifier)

            HoverHandler { id: configureHover }
            PlainToolTip {
                visible: configureHover.hovered
                text: qsTrId("vip_configure_tooltip")
            }
        }
    ]

    MouseArea {
        objectName: "vipWidgetArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: if (vip.widgetController) vip.widgetController.onWidgetClicked(mouse.button, mouse.modifiers)
    }

    ListView {
        id: vipList
        objectName: "vipList"
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: vip.vipModel
        readonly property bool scrolls: contentHeight > height
        readonly property int rowWidth: width - (scrolls ? MarokStyle.scrollBarWidth : 0)
        ScrollBar.vertical: ScrollBar { policy: vipList.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

        section.property: vip.showGroups ? "groupName" : ""
        section.criteria: ViewSection.FullString
        section.delegate: Rectangle {
            objectName: "vipGroupSection"
            width: vipList.rowWidth
            height: 18
            color: MarokStyle.panelBackground
            property string groupName: section
            Text {
                objectName: "vipGroupSectionText"
                anchors.fill: parent
                anchors.leftMargin: 2
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: MarokStyle.vipGroup
                font.bold: true
                font.pixelSize: MarokStyle.fontSizeSmall
                text: section
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: if (vip.widgetController)
                               vip.widgetController.onVipOrGroupClicked("", section, mouse.button, mouse.modifiers)
            }
        }

        delegate: Rectangle {
            id: row
            objectName: "vipRow" + index
            width: vipList.rowWidth
            height: 20
            color: model.vipHighlighted ? MarokStyle.vipHighlight : "transparent"
            property string vipName: model.vipName

            Image {
                id: icon
                anchors.left: parent.left
                anchors.leftMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                source: "image://vip-icons/" + model.vipIconId
            }
            Text {
                id: nameText
                objectName: "vipName"
                anchors.left: icon.right
                anchors.leftMargin: 4
                anchors.right: stateLabel.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: vip.stateColor(model.vipState)
                font.pixelSize: MarokStyle.fontSizeNormal
                text: model.vipName
            }
            Text {
                id: stateLabel
                objectName: "vipState"
                anchors.right: parent.right
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                color: vip.stateColor(model.vipState)
                font.pixelSize: MarokStyle.fontSizeSmall
                text: vip.stateText(model.vipState)
            }
            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: if (vip.widgetController)
                               vip.widgetController.onVipOrGroupClicked(model.vipName, model.groupName, mouse.button,
                                                                        mouse.modifiers)
                onDoubleClicked: if (vip.widgetController && mouse.button === Qt.LeftButton)
                                     vip.widgetController.onVipDoubleClicked(model.vipName)
            }
            PlainToolTip {
                visible: rowMouse.containsMouse
                text: qsTrId("vip_entry_tooltip").arg(model.vipName)
            }
        }
    }

    MarokEmptyListText {
        id: emptyText
        anchors.centerIn: vipList
        visible: vipList.count === 0
        text: qsTrId("vip_empty_caption")
    }
}
