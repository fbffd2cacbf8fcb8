// The hunting session, loot, waste and damage input analysers in the real sidebars with their
// real views, over the character's real analyser storages: the figures they show, their menus
// with the premium rule, the target dialog, the merge of the item grid, the damage lists' order
// and detail, and the summaries of the hunting session as text and JSON.
#include "analyserwidgetsfixture.h"

#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/premiumtimestorage.h"
#include "gameactions/clipboardactions.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/analysers/analyserhelpers.h"
#include "gamewindow/analysers/damageinputwidgetcontroller.h"
#include "gamewindow/analysers/huntingsessionlinesmodel.h"
#include "gamewindow/analysers/huntingsessionsummary.h"
#include "gamewindow/analysers/huntingsessionwidgetcontroller.h"
#include "gamewindow/analysers/lootandwastewidgetcontroller.h"
#include "gamewindow/analysers/qmlgainwastemodel.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "main/casenames.h"
#include "main/testwaits.h"
#include "shared/product/marokfilesystemhelper.h"
#include "store/storegameactions.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVector2D>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include <set>

namespace marok::gamewindow::test {

namespace analyserwidgets_test {

// --- the hunting session analyser -------------------------------------------------------------

TEST_F(AnalyserWidgetsTest, AFreshHuntingSessionShowsNothingYetAndTheNoneLines)
{
    auto& hunt = open<THuntingSessionWidgetController>(WIDGET_HUNTING_SESSION_ANALYSER);

    EXPECT_EQ(shownValue(hunt, "huntingSessionLength"), QStringLiteral("00:00h"));
    EXPECT_EQ(shownValue(hunt, "huntingSessionXpGain"), QStringLiteral("0"));
    EXPECT_EQ(shownValue(hunt, "huntingSessionBalance"), QStringLiteral("0"));
    // The two leading spaces are the indent that every entry of both lists carries, so the line
    // for an empty list lines up with entries such as "  1x Bear".
    EXPECT_EQ(shownLines(hunt, "huntingSessionKills"), QStringList{"  " + englishText("huntinganalyser_no_kills")});
    EXPECT_EQ(shownLines(hunt, "huntingSessionLoot"), QStringList{"  " + englishText("huntinganalyser_no_loot")});
    EXPECT_FALSE(findItem(hunt.getWidgetQuickItem(), QStringLiteral("huntingSessionBaseXpGain"))->isVisible());
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("hunting_session_fresh"));
}

// The prices behind the figures come from the fixture: 100 pelts make a gain of 1,000 and 35
// flasks a waste of 3,500, so one pelt counts 10 and one flask 100. The balance is then 1,000 -
// 3,500 = -2,500.
TEST_F(AnalyserWidgetsTest, TheHuntingSessionShowsItsBalanceInTheNegativeColourAndTheKillsByName)
{
    auto& hunt = open<THuntingSessionWidgetController>(WIDGET_HUNTING_SESSION_ANALYSER);
    QSignalSpy kills(&hunt, &THuntingSessionWidgetController::killedMonstersChanged);
    loot(BEAST_PELT, 100, QStringLiteral("Beast Pelt"));
    waste(MANA_FLASK, 35);
    // Names count case and all, which gives 3 for "rat", 2 for "Rat" and 1 for "Bear". The signal
    // comes once for each of the six kills, not once for each new name. "Rat" is listed before
    // "rat" because a capital letter has the lower character code.
    for (const char* name : {"rat", "Bear", "rat", "Rat", "rat", "Rat"})
        hunting().addKilledMonster(QString::fromLatin1(name));
    hunting().update(1000);
    // The session length is the distance between the two update times: 95 minutes, shown as
    // 01:35h. The first update, at 1000, is not zero, so a length taken from the absolute time
    // would differ by that second.
    hunting().update(1000 + 95 * 60000);

    EXPECT_EQ(kills.count(), 6);
    EXPECT_EQ(hunt.gainWasteSum(), -2500);
    // The short forms cut the thousands towards zero: -2,500 becomes "-2 k" and not "-3 k". The
    // three variants run from the longest to the shortest text.
    EXPECT_EQ(variants(shownValue(hunt, "huntingSessionBalance")), (QStringList{"-2,500", "-2 k", "-2k"}));
    // The inner search finds the balance row and the outer one looks for the value inside that row
    // alone, so the colour read next is the balance's and not that of another figure.
    QQuickItem* pBalance = findItem(findItem(hunt.getWidgetQuickItem(), QStringLiteral("huntingSessionBalance")),
                                    QStringLiteral("analyserValue"));
    EXPECT_EQ(pBalance->property("color").value<QColor>(), QColor(QStringLiteral("#ff5050")));
    // U+009C is Qt's separator between the length variants of one text. A QML Text that elides
    // shows the longest variant that fits its width, so the raw string holds all three.
    EXPECT_EQ(shownValue(hunt, "huntingSessionGain"), QStringLiteral("1,000\u009c1 k\u009c1k"));
    EXPECT_EQ(shownValue(hunt, "huntingSessionLength"), QStringLiteral("01:35h"));
    EXPECT_EQ(hunt.killedMonsters(), (QStringList{"  1x Bear", "  2x Rat", "  3x rat"}));
    EXPECT_EQ(shownLines(hunt, "huntingSessionKills"), (QStringList{"  1x Bear", "  2x Rat", "  3x rat"}));
    EXPECT_EQ(shownLines(hunt, "huntingSessionLoot"), QStringList{"  100x Beast Pelt"});
    // A further pelt changes its own line alone.
    QSignalSpy lootLines(hunt.lootedItemsModel(), SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)));
    // The signals are named through SIGNAL() strings, which Qt looks up at run time. That way the
    // spy does not depend on the static type the controller hands its model out as.
    QSignalSpy lootReset(hunt.lootedItemsModel(), SIGNAL(modelReset()));
    // The wing is new to the list, so it arrives as an inserted row and must not show up in the
    // count of changed rows. Only the pelt that follows, 100 to 101, changes an existing line.
    loot(BAT_WING, 2, QStringLiteral("Bat Wing"));
    loot(BEAST_PELT, 1, QStringLiteral("Beast Pelt"));
    EXPECT_EQ(shownLines(hunt, "huntingSessionLoot"), (QStringList{"  101x Beast Pelt", "  2x Bat Wing"}));
    EXPECT_EQ(lootLines.count(), 1);
    EXPECT_EQ(lootReset.count(), 0);
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("hunting_session_figures"));
}

// Lengths are in milliseconds and cut down to whole minutes: 59,999 is still 00:00h and 61,000 is
// 00:01h. Hours do not wrap at 24, so 6,000 minutes read 100:00h, and a negative length, as from a
// clock that went back, reads as zero.
TEST(AnalyserTexts, TheSessionLengthCountsHoursPastADay)
{
    const std::pair<qint64, const char*> cases[] = {
        {0, "00:00h"},          {59999, "00:00h"},           {61000, "00:01h"},
        {95 * 60000, "01:35h"}, {6000LL * 60000, "100:00h"}, {-5000, "00:00h"}};
    for (const auto& [length, text] : cases)
        EXPECT_EQ(analyserSessionLengthText(length), QString::fromLatin1(text)) << length;
}

TEST_F(AnalyserWidgetsTest, TheHuntingMenuResetsSwitchesTheBaseExperienceAndCopiesTheSummary)
{
    auto& hunt = open<THuntingSessionWidgetController>(WIDGET_HUNTING_SESSION_ANALYSER);
    click(hunt, "huntingSessionOptionsButton");
    // A "-" in the expected list stands for a separator line of the menu, so the check covers the
    // grouping of the entries as well as their order.
    EXPECT_EQ(sharedMenuTexts(),
              englishTexts({"huntinganalyser_reset_session", "-", "huntinganalyser_show_base_xp", "-",
                            "huntinganalyser_copy_data", "huntinganalyser_save_data_to_file",
                            "huntinganalyser_save_data_to_json"}));
    // The section's own signal: the character's configuration saves the section on it.
    QSignalSpy saved(&hunting(), &config::ICharacterConfigurationBase::configurationChangedFromUserInput);

    choose("huntinganalyser_show_base_xp");
    EXPECT_TRUE(hunt.showBaseXp());
    EXPECT_TRUE(findItem(hunt.getWidgetQuickItem(), QStringLiteral("huntingSessionBaseXpGain"))->isVisible());
    // The check mark is read from a menu requested after the switch, because the entries are built
    // with the state at the time of the request. The choice at the end of this block uses that
    // same menu and switches the option back off.
    hunt.requestConfigurationContextMenu();
    EXPECT_TRUE(menuEntry("huntinganalyser_show_base_xp")->isChecked());
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("hunting_session_menu"));
    choose("huntinganalyser_show_base_xp");
    EXPECT_FALSE(hunt.showBaseXp());
    // Both switches, on and off, count as user input, so the section announces itself for saving
    // twice.
    EXPECT_EQ(saved.count(), 2);

    hunt.requestConfigurationContextMenu();
    choose("huntinganalyser_reset_session");
    hunt.requestConfigurationContextMenu();
    choose("huntinganalyser_copy_data");
    // Just two game actions have gone out by now, the first from the reset and the second from the
    // copy. Opening the menu and switching the base experience publish nothing, as these stay
    // within the character's configuration.
    ASSERT_EQ(publishedTypes(), (std::vector<int>{252, 142}));
    const auto* pCopy = lastPublished<gameactions::TGameActionCopyTrustedTextToClipboard>();
    ASSERT_NE(pCopy, nullptr);
    // One line for the session's time, ten labelled figures since the base experience is off
    // again, and four lines for the two lists: each list is empty and so gives its caption and its
    // line for no entries.
    EXPECT_EQ(pCopy->getText().split('\n').size(), 1 + 10 + 4);
}

// The summary's lines and members with the base experience off and on.
struct TSummaryCase
{
    std::string name;
    bool showBaseXp;
    // Counts the figures of the text that stand as "label: value". The opening line with the
    // session's time, the list captions and the indented list entries are left out.
    int labelledLines;
    // Counts the top-level members of the JSON object. It is four higher than labelledLines,
    // because start and end are members of their own there and the two lists count as well: 10 + 2
    // + 2 = 14.
    int members;
};

// The class joins the view fixture with WithParamInterface, so both TEST_P and plain TEST_F tests
// can use it. A TEST_F test has no parameter and must not call GetParam(); it passes showBaseXp to
// figures() itself if it needs the figures.
class HuntingSessionSummary
    : public marok::test::QuickViewTest
    , public ::testing::WithParamInterface<TSummaryCase>
{
protected:
    // Builds one fixed session. The per-hour value carries a fraction to show that it is dropped,
    // the waste exceeds the gain so that the sum is negative (1,000 - 13,345 = -12,345), and the
    // looted items stay empty while one monster is listed, so one summary covers both a filled and
    // an empty list.
    static THuntingSessionFigures figures(bool showBaseXp)
    {
        THuntingSessionFigures figures;
        figures.start = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 5), Qt::LocalTime);
        figures.end = QDateTime(QDate(2024, 5, 1), QTime(11, 35, 40), Qt::LocalTime);
        // The length is handed over as finished text. The summary does not work it out from start
        // and end, so a changed start or end here needs a matching text.
        figures.lengthText = QStringLiteral("01:35h");
        figures.showBaseXp = showBaseXp;
        figures.experience = 3600;
        figures.baseExperience = 3000;
        figures.experiencePerHour = 2500000.4;
        figures.gain = 1000;
        figures.waste = 13345;
        figures.killedMonsters = {{QStringLiteral("Grey Rat"), 2}};
        return figures;
    }
};

TEST_P(HuntingSessionSummary, HasItsLabelledLinesAndMembers)
{
    const THuntingSessionFigures values = figures(GetParam().showBaseXp);
    const QStringList lines = huntingSessionSummaryText(values).split('\n');
    // The count starts at the second line, because the first one carries the session's times and
    // is checked by itself below. The captions of the two lists end in a bare colon without a
    // space, so the test for ": " passes over them, and entries are ruled out by their leading
    // space.
    const int labelled = int(std::count_if(lines.begin() + 1, lines.end(), [](const QString& line) {
        return line.contains(QStringLiteral(": ")) && !line.startsWith(' ');
    }));
    EXPECT_EQ(labelled, GetParam().labelledLines);
    EXPECT_EQ(lines.first(),
              englishText("huntinganalyser_session_time")
                  .arg(QStringLiteral("2024-05-01, 10:00:05"), QStringLiteral("2024-05-01, 11:35:40")));
    EXPECT_TRUE(lines.contains(englishText("huntinganalyser_gain_waste_sum") + ": -12,345"));
    EXPECT_TRUE(lines.contains(englishText("huntinganalyser_xp_per_hour") + ": 2,500,000"));
    // The lists close the summary, so the last four lines are known whatever the base experience
    // does to the number of figures before them.
    EXPECT_EQ(lines.mid(lines.size() - 4),
              (QStringList{englishText("huntinganalyser_killed_monsters") + ":", "  2x Grey Rat",
                           englishText("huntinganalyser_looted_items") + ":",
                           "  " + englishText("huntinganalyser_no_loot")}));

    const QJsonObject json = huntingSessionSummaryJson(values).object();
    EXPECT_EQ(json.size(), GetParam().members);
    // Figures go into the JSON as the same grouped text the summary shows, not as numbers. The
    // count of a killed monster further down is a real JSON number.
    EXPECT_EQ(json.value(englishText("huntinganalyser_xp_per_hour")).toString(), QStringLiteral("2,500,000"));
    // An empty list is an empty array in the JSON. The line for no loot belongs to the text alone,
    // so a reader of the file need not tell it from an item's name.
    EXPECT_EQ(json.value(englishText("huntinganalyser_looted_items")).toArray(), QJsonArray());
    EXPECT_EQ(json.value(englishText("huntinganalyser_killed_monsters")).toArray(),
              (QJsonArray{QJsonObject{{englishText("name"), "Grey Rat"}, {englishText("Count"), 2}}}));
}

// Switching the base experience on adds the gained base experience and its hourly value, hence two
// more lines (10 to 12) and two more members (14 to 16). The names become part of the test names,
// where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AnalyserWidgets, HuntingSessionSummary,
                         ::testing::Values(TSummaryCase{"WithoutBaseExperience", false, 10, 14},
                                           TSummaryCase{"WithBaseExperience", true, 12, 16}),
                         marok::test::TCaseNameMember());

// The JSON members are keyed by translated texts. A QJsonObject holds one value for each key, so
// two text ids with the same English wording would overwrite each other and a figure would vanish
// from the file. The sixteen ids are those of the summary with the base experience on.
TEST_F(HuntingSessionSummary, TheEnglishKeysAreSixteenDistinctOnesAndTheEntryKeysDiffer)
{
    std::set<QString> keys;
    for (const char* textId :
         {"huntinganalyser_session_start", "huntinganalyser_session_end", "huntinganalyser_session_length",
          "huntinganalyser_xpgain", "huntinganalyser_xp_per_hour", "huntinganalyser_base_xpgain",
          "huntinganalyser_base_xp_per_hour", "huntinganalyser_gain", "huntinganalyser_waste",
          "huntinganalyser_gain_waste_sum", "damage", "huntinganalyser_dph", "healing", "huntinganalyser_hph",
          "huntinganalyser_killed_monsters", "huntinganalyser_looted_items"})
        keys.insert(englishText(textId));
    EXPECT_EQ(keys.size(), 16u);
    // These two keys sit together in the object of one list entry, where equal wording would lose
    // either the name or the count.
    EXPECT_NE(englishText("name"), englishText("Count"));
}

// A translation of the file name's pattern alone.
class TFileNamePattern : public QTranslator
{
public:
    explicit TFileNamePattern(QString pattern)
        : m_pattern(std::move(pattern))
    {
    }
    // The base class calls a translator empty as long as no translation file is loaded. This one
    // answers from m_pattern and never loads a file, so it has to say that it holds texts.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        // A null QString tells Qt that this translator does not know the text, and the lookup goes
        // on to the next installed one. All other client texts therefore keep their translation
        // while the pattern is swapped. An empty but non-null string would end the lookup instead.
        return qstrcmp(sourceText, "huntinganalyser_session_export_file_name") == 0 ? m_pattern : QString();
    }

private:
    QString m_pattern;
};

TEST_F(HuntingSessionSummary, AFileNamePatternThatCouldLeaveTheLogDirectoryOrLacksItsPlacesGivesWay)
{
    // A fixed time makes the whole file name predictable: the date is written as it is and
    // 11:35:40 becomes 113540.
    const QDateTime now(QDate(2024, 5, 1), QTime(11, 35, 40), Qt::LocalTime);
    // %1 takes the date and time and %2 the file extension. A pattern is used only if both places
    // are there and it holds no directory part: "../" would climb out of the log directory and
    // "sub/" would name another one below it. In each of those cases the built-in name
    // huntingsession_ with date, time and extension takes over.
    const std::pair<const char*, const char*> cases[] = {
        {"hunt_%1.%2", "hunt_2024-05-01_113540.txt"},
        {"../hunt_%1.%2", "huntingsession_2024-05-01_113540.txt"},
        {"sub/hunt_%1.%2", "huntingsession_2024-05-01_113540.txt"},
        {"hunt.txt", "huntingsession_2024-05-01_113540.txt"},
        {"hunt_%1", "huntingsession_2024-05-01_113540.txt"},
    };
    for (const auto& [pattern, expected] : cases) {
        TFileNamePattern translation{QString::fromLatin1(pattern)};
        // Qt asks the translator installed last first, so this pattern wins over the client's own
        // text. It is taken out again within the same pass, since the application object outlives
        // the test and the next pattern must not stack on top of it.
        QCoreApplication::installTranslator(&translation);
        EXPECT_EQ(huntingSessionExportFileName(now, QStringLiteral("txt")), QString::fromLatin1(expected)) << pattern;
        QCoreApplication::removeTranslator(&translation);
    }
}

TEST_F(AnalyserWidgetsTest, SavingTheSummaryGoesIntoTheLogDirectoryWithItsConfirmation)
{
    auto& hunt = open<THuntingSessionWidgetController>(WIDGET_HUNTING_SESSION_ANALYSER);
    hunt.requestConfigurationContextMenu();
    choose("huntinganalyser_save_data_to_file");
    hunt.requestConfigurationContextMenu();
    choose("huntinganalyser_save_data_to_json");

    // The two choices publish in the order they were made, so the text action is at index 0 and
    // the JSON action at index 1. The casts give null for another action type, which the
    // assertions catch before the pointers are used.
    const auto* pText = dynamic_cast<const gameactions::TGameActionSaveTextToFile*>(m_published.at(0).get());
    const auto* pJson = dynamic_cast<const gameactions::TGameActionSaveJsonDocumentToFile*>(m_published.at(1).get());
    ASSERT_NE(pText, nullptr);
    ASSERT_NE(pJson, nullptr);
    const QString logDirectory = m_services.pFileSystemHelper->getLogDirectory().absolutePath();
    // The directory of each path is compared, not just the start of the path, so a file in a
    // directory below the log directory would fail as well.
    for (const QString& path : {pText->getFileName(), pJson->getFileName()})
        EXPECT_EQ(QFileInfo(path).absolutePath(), logDirectory) << path.toStdString();
    EXPECT_TRUE(pText->getFileName().endsWith(".txt"));
    EXPECT_TRUE(pJson->getFileName().endsWith(".json"));
    ASSERT_TRUE(pText->getConfirmation().has_value());
    // The confirmation names the very path the action writes to. A file name worked out a second
    // time could carry a later second than the first.
    EXPECT_EQ(pText->getConfirmation()->text, englishText("huntinganalyser_session_saved").arg(pText->getFileName()));
    // The base experience is off in a fresh session, which gives the 14 members of the summary
    // without it.
    EXPECT_EQ(pJson->getDocument().object().size(), 14);
}

TEST_F(AnalyserWidgetsTest, WithoutASessionTheHuntingSessionRefusesItsMenuAndReadsZero)
{
    auto& hunt = open<THuntingSessionWidgetController>(WIDGET_HUNTING_SESSION_ANALYSER);
    // A null session is the state between two characters: the widget stays open while there is
    // nothing to read from, so each call below has to cope with a missing storage.
    hunt.connectToGameSession(nullptr);
    // The context menu controller is one shared instance and may still hold entries of an earlier
    // menu. It is emptied first, so that any entry found later can only come from the refused
    // request.
    contextMenuControllerInstance->clearEntries();

    hunt.requestConfigurationContextMenu();
    hunt.toggleBaseXp();
    hunt.copySummary();
    hunt.saveSummaryAsJson();

    EXPECT_TRUE(contextMenuControllerInstance->entries().isEmpty());
    EXPECT_TRUE(m_published.empty());
    // Without a session the figures fall back in different ways: the length and the balance keep
    // their zero texts, the hourly experience is an empty string, and the figures for the summary
    // are absent altogether, which leaves copying and saving nothing to publish.
    EXPECT_EQ(hunt.sessionLengthString(), QStringLiteral("00:00h"));
    EXPECT_EQ(hunt.gainWasteSumString(), QStringLiteral("0"));
    EXPECT_TRUE(hunt.xpPerHourString().isEmpty());
    EXPECT_FALSE(hunt.currentFigures().has_value());
}

// --- the loot and waste analysers --------------------------------------------------------------

TEST(QmlGainWasteModel, MergesOneRowAtATimeAndShowsFullCountsWhileTheSlotIsCapped)
{
    TQmlGainWasteModel model;
    // The value is that of a single item. The model multiplies it by the count for the stack's
    // worth.
    auto entry = [](quint16 type, quint32 count, quint64 value) {
        return TGainWasteItemSummary{type, QStringLiteral("item %1").arg(type), count, value, nullptr};
    };
    // The entries come sorted by object type, and the spies are set up only after this first
    // merge, so they see nothing of the two starting rows.
    model.mergeEntries({entry(3031, 3, 1250), entry(3035, 300, 2)});
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // The whole new list is handed in, yet 3031 and 3035 are recognised by their type and left
    // alone. Only 3033 is new and goes between them as row 1. A reset would reach the same rows
    // but make the view rebuild each slot.
    model.mergeEntries({entry(3031, 3, 1250), entry(3033, 1, 5), entry(3035, 300, 2)});

    ASSERT_EQ(inserted.count(), 1);
    // The arguments of rowsInserted are the parent, the first row and the last row, so positions 1
    // and 2 both being 1 means exactly one new row at index 1.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    const auto data = [&model](int row, int role) { return model.index(row).data(role); };
    // The variants of a count run from the full number down to thousands and millions. The short
    // forms divide and cut, so 3 gives 0k and 0kk, which a view should only reach when the count
    // is too wide for its slot.
    EXPECT_EQ(data(0, TQmlGainWasteModel::ItemCountStringRole).toString(), QStringLiteral("3\u009c3\u009c0k\u009c0kk"));
    EXPECT_EQ(data(0, TQmlGainWasteModel::ItemValueStringRole).toString(), QStringLiteral("1,250"));
    // 3 items at 1,250 each give 3,750.
    EXPECT_EQ(data(0, TQmlGainWasteModel::ItemValueForCountStringRole).toString(), QStringLiteral("3,750"));
    // The plain count role stops at 255 for the item slot, while the text roles work with the true
    // count: 300 is shown in full and the stack's worth is 300 x 2 = 600, not 255 x 2 = 510.
    EXPECT_EQ(data(2, TQmlGainWasteModel::ItemCountRole).toInt(), 255);
    EXPECT_EQ(data(2, TQmlGainWasteModel::ItemCountStringRole).toString(),
              QStringLiteral("300\u009c300\u009c0k\u009c0kk"));
    EXPECT_EQ(data(2, TQmlGainWasteModel::ItemValueForCountStringRole).toString(), QStringLiteral("600"));
    // Row 3 is one past the last of the three rows. Both an index outside the list and a role the
    // model does not serve give an invalid QVariant instead of a value that a view could draw.
    EXPECT_FALSE(data(3, TQmlGainWasteModel::ItemNameRole).isValid());
    EXPECT_FALSE(data(0, Qt::DisplayRole).isValid());

    // A changed count is one row's change; a gone item one row's removal.
    model.mergeEntries({entry(3031, 4, 1250), entry(3035, 300, 2)});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
}

TEST(HuntingSessionLinesModel, ALootLineIsKnownByItsTypeAKillLineByItsNameAndTheirTextsFollowTheRow)
{
    const marok::test::TScopedClientTranslation texts;
    ASSERT_TRUE(texts.isLoaded());
    using L = THuntingSessionLine;
    THuntingSessionLinesModel loot;
    // The first item starts without a name, as happens when loot is known by its type before its
    // name is. The spies are attached after this, so they count only what the second list brings.
    loot.setLines({{L::LOOTED_ITEM, 3031, QString(), 2}, {L::LOOTED_ITEM, 3035, QStringLiteral("Bat Wing"), 1}});
    QSignalSpy inserted(&loot, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&loot, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&loot, &QAbstractItemModel::dataChanged);

    // The name that comes later and a further count redraw the object's own line.
    loot.setLines({{L::LOOTED_ITEM, 3031, QStringLiteral("Beast Pelt"), 3},
                   {L::LOOTED_ITEM, 3035, QStringLiteral("Bat Wing"), 1}});
    // The late name and the count that goes from 2 to 3 fall on the same row and come as one
    // signal. Bat Wing is equal in both lists and gives none. Were lines matched by name, the
    // first item would be removed and inserted anew.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(inserted.count() + removed.count(), 0);
    EXPECT_EQ(loot.index(0).data(THuntingSessionLinesModel::LineRole).toString(), QStringLiteral("  3x Beast Pelt"));
    EXPECT_EQ(loot.lines(), (QStringList{"  3x Beast Pelt", "  1x Bat Wing"}));

    // A kill is known by its name, case and all: "Rat" and "rat" keep their own lines.
    THuntingSessionLinesModel kills;
    // Monsters have no object type, and each kill line carries 0 there. A match by type would take
    // all of them for the same line.
    kills.setLines(
        {{L::KILLED_MONSTER, 0, QStringLiteral("Rat"), 1}, {L::KILLED_MONSTER, 0, QStringLiteral("rat"), 1}});
    QSignalSpy killChanged(&kills, &QAbstractItemModel::dataChanged);
    QSignalSpy killInserted(&kills, &QAbstractItemModel::rowsInserted);
    kills.setLines({{L::KILLED_MONSTER, 0, QStringLiteral("Bear"), 1},
                    {L::KILLED_MONSTER, 0, QStringLiteral("Rat"), 1},
                    {L::KILLED_MONSTER, 0, QStringLiteral("rat"), 2}});
    // Bear is a new first row, Rat only moves down by one, and rat goes from 1 to 2: one insertion
    // and one change. If case were ignored, the two spellings would share a line and the counts
    // would differ.
    EXPECT_EQ(killInserted.count(), 1);
    EXPECT_EQ(killChanged.count(), 1);
    EXPECT_EQ(kills.lines(), (QStringList{"  1x Bear", "  1x Rat", "  2x rat"}));
}

// What a view of a list model is told, in order.
class TModelSignalLog
{
public:
    // The connections use m_context as their receiver, so they end with the log even if the model
    // lives on, and the lambdas never run with a dead this. The QObject member also keeps the log
    // from being copied, which would leave the captured this pointing at the first object.
    explicit TModelSignalLog(QAbstractItemModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_context,
                         [this](const QModelIndex&, int first, int last) { add("insert", first, last); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &m_context,
                         [this](const QModelIndex&, int first, int last) { add("remove", first, last); });
        // The roles are logged along with the rows, so two models that announce the same changed
        // row but different roles do not compare equal.
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex& first, const QModelIndex& last, const QVector<int>& roles) {
                             add("change", first.row(), last.row(), roles);
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_context, [this] { add("reset", -1, -1); });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, &m_context, [this] { add("layout", -1, -1); });
    }
    const QStringList& entries() const { return m_entries; }

private:
    void add(const char* what, int first, int last, const QVector<int>& roles = {})
    {
        // An entry reads like "insert 1-1 " or "change 0-0 " followed by the roles joined by
        // commas. The texts are only compared with those of another log, so their form is free as
        // long as it tells different signals apart.
        QStringList roleTexts;
        for (const int role : roles)
            roleTexts << QString::number(role);
        m_entries
            << QStringLiteral("%1 %2-%3 %4").arg(QLatin1String(what)).arg(first).arg(last).arg(roleTexts.join(','));
    }

    // Holds no data; it exists as the lifetime of the connections.
    QObject m_context;
    QStringList m_entries;
};

// A few object types of a loot list change at once (count 0: the type left the list).
struct TChangedRowsCase
{
    const char* name;
    // Pairs of object type and count, one pair for each type and sorted by type, because both
    // models are filled from this list as it stands.
    std::vector<std::pair<quint16, quint32>> before;
    // Written in rising order of type as well, and handed to the grid in that order in a single
    // call.
    std::vector<std::pair<quint16, quint32>> changes;
};

// GoogleTest finds this function through the argument's namespace and prints the case by its name.
// Without it the parameter would be dumped as raw bytes, including pointers that differ from run
// to run.
void PrintTo(const TChangedRowsCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

// The models are built inside the test, so the fixture adds nothing to the parameter.
class LootListsChangedRows : public ::testing::TestWithParam<TChangedRowsCase>
{
};

// The lists take the rows the storage names in place of its whole list: they must end with the
// rows, and tell the views what, the merge of the whole new list gives.
TEST_P(LootListsChangedRows, GiveTheRowsAndSignalsOfTheWholeListsMerge)
{
    const marok::test::TScopedClientTranslation texts;
    ASSERT_TRUE(texts.isLoaded());
    const TChangedRowsCase& c = GetParam();
    // The map works out the expected end state independently of the models and keeps it sorted by
    // type. For "changes everywhere" it ends as 100:1, 3031:4, 3033:2, 3040:7 and 4000:9. Erasing
    // a type that is absent does nothing, which is what the case of the absent item expects of the
    // models too.
    std::map<quint16, quint32> after(c.before.begin(), c.before.end());
    for (const auto& [type, count] : c.changes) {
        if (count > 0)
            after[type] = count;
        else
            after.erase(type);
    }
    auto summary = [](quint16 type, quint32 count) {
        return TGainWasteItemSummary{type, QStringLiteral("item %1").arg(type), count, 5, nullptr};
    };
    // Takes any range of type and count pairs, so the same helper serves the vectors of the case
    // and the maps that track the end state.
    auto summaries = [&summary](const auto& counts) {
        std::vector<TGainWasteItemSummary> list;
        for (const auto& [type, count] : counts)
            list.push_back(summary(type, count));
        return list;
    };
    using L = THuntingSessionLine;
    auto lineOf = [](const TGainWasteItemSummary& item) {
        return L{L::LOOTED_ITEM, item.objectType, item.name, item.count};
    };
    auto lines = [&lineOf](const std::vector<TGainWasteItemSummary>& list) {
        std::vector<L> result;
        for (const TGainWasteItemSummary& item : list)
            result.push_back(lineOf(item));
        return result;
    };

    // The loot grid: the changed rows of one event-loop turn at once.
    TQmlGainWasteModel wholeGrid;
    TQmlGainWasteModel changedGrid;
    // Both grids start from the same rows and get their logs only afterwards. From there one
    // receives the full list and the other only the changes, so any difference between the logs
    // comes from the path taken.
    wholeGrid.mergeEntries(summaries(c.before));
    changedGrid.mergeEntries(summaries(c.before));
    TModelSignalLog wholeGridLog(wholeGrid);
    TModelSignalLog changedGridLog(changedGrid);
    std::vector<TQmlGainWasteModel::TChangedEntry> changes;
    // A count of 0 becomes an entry without a summary, which is how a change says that its type
    // has left the list.
    for (const auto& [type, count] : c.changes)
        changes.push_back({type, count > 0 ? std::optional(summary(type, count)) : std::nullopt});
    wholeGrid.mergeEntries(summaries(after));
    changedGrid.mergeChangedEntries(changes);
    auto gridRows = [](const TQmlGainWasteModel& model) {
        std::vector<std::pair<quint16, quint32>> rows;
        for (const TQmlGainWasteModel::TRow& row : model.rows())
            rows.emplace_back(row.objectType, row.count);
        return rows;
    };
    const std::vector<std::pair<quint16, quint32>> expected(after.begin(), after.end());
    // The rows are held against the independently built map, and the signals against the whole
    // merge. Equal rows alone would not do: a view that is told of a wrong row keeps drawing stale
    // slots although the model is right.
    EXPECT_EQ(gridRows(changedGrid), expected);
    EXPECT_EQ(changedGridLog.entries(), wholeGridLog.entries());

    // The hunting session's loot lines: one changed row per storage signal.
    THuntingSessionLinesModel wholeLines;
    THuntingSessionLinesModel changedLines;
    wholeLines.setLines(lines(summaries(c.before)));
    changedLines.setLines(lines(summaries(c.before)));
    TModelSignalLog wholeLinesLog(wholeLines);
    TModelSignalLog changedLinesLog(changedLines);
    // The lines model takes one change at a time, so its counterpart has to be given the whole
    // list after each single change as well. Merging only the final list could announce several
    // rows at once, and the logs would differ although both are correct.
    std::map<quint16, quint32> step(c.before.begin(), c.before.end());
    for (const TQmlGainWasteModel::TChangedEntry& change : changes) {
        if (change.entry)
            step[change.objectType] = change.entry->count;
        else
            step.erase(change.objectType);
        wholeLines.setLines(lines(summaries(step)));
        changedLines.mergeLootedItemLine(change.objectType,
                                         change.entry ? std::optional(lineOf(*change.entry)) : std::nullopt);
    }
    EXPECT_EQ(changedLines.lines(), wholeLines.lines());
    EXPECT_EQ(changedLinesLog.entries(), wholeLinesLog.entries());
}

// The cases sit at the places where a merge can go wrong: in front of the first row, between rows,
// past the last one, and at the end of the list when a row leaves while another arrives before or
// after it. 65535 is the largest quint16, so no type can follow that row, and the empty start
// covers a list without any row to search.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfChange, LootListsChangedRows,
    ::testing::ValuesIn(std::vector<TChangedRowsCase>{
        {"a changed count", {{3031, 3}, {3035, 300}, {3040, 7}}, {{3035, 301}}},
        {"an unchanged row", {{3031, 3}, {3035, 300}, {3040, 7}}, {{3031, 3}}},
        {"a new item between", {{3031, 3}, {3035, 300}, {3040, 7}}, {{3033, 1}}},
        {"a new item first", {{3031, 3}, {3035, 300}, {3040, 7}}, {{100, 1}}},
        {"new items past the last row", {{3031, 3}, {3035, 300}, {3040, 7}}, {{4000, 2}, {4001, 1}}},
        {"an item that drops out", {{3031, 3}, {3035, 300}, {3040, 7}}, {{3035, 0}}},
        {"the last items drop out", {{3031, 3}, {3035, 300}, {3040, 7}}, {{3035, 0}, {3040, 0}}},
        {"the last item drops out and one comes before it",
         {{3031, 3}, {3035, 300}, {3040, 7}},
         {{3036, 1}, {3040, 0}}},
        {"the last item drops out and one comes after it", {{3031, 3}, {3035, 300}, {3040, 7}}, {{3040, 0}, {4000, 1}}},
        {"every item drops out", {{3031, 3}, {3035, 300}, {3040, 7}}, {{3031, 0}, {3035, 0}, {3040, 0}}},
        {"an absent item stays absent", {{3031, 3}, {3035, 300}, {3040, 7}}, {{3033, 0}}},
        {"changes everywhere",
         {{3031, 3}, {3035, 300}, {3040, 7}},
         {{100, 1}, {3031, 4}, {3033, 2}, {3035, 0}, {4000, 9}}},
        {"the first items after a reset", {}, {{3031, 1}, {3035, 2}}},
        {"the highest type", {{3031, 3}, {65535, 1}}, {{3040, 1}, {65535, 2}}},
    }),
    marok::test::TCaseNameMember(marok::test::caseName));

// A step of a hunt and the single-row signals it gives the loot grid, the waste grid and the
// hunting session's loot lines.
struct TLootListStep
{
    const char* name;
    // The lambdas refer to local variables of the test, such as its clock and helpers, so a step
    // must not be kept beyond the test's body.
    std::function<void()> act;
    // The three places stand for the loot grid, the waste grid and the hunting lines, in the order
    // of the models array. The numbers count signals, not rows: one signal may cover several rows.
    std::array<int, 3> inserted;
    std::array<int, 3> removed;
    std::array<int, 3> changed;
};

// The steps run on the same storage one after the other, and each relies on the counts left by
// those before it. Moving or inserting a step changes the expected numbers of the later ones.
TEST_F(AnalyserWidgetsTest, TheLootListsUpdateTheRowTheStorageNamesAndAlwaysShowWhatItsWholeListsHold)
{
    auto& lootAnalyser = open<TLootAndWasteWidgetController>(WIDGET_LOOT_ANALYSER);
    auto& wasteAnalyser = open<TLootAndWasteWidgetController>(WIDGET_WASTE_ANALYSER);
    auto& hunt = open<THuntingSessionWidgetController>(WIDGET_HUNTING_SESSION_ANALYSER);
    qint64 now = 1000;
    gainWaste().update(now);
    // Time moves on by one update for each minute, and the clock variable is raised along with it,
    // so that a later call goes on from where this one stopped. No events are processed in
    // between, so the grids see only the state at the end.
    auto nextMinutes = [this, &now](int minutes) {
        for (int minute = 0; minute < minutes; ++minute)
            gainWaste().update(now += cyclopedia::TGainWasteStorage::MINUTE_MILLISECONDS);
    };
    auto gridRows = [](const TQmlGainWasteModel& model) {
        std::vector<std::tuple<quint16, QString, quint32>> rows;
        for (const TQmlGainWasteModel::TRow& row : model.rows())
            rows.emplace_back(row.objectType, row.name, row.count);
        return rows;
    };
    auto storedRows = [](const std::vector<TGainWasteItemSummary>& items) {
        std::vector<std::tuple<quint16, QString, quint32>> rows;
        for (const TGainWasteItemSummary& item : items)
            rows.emplace_back(item.objectType, item.name, item.count);
        return rows;
    };
    // The grids merge after their millisecond; once they show the storage's lists, a merge still
    // due would change nothing.
    auto waitForTheGrids = [&] {
        // Up to 400 turns of 5 ms give the grids at least two seconds. If that is not enough, the
        // helper simply returns, and the comparisons that follow in each step report the
        // difference.
        for (int turn = 0; turn < 400; ++turn) {
            // Both grids have to match in the same turn. Type, name and count are all compared, so
            // a row with an outdated name keeps the wait going.
            if (gridRows(lootAnalyser.itemsModel()) == storedRows(gainWaste().getRecentLootedItems())
                && gridRows(wasteAnalyser.itemsModel()) == storedRows(gainWaste().getWastedItems()))
                return;
            // qWait runs the event loop, which the delayed merge of the grids needs in order to
            // happen at all. A plain sleep would never let them catch up.
            QTest::qWait(5);
        }
    };
    loot(BEAST_PELT, 30, QStringLiteral("Beast Pelt"));
    loot(MANA_FLASK, 1, QStringLiteral("Mana Flask"));
    waitForTheGrids();
    // The controller's property is not typed as an item model, so it is cast once here and used
    // both for the spies and for reading the lines back.
    auto* pHuntLines = qobject_cast<QAbstractItemModel*>(hunt.lootedItemsModel());
    const std::array<QAbstractItemModel*, 3> models{&lootAnalyser.itemsModel(), &wasteAnalyser.itemsModel(),
                                                    pHuntLines};

    // In the step with three arrivals, wing, flask and wing again end as two changed rows in the
    // grid, which merges once, but as three changes in the hunting lines, which follow each
    // storage signal. The wasted flask needs the wait between its two uses, because otherwise both
    // would merge into a single insertion. In the last step the grid's pelt and flask go in one
    // signal over two rows, while the hunt's pelt, wing and flask lines go one by one.
    const TLootListStep steps[] = {
        {"a new item between", [&] { loot(BAT_WING, 3, QStringLiteral("Bat Wing")); }, {1, 0, 1}, {0, 0, 0}, {0, 0, 0}},
        {"a changed item", [&] { loot(BEAST_PELT, 5, QStringLiteral("Beast Pelt")); }, {0, 0, 0}, {0, 0, 0}, {1, 0, 1}},
        {"two changes of one turn",
         [&] {
             loot(BAT_WING, 1, QStringLiteral("Bat Wing"));
             loot(MANA_FLASK, 1, QStringLiteral("Mana Flask"));
             loot(BAT_WING, 1, QStringLiteral("Bat Wing"));
         },
         {0, 0, 0},
         {0, 0, 0},
         {2, 0, 3}},
        {"a wasted item and its second use",
         [&] {
             waste(MANA_FLASK, 2);
             waitForTheGrids();
             waste(MANA_FLASK, 1);
         },
         {0, 1, 0},
         {0, 0, 0},
         {0, 1, 0}},
        // The pelts and wings of the first minute leave the last hour; the hunt keeps its totals.
        {"items that drop out of the last hour",
         [&] {
             nextMinutes(30);
             loot(MANA_FLASK, 1, QStringLiteral("Mana Flask"));
             nextMinutes(31);
         },
         {0, 0, 0},
         {2, 1, 0},
         {1, 0, 1}},
        {"an item that comes back",
         [&] { loot(BEAST_PELT, 1, QStringLiteral("Beast Pelt")); },
         {1, 0, 0},
         {0, 0, 0},
         {0, 0, 1}},
        {"a reset", [&] { gainWaste().resetLootedItems(); }, {0, 0, 0}, {1, 0, 3}, {0, 0, 0}},
    };
    for (const TLootListStep& step : steps) {
        SCOPED_TRACE(step.name);
        // New spies for each step start from zero, so the expected numbers are those of the step
        // alone. They are held by pointer because a QSignalSpy, being a QObject, can be neither
        // copied nor moved into a vector.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QAbstractItemModel* pModel : models) {
            spies.push_back(std::make_unique<QSignalSpy>(pModel, &QAbstractItemModel::rowsInserted));
            spies.push_back(std::make_unique<QSignalSpy>(pModel, &QAbstractItemModel::rowsRemoved));
            spies.push_back(std::make_unique<QSignalSpy>(pModel, &QAbstractItemModel::dataChanged));
            spies.push_back(std::make_unique<QSignalSpy>(pModel, &QAbstractItemModel::modelReset));
        }

        step.act();
        waitForTheGrids();

        // Whatever path a row took, each list shows what its storage list holds.
        EXPECT_EQ(gridRows(lootAnalyser.itemsModel()), storedRows(gainWaste().getRecentLootedItems()));
        EXPECT_EQ(gridRows(wasteAnalyser.itemsModel()), storedRows(gainWaste().getWastedItems()));
        EXPECT_EQ(qobject_cast<THuntingSessionLinesModel*>(pHuntLines)->lines(), hunt.lootedItems());
        // Each model has four spies in a row: inserted, removed, changed, reset. The waste grid,
        // model 1, therefore owns the spies 4 to 7. The order of creation above and these offsets
        // belong together.
        for (std::size_t model = 0; model < models.size(); ++model) {
            const char* const modelNames[] = {"loot grid", "waste grid", "hunting lines"};
            SCOPED_TRACE(modelNames[model]);
            EXPECT_EQ(spies[model * 4]->count(), step.inserted[model]);
            EXPECT_EQ(spies[model * 4 + 1]->count(), step.removed[model]);
            EXPECT_EQ(spies[model * 4 + 2]->count(), step.changed[model]);
            // No step may fall back on a reset, not even the one that empties the list, since a
            // reset would make the view build all its items again.
            EXPECT_EQ(spies[model * 4 + 3]->count(), 0);
        }
    }
    // The last step has emptied the loot, so the view must have gone back from item lines to its
    // line for no loot.
    EXPECT_EQ(shownLines(hunt, "huntingSessionLoot"), QStringList{"  " + englishText("huntinganalyser_no_loot")});
}

TEST_F(AnalyserWidgetsTest, TheLootAnalyserListsTheLastHoursItemsAndGraphsTheValuePerHour)
{
    auto& lootAnalyser = open<TLootAndWasteWidgetController>(WIDGET_LOOT_ANALYSER);
    QSignalSpy inserted(&lootAnalyser.itemsModel(), &QAbstractItemModel::rowsInserted);
    loot(BEAST_PELT, 30, QStringLiteral("Beast Pelt"));
    loot(BAT_WING, 3, QStringLiteral("Bat Wing"));
    // The two arrivals of one turn come in one merge.
    ASSERT_TRUE(inserted.wait());
    // One signal for two rows shows that the grid merged once. A merge for each arrival would have
    // given two.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(lootAnalyser.itemsModel().rowCount(), 2);
    gainWaste().update(1000);
    gainWaste().update(61000);

    // 30 pelts at 10 and 3 wings at 11 make 300 + 33 = 333. Only one minute has passed, so the
    // hourly value is the plain sum and is not projected to a full hour.
    EXPECT_EQ(lootAnalyser.gainWasteValueString(), QStringLiteral("333"));
    EXPECT_EQ(shownValue(lootAnalyser, "lootAndWasteValue"), QStringLiteral("333"));
    // A slot's object name ends in the object type of its item, here that of the wing, which finds
    // the slot without relying on its position in the grid.
    QQuickItem* pWingSlot = findItem(lootAnalyser.getWidgetQuickItem(), QStringLiteral("lootAndWasteItem141"));
    ASSERT_NE(pWingSlot, nullptr);
    EXPECT_EQ(variants(findItem(pWingSlot, QStringLiteral("lootAndWasteItemCount"))->property("text").toString()),
              (QStringList{"3", "3", "0k", "0kk"}));
    const QVariantList points = lootAnalyser.gainWasteHistory();
    // The history has a fixed length of 60 points, one for each minute of the last hour, even
    // though the session is a minute old. x is the age in minutes as a negative number, from -60
    // for the oldest to -1 for the newest.
    ASSERT_EQ(points.size(), 60);
    EXPECT_EQ(points.first().value<QVector2D>().x(), -60.0f);
    EXPECT_EQ(points.last().value<QVector2D>().x(), -1.0f);
    gainWaste().setGainGaugeVisible(true);
    gainWaste().setGainGraphVisible(true);
    gainWaste().setGainGaugeTarget(5000);
    EXPECT_TRUE(lootAnalyser.isGaugeVisible());
    EXPECT_TRUE(findItem(lootAnalyser.getWidgetQuickItem(), QStringLiteral("lootAndWasteGraph"))->isVisible());
    EXPECT_FALSE(findItem(lootAnalyser.getWidgetQuickItem(), QStringLiteral("lootAndWasteGauge"))
                     ->property("mirrored")
                     .toBool());
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("loot_analyser"));

    lootAnalyser.requestConfigurationContextMenu();
    choose("loot_reset");
    // With no value left the upper end of the graph's axis stays at 1 instead of 0, which keeps
    // the axis from shrinking to a range without height.
    EXPECT_EQ(lootAnalyser.gainWasteGraphMaxY(), 1.0);
    EXPECT_EQ(lootAnalyser.gainWasteValueString(), QStringLiteral("0"));
}

// Loot and waste share one controller class and one storage. What tells them apart is the widget
// type they were opened with, so the test makes sure that a switch in one does not reach the
// options of the other.
TEST_F(AnalyserWidgetsTest, TheWasteAnalyserKeepsItsOwnOptionsAndMirrorsItsGauge)
{
    auto& wasteAnalyser = open<TLootAndWasteWidgetController>(WIDGET_WASTE_ANALYSER);
    waste(MANA_FLASK, 5);
    gainWaste().update(1000);
    wasteAnalyser.requestConfigurationContextMenu();
    EXPECT_EQ(sharedMenuTexts(),
              englishTexts({"waste_reset", "-", "waste_set_gauge_target", "waste_show_gauge", "waste_show_graph"}));
    choose("waste_show_gauge");

    EXPECT_TRUE(gainWaste().getWasteGaugeVisible());
    // The loot gauge stays off although the same menu code handled the choice for both kinds.
    EXPECT_FALSE(gainWaste().getGainGaugeVisible());
    EXPECT_TRUE(wasteAnalyser.isGaugeVisible());
    EXPECT_TRUE(wasteAnalyser.isGaugeMirrored());
    // 5 flasks at 100 each are 500. The value is read straight from the storage, while the item
    // grid fills later and has to be waited for.
    EXPECT_EQ(wasteAnalyser.gainWasteValueString(), QStringLiteral("500"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wasteAnalyser.itemsModel().rowCount() == 1; },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(captionOf(wasteAnalyser), englishText("waste_caption"));
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("waste_analyser"));

    // The gauge's own menu switches without a premium test.
    click(wasteAnalyser, "analyserGaugeMouseArea", Qt::RightButton);
    EXPECT_EQ(sharedMenuTexts(), englishTexts({"waste_set_gauge_target", "waste_show_gauge"}));
    choose("waste_show_gauge");
    EXPECT_FALSE(gainWaste().getWasteGaugeVisible());
}

// Losing premium hides the gauge and the graph but does not touch the stored options, so a player
// who gets premium back finds the analyser as it was. The entries stay in the menu and lead to the
// store instead of switching.
TEST_F(AnalyserWidgetsTest, WithoutPremiumTheMenuOffersTheStoreAndTheOptionsStay)
{
    auto& lootAnalyser = open<TLootAndWasteWidgetController>(WIDGET_LOOT_ANALYSER);
    gainWaste().setGainGraphVisible(true);
    m_pPremium->setPremiumData(false, 0);
    // The option is still on in the storage. What the view gets is the option and premium taken
    // together.
    EXPECT_FALSE(lootAnalyser.isGraphVisible());

    lootAnalyser.requestConfigurationContextMenu();
    // The entry for the gauge target is left out without premium, as there is no gauge to set it
    // for.
    EXPECT_EQ(sharedMenuTexts(), englishTexts({"loot_reset", "-", "loot_show_gauge", "loot_show_graph"}));
    EXPECT_EQ(menuEntry("loot_show_graph")->shortcutString(), englishText("context_premium_feature"));
    choose("loot_show_gauge");
    choose("loot_show_graph");

    // Each of the two choices publishes one action that opens the store, and neither changes an
    // option: the gauge stays off and the graph option stays on, as the last two checks confirm.
    ASSERT_EQ(publishedTypes(), (std::vector<int>{223, 223}));
    const auto* pStore = lastPublished<gameactions::TGameActionOpenStore>();
    EXPECT_EQ(pStore->getParameters().openType, 1);
    EXPECT_EQ(pStore->getParameters().categoryDeeplink, 0);
    EXPECT_FALSE(gainWaste().getGainGaugeVisible());
    EXPECT_TRUE(gainWaste().getGainGraphVisible());
}

TEST_F(AnalyserWidgetsTest, TheTargetDialogShowsTheWholeTargetAndRefusesWhatIsNoFiniteNumber)
{
    auto& lootAnalyser = open<TLootAndWasteWidgetController>(WIDGET_LOOT_ANALYSER);
    gainWaste().setGainGaugeTarget(2500.9);
    lootAnalyser.requestConfigurationContextMenu();
    choose("loot_set_gauge_target");
    QQuickItem* pDialog = lootAnalyser.targetDialog().dialogItem();
    ASSERT_NE(pDialog, nullptr);
    // The field is filled with whole digits only, cut and without a group separator, so that the
    // text can be entered again as a number: 2500.9 gives "2500" and not "2,500" or "2501".
    EXPECT_EQ(pDialog->property("enteredText").toString(), QStringLiteral("2500"));
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("loot_target_dialog"));

    // Emitting the dialog's signal takes the text straight to the controller, past any limits of
    // the input field, so the controller's own check is what gets tested. The fraction is stored
    // as entered and only cut for display.
    Q_EMIT lootAnalyser.targetDialog().textEntered(QStringLiteral("12345.9"));
    EXPECT_EQ(lootAnalyser.gaugeTargetValue(), 12345.9);
    EXPECT_EQ(variants(lootAnalyser.gaugeTargetValueString()), (QStringList{"12,345", "12 k", "12k"}));
    for (const char* bad : {"abc", "-5", "inf", "nan", ""}) {
        Q_EMIT lootAnalyser.targetDialog().textEntered(QString::fromLatin1(bad));
        EXPECT_EQ(gainWaste().getGainGaugeTarget(), 12345.9) << bad;
    }
    Q_EMIT lootAnalyser.targetDialog().textEntered(QStringLiteral("99999999999999"));
    // A target that is too large is not refused but lowered to 2,147,483,647, the largest signed
    // 32-bit value.
    EXPECT_EQ(gainWaste().getGainGaugeTarget(), 2147483647.0);
    takeQmlWarnings();
}

// --- the damage input analyser -----------------------------------------------------------------

class DamageInputAnalyserTest : public AnalyserWidgetsTest
{
protected:
    void hit(quint32 amount, int type, const char* source, qint64 time = 1000)
    {
        damageInput().addDamageTaken({amount, type, QString::fromLatin1(source), time});
    }
    // The storage publishes what arrived on its next frame.
    void publish(qint64 time = 2000) { damageInput().update(time); }
};

// Rows are ordered by damage: the wolf's 120 fire comes before 40 physical, which makes 75.0 and
// 25.0 percent of 160. Damage without a source name is not dropped but listed under a translated
// text for other sources.
TEST_F(DamageInputAnalyserTest, ListsTheTypesAndSourcesLargestFirstAndShowsOneSourcesDetailOnAClick)
{
    auto& analyser = open<TDamageInputWidgetController>(WIDGET_DAMAGE_INPUT_ANALYSER);
    hit(120, 1, "a wolf");
    hit(40, 0, "");
    publish();

    EXPECT_EQ(analyser.totalDamageString(), QStringLiteral("160"));
    EXPECT_EQ(shownValue(analyser, "damageInputTotal"), QStringLiteral("160"));
    EXPECT_EQ(column(analyser.damageTypesModel(), "typeName"),
              (std::vector<QString>{englishText("damagetype_fire"), englishText("damagetype_physical")}));
    EXPECT_EQ(column(analyser.damageTypesModel(), "percentageFromTotalString"), (std::vector<QString>{"75.0", "25.0"}));
    const QString other = englishText("damageinput_other_damage_source");
    EXPECT_EQ(column(analyser.damageSourcesModel(), "sourceName"), (std::vector<QString>{"a wolf", other}));
    EXPECT_EQ(shownText(analyser, "damageInputSourceName"), QStringLiteral("a wolf"));

    // The number in the object name is the row, so this is the second source, the one without a
    // name. Its detail holds physical damage alone, since the fire came from the wolf.
    click(analyser, "damageInputSource1");
    EXPECT_EQ(analyser.detailedDamageSource(), other);
    EXPECT_EQ(column(analyser.damageTypesFromSourceModel(), "typeName"),
              (std::vector<QString>{englishText("damagetype_physical")}));
    EXPECT_TRUE(findItem(analyser.getWidgetQuickItem(), QStringLiteral("damageInputSourceDetail"))->isVisible());
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("damage_input_detail"));
    // A second click on the same source closes its detail and empties the detail's model as well,
    // so no rows of the former source are left over for the next one.
    click(analyser, "damageInputSource1");
    EXPECT_TRUE(analyser.detailedDamageSource().isEmpty());
    EXPECT_EQ(qobject_cast<QAbstractItemModel*>(analyser.damageTypesFromSourceModel())->rowCount(), 0);

    // A name no list holds shows nothing.
    analyser.onDamageSourceDetailsRequested(QStringLiteral("a dragon"));
    EXPECT_TRUE(analyser.detailedDamageSource().isEmpty());
}

// With equal damage the order must not depend on the order of arrival. Type 1 comes before type 4
// although it was hit later, and "Zombie" comes before "archer" because "Z" is 0x5A and "a" is
// 0x61; an order by locale would place them the other way round.
TEST_F(DamageInputAnalyserTest, EqualDamageSortsByTypeIdAndByNameInCodeUnitsAndLargeDamageCountsUnsigned)
{
    auto& analyser = open<TDamageInputWidgetController>(WIDGET_DAMAGE_INPUT_ANALYSER);
    hit(200, 4, "archer");
    hit(200, 1, "Zombie");
    publish();
    EXPECT_EQ(column(analyser.damageTypesModel(), "typeIdentifier"), (std::vector<QString>{"1", "4"}));
    EXPECT_EQ(column(analyser.damageSourcesModel(), "sourceName"), (std::vector<QString>{"Zombie", "archer"}));

    // 3,000,000,000 is above the signed 32-bit limit of 2,147,483,647. Read as signed it would be
    // negative and sink to the end of both lists instead of leading them.
    hit(3000000000u, 0, "a giant", 2000);
    publish(3000);
    EXPECT_EQ(column(analyser.damageSourcesModel(), "sourceName").front(), QStringLiteral("a giant"));
    EXPECT_EQ(column(analyser.damageTypesModel(), "typeIdentifier").front(), QStringLiteral("0"));
}

TEST_F(DamageInputAnalyserTest, TheGraphSpansTheModesMinutesAndTheMenuSwitchesModeAndLists)
{
    auto& analyser = open<TDamageInputWidgetController>(WIDGET_DAMAGE_INPUT_ANALYSER);
    QVariantList points = analyser.damageGraphModel();
    ASSERT_EQ(points.size(), 60);
    // The first mode spreads its 60 points over 4 minutes, one for every 4 seconds. x is in
    // minutes, so the newest point lies at -4/60. Session values use the same number of points
    // over an hour, which puts the newest at -1.
    EXPECT_FLOAT_EQ(points.first().value<QVector2D>().x(), -4.0f);
    EXPECT_FLOAT_EQ(points.last().value<QVector2D>().x(), -4.0f / 60.0f);
    EXPECT_EQ(analyser.damageTakenGraphMaxY(), 1.0);

    click(analyser, "damageInputOptionsButton");
    EXPECT_EQ(
        sharedMenuTexts(),
        englishTexts({"damageinput_reset", "damageinput_show_session_values", "-", "damageinput_show_graph",
                      "damageinput_show_types_list", "damageinput_show_sources_list", "-", "damageinput_copy_data"}));
    choose("damageinput_show_session_values");
    EXPECT_TRUE(analyser.showSessionValues());
    points = analyser.damageGraphModel();
    EXPECT_FLOAT_EQ(points.first().value<QVector2D>().x(), -60.0f);
    EXPECT_FLOAT_EQ(points.last().value<QVector2D>().x(), -1.0f);

    QSignalSpy configuration(&analyser, &TDamageInputWidgetController::widgetConfigurationChanged);
    analyser.onShowContextMenu();
    choose("damageinput_show_graph");
    EXPECT_FALSE(analyser.showDamageGraph());
    // The spy starts after the switch to session values, so the single signal belongs to hiding
    // the graph.
    EXPECT_EQ(configuration.count(), 1);
    EXPECT_FALSE(findItem(analyser.getWidgetQuickItem(), QStringLiteral("damageInputGraph"))->isVisible());

    analyser.onShowContextMenu();
    choose("damageinput_copy_data");
    const auto* pCopy = lastPublished<gameactions::TGameActionCopyTrustedTextToClipboard>();
    ASSERT_NE(pCopy, nullptr);
    // Both lists keep their captions when there is no damage, each followed by the line for no
    // data, and the totals read 0 instead of being left out.
    EXPECT_EQ(pCopy->getText().split('\n'),
              (QStringList{englishText("damageinput_summary_caption"), englishText("damageinput_total") + " 0",
                           englishText("damageinput_maximum") + " 0", englishText("damageinput_damagetype_caption"),
                           englishText("damageinput_nodata"), englishText("damageinput_damagesource_caption"),
                           englishText("damageinput_nodata")}));
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("damage_input_empty"));
}

// Graphs refresh every second: the points written in place must be the list a whole build gives,
// whatever came before (nothing, the same values, a moved newest point, a shifted minute, the
// other span, fewer values than points), unchanged points keep their entries, and the update
// tells whether any point changed.
TEST(AnalyserGraphPoints, AnUpdateInPlaceGivesTheListOfAWholeBuild)
{
    // The values run from 0 to 590 in steps of 10, so each point differs from its neighbour and a
    // point written to the wrong place shows up in the comparison.
    std::vector<double> ramp(60);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = double(i) * 10.0;
    std::vector<double> newestMoved = ramp;
    newestMoved.back() += 5.0;
    // Drops the oldest value and appends 600, as a new minute does. Each y value moves by one
    // place while the x values stay, so all points differ from before.
    std::vector<double> shifted(ramp.begin() + 1, ramp.end());
    shifted.push_back(600.0);
    struct TCase
    {
        const char* name;
        std::vector<double> before;
        float spanBefore;
        std::vector<double> after;
        float spanAfter;
        // Marks the very first update, which meets a list without any points, as opposed to a list
        // built earlier from some values.
        bool startsEmpty;
    };
    // The other span keeps all values but moves each x, so a comparison of the values alone would
    // miss it. With only two values after sixty the list has to shrink, or old points would stay
    // behind at its end.
    const TCase cases[] = {
        {"from nothing", {}, 60.0f, ramp, 60.0f, true},
        {"the same values", ramp, 60.0f, ramp, 60.0f, false},
        {"the newest point moved", ramp, 60.0f, newestMoved, 60.0f, false},
        {"a minute shifted", ramp, 60.0f, shifted, 60.0f, false},
        {"the other span", ramp, 60.0f, ramp, 4.0f, false},
        {"fewer values than points", ramp, 60.0f, {1.0, 2.0}, 60.0f, false},
        {"all zero after values", ramp, 4.0f, std::vector<double>(60, 0.0), 4.0f, false},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QVariantList points = testCase.startsEmpty ? QVariantList()
                                                   : analyserGraphPoints(testCase.before, testCase.spanBefore);
        // The copy shares its data with points until the update writes, and Qt then detaches the
        // two. It therefore keeps the state from before the update for the comparison below.
        const QVariantList before = points;
        const bool changed = updateAnalyserGraphPoints(points, testCase.after, testCase.spanAfter);
        EXPECT_EQ(points, analyserGraphPoints(testCase.after, testCase.spanAfter));
        // The graph draws its line again only when told of a change.
        EXPECT_EQ(changed, points != before);
    }

    QVariantList points = analyserGraphPoints(ramp, 60.0f);
    // No copy of the list may be held in this part: writing to a shared list would detach it and
    // move all entries, and the address would change for that reason alone. at() is used since,
    // unlike the non-const operator[], it never detaches.
    const QVariant* pOldest = &points.at(0);
    updateAnalyserGraphPoints(points, newestMoved, 60.0f);
    EXPECT_EQ(&points.at(0), pOldest);
    EXPECT_EQ(points.last().value<QVector2D>().y(), 595.0f);

    // The damage analyser works with unsigned integers where the loot graph has doubles, so both
    // functions have to take either element type and agree for each.
    const std::vector<quint32> damage{7u, 9u};
    QVariantList damagePoints;
    updateAnalyserGraphPoints(damagePoints, damage, 4.0f);
    EXPECT_EQ(damagePoints, analyserGraphPoints(damage, 4.0f));
}

// A share of a total of zero reads 0.0 and not NaN. The clamps cut fractions and pull negative
// values and NaN to 0 and too large ones to the type's maximum. They have to do so before the
// conversion, because converting a double that does not fit the integer type is undefined in C++.
TEST(AnalyserTexts, PercentagesOfNothingAndUnsignedClampsHoldTheirRange)
{
    EXPECT_EQ(analyserPercentageText(analyserFraction(0, 0)), QStringLiteral("0.0"));
    EXPECT_EQ(analyserPercentageText(analyserFraction(1, 3)), QStringLiteral("33.3"));
    EXPECT_EQ(clampedUnsigned64(12345.9), 12345u);
    EXPECT_EQ(clampedUnsigned64(-3.0), 0u);
    EXPECT_EQ(clampedUnsigned64(std::nan("")), 0u);
    EXPECT_EQ(clampedUnsigned64(1e30), std::numeric_limits<quint64>::max());
    // 5,000,000,000 does not fit 32 bits and stops at 4,294,967,295 instead of wrapping round to a
    // small number.
    EXPECT_EQ(clampedUnsigned32(5e9), 4294967295u);
}

// --- reachability ------------------------------------------------------------------------------

TEST_F(AnalyserWidgetsTest, TheAnalyticsSelectorsButtonsOpenTheFourAnalysers)
{
    toggle(WIDGET_ANALYTICS_SELECTOR);
    TSidebarWidgetControllerBase* pSelector = m_pWidgets->openWidget(WIDGET_ANALYTICS_SELECTOR);
    ASSERT_NE(pSelector, nullptr);
    // Each name is the tail of a button's object name in the selector, paired with the widget its
    // click must open.
    const std::pair<const char*, EWidgetType> buttons[] = {{"huntingSessionAnalyser", WIDGET_HUNTING_SESSION_ANALYSER},
                                                           {"lootAnalyser", WIDGET_LOOT_ANALYSER},
                                                           {"wasteAnalyser", WIDGET_WASTE_ANALYSER},
                                                           {"damageInputAnalyser", WIDGET_DAMAGE_INPUT_ANALYSER}};
    for (const auto& [name, type] : buttons) {
        // The joined string is a temporary that lives until the end of this statement, so the
        // pointer from c_str() is valid for the whole click but must not be kept beyond it.
        click(*pSelector, (std::string("analyticsSelector_") + name).c_str());
        EXPECT_NE(m_pWidgets->openWidget(type), nullptr) << name;
    }
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("analysers_opened_by_the_selector"));
}

}  // namespace analyserwidgets_test

}  // namespace marok::gamewindow::test
