/*
 * Builds the file names for the frames of one event. Only the character name is cleaned; the event
 * text goes in as given.
 */
#include "screenshot/screenshotfilenames.h"

namespace marok::screenshot {

QString screenshotSafeCharacterName(const QString& characterName)
{
    static const QString refusedCharacters = QStringLiteral("/\\:*?\"<>|");
    QString safe = characterName;
    // The loop works on the copy and keeps its length: "A:B" becomes "A_B".
    for (QChar& character : safe) {
        if (character.category() == QChar::Other_Control || refusedCharacters.contains(character))
            character = QLatin1Char('_');
    }
    return safe;
}

QStringList screenshotFileNames(const QDateTime& time, const QString& characterName, const QString& eventText,
                                int frameCount)
{
    // Joined piece by piece: a name is never read as a placeholder.
    QString base = time.toString(QStringLiteral("yyyy-MM-dd_hhmmsszzz"));
    if (!characterName.isEmpty())
        base += QLatin1Char('_') + screenshotSafeCharacterName(characterName);
    base += QLatin1Char('_') + eventText;
    const QString suffix = QStringLiteral(".png");
    // A single frame gets no number. Three frames end in _1.png, _2.png and _3.png, and a count of
    // 0 gives an empty list.
    if (frameCount == 1)
        return {base + suffix};
    QStringList names;
    for (int frame = 1; frame <= frameCount; ++frame)
        names.append(base + QLatin1Char('_') + QString::number(frame) + suffix);
    return names;
}

}  // namespace marok::screenshot
