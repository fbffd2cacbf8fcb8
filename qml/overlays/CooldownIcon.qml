import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// One icon of the cooldown bar on its plate. A black shade over it shrinks while the cooldown
// runs out; it is drawn only while something remains.
Item {
    id: cooldownIcon

    property QtObject progress: null

    readonly property int remaining: progress ? progress.remainingDurationMilliseconds : 0
    readonly property int total: progress ? Math.max(1, progress.totalDurationMilliseconds) : 1
    property real shade: 0

    width: 22
    height: 22

    function restart() {
        shadeAnimation.stop()
        shade = Math.min(1, remaining / total)
        if (remaining > 0) {
            shadeAnimation.duration = remaining
            shadeAnimation.start()
        }
    }

    onProgressChanged: restart()
    Component.onCompleted: restart()

    NumberAnimation {
        id: shadeAnimation
        target: cooldownIcon
        property: "shade"
        to: 0
    }

    Image {
        anchors.fill: parent
        // Images load only while shown: a hidden game screen asks for none.
        source: cooldownIcon.visible ? "qrc:/images/skin/classic/button-textured-up.png" : ""
    }

    Image {
        objectName: "icon"
        anchors.centerIn: parent
        width: 20
        height: 20
        source: cooldownIcon.visible && cooldownIcon.progress ? cooldownIcon.progress.sourceURL : ""
    }

    Rectangle {
        objectName: "shade"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * cooldownIcon.shade
        color: "#000000"
        opacity: cooldownIcon.shade > 0 ? 0.65 : 0
    }

    MouseArea {
        id: iconHover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    // Made on hover only: a bar of many icons is built at every rebuild.
    Loader {
        active: iconHover.containsMouse && cooldownIcon.progress !== null && cooldownIcon.progress.tooltip.length > 0
        sourceComponent: PlainToolTip {
            visible: true
            text: cooldownIcon.progress ? cooldownIcon.progress.tooltip : ""
        }
    }
}
