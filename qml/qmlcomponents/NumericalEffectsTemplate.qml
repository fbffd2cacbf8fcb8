import QtQuick 2.15

// The rising numbers of one map field: one text per number, stacked upwards, each rising and
// fading with its progress. The item's top-left is the field's anchor; the texts stay inside
// the overlay.
Item {
    id: numbers

    property QtObject controller: null
    property Item outerParent: null
    property int count: 0

    width: 0
    height: 0

    Connections {
        target: numbers.controller
        function onItemsChanged() { numbers.refresh() }
    }
    onControllerChanged: refresh()

    function refresh() {
        count = controller ? controller.itemCount : 0
        for (let index = 0; index < repeater.count; ++index) {
            const text = repeater.itemAt(index)
            if (text)
                text.read()
        }
    }

    Repeater {
        id: repeater
        model: numbers.count
        Text {
            id: number
            property real progress: 0
            function read() {
                if (!numbers.controller)
                    return
                text = numbers.controller.getTextForIndex(index)
                color = numbers.controller.getColorForIndex(index)
                progress = numbers.controller.getEffectPercentForIndex(index)
            }
            Component.onCompleted: read()
            textFormat: Text.PlainText
            style: Text.Outline
            styleColor: "#000000"
            font.pixelSize: 12
            font.bold: true
            opacity: 1.0 - 0.6 * progress
            readonly property real wishedX: -width / 2
            readonly property real wishedY: -height - 24 * progress - index * (height - 2)
            // Kept inside the overlay: the anchor lies at the item's own position in it.
            x: numbers.outerParent ? Math.max(-numbers.x, Math.min(numbers.outerParent.width - numbers.x - width,
                                                                   wishedX)) : wishedX
            y: numbers.outerParent ? Math.max(-numbers.y, Math.min(numbers.outerParent.height - numbers.y - height,
                                                                   wishedY)) : wishedY
        }
    }
}
