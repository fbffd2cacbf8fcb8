#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// The sidebar widget of the loot analyser or of the waste analyser: one view, two kinds, each
// with its own caption and stored size.
class TLootAndWasteWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(int widgetKind READ widgetKind CONSTANT)

public:
    enum EWidgetKind { LOOT = 0, WASTE = 1 };
    Q_ENUM(EWidgetKind)

    static const char* const WIDGET_URL;

    TLootAndWasteWidgetController(EWidgetKind kind, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TLootAndWasteWidgetController() override;

    int widgetKind() const { return m_Kind; }

private:
    EWidgetKind m_Kind;
};

}  // namespace marok::gamewindow
