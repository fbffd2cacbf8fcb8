#pragma once

#include <QObject>

#include <memory>

namespace marok::sound {

class TSoundConfiguration;

// Plays the client's sounds. The client makes at most one; without it sessions run silent.
class TSoundController : public QObject
{
    Q_OBJECT

public:
    // Without a configuration the controller plays by the fixed default settings.
    explicit TSoundController(std::shared_ptr<TSoundConfiguration> pSoundConfiguration = nullptr,
                              QObject* pParent = nullptr);
    ~TSoundController() override;

    virtual std::shared_ptr<TSoundConfiguration> getSoundConfiguration() const { return m_pSoundConfiguration; }

private:
    std::shared_ptr<TSoundConfiguration> m_pSoundConfiguration;
};

}  // namespace marok::sound
