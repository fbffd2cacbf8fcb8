#pragma once

#include "config/marokconfig.h"
#include "protobuf/sound/sounds-common.pb.h"
#include "sound/soundsource.h"
#include "sound/soundtriggerdata.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::config {
class TClientOptions;
enum class EClientOption : int;
}  // namespace marok::config

namespace marok::sound {

class ISoundGameSessionSource;

// Whether a numeric sound effect may play, and how loud (0 to 100).
struct TSoundEffectSettings
{
    bool enabled = false;
    quint8 volume = 0;

    bool operator==(const TSoundEffectSettings& Other) const
    {
        return enabled == Other.enabled && volume == Other.volume;
    }
};

// The one place where the sound controllers learn the fixed sound settings and the user's
// sound options: how loud each category is and whether a numeric sound effect may play.
class TSoundConfiguration : public QObject
{
    Q_OBJECT

public:
    // Without options every volume is 0 and every switch off.
    TSoundConfiguration(const marok::config::TSoundSettings& Settings,
                        std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TSoundConfiguration() override;

    virtual const marok::config::TSoundSettings& getSoundSettings() const { return m_settings; }
    const marok::config::TSoundSettings& settings() const { return m_settings; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

    // The session whose chat channels the chat sounds are checked against; empty between
    // sessions.
    void setGameSession(std::shared_ptr<ISoundGameSessionSource> pGameSession);

    TSoundEffectSettings getEffectSettings(marok::protobuf::sound::ENumericSoundType Type, const TSoundContext& Context,
                                           ESoundSource Source) const;

    // The master volume scales every other one.
    quint8 masterVolume() const;
    quint8 musicVolume() const;
    quint8 ambienceVolume() const;
    quint8 itemsVolume() const;
    quint8 uiVolume() const;
    quint8 eventsVolume() const;
    quint8 ownVolume() const;
    quint8 othersVolume() const;
    quint8 creaturesVolume() const;
    bool shouldPlayMusic() const;

    // The highest level of every volume: a percentage.
    static constexpr quint32 MAXIMUM_VOLUME = 100;

    // A category volume under a master volume, truncated the way the volumes are everywhere;
    // levels above the maximum count as the maximum.
    static quint8 scaledVolume(quint8 Master, quint32 Category);

Q_SIGNALS:
    void soundConfigurationChanged();

public Q_SLOTS:
    void onSoundOptionsChanged();

private:
    bool isOn(marok::config::EClientOption Option) const;
    quint8 categoryVolume(marok::config::EClientOption Option) const;
    // The option's level within 0 to the maximum.
    quint8 volumeOption(marok::config::EClientOption Option) const;
    TSoundEffectSettings battleSettings(ESoundSource Source, bool OwnEnabled, bool OthersEnabled,
                                        bool CreaturesEnabled) const;
    bool isChatSoundEnabled(const TSoundContext& Context) const;
    bool isChannelSoundEnabled(quint16 ChannelId) const;

    const marok::config::TSoundSettings m_settings;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    // Watched only: the session holds the configuration through the sound controller.
    std::weak_ptr<ISoundGameSessionSource> m_pGameSession;
};

}  // namespace marok::sound
