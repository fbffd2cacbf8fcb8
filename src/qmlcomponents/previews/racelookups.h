#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
class TOutfitAppearanceInstance;
}  // namespace marok::appearances

namespace marok::qmlcomponents {

// The race tables live above the component library, so the game client hands the previews its
// two lookups at UI start. Set and read on the GUI thread; empty until set.
struct TRaceLookups
{
    // The name a race is shown with; the unknown-race text for one the tables lack.
    std::function<QString(quint16 raceId)> name;
    // How a race looks: its outfit or the object it shows; null for a race the tables lack.
    std::function<std::shared_ptr<appearances::TOutfitAppearanceInstance>(
        quint16 raceId, const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pFactory)>
        appearance;
};

void setRaceLookups(TRaceLookups lookups);
const TRaceLookups& raceLookups();

}  // namespace marok::qmlcomponents
