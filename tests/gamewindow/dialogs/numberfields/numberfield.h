#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace marok::gamewindow::test::numberfields {

// One field a player types a number into, over the fixture that opens its dialog with known data:
// where the field and the button that acts on it are, and what the act carried.
class INumberField
{
public:
    virtual ~INumberField() = default;

    // Builds the fixture; false when it could not (its failure is reported).
    virtual bool setUp() = 0;
    virtual void tearDown() = 0;
    virtual QQuickWindow& window() = 0;

    // Before every row: the dialog open and the field as a player finds it, ready for typing.
    virtual void open() = 0;
    virtual QQuickItem* field() = 0;
    // The control that shows the field's number (the field itself, unless the dialog keeps its
    // number elsewhere).
    virtual QString shownText() = 0;
    virtual QQuickItem* actButton() = 0;
    // Gives the field the keyboard with its number selected, so that typing replaces it.
    virtual void focusForTyping();
    // What the dialog needs typed into its other fields once this field is typed into.
    virtual void typeOtherFields() { }
    // The line that says why the button is disabled; none where the dialog has no such line.
    virtual std::optional<QString> blockedReason() { return std::nullopt; }

    // The field's number in what the dialog sends (or does) while `act` runs, or none; with
    // `waitForIt` what it sends may still be on its way (a server that hears it later).
    virtual std::optional<qint64> valueSentBy(const std::function<void()>& act, bool waitForIt) = 0;

    // The window's picture, saved under the table's name.
    virtual void saveFieldScreenshot(const QString& name) = 0;

    // Keys as a player types them, through the application's filters.
    void playerTypes(const QString& text);
    void playerPresses(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A left click in the middle of the item, after a frame was drawn.
    void playerClicks(QQuickItem* pItem);
};

// A field of the table: its name, the range its fixture data give, and how to make it.
struct TFieldKind
{
    const char* name;
    qint64 least;
    qint64 most;
    std::function<std::unique_ptr<INumberField>()> make;
    // A form that changes once it has acted (a listed team) needs a new fixture for every row;
    // the others keep theirs for all of their rows, as a player keeps a dialog open.
    bool freshFixturePerRow = false;
};

// The text a control shows in its content item (a spin box's number as the player sees it).
QString contentText(QQuickItem* pControl);
// The text property of the item, or "<missing>".
QString textOf(QQuickItem* pItem);
// The little-endian number of `bytes` bytes at `byteOffset` of a body written in hex.
qint64 littleEndianNumber(const QString& hexBody, int byteOffset, int bytes);

// Every field, in the order the table visits them; each file of adaptors adds its own.
std::vector<TFieldKind> dialogFields();
std::vector<TFieldKind> teamFinderFields();
std::vector<TFieldKind> marketFields();
std::vector<TFieldKind> npcTradeFields();
std::vector<TFieldKind> textEntryFields();
std::vector<TFieldKind> characterTradeFields();
std::vector<TFieldKind> cyclopediaFields();

}  // namespace marok::gamewindow::test::numberfields
