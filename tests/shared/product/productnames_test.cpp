/*
 * Pins the literal values of the product's directory and file name constants. The constants are
 * gathered into two lists and compared with the expected texts by position and by exact spelling,
 * so a new constant needs its text at the same place in the second list.
 */
#include "shared/product/marokfilesystemhelper.h"

#include <gtest/gtest.h>

TEST(ProductFileSystemNames, DirectoryAndFileNames)
{
    using namespace marok::shared;
    // TUTORIAL_RESOURCE_PATH is the odd one out: its ":/" prefix addresses Qt's resource system,
    // not a directory on disk.
    const QStringList directories{
        ASSETS_DIRECTORY_NAME,      MINIMAP_DIRECTORY_NAME,  TEMPMINIMAP_DIRECTORY_NAME,   CACHE_DIRECTORY_NAME,
        CONF_DIRECTORY_NAME,        LOG_DIRECTORY_NAME,      CRASHDUMP_DIRECTORY_NAME,     STOREIMAGES_DIRECTORY_NAME,
        LICENSES_DIRECTORY_NAME,    ANGLE_V1_DIRECTORY_NAME, ANGLE_CURRENT_DIRECTORY_NAME, CHARACTERDATA_DIRECTORY_NAME,
        SCREENSHOTS_DIRECTORY_NAME, TUTORIAL_RESOURCE_PATH,  SOUNDS_DIRECTORY_NAME,        NO_DIRECTORY_NAME};
    EXPECT_EQ(directories,
              (QStringList{"assets", "minimap", "tempminimap", "cache", "conf", "log", "crashdump", "storeimages",
                           "3rdpartylicences", "angle_v1", "angle_current", "characterdata", "screenshots",
                           ":/tutorial", "sounds", ""}));
    const QStringList files{CONFIG_INI_FILE_NAME,          CLIENT_LOG_FILE_NAME,     FRAME_DURATIONS_FILE_NAME,
                            CLIENT_OPTIONS_FILE_NAME,      GPU_BLACKLIST_FILE_NAME,  MINIMAP_MARKERS_FILE_NAME,
                            COMPENDIUM_FILE_NAME,          ONLINE_NUMBERS_FILE_NAME, BOOSTED_CREATURE_FILE_NAME,
                            SYSTEM_SURVEY_FILE_NAME,       EVENT_SCHEDULE_FILE_NAME, CLIENT_EXECUTABLE_FILE_NAME,
                            LAUNCHER_EXECUTABLE_FILE_NAME, TRANSLATION_FILE_NAME,    FORCE_PATCH_MARKER_FILE_NAME};
    // QStringList compares case-sensitively, so "Marok.exe" and "FORCE_PATCH" must keep their
    // capitals. A swapped pair of entries fails just like a changed name.
    EXPECT_EQ(files,
              (QStringList{"config.ini", "client.log", "framedurations.csv", "clientoptions.json", "gpublacklist.json",
                           "minimapmarkers.bin", "compendium.json", "onlinenumbers.json", "boostedcreature.json",
                           "systemsurvey.txt", "eventschedule.json", "Marok.exe", "client_launcher.exe", "client.en",
                           "FORCE_PATCH"}));
}
