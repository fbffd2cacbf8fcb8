import QtQuick 2.15
// After QtQuick, whose Binding has no restore mode.
import QtQml 2.15
import "qrc:/qmlcomponents"

// A number filter of the team list: each typed digit filters at once, and the field takes the
// list's filter only while it is not being edited, so that a typed 0 (which filters nothing) or a
// leading zero stays as the player typed it.
MarokTextField {
    id: filterField

    property QtObject list: null
    property string filterName

    onTextEdited: {
        if (list && list[filterName] !== text)
            list[filterName] = text
    }

    Binding {
        target: filterField
        property: "text"
        value: filterField.list ? filterField.list[filterField.filterName] : ""
        when: !filterField.activeFocus
        restoreMode: Binding.RestoreNone
    }
}
