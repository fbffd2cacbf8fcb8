#pragma once

#include <QDateTime>
#include <QString>

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::gamewindow {

// The channel name as one file-name component: separators, control characters and leading dots
// become "_", and an empty name "chat", so that no name leaves the log directory.
QString chatLogFileName(const QString& channelName);

// What a channel's text adds to its file: a blank line, the header with the channel name and the
// time (English, "ddd MMM dd hh:mm:ss yyyy"), then the lines.
QString chatLogFileText(const QString& channelName, const QDateTime& time, const QString& lines);

// Appends the channel's text to its file in the log directory; the file's path, or an empty
// text when the write failed (logged).
QString appendChatLogFile(const marok::shared::TMarokFileSystemHelper& fileSystemHelper, const QString& channelName,
                          const QDateTime& time, const QString& lines);

}  // namespace marok::gamewindow
