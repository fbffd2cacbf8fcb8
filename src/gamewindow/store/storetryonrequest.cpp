/*
 * Turns a store offer into the outfit request that previews it: the visualisation yields the look
 * type and the try-on mode yields the request mode. Both choices must succeed, since a kind or
 * mode outside the constants below gives null, and a caller has to be ready for that.
 */
#include "gamewindow/store/storetryonrequest.h"

#include "creatures/creaturesex.h"
#include "gameactions/outfitactions.h"
#include "store/storerecords.h"

namespace marok::gamewindow {

namespace {

constexpr int VISUALISATION_MOUNT = 1;
constexpr int VISUALISATION_OUTFIT = 2;
constexpr int VISUALISATION_BOTH_GENDER_OUTFITS = 4;
constexpr int TRY_ON_PLAYER_OUTFIT = 1;
constexpr int TRY_ON_HIRELING_OUTFIT = 2;
constexpr quint32 GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT = 1;
constexpr quint32 GETOUTFIT_TRY_HIRELING_OUTFIT = 3;

}  // namespace

std::shared_ptr<gameactions::IGameAction> storeTryOnRequest(const store::TStoreOfferData& offer)
{
    const store::TStoreVisualisationData& look = offer.visualisation;
    quint32 lookType = 0;
    // A mount and a single outfit share one id field. The two-gender outfit chooses by the offer's
    // gender, where every value other than MALE takes the female look.
    if (look.kind == VISUALISATION_MOUNT || look.kind == VISUALISATION_OUTFIT)
        lookType = look.appearanceTypeId;
    else if (look.kind == VISUALISATION_BOTH_GENDER_OUTFITS)
        lookType = look.gender == int(creatures::ECreatureSex::MALE) ? look.maleAppearanceTypeId
                                                                     : look.femaleAppearanceTypeId;
    else
        return nullptr;
    // The offer and the request number their modes differently: hireling mode 2 of an offer
    // becomes 3 in the request.
    quint32 mode = 0;
    if (offer.tryOnMode == TRY_ON_PLAYER_OUTFIT)
        mode = GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT;
    else if (offer.tryOnMode == TRY_ON_HIRELING_OUTFIT)
        mode = GETOUTFIT_TRY_HIRELING_OUTFIT;
    else
        return nullptr;
    return std::make_shared<gameactions::TGameActionRequestOutfitsFromServer>(mode, lookType, 0);
}

}  // namespace marok::gamewindow
