#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace marok::game {

// One choice of a server-modal dialog: a selection entry or an answer button.
struct TServerModalDialogEntry
{
    quint32 m_id = 0;
    QString m_text;

    bool operator==(const TServerModalDialogEntry& other) const { return m_id == other.m_id && m_text == other.m_text; }
};

// One server-modal dialog as the server sent it; every record starts from this default.
struct TServerModalDialogData
{
    quint32 m_dialogId = 0;
    QString m_title;
    QString m_text;
    std::vector<TServerModalDialogEntry> m_selectionEntries;
    std::vector<TServerModalDialogEntry> m_answerButtons;
    int m_defaultEnterButtonIndex = 0;
    quint32 m_defaultEscapeButtonIndex = 0;
    bool m_keepOpen = false;
};

// What an answer sends for a button or choice nobody picked.
constexpr quint32 NO_MODAL_DIALOG_ENTRY = 255;

// The value the answer sends for the row the player picked: the entry's id, or 255 when the
// row lies outside the list (-1 when nothing is selected).
quint32 modalDialogEntryValue(const std::vector<TServerModalDialogEntry>& entries, int rowIndex);

}  // namespace marok::game

Q_DECLARE_METATYPE(marok::game::TServerModalDialogData)
