import QtQuick 2.15
import "qrc:/qmlcomponents"

// The frame of one social dialog page: the dialog's loader hands it the page's controller.
Item {
    id: page

    property QtObject controller: null
    default property alias content: pageContent.data

    Rectangle {
        anchors.fill: parent
        color: MarokStyle.panelBackground
        border.color: MarokStyle.dialogBorder
        border.width: MarokStyle.borderWidth
    }

    Item {
        id: pageContent
        anchors.fill: parent
        anchors.margins: MarokStyle.margin
    }
}
