/*
 * Feeds absurd numbers into each numeric place listed in a table and checks what the store makes
 * of them. storedNumbers() describes the places, allCases() pairs each of them with each absurd
 * value, and the test derives the expected result from the row's range and its EOutside rule. It
 * then follows the value through a load, the log, the copy kept of a repaired file, a save and a
 * second load.
 */
#include "optionsdirectory.h"

#include "config/optionschemes.h"
#include "main/messagecapture.h"
#include "main/testsupport.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marok::config {
namespace {

using O = EClientOption;
using test::TOptionsDirectory;

// What a number outside its range becomes: the bound on its side, the option's default, or the
// entry that holds it is dropped (as an index or id that is not a whole number in range names
// nothing).
enum class EOutside { Clamped, Default, EntryDropped };

// One number of the file: where it stands (the document with "%1" for it), its range, and how
// the read options show it (nothing: the entry that held it is gone).
struct TStoredNumber
{
    const char* name;
    // The name the log line must contain, which linesNaming() looks for with a space on either
    // side.
    const char* key;
    const char* document;
    double minimum;
    double maximum;
    EOutside outside;
    // Matters for rows marked Default; in the others it is never read.
    double defaultValue;
    std::function<std::optional<double>(const TClientOptions&)> read;
};

// Must match the set name written into the documents below, or the readers would look in a
// different set.
const QString SET = QStringLiteral("Druid");

// Returns the field of the first mapping that is not empty. That is enough because a document here
// holds one mapping at most, and no result means that this mapping was dropped.
std::optional<double> mappedButton(
    const TClientOptions& options,
    const std::function<std::optional<double>(uint8_t, uint8_t, const TMarokHotkeyActionSetting&)>& field)
{
    for (const auto& [bar, buttons] : options.getHotkeyOptions().getActionBarMappings(SET)) {
        for (const auto& [button, setting] : buttons) {
            if (!setting.isEmpty())
                return field(bar, button, setting);
        }
    }
    return std::nullopt;
}

// Joins adjacent string literals into one document, so the arguments have to be literals
// themselves. One of them contains the "%1", which lets a row place the tested number in the bar,
// the button or the setting.
#define MAPPING(bar, button, setting)                                                                                  \
    R"({"clientOptionsVersion": 7, "hotkeyOptions": {"hotkeySets": {"Druid": {"chatOff": [], "chatOn": [],)"           \
    R"("actionBarOptions": {"mappings": [{"actionBar": )" bar R"(, "actionButton": )" button                           \
    R"(, "actionsetting": )" setting "}]}}}}}"

// The table is built on the first call and kept, so it is ready whenever the case generator asks
// for it. A minimum of 1 marks numbers for which 0 is already out of range, such as an action bar
// or an object; for these an entry with 0 is dropped.
const std::vector<TStoredNumber>& storedNumbers()
{
    static const std::vector<TStoredNumber> numbers = {
        {"WindowPositionX", "clientWindowPositionX",
         R"({"clientOptionsVersion": 7, "clientWindowOptions": {"clientWindowPositionX": %1}})", -32768, 32767,
         EOutside::Clamped, 0, [](const TClientOptions& o) { return double(o.getClientWindowOptions().positionX); }},
        {"WindowHeight", "clientWindowHeight",
         R"({"clientOptionsVersion": 7, "clientWindowOptions": {"clientWindowHeight": %1}})", 0, 32767,
         EOutside::Clamped, 0, [](const TClientOptions& o) { return double(o.getClientWindowOptions().height); }},
        {"SurveyId", "id", R"({"clientOptionsVersion": 7, "survey": {"id": %1, "status": 1}})", 0, 4294967295.0,
         EOutside::Clamped, 0, [](const TClientOptions& o) { return double(o.getSurveyInvitationOptions().id); }},
        {"SurveyStatus", "status", R"({"clientOptionsVersion": 7, "survey": {"id": 1, "status": %1}})", 0, 2,
         EOutside::Clamped, 0, [](const TClientOptions& o) { return double(o.getSurveyInvitationOptions().status); }},
        {"ControlScheme", "controlSchemeIndex", R"({"clientOptionsVersion": 7, "options": {"controlSchemeIndex": %1}})",
         0, CONTROL_SCHEME_ROW_COUNT - 1, EOutside::Default, 2,
         [](const TClientOptions& o) { return double(o.getIntOption(O::ControlSchemeIndex)); }},
        {"LootScheme", "lootSchemeIndex", R"({"clientOptionsVersion": 7, "options": {"lootSchemeIndex": %1}})", 0,
         LOOT_SCHEME_ROW_COUNT - 1, EOutside::Default, 0,
         [](const TClientOptions& o) { return double(o.getIntOption(O::LootSchemeIndex)); }},
        {"OpenChannel", "openChannels", R"({"clientOptionsVersion": 7, "chatOptions": {"openChannels": [%1]}})", 0,
         65535, EOutside::EntryDropped, 0,
         [](const TClientOptions& o) -> std::optional<double> {
             const auto& channels = o.getChatOptions().openChannels;
             return channels.empty() ? std::nullopt : std::optional<double>(channels.front());
         }},
        {"MappingActionBar", "actionBar", MAPPING("%1", "2", R"({"chatText": "hi"})"), 1, 9, EOutside::EntryDropped, 0,
         [](const TClientOptions& o) {
             return mappedButton(o, [](uint8_t bar, uint8_t, const TMarokHotkeyActionSetting&) { return bar; });
         }},
        {"MappingActionButton", "actionButton", MAPPING("1", "%1", R"({"chatText": "hi"})"), 1, 50,
         EOutside::EntryDropped, 0,
         [](const TClientOptions& o) {
             return mappedButton(o, [](uint8_t, uint8_t button, const TMarokHotkeyActionSetting&) { return button; });
         }},
        {"MappingObject", "useObject", MAPPING("1", "2", R"({"useObject": %1, "useType": "Use"})"), 1, 65535,
         EOutside::EntryDropped, 0,
         [](const TClientOptions& o) {
             return mappedButton(
                 o, [](uint8_t, uint8_t, const TMarokHotkeyActionSetting& setting) { return setting.objectTypeId; });
         }},
        {"MappingLiquid", "liquidType", MAPPING("1", "2", R"({"useObject": 2874, "useType": "Use", "liquidType": %1})"),
         0, 255, EOutside::Clamped, 0,
         [](const TClientOptions& o) {
             return mappedButton(
                 o, [](uint8_t, uint8_t, const TMarokHotkeyActionSetting& setting) { return setting.liquidType; });
         }},
        {"MappingUpgradeTier", "upgradeTier",
         MAPPING("1", "2", R"({"useObject": 3079, "useType": "Equip", "upgradeTier": %1})"), 0, 255, EOutside::Clamped,
         0,
         [](const TClientOptions& o) {
             return mappedButton(
                 o, [](uint8_t, uint8_t, const TMarokHotkeyActionSetting& setting) { return setting.upgradeTier; });
         }},
        {"MappingPassiveAbility", "passiveAbility", MAPPING("1", "2", R"({"passiveAbility": %1})"), 1, 255,
         EOutside::EntryDropped, 0,
         [](const TClientOptions& o) {
             return mappedButton(
                 o, [](uint8_t, uint8_t, const TMarokHotkeyActionSetting& setting) { return setting.passiveAbility; });
         }},
        {"BindingObject", "useObject",
         R"({"clientOptionsVersion": 7, "hotkeyOptions": {"hotkeySets": {"Druid": {"chatOn": [], "chatOff": [)"
         R"({"keysequence": "Ctrl+Alt+K", "actionsetting": {"useObject": %1, "useType": "Use"}}]}}}})",
         1, 65535, EOutside::EntryDropped, 0,
         [](const TClientOptions& o) -> std::optional<double> {
             for (const auto& [key, setting] : o.getHotkeyOptions().hotkeysOfMode(SET, CHAT_MODE_OFF)) {
                 if (key == QKeySequence(QStringLiteral("Ctrl+Alt+K")))
                     return setting.objectTypeId;
             }
             return std::nullopt;
         }},
    };
    return numbers;
}

#undef MAPPING

// The absurd values an edited file may hold: beyond double's range of use, beyond int and
// unsigned int, beyond what a float converts, below zero, and fractions.
const char* const ABSURD_VALUES[] = {"-1e300", "1e300", "-2147483649", "4294967296", "1e23", "-0.5", "3.7"};

struct TNumberCase
{
    // Index into storedNumbers(). The name shown for a case comes from the row, so moving rows
    // does not rename the tests.
    std::size_t number;
    // Kept as text so that the file gets exactly this spelling and the test name can be made from
    // it.
    const char* value;
};

// gtest names can't contain a minus or a dot, so "-0.5" for SurveyId becomes "SurveyId_m0p5".
std::string caseName(const TNumberCase& testCase)
{
    std::string value = testCase.value;
    std::replace(value.begin(), value.end(), '-', 'm');
    std::replace(value.begin(), value.end(), '.', 'p');
    return std::string(storedNumbers().at(testCase.number).name) + "_" + value;
}

// gtest finds this by the type's namespace and prints the name in place of the raw bytes.
void PrintTo(const TNumberCase& testCase, std::ostream* pStream)
{
    *pStream << caseName(testCase);
}

std::vector<TNumberCase> allCases()
{
    std::vector<TNumberCase> cases;
    for (std::size_t number = 0; number < storedNumbers().size(); ++number) {
        for (const char* value : ABSURD_VALUES)
            cases.push_back({number, value});
    }
    return cases;
}

// The spaces keep a short key such as "id" from matching inside a longer word.
QStringList linesNaming(const QStringList& lines, const char* key)
{
    return lines.filter(QStringLiteral(" %1 ").arg(QLatin1String(key)));
}

class StoredNumberTest : public ::testing::TestWithParam<TNumberCase>
{
};

// Every number of the file is read within its range. One outside it is clamped, reset or drops
// its entry, with one log line naming it and what was used; a file that lost an entry is kept
// beside the saved one; the saved file reads again without a word.
TEST_P(StoredNumberTest, IsReadWithinItsRangeAndToldWhenOutside)
{
    const TStoredNumber& number = storedNumbers().at(GetParam().number);
    const double stored = QByteArray(GetParam().value).toDouble();
    const bool outside = stored < number.minimum || stored > number.maximum;
    const bool whole = std::trunc(stored) == stored;
    // A fraction inside the range costs an entry its place, as 3.7 does for an open channel.
    // Elsewhere it is cut off without a log line: a window height of 3.7 becomes 3.
    const bool dropped = number.outside == EOutside::EntryDropped && (outside || !whole);
    const bool told = outside || dropped;
    // Clamped first, then cut to a whole number. A window height of -0.5 is below 0 and gives 0
    // with a log line, while a survey status of 3.7 gives 2.
    std::optional<double> expected = std::trunc(std::clamp(stored, number.minimum, number.maximum));
    if (dropped)
        expected.reset();
    else if (outside && number.outside == EOutside::Default)
        expected = number.defaultValue;

    TOptionsDirectory directory;
    directory.writeDocument(QString::fromLatin1(number.document).arg(QLatin1String(GetParam().value)).toUtf8());
    // Installed before the load so that it catches the warnings the load writes.
    marok::test::TMessageCapture capture;
    const auto store = directory.loadStore();
    ASSERT_FALSE(store->hasLoadFailed()) << store->getLoadErrorText().toStdString();

    EXPECT_EQ(number.read(*store), expected);
    const QStringList lines = linesNaming(capture.takeMessages(QtWarningMsg), number.key);
    ASSERT_EQ(lines.size(), told ? 1 : 0) << capture.warnings().join('\n').toStdString();
    if (told) {
        // The 15 digits keep large bounds readable as whole numbers: 4294967295 would come out as
        // 4.29497e+09 with the default precision. When the entry is dropped there is no expected
        // value, and the branch that reads it is not taken.
        const QString outcome = dropped ? QStringLiteral("is dropped")
                                        : QStringLiteral("; %1 is used").arg(QString::number(*expected, 'g', 15));
        EXPECT_TRUE(lines.first().contains(outcome))
            << lines.first().toStdString() << "\nexpected: " << outcome.toStdString();
    }
    // Counted before the save below, so the copy has to come from the load itself.
    const QStringList kept = directory.configDirectory().entryList({QStringLiteral("clientoptions.json.repaired-*")},
                                                                   QDir::Files);
    EXPECT_EQ(kept.size(), dropped ? 1 : 0) << kept.join(' ').toStdString();

    // The second store reads what the first one wrote. It must show the same value and log nothing
    // about the key, which proves that the corrected number, and not the absurd one, was saved.
    store->saveToJsonFile();
    const auto again = directory.loadStore();
    EXPECT_EQ(number.read(*again), expected);
    EXPECT_TRUE(linesNaming(capture.takeMessages(QtWarningMsg), number.key).isEmpty())
        << "the saved file still holds the number";
}

INSTANTIATE_TEST_SUITE_P(Table, StoredNumberTest, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<TNumberCase>& info) { return caseName(info.param); });

}  // namespace
}  // namespace marok::config
