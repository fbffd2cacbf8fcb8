#pragma once

#include "appearances/appearancetype.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <set>
#include <vector>

namespace marok::game {

// For each NPC, the object types it buys (an offer with a buy price above 0), turned around
// from the NPC offers of the appearance types. Filled once the appearances are loaded; the
// stash dialog filters stored items by trader with it. It stands with the appearances, below the
// asset handler that fills it, under the session's name. GUI thread only.
class TTraderStorage
{
public:
    virtual ~TTraderStorage();

    // Adds every buying offer of the types to its NPC's set, in list order; what an earlier
    // call added stays. Names are compared case-sensitively.
    virtual void updateFromAppearanceTypes(const std::vector<marok::appearances::TAppearanceType>& AppearanceTypes);
    // A copy of the trader's set; empty for a name without one.
    virtual std::set<quint16> getObjectTypesOfTrader(const QString& TraderName) const;

private:
    std::map<QString, std::set<quint16>> m_objectTypesByTrader;
};

}  // namespace marok::game
