#pragma once

#include "config/marokconfig.h"

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::sound {

// The sound settings together with the player's sound options.
class TSoundConfiguration
{
public:
    TSoundConfiguration(const config::TSoundSettings& SoundSettings, std::shared_ptr<config::TClientOptions> pOptions);
    virtual ~TSoundConfiguration();

    // The configuration's own copy of the settings.
    const config::TSoundSettings& getSoundSettings() const { return m_SoundSettings; }

private:
    const config::TSoundSettings m_SoundSettings;
    std::shared_ptr<config::TClientOptions> m_pOptions;
};

}  // namespace marok::sound
