import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One place of the depot search's detail view: its name, its count and its retrieve button.
Row {
    id: placeHeader
    property var controller: null
    property string placeName: ""
    property string countText: ""
    property int count: 0
    property bool canRetrieve: false
    property string buttonName: ""
    signal retrieveClicked()
    width: parent ? parent.width : 0
    height: 20
    spacing: MarokStyle.spacing

    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        textFormat: Text.PlainText
        text: placeHeader.placeName
        color: MarokStyle.textCaption
        font.pixelSize: MarokStyle.fontSizeSmall
    }
    Text {
        objectName: placeHeader.buttonName + "Count"
        anchors.verticalCenter: parent.verticalCenter
        width: placeHeader.width - 46 - retrieveButton.width - 2 * placeHeader.spacing
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: placeHeader.countText
        color: MarokStyle.white2
        font.pixelSize: MarokStyle.fontSizeSmall
        ToolTip.visible: countMouse.containsMouse
        ToolTip.delay: MarokStyle.tooltipDelay
        // Built only while shown.
        ToolTip.text: !countMouse.containsMouse ? ""
                      : placeHeader.count === 1 ? qsTrId("depot_search_storage_location_count_tooltip_singular")
                      : qsTrId("depot_search_storage_location_count_tooltip").arg(placeHeader.count)
        MouseArea {
            id: countMouse
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }
    MarokDialogButton {
        id: retrieveButton
        objectName: placeHeader.buttonName
        anchors.verticalCenter: parent.verticalCenter
        height: 18
        text: qsTrId("depot_search_retrieve_displayed")
        enabled: placeHeader.canRetrieve && placeHeader.count > 0
        ToolTip.visible: hovered && placeHeader.controller && !placeHeader.controller.isAppearanceAllowedToRetrieve
        ToolTip.text: qsTrId("depot_search_no_containers_tooltip")
        onClicked: placeHeader.retrieveClicked()
    }
}
