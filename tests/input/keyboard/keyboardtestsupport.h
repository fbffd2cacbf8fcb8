#pragma once

#include "input/chatmodesource.h"
#include "input/keyboardstatusstorage.h"
#include "input/playermovementintent.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

namespace marok::input::test {

// Installs a filter on the application for its own lifetime.
class TInstalledFilter
{
public:
    explicit TInstalledFilter(QObject* pFilter)
        : m_pFilter(pFilter)
    {
        QCoreApplication::instance()->installEventFilter(m_pFilter);
    }
    ~TInstalledFilter() { QCoreApplication::instance()->removeEventFilter(m_pFilter); }
    TInstalledFilter(const TInstalledFilter&) = delete;
    TInstalledFilter& operator=(const TInstalledFilter&) = delete;

private:
    QObject* m_pFilter;
};

// The chat mode under the test's control.
class TFakeChatModeSource : public IChatModeSource
{
public:
    int getChatMode() const override { return m_chatMode; }
    void setChatMode(int chatMode)
    {
        m_chatMode = chatMode;
        Q_EMIT chatModeChanged();
    }

private:
    int m_chatMode = 0;
};

struct TMouseEventRecord
{
    QEvent::Type type;
    QPointF localPos;
    QPointF windowPos;
    QPointF screenPos;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;

    explicit TMouseEventRecord(const QMouseEvent& event)
        : type(event.type())
        , localPos(event.localPos())
        , windowPos(event.windowPos())
        , screenPos(event.screenPos())
        , button(event.button())
        , buttons(event.buttons())
        , modifiers(event.modifiers())
    {
    }
};

// Records the key and mouse events that reach it, that is, those no filter consumed.
class TInputWindow : public QWindow
{
public:
    std::vector<std::pair<QEvent::Type, int>> m_keys;
    std::vector<TMouseEventRecord> m_mouseEvents;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override { m_keys.emplace_back(pEvent->type(), pEvent->key()); }
    void keyReleaseEvent(QKeyEvent* pEvent) override { m_keys.emplace_back(pEvent->type(), pEvent->key()); }
    void mousePressEvent(QMouseEvent* pEvent) override { m_mouseEvents.emplace_back(*pEvent); }
    void mouseReleaseEvent(QMouseEvent* pEvent) override { m_mouseEvents.emplace_back(*pEvent); }
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override { m_mouseEvents.emplace_back(*pEvent); }
    void mouseMoveEvent(QMouseEvent* pEvent) override { m_mouseEvents.emplace_back(*pEvent); }
};

// Sends a key event through the application's filters to `receiver`; true when it arrived
// there, i.e. no filter consumed it.
inline bool sendKey(TInputWindow& receiver, QEvent::Type type, int key,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    const std::size_t before = receiver.m_keys.size();
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(&receiver, &event);
    return receiver.m_keys.size() > before;
}

inline bool pressKey(TInputWindow& receiver, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     bool autoRepeat = false)
{
    return sendKey(receiver, QEvent::KeyPress, key, modifiers, autoRepeat);
}

inline bool releaseKey(TInputWindow& receiver, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                       bool autoRepeat = false)
{
    return sendKey(receiver, QEvent::KeyRelease, key, modifiers, autoRepeat);
}

// A middle-button press; true when it arrived unchanged at once, i.e. no filter took it.
inline bool sendMiddlePress(TInputWindow& receiver)
{
    const std::size_t before = receiver.m_mouseEvents.size();
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 2), QPointF(3, 4), QPointF(5, 6), Qt::MiddleButton,
                      Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &event);
    const bool arrived = receiver.m_mouseEvents.size() > before;
    // What a filter posted instead is delivered now, so that nothing is left for a later test.
    QCoreApplication::sendPostedEvents(&receiver);
    return arrived;
}

// "Direction 6", "Rotate 0", "Stop"; "none" for an empty pointer.
inline std::string describeIntent(const std::shared_ptr<TPlayerMovementIntent>& pIntent)
{
    if (!pIntent)
        return "none";
    switch (pIntent->getIntentType()) {
    case Direction:
        return "Direction " + std::to_string(static_cast<const TMovementIntentDirection&>(*pIntent).getDirection());
    case Rotate:
        return "Rotate " + std::to_string(static_cast<const TMovementIntentRotate&>(*pIntent).getDirection());
    case Stop:
        return "Stop";
    case TargetCoordinate:
        return "TargetCoordinate";
    }
    return "unknown";
}

}  // namespace marok::input::test
