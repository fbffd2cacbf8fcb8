#pragma once

#include <QObject>

#include <memory>

namespace marok::sound {

class TSoundConfiguration;

// The pool of sound players, one per sound stream. It plays nothing yet.
class TSoundPlayerManager : public QObject
{
    Q_OBJECT

public:
    TSoundPlayerManager(int PlayerCount, std::shared_ptr<TSoundConfiguration> pSoundConfiguration,
                        QObject* pParent = nullptr);
    ~TSoundPlayerManager() override;

    int getPlayerCount() const { return m_playerCount; }

private:
    const int m_playerCount;
    std::shared_ptr<TSoundConfiguration> m_pSoundConfiguration;
};

}  // namespace marok::sound
