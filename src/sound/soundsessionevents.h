#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QObject>

namespace marok::sound {

// The session's news for the sound controller. The session sits above sound, so it relays its
// player creature's moves and its player data changes through this object, whichever creature
// is the player at the time.
class TSoundSessionEvents : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void playerPositionChanged(marok::worldmap::TWorldMapCoordinate Position);
    void playerDataChanged();
};

}  // namespace marok::sound
