#pragma once

#include <QObject>

namespace marok::qmlcomponents {

// The one channel all tooltip areas hear: an area about to show its tooltip asks every other
// area to close theirs, so that at most one tooltip is visible.
class TTooltipAreaGlobal : public QObject
{
    Q_OBJECT

public:
    static TTooltipAreaGlobal& instance();

Q_SIGNALS:
    void closeTooltips();
};

}  // namespace marok::qmlcomponents
