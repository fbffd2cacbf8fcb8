import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The start screen over the client window's title picture: the login mask in the middle, the
// hint and the live figures on the left, the event preview and the boosted creature and boss on
// the right, the links along the bottom.
Item {
    id: startFace

    property QtObject controller: null
    readonly property bool tournamentLogo: controller !== null
                                           && controller.dragonLogoSource.indexOf("tournament") !== -1
    readonly property int sideColumnWidth: Math.min(300, Math.max(220, (width - 380) / 2 - 48))

    function takeKeyboard() {
        loginMask.takeKeyboard()
    }

    // The emblem above the mask; a tournament turns it red and adds its ribbon.
    Item {
        id: emblem
        objectName: "marokLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: loginMask.top
        anchors.bottomMargin: 10
        width: Math.max(emblemColumn.implicitWidth, 40)
        height: emblemColumn.implicitHeight

        Column {
            id: emblemColumn
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "\u2726"
                color: startFace.tournamentLogo ? MarokStyle.red1 : MarokStyle.gold2
                font.pixelSize: 30
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: startFace.tournamentLogo
                text: qsTrId("tournament_logo_caption")
                color: MarokStyle.red1
                font.bold: true
                font.letterSpacing: 4
                font.pixelSize: MarokStyle.fontSizeNormal
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: if (startFace.controller) startFace.controller.marokLogoPressed()
        }
    }

    GameWindowLoginMask {
        id: loginMask
        objectName: "loginMask"
        controller: startFace.controller
        width: 380
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 60
    }

    ColumnLayout {
        id: leftColumn
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 24
        anchors.topMargin: 24
        width: startFace.sideColumnWidth
        spacing: 16

        GameWindowHintArea {
            objectName: "hintArea"
            Layout.fillWidth: true
            controller: startFace.controller
        }
        GameWindowLiveFigures {
            objectName: "liveFigures"
            Layout.fillWidth: true
            controller: startFace.controller
        }
    }

    ColumnLayout {
        id: rightColumn
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: 24
        anchors.topMargin: 24
        width: startFace.sideColumnWidth
        spacing: 16

        GameWindowEventPreview {
            objectName: "eventPreview"
            Layout.fillWidth: true
            controller: startFace.controller
        }

        GameWindowPanel {
            objectName: "boostedPanel"
            Layout.fillWidth: true
            implicitHeight: boostedRow.implicitHeight + 28 + 2 * padding
            caption: qsTrId("info_boosted_creature_caption")

            component BoostedEntry: ColumnLayout {
                id: entry
                property string kind: ""
                property string name: ""
                property color accent: MarokStyle.gold2
                spacing: 4

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 56
                    implicitHeight: 56
                    radius: 28
                    color: "#201810"
                    border.color: entry.accent
                    border.width: 2

                    Text {
                        anchors.centerIn: parent
                        text: entry.name.length > 0 ? entry.name.charAt(0) : "?"
                        color: entry.accent
                        font.bold: true
                        font.pixelSize: 26
                    }
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: entry.kind
                    color: MarokStyle.grey1
                    font.pixelSize: MarokStyle.fontSizeSmall
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: entry.name.length > 0 ? entry.name : "\u2013"
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MarokStyle.white2
                    font.bold: true
                    font.pixelSize: MarokStyle.fontSizeNormal
                }
            }

            RowLayout {
                id: boostedRow
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 8

                BoostedEntry {
                    objectName: "boostedCreature"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    kind: qsTrId("info_boosted_creature_kind")
                    name: startFace.controller ? startFace.controller.boostedCreatureName : ""
                }
                BoostedEntry {
                    objectName: "boostedBoss"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    kind: qsTrId("info_boosted_boss_kind")
                    accent: MarokStyle.red1
                    name: startFace.controller ? startFace.controller.boostedBossName : ""
                }
            }
        }
    }

    // The links along the bottom edge.
    Rectangle {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 48
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#00000000" }
            GradientStop { position: 1.0; color: "#e0000000" }
        }

        RowLayout {
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            GameWindowLinkButton {
                objectName: "manageAccountButton"
                text: qsTrId("manage_account")
                onClicked: if (startFace.controller) startFace.controller.manageAccountPressed()
            }
            GameWindowLinkButton {
                objectName: "manageClientsButton"
                text: qsTrId("manage_clients")
                onClicked: if (startFace.controller) startFace.controller.manageClientsPressed()
            }
            GameWindowLinkButton {
                objectName: "muteAnthemButton"
                text: startFace.controller && startFace.controller.anthemMuted ? qsTrId("unmute_anthem")
                                                                                : qsTrId("mute_anthem")
                onClicked: if (startFace.controller) startFace.controller.muteAnthemPressed()
            }
        }

        RowLayout {
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Text {
                objectName: "brantelLogo"
                text: "brantel"
                color: MarokStyle.grey1
                font.italic: true
                font.bold: true
                font.pixelSize: MarokStyle.fontSizeCaption
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: if (startFace.controller) startFace.controller.brantelLogoPressed()
                }
            }
            Item { implicitWidth: 12 }
            GameWindowLinkButton {
                objectName: "optionsButton"
                text: qsTrId("options")
                onClicked: if (startFace.controller) startFace.controller.optionsPressed()
            }
            GameWindowLinkButton {
                objectName: "quitButton"
                text: qsTrId("quit")
                onClicked: if (startFace.controller) startFace.controller.quitPressed()
            }
        }
    }
}
