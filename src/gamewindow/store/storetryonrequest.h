#pragma once

#include <memory>

namespace marok::gameactions {
class IGameAction;
}
namespace marok::store {
struct TStoreOfferData;
}

namespace marok::gamewindow {

// The outfit dialog's request that shows the offer's mount or outfit on the player or a
// hireling, or null when the offer has nothing to try on.
std::shared_ptr<marok::gameactions::IGameAction> storeTryOnRequest(const marok::store::TStoreOfferData& offer);

}  // namespace marok::gamewindow
