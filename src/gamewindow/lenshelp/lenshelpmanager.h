#pragma once

#include "gameactions/gameaction.h"
#include "gamewindow/lenshelp/lenshelpcontroller.h"
#include "gamewindow/lenshelp/notmousemoveeventfilter.h"

#include <QObject>
#include <QRectF>

#include <memory>

namespace marok::gamewindow {

// The lens-help mode of the game window: while it is on the cursor is a lens, the map window
// publishes the help of the object under the pointer, and the first input other than a mouse
// move switches it off. The manager hears the router: 194 switches the mode on, 195 shows the
// help of an object kind at a rectangle of the scene, 196 hides it. Its controller feeds the
// panel, which exists while the mode is on; "Lenshelp" items reach it through `instance`.
class TLenshelpManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int ENABLE_LENSHELP_TYPE = 194;
    static constexpr int HIDE_LENSHELP_TYPE = 196;

    // The panel is made with `pEngine` under `pPanelParent`; without them the mode has no panel.
    explicit TLenshelpManager(QQmlEngine* pEngine = nullptr, QQuickItem* pPanelParent = nullptr);
    // Leaves the mode, so that the cursor and the application's filter are given back.
    ~TLenshelpManager() override;

    // The manager of the process, null while there is none.
    static TLenshelpManager* instance();

    bool isLenshelpModeOn() const { return m_modeOn; }
    TLenshelpController& controller() { return m_controller; }
    // The object kind of the help shown, 0 while none is.
    int shownKind() const { return m_shownKind; }
    QRectF shownRect() const { return m_shownRect; }

Q_SIGNALS:
    void lenshelpModeChanged(bool on);
    void shownLenshelpChanged();

public Q_SLOTS:
    void enableLenshelp();
    void disableLenshelp();
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void setLensCursor(bool on);
    void createPanel();
    void destroyPanel();
    void show(int kind, const QRectF& rect);
    void hide();

    TNotMouseMoveEventFilter* m_pFilter;
    TLenshelpController m_controller;
    bool m_modeOn = false;
    int m_shownKind = 0;
    QRectF m_shownRect;
};

}  // namespace marok::gamewindow
