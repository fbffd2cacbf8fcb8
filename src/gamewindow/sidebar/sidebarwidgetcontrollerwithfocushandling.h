#pragma once

#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"

#include <QMetaObject>

#include <memory>

namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {

class TClickedOutsideEventFilter;

// A sidebar widget with text input: while it is in use it holds the dialog focus of the event
// filter manager, so that typing does not walk the character, and it gives the focus back when
// the user clicks outside it or another party asks for the focus.
class TSidebarWidgetControllerWithFocusHandling : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool hasFocus READ hasFocus NOTIFY focusChanged FINAL)

public:
    TSidebarWidgetControllerWithFocusHandling(const QUrl& widgetUrl, QQuickItem* pGameWindowQuickItem,
                                              QQmlEngine* pQmlEngine,
                                              std::shared_ptr<input::TEventFilterManager> pEventFilterManager);
    // Gives the focus back when it holds it.
    ~TSidebarWidgetControllerWithFocusHandling() override;

    void hideWidget() override;
    void showWidget() override;
    bool hasFocus() const { return m_HasFocus; }

Q_SIGNALS:
    void focusChanged();
    // The QML puts the keyboard focus into its text input.
    void requestWidgetControlToTakeFocus();

public Q_SLOTS:
    void takeFocus();
    void releaseFocus();

private Q_SLOTS:
    void onClickedOutsideOfWidget();
    void onFocusTakenByEventFilterManager();

private:
    TClickedOutsideEventFilter* m_pClickedOutsideEventFilter = nullptr;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    bool m_HasFocus = false;
    QMetaObject::Connection m_focusRequestedConnection;
    QMetaObject::Connection m_focusReleasedConnection;
};

}  // namespace marok::gamewindow
