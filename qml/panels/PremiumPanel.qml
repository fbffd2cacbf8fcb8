import QtQuick 2.15
import "qrc:/qmlcomponents"

// What premium time would have given: a caption with minimise and maximise buttons, and, while
// maximised, the features the player just missed.
MarokSidebarPanel {
    id: panel
    objectName: "premiumPanel"
    // It always comes last; the stored order of the panels leaves it out.
    movable: false

    readonly property bool maximized: panelController !== null && panelController.isMaximized

    state: maximized ? "MAXIMIZED" : ""
    states: State { name: "MAXIMIZED" }

    Rectangle {
        width: panel.width
        height: content.height
        color: MarokStyle.panelBackground
        border.color: MarokStyle.grey2
        border.width: MarokStyle.borderWidth

        Column {
            id: content
            width: parent.width
            padding: MarokStyle.spacing
            spacing: MarokStyle.spacing

            Item {
                width: parent.width - 2 * MarokStyle.spacing
                height: 18
                Image {
                    id: premiumPicture
                    anchors.verticalCenter: parent.verticalCenter
                    source: "/images/skin/classic/pic-premium.png"
                }
                Text {
                    objectName: "caption"
                    anchors.left: premiumPicture.right
                    anchors.leftMargin: MarokStyle.spacing
                    anchors.right: buttons.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("premium_features_caption")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MarokStyle.textCaption
                    font.pixelSize: MarokStyle.fontSizeSmall + 1
                    font.bold: true
                }
                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    ButtonBarButton {
                        objectName: "minimizeButton"
                        width: 12
                        height: 12
                        upImage: "/images/skin/classic/min-button-small-up.png"
                        downImage: "/images/skin/classic/min-button-small-down.png"
                        tooltip: qsTrId("hide_premium_features_tooltip")
                        onClicked: panel.panelController.minimizePanel()
                    }
                    ButtonBarButton {
                        objectName: "maximizeButton"
                        readonly property bool highlight: panel.panelController !== null
                                                          && panel.panelController.highlightMaximizeButton
                        width: 12
                        height: 12
                        upImage: highlight ? "/images/skin/classic/max-button-small-highlight-up.png"
                                           : "/images/skin/classic/max-button-small-up.png"
                        downImage: highlight ? "/images/skin/classic/max-button-small-highlight-down.png"
                                             : "/images/skin/classic/max-button-small-down.png"
                        tooltip: qsTrId("show_premium_features_tooltip")
                        onClicked: panel.panelController.maximizePanel()
                    }
                }
            }

            Rectangle {
                objectName: "messageList"
                visible: panel.maximized
                width: parent.width - 2 * MarokStyle.spacing
                height: messages.height + 2 * MarokStyle.spacing
                color: "transparent"
                border.color: MarokStyle.grey2
                border.width: MarokStyle.borderWidth

                Column {
                    id: messages
                    x: MarokStyle.spacing
                    y: MarokStyle.spacing
                    width: parent.width - 2 * MarokStyle.spacing
                    spacing: MarokStyle.spacing

                    Repeater {
                        model: panel.panelController ? panel.panelController.premiumMessages : []
                        delegate: Column {
                            width: messages.width
                            spacing: MarokStyle.spacing
                            Rectangle {
                                visible: index > 0
                                width: parent.width
                                height: 1
                                color: MarokStyle.grey2
                            }
                            Row {
                                width: parent.width
                                spacing: MarokStyle.spacing
                                Image {
                                    id: featureImage
                                    source: modelData.imageUrl
                                }
                                Text {
                                    objectName: "premiumMessage"
                                    width: parent.width - featureImage.width - MarokStyle.spacing
                                    text: modelData.message
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    color: MarokStyle.textDefault
                                    font.pixelSize: MarokStyle.fontSizeSmall + 1
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
