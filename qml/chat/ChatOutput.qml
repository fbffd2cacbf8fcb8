import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One chat view: the lines of a channel, newest at the bottom, as read-only rich text. The model
// measures the rows with the view's width and font, keeps the selection across lines and takes
// the clicks on lines; a keyword link says its keyword to the NPCs, and the tutorial's marker
// frames the keyword it points at.
ListView {
    id: chatOutput

    property QtObject chatModel: null
    property QtObject chatController: null
    property font chatFont: Qt.font({ family: "DejaVu Sans", pixelSize: 12 })
    // The row and character under the mouse while a selection is dragged.
    property int dragRow: -1

    signal emptyAreaClicked(int button, int modifiers)

    // Asked for at every new line: done once the lines of this turn are in, so that a burst of
    // lines lays the view out once instead of once a line.
    function scrollToEnd() {
        Qt.callLater(chatOutput.positionViewAtBeginning)
    }

    function rowAndPosition(x, y) {
        var row = chatOutput.indexAt(x + chatOutput.contentX, y + chatOutput.contentY)
        if (row < 0)
            return null
        var delegate = chatOutput.itemAtIndex(row)
        if (!delegate)
            return null
        var local = chatOutput.mapToItem(delegate, x, y)
        return { row: row, position: delegate.positionAt(local.x, local.y) }
    }

    clip: true
    // Rows are made only for the lines in sight: a flood scrolls every row out again at once, and
    // rows made ahead beyond the edges would cost each turn of it several times the rows it shows.
    cacheBuffer: 0
    verticalLayoutDirection: ListView.BottomToTop
    boundsBehavior: Flickable.StopAtBounds
    interactive: false
    model: chatModel
    onWidthChanged: if (chatModel) chatModel.setChatWidth(Math.max(0, Math.floor(width - 12)))
    onChatModelChanged: {
        if (!chatModel)
            return
        chatModel.setChatFont(chatOutput.chatFont)
        chatModel.setChatWidth(Math.max(0, Math.floor(width - 12)))
    }
    onAtYEndChanged: if (chatModel) chatModel.setAutoScrollToEnd(atYEnd)

    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    delegate: TextEdit {
        id: line
        objectName: "chatLine" + index
        width: chatOutput.width - 12
        height: model.sizeHint.height > 0 ? model.sizeHint.height : implicitHeight
        x: 4
        readOnly: true
        selectByMouse: false
        activeFocusOnPress: false
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        font: chatOutput.chatFont
        color: "#dcdcdc"
        selectionColor: "#4d4430"
        selectedTextColor: "#ffffff"
        text: model.chatText
        onLinkActivated: if (chatOutput.chatController) chatOutput.chatController.sendKeyword(link)

        readonly property int selectionFrom: model.selectionStartIndex
        readonly property int selectionTo: model.selectionEndIndex
        onSelectionFromChanged: line.select(selectionFrom, selectionTo)
        onSelectionToChanged: line.select(selectionFrom, selectionTo)
        Component.onCompleted: line.select(selectionFrom, selectionTo)

        Loader {
            readonly property QtObject marker: model.tutorialMarker ? model.tutorialMarker : null
            // The keyword's place follows the line's layout, which positionToRectangle does not tell.
            readonly property bool laidOut: line.contentWidth > 0 && line.contentHeight > 0 && line.width > 0
            readonly property rect first: marker && laidOut ? line.positionToRectangle(marker.startIndex)
                                                            : Qt.rect(0, 0, 0, 0)
            readonly property rect last: marker && laidOut
                                         ? line.positionToRectangle(marker.startIndex + marker.length)
                                         : Qt.rect(0, 0, 0, 0)
            active: marker !== null
            x: first.x - 2
            y: first.y
            width: Math.max(last.x - first.x, 8) + 4
            height: first.height
            sourceComponent: MarokTutorialMarkerTemplate {
                objectName: "chatKeywordTutorialMarker"
                markerID: parent ? parent.marker.tutorialMarkerID : 0
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        cursorShape: Qt.IBeamCursor
        property bool dragged: false

        onPressed: {
            dragged = false
            if (mouse.button !== Qt.LeftButton || !chatOutput.chatModel)
                return
            var hit = chatOutput.rowAndPosition(mouse.x, mouse.y)
            if (!hit)
                return
            if (mouse.modifiers & Qt.ShiftModifier)
                chatOutput.chatModel.updateSelection(hit.row, hit.position)
            else
                chatOutput.chatModel.startNewSelection(hit.row, hit.position)
        }
        onPositionChanged: {
            if (!pressed || !chatOutput.chatModel)
                return
            var hit = chatOutput.rowAndPosition(mouse.x, mouse.y)
            if (!hit)
                return
            dragged = true
            chatOutput.chatModel.updateSelection(hit.row, hit.position)
        }
        onClicked: {
            if (!chatOutput.chatModel || dragged)
                return
            var hit = chatOutput.rowAndPosition(mouse.x, mouse.y)
            if (!hit) {
                chatOutput.emptyAreaClicked(mouse.button, mouse.modifiers)
                return
            }
            var delegate = chatOutput.itemAtIndex(hit.row)
            var local = chatOutput.mapToItem(delegate, mouse.x, mouse.y)
            var link = delegate.linkAt(local.x, local.y)
            if (link !== "" && mouse.button === Qt.LeftButton && chatOutput.chatController) {
                chatOutput.chatController.sendKeyword(link)
                return
            }
            chatOutput.chatModel.onChannelClicked(hit.row, mouse.button, mouse.modifiers)
        }
        onDoubleClicked: {
            if (!chatOutput.chatModel)
                return
            var hit = chatOutput.rowAndPosition(mouse.x, mouse.y)
            if (!hit)
                return
            var delegate = chatOutput.itemAtIndex(hit.row)
            delegate.cursorPosition = hit.position
            delegate.selectWord()
            chatOutput.chatModel.selectTextPassage(hit.row, delegate.selectionStart, delegate.selectionEnd)
        }
    }
}
