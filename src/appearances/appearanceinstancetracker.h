#pragma once

#include "sprites/spritesheetmetadata.h"

#include <QObject>

namespace marok::appearances {

// Counts the live appearance instances and the spritesheets they draw from, and asks for a
// spritesheet when an instance needs one that is not there. Instances and their counts join
// this class when the instances are built; until then it asks for nothing.
class TAppearanceInstanceTracker : public QObject
{
    Q_OBJECT

public:
    explicit TAppearanceInstanceTracker(QObject* pParent = nullptr);
    ~TAppearanceInstanceTracker() override;

Q_SIGNALS:
    void loadSpritesheetWithID(marok::sprites::TSpritesheetID SpritesheetID);
};

}  // namespace marok::appearances
