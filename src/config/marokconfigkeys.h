#pragma once

#include <QString>
#include <QUrl>

// Section and key names of config.ini, and the defaults and limits that belong to each key.
// Readers outside TMarokConfig pass these to its generic readers so that a key's default and
// limit are written down once.
namespace marok::config {

inline const QString URLS_SECTION = QStringLiteral("URLS");
inline const QString GRAPHICS_SECTION = QStringLiteral("GRAPHICS");
inline const QString FPSHISTORY_SECTION = QStringLiteral("FPSHISTORY");
inline const QString NETWORK_SECTION = QStringLiteral("NETWORK");
inline const QString DEBUG_SECTION = QStringLiteral("DEBUG");
inline const QString MOVEMENT_SECTION = QStringLiteral("MOVEMENT");
inline const QString CHAT_SECTION = QStringLiteral("CHAT");
inline const QString SOUND_SECTION = QStringLiteral("SOUND");

// The product's home page: the fallback of every page link the client opens.
inline const QUrl MAROK_HOME_PAGE_URL = QUrl(QStringLiteral("https://www.marok.invalid"));

// [URLS]
inline const QString MAROK_PAGE_URL_KEY = QStringLiteral("marokPageUrl");
inline const QString MAROK_STORE_GET_COINS_URL_KEY = QStringLiteral("marokStoreGetCoinsUrl");
inline const QString GET_PREMIUM_URL_KEY = QStringLiteral("getPremiumUrl");
inline const QString CREATE_ACCOUNT_URL_KEY = QStringLiteral("createAccountUrl");
inline const QString CREATE_TOURNAMENT_CHARACTER_URL_KEY = QStringLiteral("createTournamentCharacterUrl");
inline const QString ACCESS_ACCOUNT_URL_KEY = QStringLiteral("accessAccountUrl");
inline const QString LOST_ACCOUNT_URL_KEY = QStringLiteral("lostAccountUrl");
inline const QString MANUAL_URL_KEY = QStringLiteral("manualUrl");
inline const QString FAQ_URL_KEY = QStringLiteral("faqUrl");
inline const QString PREMIUM_FEATURES_URL_KEY = QStringLiteral("premiumFeaturesUrl");
inline const QString TOURNAMENT_DETAILS_URL_KEY = QStringLiteral("tournamentDetailsUrl");
inline const QString LIVE_STREAM_MAROK_URL_KEY = QStringLiteral("liveStreamMarokUrl");
inline const QString VIDEO_STREAM_MAROK_URL_KEY = QStringLiteral("videoStreamMarokUrl");
inline const QString LIMESURVEY_URL_KEY = QStringLiteral("limesurveyUrl");
inline const QString BRANTEL_URL_KEY = QStringLiteral("brantelUrl");
inline const QString HINTS_URL_KEY = QStringLiteral("hintsUrl");
inline const QString LOGIN_WEB_SERVICE_KEY = QStringLiteral("loginWebService");
inline const QString CLIENT_WEB_SERVICE_KEY = QStringLiteral("clientWebService");
inline const QString CRASH_REPORT_URL_KEY = QStringLiteral("crashReportUrl");
inline const QString FPS_HISTORY_RECIPIENT_KEY = QStringLiteral("fpsHistoryRecipient");
inline const QString TUTORIAL_PROGRESS_WEB_SERVICE_KEY = QStringLiteral("tutorialProgressWebService");

// An unsigned key read with a lower limit (minimum 0 means none).
struct TUIntSetting
{
    QString section;
    QString key;
    quint32 defaultValue = 0;
    quint32 minimum = 0;
};

// [GRAPHICS]
inline const TUIntSetting QSG_ATLAS_WIDTH_SETTING{GRAPHICS_SECTION, QStringLiteral("qsgAtlasWidth"), 2048, 512};
inline const TUIntSetting QSG_ATLAS_HEIGHT_SETTING{GRAPHICS_SECTION, QStringLiteral("qsgAtlasHeight"), 2048, 512};
inline const QString SPRITESHEET_CACHE_SIZE_KEY = QStringLiteral("spritesheetCacheSize");
inline constexpr quint32 SPRITESHEET_CACHE_SIZE_MINIMUM = 2;
inline const QString MAXIMUM_NUMBER_OF_EFFECTS_KEY = QStringLiteral("maximumNumberOfEffects");
inline const QString MISSILE_FLY_DELAY_KEY = QStringLiteral("missileFlyDelayMsec");
inline const QString NUMERICAL_EFFECT_DISPLAY_DURATION_KEY = QStringLiteral("numericalEffectDisplayDurationMsec");
inline const QString NUMERICAL_EFFECT_MERGE_DURATION_KEY = QStringLiteral("numericalEffectMergeDurationMsec");
inline const QString TEMPORARY_MARK_DISPLAY_DURATION_KEY = QStringLiteral("temporaryMarkDisplayDurationMsec");
inline const QString MILLISECONDS_FOR_AMBIENT_LIGHT_CHANGE_KEY = QStringLiteral("millisecondsForAmbientLightChange");
inline const QString RENDER_LOOP_TYPE_KEY = QStringLiteral("renderLoopType");

// [FPSHISTORY]
inline const QString SAMPLE_RATE_KEY = QStringLiteral("sampleRateMsec");
inline const QString UPLOAD_RATE_KEY = QStringLiteral("uploadRateSec");

// [NETWORK]
inline const TUIntSetting MAX_CONCURRENT_DOWNLOADS_SETTING{NETWORK_SECTION, QStringLiteral("maxConcurrentDownloads"), 5,
                                                           1};
// Once the game server's link is up, its answer to the login must come within this time.
inline const TUIntSetting GAMESERVER_LOGIN_TIMEOUT_SETTING{NETWORK_SECTION,
                                                           QStringLiteral("gameserverLoginTimeoutMsec"), 15000, 1000};
// The most the game server's packets may hold while they wait to be read, in kilobytes; a server
// that sends more than the client can read ends its link.
inline const TUIntSetting RECEIVE_BACKLOG_LIMIT_SETTING{NETWORK_SECTION, QStringLiteral("receiveBacklogLimitKilobytes"),
                                                        16384, 256};
// The login service's whole answer must come within this time, however slowly it comes.
inline const TUIntSetting LOGIN_ANSWER_DEADLINE_SETTING{NETWORK_SECTION, QStringLiteral("loginAnswerDeadlineMsec"),
                                                        60000, 1000};
// The most of the login service's answer that the client reads, in kilobytes (inflated, where it
// comes compressed): a login answer is a few kilobytes, however many characters and worlds.
inline const TUIntSetting LOGIN_ANSWER_LIMIT_SETTING{NETWORK_SECTION, QStringLiteral("loginAnswerLimitKilobytes"), 1024,
                                                     16};
// The most of one downloaded document (a store image, say) that the client reads, in kilobytes.
inline const TUIntSetting DOWNLOAD_LIMIT_SETTING{NETWORK_SECTION, QStringLiteral("downloadLimitKilobytes"), 8192, 256};
// Hexadecimal public modulus of the game server's login key; the exponent is 65537.
inline const QString GAMESERVER_LOGIN_PUBLIC_KEY_KEY = QStringLiteral("gameserverLoginPublicKey");

// [DEBUG]
inline const QString SHOW_SPEECH_BUBBLE_BOUNDING_RECT_KEY = QStringLiteral("showSpeechBubbleBoundingRect");
inline const TUIntSetting SIMULATED_GAMESERVER_LAG_SETTING{DEBUG_SECTION, QStringLiteral("simulatedGameserverLag"), 0,
                                                           0};
inline const TUIntSetting SIMULATED_GAMECLIENT_LAG_SETTING{DEBUG_SECTION, QStringLiteral("simulatedGameclientLag"), 0,
                                                           0};

// [MOVEMENT]
inline const QString MIN_PERCENTAGE_OF_CURRENT_MOVEMENT_KEY = QStringLiteral(
    "minPercentageOfCurrentMovementBeforeSendNext");
inline const QString MAX_MILLISECONDS_TO_FINISH_CURRENT_MOVEMENT_KEY = QStringLiteral(
    "maxMillisecondsToFinishCurrentMovementBeforeSendNext");

// [CHAT]
inline const TUIntSetting MAX_CHAT_BACKLOG_LENGTH_SETTING{CHAT_SECTION, QStringLiteral("maxChatBacklogLength"), 1000,
                                                          5};
inline const TUIntSetting MAX_CHAT_INPUT_HISTORY_LENGTH_SETTING{CHAT_SECTION,
                                                                QStringLiteral("maxChatInputHistoryLength"), 1000, 1};

}  // namespace marok::config
