#pragma once

#include <QObject>
#include <QTimer>

namespace shared {

// A button's highlight after something new arrived: highlighted while its single-shot timer
// runs. A protected highlight survives an ordinary `stop`.
class THighlightTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    explicit THighlightTimer(int intervalMilliseconds);
    ~THighlightTimer() override;

    // A protected highlight stays protected; the highlight lasts a full interval from now.
    void start(bool protect);
    // Ends a plain highlight; a protected one only with `force`.
    void stop(bool force);
    bool isHighlighted() const { return m_timer.isActive(); }
    // How long the highlight still lasts; -1 when it is off.
    int remainingMilliseconds() const { return m_timer.remainingTime(); }

Q_SIGNALS:
    void changed();
    // After `changed` on expiry, with the protection as it was.
    void timeout(bool Protected);

private:
    QTimer m_timer;
    bool m_protectedHighlight = false;
};

}  // namespace shared
