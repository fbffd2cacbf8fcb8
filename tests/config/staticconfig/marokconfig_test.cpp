#include "config/marokconfig.h"
#include "main/messagecapture.h"
#include "main/testsupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using marok::config::TMarokConfig;

namespace {

std::unique_ptr<QSettings> embeddedSettings()
{
    marok::config::initConfigResources();
    return std::make_unique<QSettings>(marok::config::EMBEDDED_CONFIG_INI_PATH, QSettings::IniFormat);
}

// A user's config.ini in a temporary directory, written as raw text so that the test controls
// exactly what the file holds.
class UserConfigFile
{
public:
    explicit UserConfigFile(const QByteArray& contents)
        : m_path(m_directory.filePath(QStringLiteral("config.ini")))
    {
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.write(contents);
    }

    const QString& path() const { return m_path; }
    std::unique_ptr<QSettings> openSettings() const
    {
        return std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    }

private:
    QTemporaryDir m_directory;
    QString m_path;
};

TEST(MarokConfigTest, EmbeddedFileProvidesItsOwnValues)
{
    const TMarokConfig config(embeddedSettings());
    EXPECT_EQ(config.getMaximumNumberOfEffects(), 400u);
    EXPECT_EQ(config.getFpsHistorySampleRate(), 30000);
    EXPECT_EQ(config.getFpsHistoryUploadRate(), 300);
    EXPECT_EQ(config.getMillisecondsForAmbientLightChange(), 10200);  // not in the file
    EXPECT_EQ(config.getMissileFlyDelay(), 150);
    EXPECT_EQ(config.getNumericalEffectDisplayDuration(), 1000);
    EXPECT_EQ(config.getNumericalEffectMergeDuration(), 100);
    EXPECT_EQ(config.getTemporaryMarkDisplayDuration(), 1000);
    EXPECT_EQ(config.getRenderLoopType(), QStringLiteral("basic"));
    EXPECT_EQ(config.getUIntWithMinimum(marok::config::QSG_ATLAS_WIDTH_SETTING), 4096u);
    EXPECT_EQ(config.getUIntWithMinimum(marok::config::QSG_ATLAS_HEIGHT_SETTING), 4096u);
    EXPECT_EQ(config.getUIntWithMinimum(marok::config::MAX_CONCURRENT_DOWNLOADS_SETTING), 5u);
    EXPECT_EQ(config.getUIntWithMinimum(marok::config::MAX_CHAT_BACKLOG_LENGTH_SETTING), 1000u);
    EXPECT_EQ(config.getUIntWithMinimum(marok::config::MAX_CHAT_INPUT_HISTORY_LENGTH_SETTING), 1000u);
    EXPECT_DOUBLE_EQ(config.getMinPercentageOfCurrentMovementBeforeSendNext(), 1.0);
    EXPECT_EQ(config.getMaxMillisecondsToFinishCurrentMovementBeforeSendNext(), 0u);
    EXPECT_EQ(config.getUIntWithMinimum(marok::config::SIMULATED_GAMESERVER_LAG_SETTING), 0u);
    EXPECT_FALSE(
        config.getBool(marok::config::DEBUG_SECTION, marok::config::SHOW_SPEECH_BUBBLE_BOUNDING_RECT_KEY, false));
}

TEST(MarokConfigTest, EmbeddedServiceAddressesArePlaceholdersWithTheirPaths)
{
    using namespace marok::config;
    struct Case
    {
        QString key;
        QString pathAndQuery;
    };
    const Case cases[] = {
        {MAROK_PAGE_URL_KEY, ""},
        {MAROK_STORE_GET_COINS_URL_KEY,
         "/account/index.php?subtopic=redirectlogin&clienttarget=payment&clientselection=SC3"},
        {GET_PREMIUM_URL_KEY, "/account/index.php?subtopic=redirectlogin&clienttarget=payment&clientselection=SC"},
        {CREATE_ACCOUNT_URL_KEY, "/account/?subtopic=createaccount"},
        {CREATE_TOURNAMENT_CHARACTER_URL_KEY,
         "/account/?subtopic=redirectlogin&clienttarget=createtournamentcharacter"},
        {ACCESS_ACCOUNT_URL_KEY, "/account/?subtopic=accountmanagement"},
        {LOST_ACCOUNT_URL_KEY, "/account/?subtopic=lostaccount"},
        {MANUAL_URL_KEY, "/gameguides/?subtopic=manual"},
        {FAQ_URL_KEY, "/support/?subtopic=faq"},
        {PREMIUM_FEATURES_URL_KEY, "/aboutmarok/?subtopic=premiumfeatures"},
        {TOURNAMENT_DETAILS_URL_KEY, "/community/?subtopic=tournament"},
        {LIVE_STREAM_MAROK_URL_KEY, "/directory/game/Marok"},
        {VIDEO_STREAM_MAROK_URL_KEY, "/channel/marok-placeholder-channel"},
        {LIMESURVEY_URL_KEY, "/index.php/survey/index/sid/"},
        {BRANTEL_URL_KEY, "/"},
        {HINTS_URL_KEY, "/hints.json"},
        {LOGIN_WEB_SERVICE_KEY, "/clientservices/loginservice.php"},
        {CLIENT_WEB_SERVICE_KEY, "/clientservices/clientservices.php"},
        {CRASH_REPORT_URL_KEY, "/clientservices/crashreceiver.php"},
        {FPS_HISTORY_RECIPIENT_KEY, "/clientservices/hardwarereceiver.php"},
        {TUTORIAL_PROGRESS_WEB_SERVICE_KEY, "/clientservices/tutorialprogress.php"},
    };
    const TMarokConfig config(embeddedSettings());
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.key.toStdString());
        const QUrl url = config.getUrl(testCase.key, QUrl());
        ASSERT_TRUE(url.isValid());
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        EXPECT_TRUE(url.host().endsWith(QStringLiteral(".invalid"))) << url.host().toStdString();
        EXPECT_EQ(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority), testCase.pathAndQuery);
    }
    EXPECT_EQ(config.getLoginWebServiceUrl(), config.getUrl(LOGIN_WEB_SERVICE_KEY, QUrl()));
    EXPECT_EQ(config.getClientWebServiceUrl(), config.getUrl(CLIENT_WEB_SERVICE_KEY, QUrl()));
}

TEST(MarokConfigTest, MissingKeysGiveTheReadersDefaultsNotTheEmbeddedValues)
{
    const UserConfigFile userFile("[GRAPHICS]\nrenderLoopType=threaded\n"
                                  "[URLS]\nhintsUrl=https://static.marok.invalid/hints.json?lang=en,de\n");
    const TMarokConfig config(userFile.openSettings());
    EXPECT_EQ(config.getFpsHistorySampleRate(), 1000);
    EXPECT_EQ(config.getFpsHistoryUploadRate(), 60);
    EXPECT_EQ(config.getMaximumNumberOfEffects(), 400u);
    EXPECT_EQ(config.getUIntWithMinimum(marok::config::QSG_ATLAS_WIDTH_SETTING), 2048u);
    EXPECT_EQ(config.getUIntWithMinimum(marok::config::MAX_CONCURRENT_DOWNLOADS_SETTING), 5u);
    EXPECT_EQ(config.getMillisecondsForAmbientLightChange(), 10200);
    EXPECT_EQ(config.getRenderLoopType(), QStringLiteral("threaded"));
    EXPECT_EQ(config.getUrl(marok::config::MANUAL_URL_KEY, marok::config::MAROK_HOME_PAGE_URL),
              marok::config::MAROK_HOME_PAGE_URL);
    EXPECT_TRUE(config.getLoginWebServiceUrl().isEmpty());
    // An address with a comma is still one address.
    EXPECT_EQ(config.getUrl(marok::config::HINTS_URL_KEY, QUrl()),
              QUrl(QStringLiteral("https://static.marok.invalid/hints.json?lang=en,de")));
}

// Each case stores a raw text under a key of a commented user file and reads it through a
// getter: the value outside its limit is used clamped and logged once with the key, the file
// and the value used, and the file keeps every byte.
TEST(MarokConfigTest, ValuesOutsideTheirLimitAreUsedClampedAndLoggedOnceNeverWritten)
{
    using namespace marok::config;
    struct Case
    {
        QString section;
        QString key;
        QByteArray stored;
        std::function<qint64(const TMarokConfig&)> read;
        qint64 expected;
        bool limited = true;
    };
    const auto uintSetting = [](const TUIntSetting& setting) {
        return [setting](const TMarokConfig& config) { return qint64(config.getUIntWithMinimum(setting)); };
    };
    const auto effects = [](const TMarokConfig& config) { return qint64(config.getMaximumNumberOfEffects()); };
    const auto spritesheets = [](const TMarokConfig& config) {
        return qint64(readSpritesheetCacheSize(config, 16ull << 30));
    };
    const Case cases[] = {
        {GRAPHICS_SECTION, MAXIMUM_NUMBER_OF_EFFECTS_KEY, "801", effects, 800},
        {GRAPHICS_SECTION, MAXIMUM_NUMBER_OF_EFFECTS_KEY, "0800", effects, 800, false},
        {GRAPHICS_SECTION, QSG_ATLAS_WIDTH_SETTING.key, "100", uintSetting(QSG_ATLAS_WIDTH_SETTING), 512},
        {GRAPHICS_SECTION, QSG_ATLAS_HEIGHT_SETTING.key, "abc", uintSetting(QSG_ATLAS_HEIGHT_SETTING), 512},
        {GRAPHICS_SECTION, SPRITESHEET_CACHE_SIZE_KEY, "-7", spritesheets, 2},
        {CHAT_SECTION, MAX_CHAT_BACKLOG_LENGTH_SETTING.key, "-1", uintSetting(MAX_CHAT_BACKLOG_LENGTH_SETTING), 5},
        {CHAT_SECTION, MAX_CHAT_INPUT_HISTORY_LENGTH_SETTING.key, "0",
         uintSetting(MAX_CHAT_INPUT_HISTORY_LENGTH_SETTING), 1},
        {NETWORK_SECTION, MAX_CONCURRENT_DOWNLOADS_SETTING.key, "0", uintSetting(MAX_CONCURRENT_DOWNLOADS_SETTING), 1},
        {FPSHISTORY_SECTION, UPLOAD_RATE_KEY, "-5",
         [](const TMarokConfig& config) { return config.getFpsHistoryUploadRate(); }, 1},
        {FPSHISTORY_SECTION, SAMPLE_RATE_KEY, "99",
         [](const TMarokConfig& config) { return config.getFpsHistorySampleRate(); }, 100},
        {FPSHISTORY_SECTION, SAMPLE_RATE_KEY, "0250",
         [](const TMarokConfig& config) { return config.getFpsHistorySampleRate(); }, 250, false},
    };

    for (const Case& testCase : cases) {
        SCOPED_TRACE((testCase.key + "=" + testCase.stored).toStdString());
        const QByteArray contents = "; the user's own notes\n[" + testCase.section.toUtf8() + "]\n; keep this comment\n"
            + testCase.key.toUtf8() + "=" + testCase.stored
            + "\n\n[URLS]\nmanualUrl=\"https://manual.marok.invalid/a,b\"\n";
        const UserConfigFile userFile(contents);
        {
            marok::test::TMessageCapture capture;
            const TMarokConfig config(userFile.openSettings());
            EXPECT_EQ(testCase.read(config), testCase.expected);
            EXPECT_EQ(testCase.read(config), testCase.expected);
            const QStringList limited = capture.messages(QtWarningMsg).filter(QStringLiteral("is outside its limits"));
            if (!testCase.limited) {
                EXPECT_TRUE(limited.isEmpty()) << limited.join('\n').toStdString();
            } else {
                ASSERT_EQ(limited.size(), 1) << capture.messages(QtWarningMsg).join('\n').toStdString();
                EXPECT_EQ(limited.at(0),
                          QStringLiteral("The configuration value %1/%2=%3 in '%4' is outside its limits: %5 is used "
                                         "in this run, and the file is left as it is")
                              .arg(testCase.section, testCase.key, QString::fromUtf8(testCase.stored), userFile.path())
                              .arg(testCase.expected));
            }
        }
        QFile file(userFile.path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), contents);
    }
}

TEST(MarokConfigTest, ALimitedValueOfTheEmbeddedFileIsNotWrittenIntoItsSettings)
{
    auto pOwnedSettings = embeddedSettings();
    QSettings* const pSettings = pOwnedSettings.get();
    pSettings->setValue(QStringLiteral("GRAPHICS/qsgAtlasWidth"), 100);
    const TMarokConfig config(std::move(pOwnedSettings));
    EXPECT_EQ(config.getUIntWithMinimum(marok::config::QSG_ATLAS_WIDTH_SETTING), 512u);
    EXPECT_EQ(pSettings->value(QStringLiteral("GRAPHICS/qsgAtlasWidth")).toUInt(), 100u);

    QFile embeddedFile(marok::config::EMBEDDED_CONFIG_INI_PATH);
    ASSERT_TRUE(embeddedFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(embeddedFile.readAll().contains("\nqsgAtlasWidth=4096\n"));

    // Settings objects on one file share their values within the process: leave them as found.
    pSettings->setValue(QStringLiteral("GRAPHICS/qsgAtlasWidth"), 4096);
}

TEST(MarokConfigTest, SpritesheetCacheSizeDefaultFollowsPhysicalMemory)
{
    struct Case
    {
        quint64 physicalMemoryBytes;
        quint32 expected;
    };
    const Case cases[] = {
        {16ull << 30, 910},  // capped at 512 MiB
        {8ull << 30, 910},
        {~0ull, 910},  // half of it is far beyond 32 bits
        {(8ull << 30) + (512ull << 20), 910},
        {1ull << 30, 910},  // exactly the cap
        {512ull << 20, 455},
        {256ull << 20, 350},  // 227 raised to the floor
        {0, 350},             // unknown
    };
    const TMarokConfig config(embeddedSettings());  // the embedded file leaves the key commented out
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.physicalMemoryBytes);
        EXPECT_EQ(marok::config::defaultSpritesheetCacheSize(testCase.physicalMemoryBytes), testCase.expected);
        EXPECT_EQ(marok::config::readSpritesheetCacheSize(config, testCase.physicalMemoryBytes), testCase.expected);
    }

    const UserConfigFile userFile("[GRAPHICS]\nspritesheetCacheSize=1\n");
    EXPECT_EQ(marok::config::readSpritesheetCacheSize(TMarokConfig(userFile.openSettings()), 16ull << 30), 2u);
}

TEST(MarokConfigTest, SoundSettingsAreFixedWhateverTheFileSays)
{
    const UserConfigFile userFile("[SOUND]\nmusicMaxSecondsPlaying=5\nnumberOfSoundStreams=2\n");
    const marok::config::TSoundSettings settings = TMarokConfig(userFile.openSettings()).getSoundSettings();
    EXPECT_EQ(settings.musicMaxSecondsPlaying, -1);
    EXPECT_EQ(settings.numberOfSoundStreams, 64u);
    EXPECT_EQ(settings.musicRandomDelayFirstTrackSeconds, std::make_pair(quint16(10), quint16(120)));
    EXPECT_EQ(settings.musicRandomDelayEarliestRepetitionForImmediateInSeconds,
              std::make_pair(quint16(60), quint16(180)));
    EXPECT_EQ(settings.musicVolumeWithBattlesign, 100);
    EXPECT_FLOAT_EQ(settings.ambienceStreamSingleSoundsDelayMultiplier, 2.0f);
}

TEST(MarokConfigTest, WithoutSettingsEveryReadGivesItsDefault)
{
    const TMarokConfig config(nullptr);
    EXPECT_EQ(config.getFpsHistorySampleRate(), 1000);
    EXPECT_EQ(config.getUIntWithMinimum(marok::config::MAX_CHAT_BACKLOG_LENGTH_SETTING), 1000u);
    EXPECT_TRUE(config.getClientWebServiceUrl().isEmpty());
}

}  // namespace
