#pragma once

namespace marok::appearances {

// Holds every appearance type of the loaded appearance catalogue. The client makes one and
// shares it with every game session.
class TAppearancesManager
{
public:
    TAppearancesManager();
    virtual ~TAppearancesManager();
};

}  // namespace marok::appearances
