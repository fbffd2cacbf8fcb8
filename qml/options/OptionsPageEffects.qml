import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Light and its levels.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.effectsOptions : null

    spacing: 6

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "lightEffects", "textId": "optionsmenu_effects_light" }
        ]
    }
    Text {
        objectName: "rendererLimitationsText"
        visible: optionsPage.page ? optionsPage.page.rendererLimitationsActive : false
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: qsTrId("optionsmenu_effects_software_renderer_note")
    }

    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "ambientLightLevel"
        textId: "optionsmenu_effects_ambient_light"
        to: 100
    }
    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "levelSeparatorLevel"
        textId: "optionsmenu_effects_level_separator"
        to: 100
    }
    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "lightAttenuationCloudsIndoor"
        textId: "optionsmenu_effects_attenuation_clouds_indoor"
        to: 200
    }
}
