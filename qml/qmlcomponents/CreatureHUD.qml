import QtQuick 2.15

// The HUD over one creature: its name, its bars (or the arcs of the own character), its state
// icons and its extra icons. The item stands 32 pixels wide on the top edge of the creature's
// field; everything is drawn above that edge. Names are shown as plain text.
Item {
    id: hud

    // The object may go before the item does, so every binding checks it itself.
    property QtObject creatureHUDInfo: null
    readonly property bool hasInfo: creatureHUDInfo !== null
    readonly property real hudScale: creatureHUDInfo ? Math.max(1, creatureHUDInfo.scaleFactor) : 1
    readonly property bool barsShown: !!creatureHUDInfo && creatureHUDInfo.showBars && !creatureHUDInfo.showArcs
    readonly property int barWidth: 27

    width: 32
    height: 0
    visible: hasInfo

    // Centred 2 pixels above the field, but kept inside the map: the column grows by its scale
    // around its bottom centre.
    Column {
        id: stack
        readonly property real grownBy: (hud.hudScale - 1) * width / 2
        x: {
            const centred = (hud.width - width) / 2
            if (!hud.parent)
                return centred
            return Math.max(grownBy - hud.x, Math.min(hud.parent.width - hud.x - width - grownBy, centred))
        }
        y: Math.max(-height - 2, -hud.y + (hud.hudScale - 1) * height)
        spacing: 1
        scale: hud.hudScale
        transformOrigin: Item.Bottom

        Text {
            id: nameText
            objectName: "creatureName"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !!hud.creatureHUDInfo && hud.creatureHUDInfo.showCreatureName
            text: hud.creatureHUDInfo ? hud.creatureHUDInfo.name : ""
            textFormat: Text.PlainText
            color: hud.creatureHUDInfo ? hud.creatureHUDInfo.healthColor : "white"
            style: Text.Outline
            styleColor: "#000000"
            font.pixelSize: 11
            font.bold: true
        }

        HudBar {
            objectName: "healthBar"
            shown: hud.barsShown && !!hud.creatureHUDInfo && hud.creatureHUDInfo.showHealthBar
            fraction: hud.creatureHUDInfo ? hud.creatureHUDInfo.healthPercent : 0
            fill: hud.creatureHUDInfo ? hud.creatureHUDInfo.healthColor : "transparent"
        }
        HudBar {
            objectName: "manaBar"
            shown: hud.barsShown && !!hud.creatureHUDInfo && hud.creatureHUDInfo.showManaBar
            fraction: hud.creatureHUDInfo ? hud.creatureHUDInfo.manaPercent : 0
            fill: "#3060ff"
        }
        HudBar {
            objectName: "manaShieldBar"
            shown: hud.barsShown && !!hud.creatureHUDInfo && hud.creatureHUDInfo.showManaShieldBar
            fraction: hud.creatureHUDInfo ? hud.creatureHUDInfo.manaShieldPercent : 0
            fill: "#40d0ff"
        }
    }

    // State icons beside the bars, the guild's below them, extra icons with counts under all.
    Row {
        objectName: "horizontalIcons"
        anchors.left: stack.right
        anchors.leftMargin: 2
        anchors.bottom: stack.bottom
        spacing: 1
        Repeater {
            model: hud.creatureHUDInfo ? hud.creatureHUDInfo.horizontalCreatureIcons : []
            Image { source: modelData; width: 11; height: 11 }
        }
    }
    Column {
        objectName: "verticalIcons"
        anchors.right: stack.left
        anchors.rightMargin: 2
        anchors.bottom: stack.bottom
        Repeater {
            model: hud.creatureHUDInfo ? hud.creatureHUDInfo.verticalCreatureIcons : []
            Image { source: modelData; width: 11; height: 11 }
        }
    }
    Row {
        objectName: "otherIcons"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 1
        spacing: 1
        Repeater {
            model: hud.creatureHUDInfo ? hud.creatureHUDInfo.creatureOtherIcons : null
            Item {
                width: 11
                height: 11
                Image { anchors.fill: parent; source: model.image }
                Text {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    visible: model.showValue
                    text: model.value
                    textFormat: Text.PlainText
                    color: "white"
                    style: Text.Outline
                    styleColor: "black"
                    font.pixelSize: 7
                }
            }
        }
    }

    // A fiendish monster glows.
    Rectangle {
        objectName: "fiendishGlow"
        visible: !!hud.creatureHUDInfo && hud.creatureHUDInfo.isFiendishMonster
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: 32 * hud.hudScale
        height: 32 * hud.hudScale
        color: "transparent"
        border.color: "#c040ff"
        border.width: 2
        radius: 6
        opacity: 0.7
    }

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        active: !!hud.creatureHUDInfo && hud.creatureHUDInfo.showArcs
        source: "qrc:/qml/HitpointsManaArcHud.qml"
        onLoaded: item.hudInfo = Qt.binding(function() { return hud.creatureHUDInfo })
    }

    component HudBar: Rectangle {
        property bool shown: false
        property real fraction: 0
        property color fill: "transparent"
        visible: shown
        width: hud.barWidth
        height: 4
        color: "#000000"
        Rectangle {
            x: 1
            y: 1
            height: 2
            width: Math.max(0, Math.min(1, parent.fraction)) * (parent.width - 2)
            color: parent.fill
        }
    }
}
