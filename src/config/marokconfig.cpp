/*
 * Turns the text stored in the settings into typed values. Getters that look a value up go through
 * readValue, which selects the section and falls back to the caller's default when the key is
 * absent; the getter then converts the resulting QVariant. Getters with a limit clamp what they
 * converted and report it through logLimitedValue, which keeps the set of keys already reported.
 * The spritesheet functions at the end compute a default from the machine's memory and pass it
 * through the same path.
 */
#include "config/marokconfig.h"

#include <QDebug>
#include <QSettings>

#include <algorithm>

// Q_INIT_RESOURCE declares the resource's registration function at the point of use, so it
// must run outside any namespace.
static void registerMarokConfigResource()
{
    Q_INIT_RESOURCE(marokconfig);
}

namespace marok::config {

namespace {

// QSettings splits an unquoted INI value at its commas; a text or an address is meant whole.
QString textOf(const QVariant& value)
{
    // A stored value a,b arrives as the list [a, b] and is joined back to "a,b". Calling toString
    // directly on a list of several parts would give an empty text.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

}  // namespace

void initConfigResources()
{
    registerMarokConfigResource();
}

// A null pointer is accepted: lookups then yield the caller's defaults.
TMarokConfig::TMarokConfig(std::unique_ptr<QSettings> pSettings)
    : m_pSettings(std::move(pSettings))
{
}

QVariant TMarokConfig::readValue(const QString& section, const QString& key, const QVariant& defaultValue) const
{
    // The default is used when there are no settings or the key is absent. A key that is present
    // but unreadable still returns its stored value, and the getter's conversion decides what
    // becomes of it.
    if (!m_pSettings)
        return defaultValue;
    // Groups nest in QSettings, so each beginGroup needs its endGroup before returning. Left open,
    // a GRAPHICS group would make the next read look under GRAPHICS/NETWORK instead of NETWORK.
    m_pSettings->beginGroup(section);
    QVariant value = m_pSettings->value(key, defaultValue);
    m_pSettings->endGroup();
    return value;
}

void TMarokConfig::logLimitedValue(const QString& section, const QString& key, const QVariant& stored,
                                   const QVariant& used) const
{
    const QString name = section + QLatin1Char('/') + key;
    // Getters read afresh on each call, so without this set a value polled often would repeat its
    // warning. The set is not cleared: a second, different bad value for the same key stays
    // unreported by this object.
    if (m_loggedLimitedKeys.contains(name))
        return;
    m_loggedLimitedKeys.insert(name);
    const QString file = m_pSettings ? m_pSettings->fileName() : QString();
    // The four texts go into one arg call, which substitutes them in a single pass. Chained calls
    // would treat a %1 inside the stored text as a placeholder.
    qWarning().noquote() << QStringLiteral("The configuration value %1=%2 in '%3' is outside its limits: %4 is used "
                                           "in this run, and the file is left as it is")
                                .arg(name, textOf(stored), file, used.toString());
}

QUrl TMarokConfig::getUrl(const QString& key, const QUrl& defaultUrl) const
{
    const QVariant value = readValue(URLS_SECTION, key, defaultUrl);
    // The default comes back still typed as QUrl and is returned untouched. Text from the file
    // goes through textOf first, so an address containing commas stays whole.
    return value.userType() == QMetaType::QUrl ? value.toUrl() : QUrl(textOf(value));
}

quint32 TMarokConfig::getUInt(const QString& section, const QString& key, quint32 defaultValue) const
{
    // Text that is not a number converts to 0, not to the default.
    return readValue(section, key, defaultValue).toUInt();
}

// The default replaces an absent key, the minimum a value that is too small. With default 2048 and
// minimum 512, a missing key gives 2048, while both 100 and abc (converted to 0) give 512 and a
// warning. A default below the minimum is raised in the same way.
quint32 TMarokConfig::getUIntWithMinimum(const QString& section, const QString& key, quint32 defaultValue,
                                         quint32 minimum) const
{
    const QVariant stored = readValue(section, key, defaultValue);
    const quint32 value = stored.toUInt();
    if (value >= minimum)
        return value;
    logLimitedValue(section, key, stored, minimum);
    return minimum;
}

quint32 TMarokConfig::getUIntWithMinimum(const TUIntSetting& setting) const
{
    return getUIntWithMinimum(setting.section, setting.key, setting.defaultValue, setting.minimum);
}

qint64 TMarokConfig::getInt64(const QString& section, const QString& key, qint64 defaultValue) const
{
    return readValue(section, key, defaultValue).toLongLong();
}

qint64 TMarokConfig::getInt64WithMinimum(const QString& key, qint64 defaultValue, qint64 minimum) const
{
    const QVariant stored = readValue(FPSHISTORY_SECTION, key, defaultValue);
    const qint64 value = stored.toLongLong();
    if (value >= minimum)
        return value;
    logLimitedValue(FPSHISTORY_SECTION, key, stored, minimum);
    return minimum;
}

quint64 TMarokConfig::getUInt64(const QString& section, const QString& key, quint64 defaultValue) const
{
    return readValue(section, key, defaultValue).toULongLong();
}

double TMarokConfig::getDouble(const QString& section, const QString& key, double defaultValue) const
{
    return readValue(section, key, defaultValue).toDouble();
}

bool TMarokConfig::getBool(const QString& section, const QString& key, bool defaultValue) const
{
    // QVariant takes an empty text, 0 and false (in any letter case) as false and other text as
    // true, so "no" and "off" read as true.
    return readValue(section, key, defaultValue).toBool();
}

QString TMarokConfig::getString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return textOf(readValue(section, key, defaultValue));
}

QString TMarokConfig::describeSetting(const QString& section, const QString& key) const
{
    const QString name = section + QLatin1Char('/') + key;
    if (!m_pSettings)
        return QStringLiteral("the setting %1, which no configuration holds").arg(name);
    // Paths that begin with a colon are Qt resource paths, so these settings came from the
    // embedded file and there is no file on disk to name.
    if (m_pSettings->fileName().startsWith(QLatin1Char(':')))
        return QStringLiteral("the setting %1 of the built-in configuration").arg(name);
    return QStringLiteral("the setting %1 in '%2'").arg(name, m_pSettings->fileName());
}

QUrl TMarokConfig::getLoginWebServiceUrl() const
{
    return getUrl(LOGIN_WEB_SERVICE_KEY, QUrl());
}

QUrl TMarokConfig::getClientWebServiceUrl() const
{
    return getUrl(CLIENT_WEB_SERVICE_KEY, QUrl());
}

qint64 TMarokConfig::getFpsHistorySampleRate() const
{
    return getInt64WithMinimum(SAMPLE_RATE_KEY, 1000, 100);
}

qint64 TMarokConfig::getFpsHistoryUploadRate() const
{
    return getInt64WithMinimum(UPLOAD_RATE_KEY, 60, 1);
}

quint32 TMarokConfig::getMaximumNumberOfEffects() const
{
    constexpr quint32 maximum = 800;
    const QVariant stored = readValue(GRAPHICS_SECTION, MAXIMUM_NUMBER_OF_EFFECTS_KEY, 400u);
    const quint32 value = stored.toUInt();
    // This limit is an upper one, so 0 passes: 1000 becomes 800 with a warning, 0 stays 0.
    if (value <= maximum)
        return value;
    logLimitedValue(GRAPHICS_SECTION, MAXIMUM_NUMBER_OF_EFFECTS_KEY, stored, maximum);
    return maximum;
}

qint64 TMarokConfig::getMissileFlyDelay() const
{
    return getInt64(GRAPHICS_SECTION, MISSILE_FLY_DELAY_KEY, 150);
}

qint64 TMarokConfig::getNumericalEffectDisplayDuration() const
{
    return getInt64(GRAPHICS_SECTION, NUMERICAL_EFFECT_DISPLAY_DURATION_KEY, 1000);
}

qint64 TMarokConfig::getTemporaryMarkDisplayDuration() const
{
    return getInt64(GRAPHICS_SECTION, TEMPORARY_MARK_DISPLAY_DURATION_KEY, 1000);
}

qint64 TMarokConfig::getMillisecondsForAmbientLightChange() const
{
    return getInt64(GRAPHICS_SECTION, MILLISECONDS_FOR_AMBIENT_LIGHT_CHANGE_KEY, 10200);
}

qint64 TMarokConfig::getNumericalEffectMergeDuration() const
{
    return getInt64(GRAPHICS_SECTION, NUMERICAL_EFFECT_MERGE_DURATION_KEY, 100);
}

QString TMarokConfig::getRenderLoopType() const
{
    return getString(GRAPHICS_SECTION, RENDER_LOOP_TYPE_KEY, QStringLiteral("basic"));
}

quint64 TMarokConfig::getMaxMillisecondsToFinishCurrentMovementBeforeSendNext() const
{
    return getUInt64(MOVEMENT_SECTION, MAX_MILLISECONDS_TO_FINISH_CURRENT_MOVEMENT_KEY, 0);
}

double TMarokConfig::getMinPercentageOfCurrentMovementBeforeSendNext() const
{
    return getDouble(MOVEMENT_SECTION, MIN_PERCENTAGE_OF_CURRENT_MOVEMENT_KEY, 1.0);
}

TSoundSettings TMarokConfig::getSoundSettings() const
{
    return TSoundSettings{};
}

// With 8 GiB, half is 4 GiB, cut to 536870912 bytes, and 536870912 / 589824 gives 910 sheets. With
// 256 MiB, half holds 227 sheets, so the floor of 350 applies even though that takes more than
// half the memory. Unknown memory (0) gives 350 too. Results lie between 350 and 910, so the cast
// to quint32 loses nothing.
quint32 defaultSpritesheetCacheSize(quint64 physicalMemoryBytes)
{
    constexpr quint64 maximumCacheBytes = 536870912;  // 512 MiB
    constexpr quint64 bytesPerSpritesheet = 589824;   // one 384 x 384 sheet, 4 bytes per pixel
    constexpr quint64 minimumSheets = 350;
    const quint64 cacheBytes = std::min(physicalMemoryBytes / 2, maximumCacheBytes);
    return static_cast<quint32>(std::max(cacheBytes / bytesPerSpritesheet, minimumSheets));
}

quint32 readSpritesheetCacheSize(const TMarokConfig& config, quint64 physicalMemoryBytes)
{
    // The floor of 350 and the 512 MiB cap shape the default alone. A size written in the file is
    // held just to the minimum: 100 stays 100, and 1 becomes 2 with a warning.
    const quint32 size = config.getUIntWithMinimum(GRAPHICS_SECTION, SPRITESHEET_CACHE_SIZE_KEY,
                                                   defaultSpritesheetCacheSize(physicalMemoryBytes),
                                                   SPRITESHEET_CACHE_SIZE_MINIMUM);
    qInfo() << "Using spritesheet cache size of" << size;
    return size;
}

}  // namespace marok::config
