import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The frame rate and the connection's latency with an icon of its class; a mark while the
// connection-stability optimisation is on. Shown while its controller says so.
Rectangle {
    id: indicator

    property QtObject controller: null

    readonly property string latencyState: controller ? controller.currentLatencyState : "measuring"

    visible: controller !== null && controller.visible
    width: row.implicitWidth + 8
    height: 20
    radius: 3
    color: "#b0000000"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Image {
            objectName: "latencyIcon"
            width: 16
            height: 16
            // Images load only while shown.
            source: !indicator.visible ? ""
                    : indicator.latencyState === "low" ? "qrc:/images/latency/latency-low.png"
                    : indicator.latencyState === "medium" ? "qrc:/images/latency/latency-medium.png"
                                                          : "qrc:/images/latency/latency-high.png"

            MouseArea {
                id: latencyHover
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
            PlainToolTip {
                visible: latencyHover.containsMouse
                text: indicator.latencyState === "low" ? qsTrId("latency_low")
                      : indicator.latencyState === "medium" ? qsTrId("latency_medium")
                      : indicator.latencyState === "high" ? qsTrId("latency_high") : qsTrId("latency_measuring")
            }
        }
        Text {
            objectName: "latencyText"
            anchors.verticalCenter: parent.verticalCenter
            // Texts are made only while shown.
            text: indicator.visible ? qsTrId("latency_text").arg(indicator.controller.currentLatency) : ""
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeSmall
        }
        Text {
            objectName: "fpsText"
            anchors.verticalCenter: parent.verticalCenter
            text: indicator.visible ? qsTrId("fps_text").arg(indicator.controller.currentFrameRate) : ""
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeSmall
        }
        Image {
            objectName: "stabilityIcon"
            width: 16
            height: 16
            visible: indicator.controller !== null && indicator.controller.optimizedConnectionStability
            source: visible ? "qrc:/images/latency/optimized-connection-stability.png" : ""
        }
    }
}
