/*
 * Texts, some with a colour, are packed into actions that cannot be altered once built. The status
 * line and the clearing of the oldest message have a fixed type id, while text messages and
 * dialogs can take theirs from the creator, so for those the id has to be read as well as the
 * class.
 */
#pragma once

#include "gameactions/gameaction.h"

#include <QColor>
#include <QString>

#include <utility>

// Texts shown to the player: the status line, text messages and message dialogs.

namespace marok::gameactions {

class TGameActionSetStatusLine : public IGameAction
{
public:
    static constexpr int TYPE_ID = 99;
    TGameActionSetStatusLine(QString text, QColor colour)
        : m_text(std::move(text))
        , m_colour(std::move(colour))
    {
    }
    int getType() const override { return TYPE_ID; }
    QString getText() const { return m_text; }
    QColor getColour() const { return m_colour; }

private:
    QString m_text;
    QColor m_colour;
};

// 157 shows the text in the chat's default channel, 158 beneath the middle of the game world.
class TGameActionAddTextMessage : public IGameAction
{
public:
    static constexpr int DEFAULT_TYPE_ID = 157;

    // Delegates to the full constructor, so a text alone becomes type 157 in white.
    explicit TGameActionAddTextMessage(QString text)
        : TGameActionAddTextMessage(DEFAULT_TYPE_ID, std::move(text), QColor(DEFAULT_MESSAGE_COLOUR))
    {
    }
    TGameActionAddTextMessage(int typeId, QString text, QColor colour)
        : m_typeId(typeId)
        , m_text(std::move(text))
        , m_colour(colour)
    {
    }
    int getType() const override { return m_typeId; }
    QString getText() const { return m_text; }
    QColor getColour() const { return m_colour; }

    // Opaque white in 0xAARRGGBB order. QColor ignores the alpha byte when built from a QRgb, so
    // changing that byte would not make the default translucent.
    static constexpr QRgb DEFAULT_MESSAGE_COLOUR = 0xFFFFFFFF;

private:
    int m_typeId;
    QString m_text;
    QColor m_colour;
};

class TGameActionShowMessageDialog : public IGameAction
{
public:
    // There is no default id, so the creator has to choose the type for each dialog.
    TGameActionShowMessageDialog(int typeId, QString text)
        : m_typeId(typeId)
        , m_text(std::move(text))
    {
    }
    int getType() const override { return m_typeId; }
    QString getText() const { return m_text; }

private:
    int m_typeId;
    QString m_text;
};

class TGameActionClearOldestMessageFromMapwindow : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 100;
    TGameActionClearOldestMessageFromMapwindow()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

}  // namespace marok::gameactions
