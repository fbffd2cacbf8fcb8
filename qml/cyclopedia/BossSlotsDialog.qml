import QtQuick 2.15

// The boss slots page of the cyclopedia; `controller` is its tab's controller.
CyclopediaPage {
    objectName: "bossSlotsPage"
    titleTextId: "cyclopedia_bossslots_function"
}
