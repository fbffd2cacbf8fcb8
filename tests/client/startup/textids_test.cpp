// Every text id the client can show has an English text: the ids written in the sources' text
// calls, and the ids the client builds at run time from its tables. A missing or empty entry
// in translations/client_en.ts would put the raw id on screen.

#include "config/hotkeyactioncatalogue.h"
#include "config/optionschemes.h"
#include "game/damagetypenames.h"
#include "game/spelltable.h"
#include "input/hotkeyactiontable.h"
#include "main/casenames.h"
#include "main/checkoutpaths.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace marok::client {
namespace {

// Text id -> English text, as written in the translation source.
QHash<QString, QString> englishTexts()
{
    QHash<QString, QString> texts;
    QFile file(test::sourcePath(QStringLiteral("translations/client_en.ts")));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("translation") && !id.isEmpty())
            texts.insert(id, xml.readElementText());
    }
    return texts;
}

// Where an id was found, for the failure's listing.
using TTextIds = std::map<QString, QString>;

// The string literals written directly in the argument list that starts at `open` (just after
// the opening parenthesis): a literal inside a nested call or joined with "+" is only a part of
// an id built at run time.
void collectWholeLiterals(const QString& text, int open, QStringList& literals)
{
    int depth = 0;
    int position = open;
    for (; position < text.size(); ++position) {
        const QChar c = text.at(position);
        if (c == QLatin1Char('"')) {
            int end = position + 1;
            while (end < text.size() && text.at(end) != QLatin1Char('"'))
                end += text.at(end) == QLatin1Char('\\') ? 2 : 1;
            const QString before = text.mid(open, position - open).trimmed();
            const QString after = text.mid(end + 1, 12).trimmed();
            if (depth == 0 && !before.endsWith(QLatin1Char('+')) && !after.startsWith(QLatin1Char('+')))
                literals << text.mid(position + 1, end - position - 1);
            position = end;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
            if (depth-- == 0)
                return;
        }
    }
}

// Calls `receive(file name, text)` for every source file of the client and its views.
void forEachSourceFile(const std::function<void(const QString&, const QString&)>& receive)
{
    for (const QString& folder : {QStringLiteral("src"), QStringLiteral("qml")}) {
        QDirIterator files(
            test::sourcePath(folder),
            {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"), QStringLiteral("*.js")},
            QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                receive(files.fileName(), QString::fromUtf8(file.readAll()));
        }
    }
}

// The whole literals in the argument lists of the calls `call` finds in `text`.
QStringList wholeLiteralsOfCalls(const QRegularExpression& call, const QString& text)
{
    QStringList literals;
    for (auto match = call.globalMatch(text); match.hasNext();)
        collectWholeLiterals(text, match.next().capturedEnd(), literals);
    return literals;
}

TTextIds literalTextIds()
{
    static const QRegularExpression call(QStringLiteral("\\b(?:qtTrId|qsTrId|tr|QT_TRID_NOOP)\\s*\\("));
    static const QRegularExpression textId(QStringLiteral("^[a-z][a-z0-9_]*[a-z0-9]$"));
    TTextIds ids;
    forEachSourceFile([&ids](const QString& fileName, const QString& text) {
        for (const QString& literal : wholeLiteralsOfCalls(call, text)) {
            if (textId.match(literal).hasMatch())
                ids.emplace(literal, fileName);
        }
    });
    return ids;
}

// The calls and bindings that put a text on screen as it is given: the status and info lines,
// the messages on the map, captions, titles, message boxes and the texts of views. A text id
// written straight into one of them reaches the player raw.
const QRegularExpression& showingCall()
{
    static const QRegularExpression call(QStringLiteral(
        "\\b(?:setStatusLineMessage|setInfoMessage|addBeneathMiddleMessage|addPrivateMessageText|showMessage"
        "|setCaption|setWindowTitle|setText|setHintAreaTitle|TGameActionSetStatusLine>|QMessageBox::\\w+"
        "|QMessageBox)\\s*\\(|(?:^|[{;]\\s*|\\s)(?:text|caption|title|placeholderText|ToolTip\\.text)\\s*:\\s*(?=\")"));
    return call;
}

// The functions that take a text id and look its text up themselves (`const char* captionId`):
// a plain literal handed to one of them is an id, as it should be.
QSet<QString> functionsTakingTextIds()
{
    static const QRegularExpression declaration(
        QStringLiteral("\\b(\\w+)\\s*\\(\\s*const\\s+char\\s*\\*\\s*\\w*(?:Id|_id)\\b"));
    QSet<QString> names;
    forEachSourceFile([&names](const QString&, const QString& text) {
        for (auto match = declaration.globalMatch(text); match.hasNext();)
            names.insert(match.next().captured(1));
    });
    return names;
}

// A literal made a text as it is (QStringLiteral("...")) counts as a literal written there.
QString withoutTextWrappers(const QString& text)
{
    static const QRegularExpression wrapper(
        QStringLiteral("\\b(?:QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8)\\s*\\(\\s*(\"(?:[^"
                       "\"\\\\]|\\\\.)*\")\\s*\\)"));
    return QString(text).replace(wrapper, QStringLiteral("\\1"));
}

// The literal of a QML binding starts right after the colon; a call's after its parenthesis.
// The literals in a call of a function of `idTakers` are ids on their way to a text call.
QStringList literalsShownAsGiven(const QString& source, const QSet<QString>& idTakers = {})
{
    const QString text = withoutTextWrappers(source);
    QStringList literals;
    for (auto match = showingCall().globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured().endsWith(QLatin1Char('('))) {
            static const QRegularExpression name(QStringLiteral("\\w+(?=\\s*\\($)"));
            if (!idTakers.contains(name.match(found.captured()).captured()))
                collectWholeLiterals(text, found.capturedEnd(), literals);
            continue;
        }
        const int end = text.indexOf(QLatin1Char('"'), found.capturedEnd() + 1);
        const int lineEnd = text.indexOf(QLatin1Char('\n'), found.capturedEnd());
        const QString rest = text.mid(end + 1, (lineEnd < 0 ? text.size() : lineEnd) - end - 1).trimmed();
        if (end > 0 && (rest.isEmpty() || rest.startsWith(QLatin1Char(';')) || rest.startsWith(QLatin1Char('}'))))
            literals << text.mid(found.capturedEnd() + 1, end - found.capturedEnd() - 1);
    }
    return literals;
}

TTextIds spellNameTextIds()
{
    TTextIds ids;
    for (const auto& [id, spell] : game::getStaticSpellInfoMap())
        ids.emplace(game::spellNameTextId(spell.formula), QStringLiteral("spell %1").arg(id));
    return ids;
}

// The named actions the hotkey pages list; the action-bar buttons are described by their bar.
TTextIds hotkeyActionTextIds()
{
    TTextIds ids;
    const config::TStandardHotkeyActionCatalogue catalogue;
    for (const auto& entry : input::buildHotkeyActionTable({})) {
        if (!catalogue.actionButtonTrigger(entry.first))
            ids.emplace(QStringLiteral("label_gameactionidentifier_") + entry.first, entry.first);
    }
    return ids;
}

// With no translator installed, a text function answers its own id.
TTextIds idsOfUntranslatedTexts(const QStringList& texts, const QString& source)
{
    TTextIds ids;
    for (const QString& text : texts)
        ids.emplace(text, source);
    return ids;
}

TTextIds enumTextIds()
{
    TTextIds ids;
    for (int damageType = game::DamageTypePhysical; damageType <= game::DamageTypeAgony; ++damageType)
        ids.emplace(game::damageTypeTextId(damageType), QStringLiteral("damage type %1").arg(damageType));
    ids.emplace(game::noDamageTypeTextId(), QStringLiteral("no damage type"));
    for (int group = game::SpellGroupAttack; group <= game::SpellGroupBurstsOfNature; ++group)
        ids.emplace(game::spellGroupTextId(quint8(group)), QStringLiteral("spell group %1").arg(group));
    for (const int type : {game::SpellTypeInstant, game::SpellTypeRune})
        ids.emplace(game::spellTypeTextId(type), QStringLiteral("spell type %1").arg(type));
    return ids;
}

TTextIds optionTextIds()
{
    TTextIds ids = idsOfUntranslatedTexts(config::controlSchemeTexts(), QStringLiteral("control schemes"));
    ids.merge(idsOfUntranslatedTexts(config::lootSchemeTexts(), QStringLiteral("loot schemes")));
    // The action-bar page names each place's bars by the place.
    for (const char* place : {"bottom", "left", "right"})
        ids.emplace(QStringLiteral("optionsmenu_actionbars_clear_") + QLatin1String(place),
                    QStringLiteral("action bars"));
    return ids;
}

struct TTextIdCase
{
    const char* name;
    std::function<TTextIds()> collect;
};
MAROK_PRINT_CASE_AS(TTextIdCase, testCase.name)

class TextIdsTest : public ::testing::TestWithParam<TTextIdCase>
{
};

TEST_P(TextIdsTest, EveryIdHasAnEnglishText)
{
    const QHash<QString, QString> texts = englishTexts();
    ASSERT_FALSE(texts.isEmpty()) << "no texts read from translations/client_en.ts";
    const TTextIds ids = GetParam().collect();
    ASSERT_FALSE(ids.empty());
    QStringList missing;
    for (const auto& [id, source] : ids) {
        if (texts.value(id).trimmed().isEmpty())
            missing << QStringLiteral("%1 (%2)").arg(id, source);
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " of " << ids.size() << " ids have no English text:\n  "
                                   << missing.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ids, TextIdsTest,
                         ::testing::Values(TTextIdCase{"WrittenInTextCalls", literalTextIds},
                                           TTextIdCase{"SpellNames", spellNameTextIds},
                                           TTextIdCase{"HotkeyActions", hotkeyActionTextIds},
                                           TTextIdCase{"DamageTypesSpellGroupsAndTypes", enumTextIds},
                                           TTextIdCase{"OptionChoices", optionTextIds}),
                         marok::test::TCaseNameMember());

TEST(TextIds, TheSourceScanTakesWholeIdsAndLeavesPartsOfBuiltOnes)
{
    const QString text = QStringLiteral(
        "qtTrId(flag ? \"first_id\" : \"second_id\").arg(tr(\"nested\")), qsTrId(prefix + \"_caption\") "
        "qtTrId(QByteArray(\"perk_name_\").append(name)) qsTrId(\"report_\" + kind)");
    QStringList literals;
    static const QRegularExpression call(QStringLiteral("\\b(?:qtTrId|qsTrId|tr)\\s*\\("));
    for (auto match = call.globalMatch(text); match.hasNext();)
        collectWholeLiterals(text, match.next().capturedEnd(), literals);
    EXPECT_EQ(literals,
              QStringList({QStringLiteral("first_id"), QStringLiteral("second_id"), QStringLiteral("nested")}));
}

// An id handed to a place that shows its text as given would be on screen as it is written.
TEST(TextIds, NoIdIsShownWithoutItsText)
{
    const QHash<QString, QString> texts = englishTexts();
    ASSERT_FALSE(texts.isEmpty()) << "no texts read from translations/client_en.ts";
    const QSet<QString> idTakers = functionsTakingTextIds();
    QStringList raw;
    forEachSourceFile([&](const QString& fileName, const QString& text) {
        for (const QString& literal : literalsShownAsGiven(text, idTakers)) {
            if (texts.contains(literal))
                raw << QStringLiteral("%1 (%2)").arg(literal, fileName);
        }
    });
    EXPECT_TRUE(raw.isEmpty()) << raw.size() << " ids are shown as they are written, outside a text call:\n  "
                               << raw.join(QStringLiteral("\n  ")).toStdString();
}

// A text whose id is filled in at once (qtTrId("id").arg(...)) needs the place its English text
// gives the argument: without one, the argument is lost with a warning at every call.
TEST(TextIds, EveryTextFilledInHasAPlaceForItsArgument)
{
    const QHash<QString, QString> texts = englishTexts();
    ASSERT_FALSE(texts.isEmpty()) << "no texts read from translations/client_en.ts";
    static const QRegularExpression filledIn(
        QStringLiteral("\\b(?:qtTrId|qsTrId)\\s*\\(\\s*\"([a-z][a-z0-9_]*)\"\\s*\\)\\s*\\.arg\\s*\\("));
    int found = 0;
    QStringList placeless;
    forEachSourceFile([&](const QString& fileName, const QString& text) {
        for (auto match = filledIn.globalMatch(text); match.hasNext(); ++found) {
            const QString id = match.next().captured(1);
            if (texts.contains(id) && !texts.value(id).contains(QLatin1String("%1")))
                placeless << QStringLiteral("%1 (%2): %3").arg(id, fileName, texts.value(id));
        }
    });
    EXPECT_GT(found, 100) << "the scan finds the texts filled in";
    EXPECT_TRUE(placeless.isEmpty()) << placeless.size() << " texts have no place for their argument:\n  "
                                     << placeless.join(QStringLiteral("\n  ")).toStdString();
}

TEST(TextIds, TheScanOfShownTextsTakesLiteralsGivenAsTheyAre)
{
    struct TCase
    {
        const char* name;
        const char* source;
        QStringList literals;
    };
    const TCase cases[] = {
        {"a status line call",
         "pText->setStatusLineMessage(\n    QStringLiteral(\"no_room\"), colour, false);",
         {QStringLiteral("no_room")}},
        {"a translated status line", "pText->setStatusLineMessage(qtTrId(\"no_room\"), colour, false);", {}},
        {"a status line action",
         "std::make_shared<TGameActionSetStatusLine>(\"no_room\", colour)",
         {QStringLiteral("no_room")}},
        {"a message box", "QMessageBox::warning(nullptr, \"title_id\", text)", {QStringLiteral("title_id")}},
        {"a view's text", "Text {\n    text: \"dialog_caption\"\n}", {QStringLiteral("dialog_caption")}},
        {"a view's caption after a brace",
         "MarokDialog { caption: \"dialog_caption\" }",
         {QStringLiteral("dialog_caption")}},
        {"a call of a function that takes ids", "m_notices.showMessage(\"store_caption\", text)", {}},
        {"a view's translated text", "Text { text: qsTrId(\"dialog_caption\") }", {}},
        {"a view's joined text", "Text { text: \"Lv \" + level }", {}},
        {"a property that only ends in text", "readonly property string shortText: \"x_y\"", {}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(literalsShownAsGiven(QString::fromLatin1(testCase.source), {QStringLiteral("showMessage")}),
                  testCase.literals);
    }
}

}  // namespace
}  // namespace marok::client
