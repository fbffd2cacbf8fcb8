/*
 * Appends a chat channel's text to a log file named after the channel. appendChatLogFile combines
 * the other two functions, one for the file name and one for the text, and leaves the writing to
 * the file system helper.
 */
#include "gamewindow/chat/chatlogfile.h"

#include "shared/product/marokfilesystemhelper.h"

#include <QLocale>
#include <QtDebug>

namespace marok::gamewindow {

QString chatLogFileName(const QString& channelName)
{
    QString name = channelName;
    bool leading = true;
    for (QChar& character : name) {
        const bool separator = character == QLatin1Char('/') || character == QLatin1Char('\\');
        const bool leadingDot = leading && character == QLatin1Char('.');
        // The leading state ends at the first character that is kept, so "..a.b" becomes "__a.b"
        // and "/.a" becomes "__a".
        if (separator || leadingDot || character.category() == QChar::Other_Control)
            character = QLatin1Char('_');
        else
            leading = false;
    }
    return name.isEmpty() ? QStringLiteral("chat") : name;
}

QString chatLogFileText(const QString& channelName, const QDateTime& time, const QString& lines)
{
    const QString formattedTime =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(time, QStringLiteral("ddd MMM dd hh:mm:ss yyyy"));
    const QString header = QStringLiteral("\n") + qtTrId("chat_save_contents").arg(channelName, formattedTime);
    // Both values go into a single arg call, so a "%1" within the chat lines is not taken for a
    // placeholder.
    return QStringLiteral("%1\n%2").arg(header, lines);
}

QString appendChatLogFile(const marok::shared::TMarokFileSystemHelper& fileSystemHelper, const QString& channelName,
                          const QDateTime& time, const QString& lines)
{
    const marok::shared::TLogTextFileAppendResult result = fileSystemHelper.appendToLogTextFile(
        chatLogFileName(channelName), chatLogFileText(channelName, time, lines));
    if (result.succeeded())
        return result.path;
    qWarning().noquote() << "The chat channel's text was not saved:" << result.error;
    return QString();
}

}  // namespace marok::gamewindow
