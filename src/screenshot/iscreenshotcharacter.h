#pragma once

#include <QString>

namespace marok::screenshot {

// What the screenshots need of a game session: the name of the session's own character, empty
// while it is not known.
class IScreenshotCharacter
{
public:
    virtual ~IScreenshotCharacter() = default;

    virtual QString screenshotCharacterName() const = 0;
};

}  // namespace marok::screenshot
