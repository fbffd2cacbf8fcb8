#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace marok::gamewindow {

// The sidebar widget of the imbuement tracker: the imbued objects the player wears, sorted. The
// list stays empty until the imbued objects are modelled.
class TImbuementTrackerWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(QObject* imbuedObjects READ imbuedObjects CONSTANT)

public:
    static const char* const WIDGET_URL;

    TImbuementTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TImbuementTrackerWidgetController() override;

    QObject* imbuedObjects() const { return m_pImbuedObjects.get(); }
    // Once per frame: the remaining durations count down.
    void updateWithTimestamp(qint64 nowMilliseconds);

private:
    std::unique_ptr<QSortFilterProxyModel> m_pImbuedObjects;
};

}  // namespace marok::gamewindow
