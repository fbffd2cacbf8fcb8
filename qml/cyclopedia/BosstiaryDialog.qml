import QtQuick 2.15

// The bosstiary page of the cyclopedia; `controller` is its tab's controller.
CyclopediaPage {
    objectName: "bosstiaryPage"
    titleTextId: "cyclopedia_bosstiary_function"
}
