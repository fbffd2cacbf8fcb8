#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace marok::gamewindow {

// One icon of the cooldown bar: what QML draws and how far its cooldown has run. The bar owns
// these, not the QML engine.
class TCooldownProgressDataForQML : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sourceURL MEMBER m_sourceURL CONSTANT)
    Q_PROPERTY(int remainingDurationMilliseconds MEMBER m_remainingDurationMilliseconds CONSTANT)
    Q_PROPERTY(int totalDurationMilliseconds MEMBER m_totalDurationMilliseconds CONSTANT)
    Q_PROPERTY(QString tooltip MEMBER m_tooltip CONSTANT)

public:
    // Durations are kept within 0..2^31-1, and a total of 0 becomes 1, so QML may divide by it.
    TCooldownProgressDataForQML(QString sourceURL, qint64 remainingMilliseconds, qint64 totalMilliseconds,
                                QString tooltip);
    ~TCooldownProgressDataForQML() override;

    QString sourceURL() const { return m_sourceURL; }
    int remainingDurationMilliseconds() const { return m_remainingDurationMilliseconds; }
    int totalDurationMilliseconds() const { return m_totalDurationMilliseconds; }
    QString tooltip() const { return m_tooltip; }

private:
    QString m_sourceURL;
    int m_remainingDurationMilliseconds;
    int m_totalDurationMilliseconds;
    QString m_tooltip;
};

}  // namespace marok::gamewindow
