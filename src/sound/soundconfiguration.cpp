#include "sound/soundconfiguration.h"

namespace marok::sound {

TSoundConfiguration::TSoundConfiguration(const marok::config::TSoundSettings& Settings,
                                         std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                         QObject* pParent)
    : QObject(pParent)
    , m_settings(Settings)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TSoundConfiguration::~TSoundConfiguration() = default;

}  // namespace marok::sound
