// Feeds arbitrary files to the reader of "config.ini" as the client reads it: the file in the
// configuration folder through the product's settings loader, then every key the client reads
// with its default and limit, the services' addresses and the game server's login key included.
// A value past its limit is used clamped; any crash, sanitizer report or escaping exception is a
// finding, and so is a clamped value outside its limit.
#include "authentication/gameserverloginpublickey.h"
#include "config/marokconfig.h"
#include "config/marokconfigkeys.h"
#include "fuzzcoreapplication.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace config_ini_fuzzer {

using namespace marok::config;

// Every [URLS] key the client opens or posts to.
const QString URL_KEYS[] = {
    MAROK_PAGE_URL_KEY,
    MAROK_STORE_GET_COINS_URL_KEY,
    GET_PREMIUM_URL_KEY,
    CREATE_ACCOUNT_URL_KEY,
    CREATE_TOURNAMENT_CHARACTER_URL_KEY,
    ACCESS_ACCOUNT_URL_KEY,
    LOST_ACCOUNT_URL_KEY,
    MANUAL_URL_KEY,
    FAQ_URL_KEY,
    PREMIUM_FEATURES_URL_KEY,
    TOURNAMENT_DETAILS_URL_KEY,
    LIVE_STREAM_MAROK_URL_KEY,
    VIDEO_STREAM_MAROK_URL_KEY,
    LIMESURVEY_URL_KEY,
    BRANTEL_URL_KEY,
    HINTS_URL_KEY,
    CRASH_REPORT_URL_KEY,
    FPS_HISTORY_RECIPIENT_KEY,
    TUTORIAL_PROGRESS_WEB_SERVICE_KEY,
};

const TUIntSetting* const LIMITED_SETTINGS[] = {
    &QSG_ATLAS_WIDTH_SETTING,
    &QSG_ATLAS_HEIGHT_SETTING,
    &MAX_CONCURRENT_DOWNLOADS_SETTING,
    &SIMULATED_GAMESERVER_LAG_SETTING,
    &SIMULATED_GAMECLIENT_LAG_SETTING,
    &MAX_CHAT_BACKLOG_LENGTH_SETTING,
    &MAX_CHAT_INPUT_HISTORY_LENGTH_SETTING,
};

void check(bool holds)
{
    if (!holds)
        std::abort();
}

void readEverything(const TMarokConfig& config)
{
    for (const QString& key : URL_KEYS)
        config.getUrl(key, MAROK_HOME_PAGE_URL);
    config.getLoginWebServiceUrl();
    config.getClientWebServiceUrl();
    for (const TUIntSetting* pSetting : LIMITED_SETTINGS)
        check(config.getUIntWithMinimum(*pSetting) >= pSetting->minimum);
    check(readSpritesheetCacheSize(config, 8ULL << 30) >= SPRITESHEET_CACHE_SIZE_MINIMUM);
    config.getFpsHistorySampleRate();
    config.getFpsHistoryUploadRate();
    config.getMaximumNumberOfEffects();
    config.getMissileFlyDelay();
    config.getNumericalEffectDisplayDuration();
    config.getTemporaryMarkDisplayDuration();
    config.getMillisecondsForAmbientLightChange();
    config.getNumericalEffectMergeDuration();
    config.getRenderLoopType();
    config.getMaxMillisecondsToFinishCurrentMovementBeforeSendNext();
    config.getMinPercentageOfCurrentMovementBeforeSendNext();
    config.getSoundSettings();
    config.getBool(DEBUG_SECTION, SHOW_SPEECH_BUBBLE_BOUNDING_RECT_KEY, false);
    const QByteArray modulus = marok::authentication::gameserverLoginPublicKeyModulus(config);
    check(modulus.isEmpty() || modulus.size() == marok::authentication::GAMESERVER_LOGIN_PUBLIC_KEY_HEX_DIGITS / 2);
}

// In memory where the machine has a memory file system: Qt's settings read a file, and a file
// system on disk writes each input out, which took most of an input's time.
QString temporaryFolderTemplate()
{
    const QString memory = QStringLiteral("/dev/shm");
    return QDir(QFileInfo(memory).isWritable() ? memory : QDir::tempPath())
        .filePath(QStringLiteral("marok-fuzz-XXXXXX"));
}

// The base folder of an installation, kept across inputs; each input is its config.ini.
struct TFuzzedInstallation
{
    TFuzzedInstallation()
        : base(temporaryFolderTemplate())
        , helper(QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>())
        , configPath(helper.getConfigFilePath(marok::shared::CONFIG_INI_FILE_NAME))
    {
        // Only the client's own writes make its configuration folder.
        QDir().mkpath(QFileInfo(configPath).path());
    }
    QTemporaryDir base;
    marok::shared::TMarokFileSystemHelper helper;
    QString configPath;
};

}  // namespace config_ini_fuzzer

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    marok::fuzz::startQuietCoreApplication(argc, argv);
    marok::config::initConfigResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static config_ini_fuzzer::TFuzzedInstallation installation;
    QFile file(installation.configPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    const marok::config::TMarokConfig config(installation.helper.loadConfigIni());
    config_ini_fuzzer::readEverything(config);
    return 0;
}
