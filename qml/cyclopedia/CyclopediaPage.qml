import QtQuick 2.15
import "qrc:/qmlcomponents"

// The frame of one cyclopedia tab's page: the dialog's loader hands it the tab's controller.
// Until a tab fills its page, the page shows the tab's name.
Item {
    id: page

    property QtObject controller: null
    property string titleTextId: ""
    default property alias content: pageContent.data

    Rectangle {
        anchors.fill: parent
        color: MarokStyle.panelBackground
        border.color: MarokStyle.dialogBorder
        border.width: MarokStyle.borderWidth
    }

    Text {
        objectName: "pageTitle"
        anchors.centerIn: parent
        visible: pageContent.children.length === 0
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeLarge
        text: qsTrId(page.titleTextId)
    }

    Item {
        id: pageContent
        anchors.fill: parent
        anchors.margins: MarokStyle.margin
    }
}
