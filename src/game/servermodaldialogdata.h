#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace marok::game {

// One choice of a server-modal dialog: a selection entry or an answer button.
struct TServerModalDialogEntry
{
    qint32 m_id = 0;
    QString m_text;

    bool operator==(const TServerModalDialogEntry& other) const { return m_id == other.m_id && m_text == other.m_text; }
};

// One server-modal dialog as the server sent it; every record starts from this default.
struct TServerModalDialogData
{
    qint32 m_dialogId = 0;
    QString m_title;
    QString m_text;
    std::vector<TServerModalDialogEntry> m_selectionEntries;
    std::vector<TServerModalDialogEntry> m_answerButtons;
    int m_defaultEnterButtonIndex = 0;
    int m_defaultEscapeButtonIndex = 0;
    bool m_keepOpen = false;
};

}  // namespace marok::game

Q_DECLARE_METATYPE(marok::game::TServerModalDialogData)
