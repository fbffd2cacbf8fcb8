import QtQuick 2.15
import QtQuick.Window 2.15

// The client's main window: the title picture and a please-wait box until the game client puts
// the game window into the placeholder; the game window then says when the picture shows.
Window {
    id: clientWindow

    property int numberOfSidebars: 0
    property int leftAndRightStatusActionBarWidth: 0
    // The game client names the window on the placeholder item; the extension may be set on
    // either, the window's own wins once set.
    property string windowTitleExtension: placeholder.windowTitleExtension

    readonly property int sidebarWidth: 178
    readonly property int minimumMapWidth: 480

    title: {
        var base = placeholder.windowTitle.length > 0 ? placeholder.windowTitle : "Marok"
        return windowTitleExtension.length > 0 ? base + " - " + windowTitleExtension : base
    }
    width: 1280
    height: 960
    minimumWidth: minimumMapWidth + numberOfSidebars * sidebarWidth + leftAndRightStatusActionBarWidth
    // Low enough that a window manager's frame fits beside it on a screen 600 high.
    minimumHeight: 560
    visible: true
    color: "#041020"

    Image {
        id: startScreenBackground
        anchors.fill: parent
        source: "/images/title.jpg"
        fillMode: Image.PreserveAspectCrop
        smooth: placeholder.backgroundImageSmooth
        visible: placeholder.backgroundImageVisible
    }

    Rectangle {
        id: pleaseWaitBox
        anchors.centerIn: parent
        width: 360
        height: pleaseWaitColumn.implicitHeight + 32
        radius: 4
        color: "#cc101820"
        border.color: "#8a6d3b"
        border.width: 2
        visible: placeholder.children.length === 0

        Column {
            id: pleaseWaitColumn
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 8

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: "#f0e0b0"
                font.bold: true
                font.pixelSize: 18
                text: qsTrId("startscreen_please_wait_caption")
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: "#d8d8d8"
                font.pixelSize: 14
                text: qsTrId("startscreen_please_wait_description")
            }
        }
    }

    Item {
        id: placeholder
        objectName: "placeholder"
        property string windowTitle: ""
        property string windowTitleExtension: ""
        property bool backgroundImageVisible: true
        property bool backgroundImageSmooth: true
        anchors.fill: parent
    }

    // Dialogs above everything the placeholder shows; the context menu comes above them.
    Item {
        id: dialogPlaceholder
        objectName: "dialogPlaceholder"
        anchors.fill: parent
    }
}
