import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One button of an action bar: the spell icon, the object, the text or the passive ability it
// holds, with its amount, hotkey, spell parameters and cooldown. A click (or a held press,
// repeated) triggers it, a right click asks for its menu. `actionBar` is the bar's controller;
// without one the button shows every detail and takes no drops.
//
// Drags: a filled button of an unlocked bar is dragged onto another button to swap the two; an
// object dragged from a container or the inventory, or a spell icon, is dropped onto a button
// to assign it. A locked bar neither gives nor takes drags. A spell icon drag carries the key
// `spellIconDragKey` and a source with the property `spellEnumId`.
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
    readonly property bool locked: actionBar !== null && actionBar.locked

    // Repeats of a held press: the first after the delay, texts slower than other actions.
    readonly property int actionBarPressedTriggerDelay: 500
    readonly property int actionBarReapeatDealy: 250
    readonly property int actionBarReapeatTextDelay: 1000

    // The kinds of drag a button takes: a game object of the game window's drag, another
    // action button, a spell icon.
    readonly property string objectDragKey: "application/x-move-marok-object"
    readonly property string actionButtonDragKey: "application/x-marok-action-button"
    readonly property string spellIconDragKey: "application/x-marok-spell-icon"
    readonly property int dragThreshold: 6

    readonly property bool canStartDrag: actionBar !== null && actionBar.gameWindowQuickItem !== null && !locked
                                         && buttonType !== ActionButton.EMPTY
    property bool dragging: false

    width: 36
    height: 36

    function moveDragPicture(mouseX, mouseY) {
        var point = mouseArea.mapToItem(dragPicture.parent, mouseX, mouseY)
        dragPicture.x = point.x - dragPicture.width / 2
        dragPicture.y = point.y - dragPicture.height / 2
    }

    function takeDrop(drop) {
        var bar = button.actionBar
        var target = button.controller
        if (!bar || !target)
            return
        if (drop.keys.indexOf(actionButtonDragKey) >= 0) {
            var source = drop.source && drop.source.controller ? drop.source.controller : null
            if (!source)
                return
            drop.accept(Qt.MoveAction)
            bar.onSwapActions(source.actionBarID, source.actionButtonID, target.actionBarID, target.actionButtonID)
        } else if (drop.keys.indexOf(spellIconDragKey) >= 0) {
            if (!drop.source || drop.source.spellEnumId === undefined)
                return
            drop.accept(Qt.CopyAction)
            bar.onSpellIconDropped(target.actionButtonID, drop.source.spellEnumId)
        } else if (drop.keys.indexOf(objectDragKey) >= 0) {
            // The drag-and-drop controller holds the object; the bar takes it from there.
            bar.onDropped(target.actionButtonID)
        }
    }

    Rectangle {
        id: frame
        objectName: "buttonFrame"
        anchors.fill: parent
        color: MarokStyle.inputBackground
        border.width: dropArea.containsDrag || (button.controller && button.controller.objectIsEquiped) ? 2 : 1
        border.color: dropArea.containsDrag ? MarokStyle.focusFrame
                      : (button.controller && button.controller.objectIsEquiped ? MarokStyle.green1
                         : (mouseArea.containsMouse ? MarokStyle.focusFrame : MarokStyle.dialogBorder))
    }

    ActionBarButtonPicture {
        anchors.centerIn: parent
        controller: button.controller
        opacity: button.dragging ? 0.4 : 1.0
        textTopInset: hotkeyText.visible ? hotkeyText.y + hotkeyText.height - y : 0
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
        z: 1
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
        z: 1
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
        id: hotkeyText
        objectName: "hotkeyText"
        // Over the shades: the label reads while the button waits or cannot act.
        z: 1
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

    // The controller's cooldown values change only when what is drawn changes: a moving cooldown
    // re-evaluates nothing here between whole percents and whole seconds.
    Rectangle {
        objectName: "cooldownShade"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 1
        visible: button.showCooldown && height > 0
        height: button.controller ? (parent.height - 2) * button.controller.cooldownPercent / 100 : 0
        color: "#90000000"
    }

    Text {
        objectName: "cooldownText"
        anchors.centerIn: parent
        visible: button.showCooldownNumber && text !== ""
        textFormat: Text.PlainText
        style: Text.Outline
        color: MarokStyle.white1
        font.pixelSize: MarokStyle.fontSizeNormal
        font.bold: true
        text: button.controller ? button.controller.cooldownText : ""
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
        property point pressedAt
        // A press that became a drag is no click.
        property bool clickTaken: false
        onPressed: {
            pressedAt = Qt.point(mouse.x, mouse.y)
            clickTaken = false
            if (mouse.button === Qt.LeftButton) {
                repeatTimer.interval = button.actionBarPressedTriggerDelay
                repeatTimer.start()
            }
        }
        onPositionChanged: {
            if (button.dragging) {
                button.moveDragPicture(mouse.x, mouse.y)
                return
            }
            if (!(mouse.buttons & Qt.LeftButton) || clickTaken || !button.canStartDrag)
                return
            if (Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) < button.dragThreshold)
                return
            repeatTimer.stop()
            clickTaken = true
            // Placed under the cursor before the drag begins, so that it starts where the mouse is.
            dragPicture.parent = button.actionBar.gameWindowQuickItem
            button.moveDragPicture(mouse.x, mouse.y)
            button.dragging = true
        }
        onReleased: {
            repeatTimer.stop()
            if (button.dragging) {
                button.moveDragPicture(mouse.x, mouse.y)
                dragPicture.Drag.drop()
                button.endDrag()
            }
        }
        onCanceled: {
            repeatTimer.stop()
            button.endDrag()
        }
        onClicked: {
            if (!button.controller || clickTaken)
                return
            if (mouse.button === Qt.RightButton)
                button.controller.contextMenuRequested()
            else
                button.controller.onTriggered()
        }
    }

    function endDrag() {
        dragging = false
        dragPicture.parent = button
        dragPicture.x = 0
        dragPicture.y = 0
    }

    DropArea {
        id: dropArea
        objectName: "buttonDropArea"
        anchors.fill: parent
        keys: [button.objectDragKey, button.actionButtonDragKey, button.spellIconDragKey]
        enabled: button.actionBar !== null && button.controller !== null && !button.locked
        onDropped: button.takeDrop(drop)
    }

    TooltipArea {
        anchors.fill: parent
        autoShow: button.allowTooltip && button.controller !== null && !button.dragging
        delegate: Component {
            TooltipTemplate {
                useRichText: true
                text: button.controller ? button.controller.tooltip : ""
            }
        }
    }

    // Follows the mouse over the whole game window while the button is dragged.
    Item {
        id: dragPicture
        objectName: "buttonDragPicture"
        width: 32
        height: 32
        z: 1000
        visible: button.dragging
        Drag.active: button.dragging
        Drag.source: button
        Drag.keys: [button.actionButtonDragKey]
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2

        Loader {
            anchors.fill: parent
            active: button.dragging
            sourceComponent: Rectangle {
                color: MarokStyle.inputBackground
                border.color: MarokStyle.focusFrame
                border.width: 1
                ActionBarButtonPicture {
                    anchors.fill: parent
                    controller: button.controller
                }
            }
        }
    }
}
