#pragma once

namespace marok::qmlcomponents {

// Plays the sounds of the user interface. Until the interface's sound output exists it plays
// nothing.
class TSoundHelperService
{
public:
    static void playSound(int soundId);
};

}  // namespace marok::qmlcomponents
