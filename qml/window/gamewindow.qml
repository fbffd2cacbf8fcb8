import QtQuick 2.15
import com.brantel.qmlcomponents 1.0

// The game window: the start screen until a character plays, then the game screen, whose panes
// other controllers drive through their object names. Dialogs of both faces stand above them in
// the dialog placeholder.
Item {
    id: gameWindow

    property QtObject controller: null
    readonly property bool inGame: state === "INGAME"
    // A modal dialog above the faces holds the keyboard; the faces get it back once none shows.
    readonly property bool dialogShown: controller !== null && controller.dialogShown

    anchors.fill: parent

    Component.onCompleted: bindFocusToChatInput()
    // Entering the world gives the keyboard to the chat input, leaving it to the login mask.
    onInGameChanged: bindFocusToChatInput()
    onDialogShownChanged: bindFocusToChatInput()

    states: State {
        name: "INGAME"
        when: gameWindow.controller !== null && gameWindow.controller.gameWindowState === "INGAME"
    }

    // Outside the game the keyboard goes back to the login mask, so that a player can type the
    // login as soon as the start screen shows or a dialog over it closes. While a dialog shows,
    // neither face takes it: a Return meant for "Connection Lost" must not log in again.
    function bindFocusToChatInput() {
        if (dialogShown)
            return
        if (inGame)
            gameFace.bindFocusToChatInput()
        else
            startFace.takeKeyboard()
    }

    function releaseFocusFromChatInput() {
        gameFace.releaseFocusFromChatInput()
    }

    GameWindowStartFace {
        id: startFace
        objectName: "startFace"
        anchors.fill: parent
        controller: gameWindow.controller
        visible: !gameWindow.inGame
        enabled: visible && !gameWindow.dialogShown
    }

    GameWindowGameFace {
        id: gameFace
        objectName: "gameFace"
        anchors.fill: parent
        controller: gameWindow.controller
        visible: gameWindow.inGame
    }

    // Takes part in every scene-graph pass, so that the frame hooks run while nothing moves.
    RenderDriver {
        objectName: "renderDriver"
        width: 1
        height: 1
    }

    Item {
        id: dialogPlaceholder
        objectName: "dialogPlaceholder"
        anchors.fill: parent
    }
}
