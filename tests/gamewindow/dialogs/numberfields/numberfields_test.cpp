// Every field a player types a number into, in one table: typed by real keys through the
// client's key filters, then the acting button clicked (or Return); what the field shows is what
// its dialog sends, or the button is disabled.
#include "numberfield.h"

#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace marok::gamewindow::test::numberfields {

namespace {

struct TTypedCase
{
    const char* name;
    qint64 typed;
    // The keys, where they are other than the number's digits.
    const char* keys = nullptr;
};

// A row: a field, a number typed into it, and whether Return ends the typing.
struct TRow
{
    const TFieldKind* pField;
    TTypedCase typed;
    bool pressReturn;
};

const std::vector<TFieldKind>& allFields()
{
    static const std::vector<TFieldKind> fields = [] {
        std::vector<TFieldKind> all;
        for (auto part : {dialogFields, teamFinderFields, marketFields, npcTradeFields, textEntryFields,
                          characterTradeFields, cyclopediaFields}) {
            for (TFieldKind& kind : part())
                all.push_back(std::move(kind));
        }
        return all;
    }();
    return fields;
}

std::vector<TRow> allRows()
{
    std::vector<TRow> rows;
    for (const TFieldKind& field : allFields()) {
        std::vector<TTypedCase> cases{{"One", 1}};
        if (field.most >= 12345 && field.most != 12345)
            cases.push_back({"FiveDigits", 12345});
        cases.push_back({"Maximum", field.most});
        cases.push_back({"AboveMaximum", field.most + 1});
        cases.push_back({"Zero", 0});
        // The client's locale groups thousands with a comma; a field either takes it or refuses it.
        if (field.most >= 1234)
            cases.push_back({"WithGroupSeparator", 1234, "1,234"});
        for (const TTypedCase& typed : cases) {
            for (const bool pressReturn : {false, true})
                rows.push_back({&field, typed, pressReturn});
        }
    }
    return rows;
}

// Failures name the row as a player would say it.
void PrintTo(const TRow& row, std::ostream* pOut)
{
    *pOut << row.pField->name << ": " << row.typed.typed << (row.pressReturn ? " and Return" : "");
}

std::string rowName(const TRow& row)
{
    return std::string(row.pField->name) + "_" + row.typed.name + (row.pressReturn ? "_AndReturn" : "");
}

// The number a field shows, read as the client's locale writes it; none for an empty field or
// one that holds no number.
std::optional<qint64> shownNumber(const QString& text)
{
    bool ok = false;
    const qint64 number = QLocale().toLongLong(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

}  // namespace

// The fields of consecutive rows share their fixture: it is made when the first row of a field
// comes and dropped when another field's row (or the end) does.
class NumberFieldsTest : public ::testing::TestWithParam<TRow>
{
protected:
    static void TearDownTestSuite()
    {
        dropField();
        // A field whose button acted in none of its rows checked nothing: its fixture no longer
        // reaches the state the rows expect. A filter that ran only some of them proves nothing.
        std::map<std::string, int> rowsOfField;
        for (const TRow& row : allRows())
            ++rowsOfField[row.pField->name];
        for (const auto& [name, acted] : s_actedRows) {
            if (s_ranRows[name] == rowsOfField[name]) {
                EXPECT_GT(acted, 0) << name << ": no row's button acted";
            }
        }
    }

    void SetUp() override
    {
        const TFieldKind* pKind = GetParam().pField;
        ++s_ranRows[pKind->name];
        s_actedRows.try_emplace(pKind->name, 0);
        if (s_pKind == pKind && s_pField && !pKind->freshFixturePerRow)
            return;
        dropField();
        s_pKind = pKind;
        s_pField = pKind->make();
        if (!s_pField->setUp())
            s_pField.reset();
    }

    static void dropField()
    {
        if (s_pField)
            s_pField->tearDown();
        s_pField.reset();
        s_pKind = nullptr;
    }

    static inline const TFieldKind* s_pKind = nullptr;
    static inline std::unique_ptr<INumberField> s_pField;
    // How many rows of each field ran, and in how many its button (or Return) acted.
    static inline std::map<std::string, int> s_actedRows;
    static inline std::map<std::string, int> s_ranRows;
};

TEST_P(NumberFieldsTest, TheFieldShowsWhatItsButtonSends)
{
    ASSERT_TRUE(s_pField) << "the field's dialog did not open";
    INumberField& field = *s_pField;
    const TRow& row = GetParam();
    const qint64 least = row.pField->least;
    const qint64 most = row.pField->most;
    field.open();
    ASSERT_NE(field.field(), nullptr);
    ASSERT_NE(field.actButton(), nullptr);
    field.focusForTyping();
    field.playerTypes(row.typed.keys ? QString::fromLatin1(row.typed.keys) : QString::number(row.typed.typed));
    field.typeOtherFields();
    // Each field as it shows a number above its range, before the button acts on it.
    if (QLatin1String(row.typed.name) == QLatin1String("AboveMaximum") && !row.pressReturn)
        field.saveFieldScreenshot(QString::fromStdString(rowName(row)));
    std::optional<qint64> shown = shownNumber(field.shownText());
    if (row.pressReturn) {
        // Where Return acts, it acts on what the field showed.
        if (const std::optional<qint64> sent = field.valueSentBy([&field] { field.playerPresses(Qt::Key_Return); },
                                                                 false)) {
            EXPECT_EQ(sent, shown) << "Return sent another number than the field showed";
            ++s_actedRows[row.pField->name];
            EXPECT_TRUE(*sent >= least && *sent <= most) << *sent;
            return;
        }
        shown = shownNumber(field.shownText());
    }
    const bool typedFits = row.typed.typed >= least && row.typed.typed <= most;
    if (typedFits) {
        EXPECT_EQ(shown, row.typed.typed)
            << "a number in the range shows as typed: " << field.shownText().toStdString();
    }
    const bool enabled = field.actButton()->isEnabled();
    const std::optional<qint64> sent = field.valueSentBy([&field] { field.playerClicks(field.actButton()); }, enabled);
    if (!enabled) {
        EXPECT_EQ(sent, std::nullopt) << "a disabled button sent";
        // A dialog with a reason line says why its button is disabled.
        if (const std::optional<QString> reason = field.blockedReason()) {
            EXPECT_FALSE(reason->isEmpty()) << "disabled without a reason";
        }
        return;
    }
    ++s_actedRows[row.pField->name];
    ASSERT_TRUE(sent.has_value()) << "the enabled button sent nothing for " << field.shownText().toStdString();
    EXPECT_EQ(sent, shown) << "shown " << field.shownText().toStdString();
    EXPECT_TRUE(*sent >= least && *sent <= most) << *sent;
}

INSTANTIATE_TEST_SUITE_P(Fields, NumberFieldsTest, ::testing::ValuesIn(allRows()),
                         [](const ::testing::TestParamInfo<TRow>& info) { return rowName(info.param); });

void INumberField::focusForTyping()
{
    playerClicks(field());
    playerPresses(Qt::Key_A, Qt::ControlModifier);
}

void INumberField::playerTypes(const QString& text)
{
    for (const QChar character : text)
        QTest::keyClick(&window(), character.toLatin1());
}

void INumberField::playerPresses(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&window(), key, modifiers);
}

void INumberField::playerClicks(QQuickItem* pItem)
{
    ASSERT_NE(pItem, nullptr);
    window().grabWindow();
    const QPointF centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

QString contentText(QQuickItem* pControl)
{
    auto* pContent = pControl != nullptr ? pControl->property("contentItem").value<QQuickItem*>() : nullptr;
    return pContent != nullptr ? pContent->property("text").toString() : QStringLiteral("<missing>");
}

qint64 littleEndianNumber(const QString& hexBody, int byteOffset, int bytes)
{
    qint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value * 256 + hexBody.mid(2 * (byteOffset + i), 2).toUInt(nullptr, 16);
    return value;
}

QString textOf(QQuickItem* pItem)
{
    return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("<missing>");
}

}  // namespace marok::gamewindow::test::numberfields
