/*
 * Carries the steps of the tutorial to the interface: placing markers, attaching texts and mouse
 * trails to them, clearing them and reporting progress. Marker ids tie the steps together. A
 * marker action draws a fresh id or takes a given one, and the hint and trail actions then name
 * that id, so the marker action has to be built first. The rest are independent messages that hold
 * one value or none.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "gameactions/gameactioncontext.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <utility>

// The tutorial: hints, markers on the interface, its progress and the lens help.

namespace marok::gameactions {

// The coordinates are signed, so negative positions can be carried; all three values start at 0.
struct TLenshelp
{
    qint32 topic = 0;
    qint32 x = 0;
    qint32 y = 0;
};

struct TMouseTrailHint
{
    // Both ends come from markers created earlier. With two fresh markers numbered 1 and 2, a
    // trail from the first to the second has 1 here and 2 in toMarkerId.
    quint32 fromMarkerId = 0;
    quint32 toMarkerId = 0;
    qint32 durationMsec = 0;
    // 1 for a move, 2 for a use-with; 0 when the trail says nothing about it.
    qint32 mouseHintKind = 0;
};

// Marker ids are unique for the whole process, across hints and tutorial runs; 0 is no marker.
inline quint32 nextTutorialMarkerId()
{
    // Being a local static of an inline function, the counter is one object for the whole program,
    // whichever source file calls it.
    static std::atomic<quint32> lastMarkerId{0};
    // The prefix form returns the value after adding, so the first id is 1 and 0 stays free for no
    // marker. The increment is atomic, so two threads calling at once get different ids. The count
    // would reach 0 again after 4294967295 ids.
    return ++lastMarkerId;
}

class TGameActionShowLenshelp : public IGameAction
{
public:
    static constexpr int TYPE_ID = 195;
    explicit TGameActionShowLenshelp(TLenshelp lenshelp)
        : m_lenshelp(std::move(lenshelp))
    {
    }
    int getType() const override { return TYPE_ID; }
    TLenshelp getLenshelp() const { return m_lenshelp; }

private:
    TLenshelp m_lenshelp;
};

// Refers to the hint by id alone; its content is not part of the action.
class TGameActionShowTutorialHint : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 197;
    explicit TGameActionShowTutorialHint(quint32 hintId)
        : TGameActionSimple(TYPE_ID)
        , m_hintId(hintId)
    {
    }
    quint32 getHintId() const { return m_hintId; }

private:
    quint32 m_hintId;
};

class TGameActionAddGUITutorialMarker : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 215;
    // Uses the given id and leaves the counter untouched, which suits a marker whose id is already
    // known. The caller must then avoid clashes with ids drawn from the counter.
    TGameActionAddGUITutorialMarker(std::shared_ptr<IGameActionContext> location,
                                    std::shared_ptr<IGameActionContext> object, quint32 markerId)
        : TGameActionSimple(TYPE_ID)
        , m_pLocation(std::move(location))
        , m_pObject(std::move(object))
        , m_markerId(markerId)
    {
    }
    // A new marker with the next process-wide marker id.
    TGameActionAddGUITutorialMarker(std::shared_ptr<IGameActionContext> location,
                                    std::shared_ptr<IGameActionContext> object = {})
        : TGameActionAddGUITutorialMarker(std::move(location), std::move(object), nextTutorialMarkerId())
    {
    }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }
    // The way to learn the id that the shorter constructor drew. Read it before the action is
    // handed over if a hint or a trail is to point at this marker.
    quint32 getMarkerId() const { return m_markerId; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
    quint32 m_markerId;
};

// Carries no ids because it applies to all markers at once. The id counter is not reset by it, so
// later markers get new numbers.
class TGameActionRemoveAllTutorialMarkers : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 216;
    TGameActionRemoveAllTutorialMarkers()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// Has two forms under one id. The full form sets title, button text and placement and leaves the
// anchor empty and the border off; the plain form sets anchor and border and leaves title and
// button text empty.
class TGameActionAddHintAtTutorialMarker : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 217;
    TGameActionAddHintAtTutorialMarker(QString title, QString text, QString buttonText, quint32 markerId,
                                       qint32 placement)
        : TGameActionSimple(TYPE_ID)
        , m_title(std::move(title))
        , m_text(std::move(text))
        , m_buttonText(std::move(buttonText))
        , m_markerId(markerId)
        , m_placement(placement)
    {
    }
    // A plain text beside a marker, as the tutorial's scripted hints show it.
    TGameActionAddHintAtTutorialMarker(quint32 markerId, QString text, QString textAnchor, bool border)
        : TGameActionSimple(TYPE_ID)
        , m_text(std::move(text))
        , m_markerId(markerId)
        , m_placement(0)
        , m_textAnchor(std::move(textAnchor))
        , m_border(border)
    {
    }
    QString getTitle() const { return m_title; }
    QString getText() const { return m_text; }
    QString getButtonText() const { return m_buttonText; }
    quint32 getMarkerId() const { return m_markerId; }
    // Always 0 in the plain form, where the text anchor gives the position instead.
    qint32 getPlacement() const { return m_placement; }
    // Where the text sits relative to the marker, such as "topLeft".
    QString getTextAnchor() const { return m_textAnchor; }
    bool hasBorder() const { return m_border; }

private:
    QString m_title;
    QString m_text;
    QString m_buttonText;
    // This and the placement have no initializer, so a further constructor must set both or they
    // would hold indeterminate values.
    quint32 m_markerId;
    qint32 m_placement;
    QString m_textAnchor;
    // The default is for the full form, whose constructor does not mention the border.
    bool m_border = false;
};

// Adds no marker of its own; both ends of the trail are ids inside the hint, and 0 there names no
// marker.
class TGameActionAddMouseTrailHintAtTutorialMarker : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 218;
    explicit TGameActionAddMouseTrailHintAtTutorialMarker(TMouseTrailHint hint)
        : TGameActionSimple(TYPE_ID)
        , m_hint(std::move(hint))
    {
    }
    TMouseTrailHint getHint() const { return m_hint; }

private:
    TMouseTrailHint m_hint;
};

// The named character has finished its tutorial.
class TGameActionFinishedTutorialForCharacter : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 219;
    explicit TGameActionFinishedTutorialForCharacter(QString characterName)
        : TGameActionSimple(TYPE_ID)
        , m_characterName(std::move(characterName))
    {
    }
    QString getCharacterName() const { return m_characterName; }

private:
    QString m_characterName;
};

class TGameActionTutorialProgress : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 220;
    // The progress is free text, stored without being parsed or compared with a known step.
    explicit TGameActionTutorialProgress(QString progress)
        : TGameActionSimple(TYPE_ID)
        , m_progress(std::move(progress))
    {
    }
    QString getProgress() const { return m_progress; }

private:
    QString m_progress;
};

// States the wanted end state rather than a toggle, so sending the same value twice asks for the
// same thing.
class TGameActionChangeContextMenuEnabled : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 221;
    explicit TGameActionChangeContextMenuEnabled(bool enabled)
        : TGameActionSimple(TYPE_ID)
        , m_enabled(enabled)
    {
    }
    bool isEnabled() const { return m_enabled; }

private:
    bool m_enabled;
};

class TGameActionChangeTutorialModeEnabled : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 222;
    // Takes a number where the context menu action takes a bool: true converts to 1, and larger
    // values are kept, so a reader should not assume just 0 and 1.
    explicit TGameActionChangeTutorialModeEnabled(quint32 enabled)
        : TGameActionSimple(TYPE_ID)
        , m_enabled(enabled)
    {
    }
    quint32 getEnabled() const { return m_enabled; }

private:
    quint32 m_enabled;
};

}  // namespace marok::gameactions
