import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// What a slot shows of its object, filling the slot: the slot's own picture while it is empty,
// the marks under and over the object, the object with its count, liquid and hook, and the text
// drawn on it (the count or the remaining time).
Item {
    id: picture

    property int typeId: 0
    property int cumulativeCount: 1
    property int liquidType: 0
    property int hookDirection: 0
    // The picture of the empty slot; a filled slot hides it under its object.
    property string emptySource: ""
    property string underSource: ""
    property string overSource: ""
    property string text: ""
    readonly property bool filled: typeId !== 0

    Image {
        objectName: "slotBackground"
        anchors.fill: parent
        visible: !picture.filled && picture.emptySource !== ""
        source: visible ? picture.emptySource : ""
    }

    Image {
        anchors.fill: parent
        visible: picture.underSource !== ""
        source: picture.underSource
    }

    SingleObjecAppearanceInstanceRenderer {
        objectName: "slotObject"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: picture.filled
        typeid: picture.typeId
        cumulativeCount: picture.cumulativeCount
        liquidType: picture.liquidType
        hookDirection: picture.hookDirection
    }

    Image {
        anchors.fill: parent
        visible: picture.overSource !== ""
        source: picture.overSource
    }

    Text {
        objectName: "slotText"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        width: parent.width - 4
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        textFormat: Text.PlainText
        text: picture.text
        color: MarokStyle.white2
        style: Text.Outline
        styleColor: "black"
        font.pixelSize: MarokStyle.fontSizeSmall
    }
}
