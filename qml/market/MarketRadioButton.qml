import QtQuick 2.15
import "qrc:/qmlcomponents"

// One choice of the offer form's kind; its label keeps its colour while the form waits for an
// object, so that the choice stays readable.
MarokRadioButton {
    disabledTextColor: MarokStyle.textDefault
}
