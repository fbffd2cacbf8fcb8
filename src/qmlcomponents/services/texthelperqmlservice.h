#pragma once

#include <QObject>
#include <QString>

namespace marok::qmlcomponents {

// Formats numbers, durations and dates the way the game shows them, for QML. Keeps no state.
// Multi-strings hold alternative renderings, longest first, that a text item picks from.
class TTextHelperQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TTextHelperQmlService(QObject* pParent = nullptr);
    ~TTextHelperQmlService() override;

    Q_INVOKABLE QString formatNumberWithThousandSeparators(qlonglong Number) const;
    Q_INVOKABLE QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        qlonglong Number, bool WithPlusForPositiveValues = false) const;
    // Grouped, plain, thousands with "k" and millions with "kk", always all four.
    Q_INVOKABLE QString formatNumberWithThousandShortcutsAsMultiString(qlonglong Number) const;
    // Millions with " kk" from a million on, thousands with " k" from 10,000 on, else grouped.
    Q_INVOKABLE QString formatNumberWithThousandSeparatorsShortestShortcut(qlonglong Number) const;
    Q_INVOKABLE QString formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(int Seconds) const;
    // Hours, minutes and seconds, each at least two digits.
    Q_INVOKABLE QString formatSecondsToShortHoursMinutesSecondsTimeString(qlonglong Seconds) const;
    // Whole minutes, halves rounded up; below a minute a text of its own.
    Q_INVOKABLE QString formatSecondsToMinutesTimeString(qlonglong Seconds) const;
    Q_INVOKABLE QString capitalizeEachWordInString(const QString& Text) const;
    Q_INVOKABLE QString replaceColorCodingsWithHtmlTags(const QString& TextWithColorCodings) const;
    // The timestamp counts seconds since 1970 as an unsigned 32-bit number, so negative values
    // are moments after 2038.
    Q_INVOKABLE QString formatDateTime(int Timestamp, bool WithSeconds = true) const;
    // The game server's time, followed by the zone's short name.
    Q_INVOKABLE QString formatDateTimeWithTimeZoneBerlin(int Timestamp, bool WithSeconds = false) const;
};

}  // namespace marok::qmlcomponents
