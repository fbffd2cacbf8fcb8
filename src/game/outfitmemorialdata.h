#pragma once

#include <QMetaType>
#include <QStringList>
#include <QtGlobal>

namespace marok::protobuf::protocol {
class GameserverMessageOutfitMemorial;
}

namespace marok::game {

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

TOutfitMemorialData outfitMemorialDataFromMessage(
    const marok::protobuf::protocol::GameserverMessageOutfitMemorial& Message);

}  // namespace marok::game

Q_DECLARE_METATYPE(marok::game::TOutfitMemorialData)
