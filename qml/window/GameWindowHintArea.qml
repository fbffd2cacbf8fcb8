import QtQuick 2.15
import "qrc:/qmlcomponents"

// One hint from the web. Hints are rich text on purpose; their links go through the controller,
// which opens only web addresses.
GameWindowPanel {
    id: hintArea

    property QtObject controller: null

    caption: controller && controller.hintAreaTitle.length > 0 ? controller.hintAreaTitle : qsTrId("hint_area_title")
    implicitHeight: hintText.implicitHeight + 28 + 2 * padding

    Text {
        id: hintText
        objectName: "hintText"
        anchors.left: parent.left
        anchors.right: parent.right
        text: hintArea.controller && hintArea.controller.hintAreaRichText.length > 0
              ? hintArea.controller.hintAreaRichText : qsTrId("default_hint")
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        color: MarokStyle.white3
        linkColor: MarokStyle.gold2
        font.pixelSize: MarokStyle.fontSizeNormal + 1
        lineHeight: 1.15
        onLinkActivated: if (hintArea.controller) hintArea.controller.linkClicked(link)
        onHoveredLinkChanged: if (hintArea.controller) hintArea.controller.linkHoverChanged(hoveredLink.length > 0)
    }
}
