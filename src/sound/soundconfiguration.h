#pragma once

#include "config/marokconfig.h"

#include <QObject>

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::sound {

// The one place where the sound controllers learn the fixed sound settings and the user's
// sound options.
class TSoundConfiguration : public QObject
{
    Q_OBJECT

public:
    TSoundConfiguration(const marok::config::TSoundSettings& Settings,
                        std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TSoundConfiguration() override;

    virtual const marok::config::TSoundSettings& getSoundSettings() const { return m_settings; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

Q_SIGNALS:
    void soundConfigurationChanged();

private:
    const marok::config::TSoundSettings m_settings;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
};

}  // namespace marok::sound
