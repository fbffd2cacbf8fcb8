import QtQuick 2.15

// The words a list or page shows where it has nothing to show, centred over it: an empty area
// would look like a page that failed to load.
Text {
    objectName: "emptyListText"
    anchors.centerIn: parent
    width: Math.min(implicitWidth, parent ? parent.width - 2 * MarokStyle.margin : implicitWidth)
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    font.pixelSize: MarokStyle.fontSizeNormal
    color: MarokStyle.grey1
    text: qsTrId("list_empty_caption")
}
