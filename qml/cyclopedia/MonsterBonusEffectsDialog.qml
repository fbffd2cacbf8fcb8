import QtQuick 2.15

// The charms page of the cyclopedia; `controller` is its tab's controller.
CyclopediaPage {
    objectName: "bonusEffectsPage"
    titleTextId: "cyclopedia_bonuseffects_function"
}
