#pragma once

#include <QObject>

namespace marok::client {

// Swallows the Close event of the object it is installed on while armed, so that the game
// client decides how to quit; disarmed, it lets every event through.
class TPreventCloseEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TPreventCloseEventFilter(QObject* parent = nullptr);

    bool armed = true;

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void preventedClose();
};

}  // namespace marok::client
