import QtQuick 2.15
import "qrc:/qmlcomponents"

// A spell for a button, chosen from the list, with its parameters when it takes some.
MarokDialog {
    id: spellDialog

    property QtObject controller: null

    width: 400
    caption: !controller ? ""
             : (controller.showActionBarTarget ? qsTrId("actionbar_assign_spell_dialog_caption").arg(controller.buttonName)
                                               : qsTrId("actionbar_assign_spell_dialog_caption_short"))

    function accept() {
        if (spellDialog.controller)
            spellDialog.controller.onOkClicked(parametersField.text)
    }

    Component.onCompleted: {
        spellDialog.onReturnPressedFunction = spellDialog.accept
        spellDialog.onCancelPressedFunction = function() {
            if (spellDialog.controller)
                spellDialog.controller.onCloseClicked()
        }
    }

    ActionBarChoiceList {
        objectName: "spellList"
        width: parent.width
        model: spellDialog.controller ? spellDialog.controller.spellListModel : null
        currentRow: spellDialog.controller ? spellDialog.controller.spellListIndex : -1
        onChosen: if (spellDialog.controller) spellDialog.controller.spellSelected(enumId)
    }

    MarokCheckBox {
        objectName: "showOnlyKnownSpellsCheckBox"
        text: qsTrId("actionbar_assign_spell_dialog_show_only_known")
        checked: spellDialog.controller ? spellDialog.controller.showOnlyKnownSpells : true
        onToggled: if (spellDialog.controller) spellDialog.controller.showOnlyKnownSpells = checked
    }

    Row {
        width: parent.width
        spacing: 8

        Image {
            objectName: "selectedSpellIcon"
            width: 32
            height: 32
            source: spellDialog.controller ? spellDialog.controller.spellIconUrl : ""
        }
        Column {
            width: parent.width - 40
            Text {
                objectName: "spellNameText"
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: MarokStyle.gold1
                font.pixelSize: MarokStyle.fontSizeNormal
                font.bold: true
                text: spellDialog.controller ? spellDialog.controller.spellName : ""
            }
            Text {
                objectName: "spellFormulaText"
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
                text: spellDialog.controller ? spellDialog.controller.spellFormula : ""
            }
        }
    }

    Text {
        width: parent.width
        visible: parametersField.visible
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("actionbar_assign_spell_dialog_parameters").arg(
                  spellDialog.controller ? spellDialog.controller.spellParameterHints : "")
    }

    MarokTextField {
        id: parametersField
        objectName: "parametersField"
        width: parent.width
        visible: spellDialog.controller !== null && spellDialog.controller.spellNeedsParameters
        maximumLength: 100
        text: spellDialog.controller ? spellDialog.controller.spellParameters : ""
    }

    ActionBarDialogButtons {
        width: parent.width
        okEnabled: spellDialog.controller !== null && spellDialog.controller.spellName !== ""
        onOk: spellDialog.accept()
        onApply: if (spellDialog.controller) spellDialog.controller.onApplyClicked(parametersField.text)
        onClose: if (spellDialog.controller) spellDialog.controller.onCloseClicked()
    }
}
