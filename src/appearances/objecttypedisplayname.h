#pragma once

#include <QString>

namespace marok::appearances {

class TAppearanceInstance;

// The name under which the analysers show an object: the market name, the coin texts, the
// type's name, or the "dummy_unknown" text.
QString getObjectTypeDisplayName(const TAppearanceInstance& instance);

}  // namespace marok::appearances
