import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Help in and out of the game, the about box, backups of the options and the minimap, and the
// imports of older clients' files.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property bool inGame: controller ? controller.isInGame : false

    spacing: 6

    OptionsSectionCaption { textId: "optionsmenu_help_caption" }

    Grid {
        columns: 2
        spacing: 4

        Repeater {
            model: [
                { "name": "lensHelp", "textId": "optionsmenu_help_lens_help", "slot": "activateLensehelp", "inGame": true },
                { "name": "helpChannel", "textId": "optionsmenu_help_help_channel", "slot": "openHelpChannel", "inGame": true },
                { "name": "manual", "textId": "optionsmenu_help_manual", "slot": "openManuelUrl", "inGame": false },
                { "name": "faq", "textId": "optionsmenu_help_faq", "slot": "openFaqUrl", "inGame": false },
                { "name": "compendium", "textId": "optionsmenu_help_compendium", "slot": "showCompendium", "inGame": true },
                { "name": "ruleViolations", "textId": "optionsmenu_help_rule_violations", "slot": "showRuleViolationsText", "inGame": false },
                { "name": "about", "textId": "optionsmenu_help_about", "slot": "showAboutDialog", "inGame": false }
            ]

            MarokDialogButton {
                objectName: modelData.name + "Button"
                width: 260
                enabled: !modelData.inGame || optionsPage.inGame
                text: qsTrId(modelData.textId)
                onClicked: optionsPage.controller[modelData.slot]()
            }
        }
    }

    OptionsSectionCaption { textId: "optionsmenu_backup_caption" }

    Grid {
        columns: 2
        spacing: 4

        Repeater {
            model: [
                { "name": "exportOptions", "textId": "optionsmenu_export_all_options", "slot": "chooseFileForExportAllOptions" },
                { "name": "importOptions", "textId": "optionsmenu_import_all_options", "slot": "chooseFileForImportAllOptions" },
                { "name": "exportMinimap", "textId": "optionsmenu_export_minimap", "slot": "chooseFileForExportMinimap" }
            ]

            MarokDialogButton {
                objectName: modelData.name + "Button"
                width: 260
                text: qsTrId(modelData.textId)
                onClicked: optionsPage.controller[modelData.slot]()
            }
        }
    }

    OptionsSectionCaption { textId: "optionsmenu_import_older_client_caption" }

    Grid {
        columns: 2
        spacing: 4

        Repeater {
            model: [
                { "name": "importStandaloneConfig", "textId": "optionsmenu_import_standalone_config", "slot": "showImportStandaloneConfigDialog" },
                { "name": "importStandaloneMinimap", "textId": "optionsmenu_import_standalone_minimap", "slot": "showImportStandaloneMinimapDialog" },
                { "name": "importFlashMinimap", "textId": "optionsmenu_import_flash_minimap", "slot": "showImportFlashMinimapDialog" }
            ]

            MarokDialogButton {
                objectName: modelData.name + "Button"
                width: 260
                text: qsTrId(modelData.textId)
                onClicked: optionsPage.controller[modelData.slot]()
            }
        }
    }
}
