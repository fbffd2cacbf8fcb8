import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One button of an action bar: the spell icon, the object, the text or the passive ability it
// holds, with its amount, hotkey, spell parameters and cooldown. A click (or a held press,
// repeated) triggers it, a right click asks for its menu. `actionBar` is the bar's controller;
// without one the button shows every detail and takes no drops.
Item {
    id: button

    property QtObject controller: null
    property QtObject actionBar: null
    readonly property QtObject displayOptions: actionBar ? actionBar.buttonsDisplayOptions : null
    readonly property bool showHotkey: !displayOptions || displayOptions.showHotkey
    readonly property bool showAmount: !displayOptions || displayOptions.showAmount
    readonly property bool showSpellParameters: !displayOptions || displayOptions.showSpellParameters
    readonly property bool showCooldown: !displayOptions || displayOptions.showCooldown
    readonly property bool showCooldownNumber: !displayOptions || displayOptions.showCooldownNumber
    readonly property bool allowTooltip: !displayOptions || displayOptions.allowTooltip
    readonly property int buttonType: controller ? controller.type : ActionButton.EMPTY

    // Repeats of a held press: the first after the delay, texts slower than other actions.
    readonly property int actionBarPressedTriggerDelay: 500
    readonly property int actionBarReapeatDealy: 250
    readonly property int actionBarReapeatTextDelay: 1000

    property int cooldownPercent: 0
    property int cooldownValue: 0
    property bool cooldownIsDuration: true

    width: 36
    height: 36

    Connections {
        target: button.controller
        function onCooldownChanged(RemainingPercent, RemainingValue, IsDurationMs) {
            button.cooldownPercent = RemainingPercent
            button.cooldownValue = RemainingValue
            button.cooldownIsDuration = IsDurationMs
        }
    }

    Rectangle {
        id: frame
        objectName: "buttonFrame"
        anchors.fill: parent
        color: MarokStyle.inputBackground
        border.width: button.controller && button.controller.objectIsEquiped ? 2 : 1
        border.color: button.controller && button.controller.objectIsEquiped ? MarokStyle.green1
                      : (mouseArea.containsMouse ? MarokStyle.focusFrame : MarokStyle.dialogBorder)
    }

    Image {
        id: spellIcon
        objectName: "spellIcon"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: button.buttonType === ActionButton.SPELL || button.buttonType === ActionButton.PASSIVEABILITY
        source: !button.controller ? ""
                : (button.buttonType === ActionButton.SPELL ? button.controller.spellIconUrl
                   : (button.buttonType === ActionButton.PASSIVEABILITY ? button.controller.passiveAbilityIconUrl : ""))
    }

    Loader {
        objectName: "objectPreview"
        anchors.centerIn: parent
        active: button.buttonType === ActionButton.OBJECT && button.controller.objectID !== 0
        sourceComponent: SingleObjecAppearanceInstanceRenderer {
            width: 32
            height: 32
            typeid: button.controller.objectID
            cumulativeCount: Math.max(1, Math.min(button.controller.objectCount, 100))
            liquidType: button.controller.liquidType
            hookDirection: button.controller.hookDirection
        }
    }

    Text {
        objectName: "actionText"
        anchors.fill: parent
        anchors.margins: 2
        visible: button.buttonType === ActionButton.TEXT
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAnywhere
        elide: Text.ElideRight
        maximumLineCount: 3
        // The controller escapes the player's text for the tooltip; here it is read as it was.
        textFormat: Text.StyledText
        color: MarokStyle.white3
        font.pixelSize: MarokStyle.fontSizeSmall
        text: button.controller ? button.controller.text : ""
    }

    Text {
        objectName: "spellParametersText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 2
        visible: button.showSpellParameters && button.buttonType === ActionButton.SPELL && text !== ""
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.StyledText
        style: Text.Outline
        color: MarokStyle.white1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: button.controller ? button.controller.spellParameters : ""
    }

    Text {
        objectName: "upgradeTierText"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 2
        visible: button.buttonType === ActionButton.OBJECT && button.controller.objectUpgradeTier > 0
        textFormat: Text.PlainText
        style: Text.Outline
        color: MarokStyle.orange1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: button.controller ? "T" + button.controller.objectUpgradeTier : ""
    }

    Text {
        objectName: "amountText"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 2
        visible: button.showAmount && button.buttonType === ActionButton.OBJECT
        textFormat: Text.PlainText
        style: Text.Outline
        color: MarokStyle.white1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: button.controller ? String(button.controller.objectCount) : ""
    }

    Text {
        objectName: "hotkeyText"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 2
        visible: button.showHotkey && text !== ""
        textFormat: Text.PlainText
        style: Text.Outline
        color: MarokStyle.gold1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: button.controller ? button.controller.hotkeyShort : ""
    }

    // Disabled: darkened, and the cooldown drawn from the top as a shade.
    Rectangle {
        objectName: "disabledShade"
        anchors.fill: parent
        anchors.margins: 1
        visible: button.controller && !button.controller.isEnabled
        color: "#a0000000"
    }

    Rectangle {
        objectName: "cooldownShade"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 1
        visible: button.showCooldown && button.cooldownPercent > 0
        height: (parent.height - 2) * button.cooldownPercent / 100
        color: "#90000000"
    }

    Text {
        objectName: "cooldownText"
        anchors.centerIn: parent
        visible: button.showCooldownNumber && button.cooldownValue > 0
        textFormat: Text.PlainText
        style: Text.Outline
        color: MarokStyle.white1
        font.pixelSize: MarokStyle.fontSizeNormal
        font.bold: true
        text: button.cooldownIsDuration ? (button.cooldownValue >= 60000
                                           ? Math.ceil(button.cooldownValue / 60000) + "m"
                                           : String(Math.ceil(button.cooldownValue / 1000)))
                                        : String(button.cooldownValue)
    }

    Timer {
        id: repeatTimer
        interval: button.actionBarPressedTriggerDelay
        repeat: true
        onTriggered: {
            interval = button.buttonType === ActionButton.TEXT ? button.actionBarReapeatTextDelay
                                                               : button.actionBarReapeatDealy
            if (button.controller)
                button.controller.onTriggered()
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "buttonMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: {
            if (mouse.button === Qt.LeftButton) {
                repeatTimer.interval = button.actionBarPressedTriggerDelay
                repeatTimer.start()
            }
        }
        onReleased: repeatTimer.stop()
        onCanceled: repeatTimer.stop()
        onClicked: {
            if (!button.controller)
                return
            if (mouse.button === Qt.RightButton)
                button.controller.contextMenuRequested()
            else
                button.controller.onTriggered()
        }
    }

    TooltipArea {
        anchors.fill: parent
        autoShow: button.allowTooltip && button.controller !== null
        delegate: Component {
            TooltipTemplate {
                useRichText: true
                text: button.controller ? button.controller.tooltip : ""
            }
        }
    }
}
