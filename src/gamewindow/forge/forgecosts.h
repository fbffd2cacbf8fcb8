#pragma once

#include <QtGlobal>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::exaltation {
class TExaltationStorage;
}

namespace marok::gamewindow {

// The upgrade classification of an object type; 0 for a type without one or unknown to the
// factory.
quint8 upgradeClassificationOf(const appearances::TAppearanceInstanceFactory& factory, quint16 typeId);

// The forge's prices as numbers a view can show: a classification or tier the forge does not price
// costs 0, as does classification 0, instead of the storage's exception. A transfer pays the
// price of the tier below the source's, so a tier-0 source costs 0 too.
quint64 fusionGoldCostOrZero(const exaltation::TExaltationStorage& forge, quint8 classification, quint8 tier);
quint64 transferGoldCostOrZero(const exaltation::TExaltationStorage& forge, quint8 classification, quint8 sourceTier);

}  // namespace marok::gamewindow
