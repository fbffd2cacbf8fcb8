#pragma once

#include "config/marokconfigkeys.h"

#include <QSet>
#include <QSettings>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>
#include <utility>

namespace marok::config {

// Registers the embedded default configuration (":/conf/config.ini"). The configuration is a
// static library, so its resource is not registered by itself: the application and every test
// that loads config.ini call this once before `loadConfigIni`. Calling it again does no harm.
void initConfigResources();

// Path of the embedded default configuration inside the resources.
inline const QString EMBEDDED_CONFIG_INI_PATH = QStringLiteral(":/conf/config.ini");

// Sound tuning. The [SOUND] section of config.ini documents these values, but the program
// does not read them from the file.
struct TSoundSettings
{
    using TSecondsRange = std::pair<quint16, quint16>;

    quint32 numberOfSoundStreams = 64;
    quint8 fadeSteps = 100;
    quint16 ambienceStreamFadeDuration = 1000;
    quint16 ambienceObjectStreamFadeDuration = 500;
    quint8 distanceFadePerStep = 10;
    quint8 distanceFadeBase = 100;
    quint8 distanceModifierForZ = 3;
    quint16 musicFadeDuration = 2000;
    qint32 musicMaxSecondsPlaying = -1;
    TSecondsRange musicRandomDelayFirstTrackSeconds{10, 120};
    TSecondsRange musicRandomDelayNextTrackSeconds{120, 600};
    TSecondsRange musicRandomDelayEarliestRepetitionInSeconds{600, 1200};
    TSecondsRange musicRandomDelayEarliestRepetitionForImmediateInSeconds{60, 180};
    quint16 distanceAttackImpactDelay = 250;
    bool disableAmbienceStreams = false;
    bool disableAmbienceObjectSounds = false;
    quint8 musicVolumeWithBattlesign = 100;
    float ambienceStreamSingleSoundsDelayMultiplier = 2.0f;
};

// Typed access to config.ini. Nothing is cached: every getter reads the settings when it is
// called. A value outside its key's limit is used clamped and logged once per key; reading
// never writes, since writing through QSettings would rewrite the user's whole file (its
// comments, order and quoting gone).
class TMarokConfig
{
public:
    // The config owns the settings it reads.
    explicit TMarokConfig(std::unique_ptr<QSettings> pSettings);

    QUrl getUrl(const QString& key, const QUrl& defaultUrl) const;
    quint32 getUInt(const QString& section, const QString& key, quint32 defaultValue) const;
    quint32 getUIntWithMinimum(const QString& section, const QString& key, quint32 defaultValue, quint32 minimum) const;
    quint32 getUIntWithMinimum(const TUIntSetting& setting) const;
    qint64 getInt64(const QString& section, const QString& key, qint64 defaultValue) const;
    // Always section FPSHISTORY.
    qint64 getInt64WithMinimum(const QString& key, qint64 defaultValue, qint64 minimum) const;
    quint64 getUInt64(const QString& section, const QString& key, quint64 defaultValue) const;
    double getDouble(const QString& section, const QString& key, double defaultValue) const;
    bool getBool(const QString& section, const QString& key, bool defaultValue) const;
    QString getString(const QString& section, const QString& key, const QString& defaultValue) const;

    // "the setting <section>/<key> in '<file>'", for messages that send the user to the value.
    QString describeSetting(const QString& section, const QString& key) const;

    QUrl getLoginWebServiceUrl() const;
    QUrl getClientWebServiceUrl() const;
    qint64 getFpsHistorySampleRate() const;
    qint64 getFpsHistoryUploadRate() const;
    quint32 getMaximumNumberOfEffects() const;
    qint64 getMissileFlyDelay() const;
    qint64 getNumericalEffectDisplayDuration() const;
    qint64 getTemporaryMarkDisplayDuration() const;
    qint64 getMillisecondsForAmbientLightChange() const;
    qint64 getNumericalEffectMergeDuration() const;
    QString getRenderLoopType() const;
    quint64 getMaxMillisecondsToFinishCurrentMovementBeforeSendNext() const;
    double getMinPercentageOfCurrentMovementBeforeSendNext() const;
    TSoundSettings getSoundSettings() const;

    // The same durations under the unit-suffixed names some callers use.
    qint64 getMissileFlyDelayMsec() const { return getMissileFlyDelay(); }
    qint64 getNumericalEffectDisplayDurationMsec() const { return getNumericalEffectDisplayDuration(); }
    qint64 getNumericalEffectMergeDurationMsec() const { return getNumericalEffectMergeDuration(); }
    qint64 getTemporaryMarkDisplayDurationMsec() const { return getTemporaryMarkDisplayDuration(); }
    qint64 getFpsHistorySampleRateMsec() const { return getFpsHistorySampleRate(); }
    qint64 getFpsHistoryUploadRateSec() const { return getFpsHistoryUploadRate(); }

private:
    QVariant readValue(const QString& section, const QString& key, const QVariant& defaultValue) const;
    // "section/key" with its stored text, the file and the value used, once per key.
    void logLimitedValue(const QString& section, const QString& key, const QVariant& stored,
                         const QVariant& used) const;

    std::unique_ptr<QSettings> m_pSettings;
    mutable QSet<QString> m_loggedLimitedKeys;
};

// Default number of decoded spritesheets kept in the sprite cache when config.ini names none:
// half the physical memory (0 when unknown), at most 512 MiB, in units of one 384x384 RGBA
// sheet, and never fewer than 350.
quint32 defaultSpritesheetCacheSize(quint64 physicalMemoryBytes);

// [GRAPHICS] spritesheetCacheSize with the computed default and a minimum of 2; logs the
// size it settles on.
quint32 readSpritesheetCacheSize(const TMarokConfig& config, quint64 physicalMemoryBytes);

}  // namespace marok::config
