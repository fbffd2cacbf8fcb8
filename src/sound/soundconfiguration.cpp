#include "sound/soundconfiguration.h"

#include "config/clientoptions.h"

namespace marok::sound {

TSoundConfiguration::TSoundConfiguration(const config::TSoundSettings& SoundSettings,
                                         std::shared_ptr<config::TClientOptions> pOptions)
    : m_SoundSettings(SoundSettings), m_pOptions(std::move(pOptions))
{
}

TSoundConfiguration::~TSoundConfiguration() = default;

}  // namespace marok::sound
