import QtQuick 2.15

// The houses page of the cyclopedia; `controller` is its tab's controller.
CyclopediaPage {
    objectName: "housesPage"
    titleTextId: "cyclopedia_houses_function"
}
