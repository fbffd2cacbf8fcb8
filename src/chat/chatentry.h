#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace marok::chat {

// Numbers a channel's lines consecutively from 0 in the order they were added; never reused.
using TChatEntryID = qint32;

// One chat line. Its text is rich text: server and player text in it is already escaped, and
// markup in it is the client's own.
struct TChatEntry
{
    enum EKind : int {
        SYSTEM = 0,
        AUTHOR = 1,
        TALK = 2,
        LOOT = 3,
    };

    // Kinds 0 and 3 fill only the timestamp, the text and the colour; kind 1 adds the author;
    // kind 2 fills every field.
    int kind = SYSTEM;
    QDateTime timestamp;
    QString text;
    quint32 statementId = 0;
    QString author;
    quint16 authorLevel = 0;
    bool traded = false;
    QColor color;
};

// The line of a channel that a tutorial marker points at.
struct TKeywordGuiTutorialMarkerInfo
{
    int markerId = 0;
    QString keyword;
    TChatEntryID entryId = 0;
};

}  // namespace marok::chat
