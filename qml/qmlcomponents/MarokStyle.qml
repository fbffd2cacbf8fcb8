pragma Singleton
import QtQuick 2.15

// The client's look in one place: the views take sizes, timings and colours from here instead of
// writing their own numbers.
QtObject {
    // Timings, in milliseconds.
    readonly property int searchDelay: 250
    readonly property int tooltipDelay: 500

    // Sizes, in pixels.
    readonly property int buttonWidth: 48
    readonly property int buttonWidthBroad: 64
    readonly property int buttonHeight: 20
    readonly property int spacing: 4
    readonly property int margin: 8
    readonly property int borderWidth: 1
    readonly property int dialogCaptionHeight: 24
    readonly property int dialogMinimumWidth: 240
    readonly property int scrollBarWidth: 12
    readonly property int tableRowHeight: 20

    // Font sizes, in pixels.
    readonly property int fontSizeSmall: 10
    readonly property int fontSizeNormal: 12
    readonly property int fontSizeCaption: 14
    readonly property int fontSizeLarge: 18

    // Surfaces.
    readonly property color windowBackground: "#1c1c1c"
    readonly property color dialogBackground: "#2b2b2b"
    readonly property color dialogCaptionBackground: "#3a3226"
    readonly property color dialogBorder: "#8a6d3b"
    readonly property color panelBackground: "#242424"
    readonly property color buttonBackground: "#4a4a4a"
    readonly property color buttonBackgroundHovered: "#5c5c5c"
    readonly property color buttonBackgroundPressed: "#383838"
    readonly property color buttonBackgroundDisabled: "#333333"
    readonly property color inputBackground: "#141414"
    readonly property color focusFrame: "#e0c068"
    readonly property color tableRowEven: "#262626"
    readonly property color tableRowOdd: "#2e2e2e"
    readonly property color tableRowSelected: "#4d4430"

    // Text colours: white1 is the brightest, grey the dimmest.
    readonly property color white1: "#ffffff"
    readonly property color white2: "#f0f0f0"
    readonly property color white3: "#dcdcdc"
    readonly property color white4: "#c0c0c0"
    readonly property color grey1: "#909090"
    readonly property color grey2: "#707070"
    readonly property color gold1: "#f0e0b0"
    readonly property color gold2: "#e0c068"
    readonly property color green1: "#44dd44"
    readonly property color green2: "#229922"
    readonly property color red1: "#ff5050"
    readonly property color red2: "#c02020"
    readonly property color blue1: "#6fa8ff"
    readonly property color orange1: "#ffa040"
    readonly property color textDefault: white3
    readonly property color textDisabled: grey2
    readonly property color textCaption: gold1
    // Texts the player clicks to go somewhere: the gold of the frames, lighter under the mouse.
    readonly property color link: gold2
    readonly property color linkHovered: gold1
    // The outline around captions drawn straight over the game, as the lens help's.
    readonly property color lensHelpCaptionOutline: "#000000"

    // The VIP list's rows by state, the light of a fresh login and the group sections.
    readonly property color vipOnline: green1
    readonly property color vipOffline: red1
    readonly property color vipPending: orange1
    readonly property color vipExerciseWeaponTraining: blue1
    readonly property color vipHighlight: "#5a5a2a"
    readonly property color vipGroup: gold2

    // The skill wheel's quarters, in the order top left, top right, bottom left, bottom right.
    readonly property color skillWheelQuarterTopLeft: "#3fae6a"
    readonly property color skillWheelQuarterTopRight: "#c9524a"
    readonly property color skillWheelQuarterBottomLeft: "#4f7fd0"
    readonly property color skillWheelQuarterBottomRight: "#d0a840"
}
