#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace marok::screenshot {

// A character name made safe for a file name: path separators, the characters file systems
// refuse (: * ? " < > |) and control characters become "_".
QString screenshotSafeCharacterName(const QString& characterName);

// The names of the files of one event, in the order of its frames: the time to the
// millisecond, the character (when there is one) and the event's text, numbered from 1 when
// there are several frames.
QStringList screenshotFileNames(const QDateTime& time, const QString& characterName, const QString& eventText,
                                int frameCount);

}  // namespace marok::screenshot
