import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The window, the renderer, antialiasing and the frame rate.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.graphicsOptions : null

    spacing: 6

    OptionsComboBoxRow {
        page: optionsPage.page
        listProperty: "rendererListModel"
        indexProperty: "rendererIndex"
        textId: "optionsmenu_graphics_renderer"
    }
    Text {
        objectName: "rendererTooltipText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: optionsPage.page ? optionsPage.page.tooltipTextDisabledRenderers : ""
    }

    OptionsComboBoxRow {
        page: optionsPage.page
        listProperty: "antialiasingModeListModel"
        indexProperty: "antialiasingModeIndex"
        textId: "optionsmenu_graphics_antialiasing"
    }
    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "borderlessWindow", "textId": "optionsmenu_graphics_borderless_window" },
            { "property": "scaleOnlyByEvenMultiples", "textId": "optionsmenu_graphics_scale_even_multiples" },
            { "property": "vSync", "textId": "optionsmenu_graphics_vsync" },
            { "property": "noFpsLimitEnabled", "textId": "optionsmenu_graphics_no_fps_limit", "enabledProperty": "canChangeFpsLimitCheckbox" }
        ]
    }
    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "fpsLimit"
        textId: "optionsmenu_graphics_fps_limit"
        from: 10
        to: 200
        enabled: optionsPage.page ? !optionsPage.page.noFpsLimitEnabled : false
    }

    Text {
        objectName: "frameRateText"
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("optionsmenu_graphics_current_frame_rate").arg(optionsPage.controller ? optionsPage.controller.currentFrameRate : "")
    }
}
