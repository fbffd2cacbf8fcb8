#pragma once

#include "chat/chatentry.h"

#include <QObject>
#include <QString>

namespace marok::gamewindow {

// One row of a chat view: a chat entry as rich text with its share of the selection and its
// measured size. Positions count characters of the row's plain text.
struct TChatChannelEntryRenderInfo
{
    // The text and its length are empty until the row is formatted.
    bool formatted = false;
    QString text;
    int selectionStart = 0;
    // Exclusive; equal to the start when nothing of the row is selected.
    int selectionEnd = 0;
    // The end of the row's range that stays while the cursor moves inside the row.
    int selectionAnchor = 0;
    int plainTextLength = 0;
    chat::TChatEntryID entryId = 0;
    // -1 while not measured.
    int cachedWidth = -1;
    int cachedHeight = -1;
};

// Where a tutorial marker points in a chat row: the keyword link's place in the row's text.
class TChatTutorialMarkerRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tutorialMarkerID READ tutorialMarkerID CONSTANT)
    Q_PROPERTY(int startIndex READ startIndex CONSTANT)
    Q_PROPERTY(int length READ length CONSTANT)

public:
    TChatTutorialMarkerRenderInfo(int tutorialMarkerId, int startIndex, int length, QObject* pParent = nullptr);
    ~TChatTutorialMarkerRenderInfo() override;

    int tutorialMarkerID() const { return m_tutorialMarkerId; }
    int startIndex() const { return m_startIndex; }
    int length() const { return m_length; }

private:
    int m_tutorialMarkerId;
    int m_startIndex;
    int m_length;
};

}  // namespace marok::gamewindow
