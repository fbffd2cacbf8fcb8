import QtQuick 2.15

// The tutorial's demonstrating mouse: it shows, step by step and over and over, how to drag an
// object from the source point to the destination point ("draganddrop") or how to use one on
// the other with two clicks ("multiuse"). With "none" nothing shows.
Item {
    id: trail

    property point sourcePoint: Qt.point(0, 0)
    property point destinationPoint: Qt.point(0, 0)
    property string animationType: "none"

    property string targetCursorNoButton: "image://tutorial-mouse-hint-icons/0"
    property string targetCursorLeftButton: "image://tutorial-mouse-hint-icons/1"
    property string defaultCursorNoButton: "image://tutorial-mouse-hint-icons/2"
    property string defaultCursorLeftButton: "image://tutorial-mouse-hint-icons/3"
    property point mouseHotspotOffset: Qt.point(-10, -9)
    property int mouseFadeDuration: 500
    property int defaultPause: 1000
    property int mouseClickPause: 800
    property int movementDuration: 1000

    // Whole pixels, so that the picture is never smeared between two.
    readonly property real sourceX: Math.floor(sourcePoint.x)
    readonly property real sourceY: Math.floor(sourcePoint.y)
    readonly property real destinationX: Math.floor(destinationPoint.x)
    readonly property real destinationY: Math.floor(destinationPoint.y)

    z: 9999

    function restartSequence() {
        if (animationLoader.item)
            animationLoader.item.sequence.restart()
    }

    function moveWrapperTo(x, y) {
        imageWrapper.x = x
        imageWrapper.y = y
    }

    onAnimationTypeChanged: {
        if (animationType === "draganddrop") {
            animationLoader.sourceComponent = dragAndDropSequence
            imageWrapper.visible = true
        } else if (animationType === "multiuse") {
            animationLoader.sourceComponent = multiUseSequence
            imageWrapper.visible = true
        } else {
            animationLoader.sourceComponent = undefined
            imageWrapper.visible = false
        }
    }
    onSourcePointChanged: restartSequence()
    onDestinationPointChanged: restartSequence()

    Item {
        id: imageWrapper
        objectName: "imageWrapper"
        visible: false

        Image {
            id: mouseImage
            objectName: "mouseImage"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.topMargin: trail.mouseHotspotOffset.x
            anchors.leftMargin: trail.mouseHotspotOffset.y
            opacity: 0
        }

        Text {
            id: mouseText
            objectName: "mouseText"
            anchors.top: mouseImage.bottom
            anchors.horizontalCenter: mouseImage.horizontalCenter
            textFormat: Text.PlainText
            style: Text.Outline
            styleColor: MarokStyle.lensHelpCaptionOutline
            color: MarokStyle.white1
            font.bold: true
            font.pixelSize: MarokStyle.fontSizeNormal
            opacity: mouseImage.opacity
        }
    }

    Loader {
        id: animationLoader
        objectName: "animationLoader"
        onLoaded: item.sequence.start()
    }

    Component {
        id: dragAndDropSequence

        Item {
            property alias sequence: dragAndDrop

            SequentialAnimation {
                id: dragAndDrop
                loops: Animation.Infinite

                ScriptAction {
                    script: {
                        trail.moveWrapperTo(trail.sourceX, trail.sourceY)
                        mouseImage.opacity = 0
                        mouseImage.source = trail.defaultCursorNoButton
                        mouseText.text = ""
                    }
                }
                NumberAnimation { target: mouseImage; property: "opacity"; to: 1; duration: trail.mouseFadeDuration }
                PauseAnimation { duration: trail.defaultPause }
                PropertyAction { target: mouseImage; property: "source"; value: trail.targetCursorLeftButton }
                PropertyAction { target: mouseText; property: "text"; value: "Drag" }
                PauseAnimation { duration: trail.defaultPause }
                PathAnimation {
                    target: imageWrapper
                    duration: trail.movementDuration
                    easing.type: Easing.InOutQuad
                    path: Path {
                        startX: trail.sourceX
                        startY: trail.sourceY
                        PathCurve { x: trail.destinationX; y: trail.destinationY }
                    }
                }
                PauseAnimation { duration: trail.defaultPause }
                PropertyAction { target: mouseImage; property: "source"; value: trail.defaultCursorNoButton }
                PropertyAction { target: mouseText; property: "text"; value: "Drop" }
                PauseAnimation { duration: trail.defaultPause }
                PropertyAction { target: mouseText; property: "text"; value: "" }
                NumberAnimation { target: mouseImage; property: "opacity"; to: 0; duration: trail.mouseFadeDuration }
                PauseAnimation { duration: trail.defaultPause }
            }
        }
    }

    Component {
        id: multiUseSequence

        Item {
            property alias sequence: multiUse

            SequentialAnimation {
                id: multiUse
                loops: Animation.Infinite

                ScriptAction {
                    script: {
                        trail.moveWrapperTo(trail.sourceX, trail.sourceY)
                        mouseImage.opacity = 0
                        mouseImage.source = trail.defaultCursorNoButton
                    }
                }
                NumberAnimation { target: mouseImage; property: "opacity"; to: 1; duration: trail.mouseFadeDuration }
                PropertyAction { target: mouseText; property: "text"; value: "1st Click" }
                PauseAnimation { duration: trail.defaultPause }
                PropertyAction { target: mouseImage; property: "source"; value: trail.defaultCursorLeftButton }
                PauseAnimation { duration: trail.mouseClickPause }
                PropertyAction { target: mouseImage; property: "source"; value: trail.defaultCursorNoButton }
                PauseAnimation { duration: trail.mouseClickPause }
                PropertyAction { target: mouseImage; property: "source"; value: trail.targetCursorNoButton }
                PauseAnimation { duration: trail.defaultPause }
                NumberAnimation { target: mouseImage; property: "opacity"; to: 0; duration: trail.mouseFadeDuration }
                PauseAnimation { duration: trail.defaultPause }
                ScriptAction { script: trail.moveWrapperTo(trail.destinationX, trail.destinationY) }
                PropertyAction { target: mouseImage; property: "source"; value: trail.targetCursorNoButton }
                PropertyAction { target: mouseText; property: "text"; value: "2nd Click" }
                NumberAnimation { target: mouseImage; property: "opacity"; to: 1; duration: trail.mouseFadeDuration }
                PauseAnimation { duration: trail.defaultPause }
                PropertyAction { target: mouseImage; property: "source"; value: trail.targetCursorLeftButton }
                PauseAnimation { duration: trail.mouseClickPause }
                PropertyAction { target: mouseImage; property: "source"; value: trail.targetCursorNoButton }
                PauseAnimation { duration: trail.mouseClickPause }
                PropertyAction { target: mouseImage; property: "source"; value: trail.defaultCursorNoButton }
                PauseAnimation { duration: trail.defaultPause }
                PropertyAction { target: mouseText; property: "text"; value: "" }
                NumberAnimation { target: mouseImage; property: "opacity"; to: 0; duration: trail.mouseFadeDuration }
                PauseAnimation { duration: trail.defaultPause }
            }
        }
    }
}
