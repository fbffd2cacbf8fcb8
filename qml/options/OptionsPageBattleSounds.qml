import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The sounds of fights: the own, the others' and the creatures'.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.battleSoundsOptions : null

    spacing: 6

    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "ownVolume"
        textId: "optionsmenu_battlesounds_own_volume"
        to: 100
    }
    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "ownSpellsEnabled", "textId": "optionsmenu_battlesounds_own_spells" },
            { "property": "ownAttackSpellsEnabled", "textId": "optionsmenu_battlesounds_own_attack_spells" },
            { "property": "ownHealingSpellsEnabled", "textId": "optionsmenu_battlesounds_own_healing_spells" },
            { "property": "ownSupportSpellsEnabled", "textId": "optionsmenu_battlesounds_own_support_spells" },
            { "property": "ownWeaponsEnabled", "textId": "optionsmenu_battlesounds_own_weapons" }
        ]
    }
    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "othersVolume"
        textId: "optionsmenu_battlesounds_others_volume"
        to: 100
    }
    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "othersSpellsEnabled", "textId": "optionsmenu_battlesounds_others_spells" },
            { "property": "othersAttackSpellsEnabled", "textId": "optionsmenu_battlesounds_others_attack_spells" },
            { "property": "othersHealingSpellsEnabled", "textId": "optionsmenu_battlesounds_others_healing_spells" },
            { "property": "othersSupportSpellsEnabled", "textId": "optionsmenu_battlesounds_others_support_spells" },
            { "property": "othersWeaponsEnabled", "textId": "optionsmenu_battlesounds_others_weapons" }
        ]
    }
    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "creaturesVolume"
        textId: "optionsmenu_battlesounds_creatures_volume"
        to: 100
    }
    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "creaturesNoisesEnabled", "textId": "optionsmenu_battlesounds_creatures_noises" },
            { "property": "creaturesDeathEnabled", "textId": "optionsmenu_battlesounds_creatures_death" },
            { "property": "creaturesAttacksEnabled", "textId": "optionsmenu_battlesounds_creatures_attacks" }
        ]
    }
}
