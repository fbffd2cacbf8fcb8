#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::gamewindow {

// One inspected object as the inspection dialogs show it.
struct TInspectObjectData
{
    // The inventory position when the server names none.
    static constexpr int NO_INVENTORY_POSITION = 99;

    QString name;
    // The protocol's 1 (head) .. 13 (blessings), unchanged.
    int inventoryPosition = NO_INVENTORY_POSITION;
    // (label, text) pairs in message order.
    std::vector<std::pair<QString, QString>> details;
    std::shared_ptr<marok::appearances::TAppearanceInstance> appearanceInstance;
    // The decimal count of a stack of more than one, else empty.
    QString countText;
    std::vector<quint32> values;
};

// The outfit memorial dialog's figures: the golden outfits' costs and owners, and the token
// outfits' prices and owners, each for the base outfit, one addon and both addons.
struct TOutfitMemorialData
{
    quint32 baseGoldenOutfitCost = 0;
    quint32 oneAddonGoldenOutfitCost = 0;
    quint32 fullGoldenOutfitCost = 0;
    quint32 baseTokenOutfitSilverTokens = 0;
    quint32 baseTokenOutfitGoldTokens = 0;
    quint32 oneAddonTokenOutfitSilverTokens = 0;
    quint32 oneAddonTokenOutfitGoldTokens = 0;
    quint32 fullTokenOutfitSilverTokens = 0;
    quint32 fullTokenOutfitGoldTokens = 0;
    QStringList baseGoldenOutfitOwners;
    QStringList oneAddonGoldenOutfitOwners;
    QStringList fullGoldenOutfitOwners;
    QStringList baseTokenOutfitOwners;
    QStringList oneAddonTokenOutfitOwners;
    QStringList fullTokenOutfitOwners;
};

}  // namespace marok::gamewindow

Q_DECLARE_METATYPE(marok::gamewindow::TInspectObjectData)
Q_DECLARE_METATYPE(std::vector<marok::gamewindow::TInspectObjectData>)
Q_DECLARE_METATYPE(marok::gamewindow::TOutfitMemorialData)
