#pragma once

#include <QPointer>
#include <QQmlIncubator>

#include <functional>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QUrl;

namespace marok::qmlcomponents {

// Creates a QML object in slices (asynchronous mode) and calls `onReady` once the object is
// there. Shared, because the code that starts the creation and the controller that waits for
// it both hold it.
class TQmlIncubatorWithCallbackOnReady : public QQmlIncubator
{
public:
    TQmlIncubatorWithCallbackOnReady();
    ~TQmlIncubatorWithCallbackOnReady() override;

    std::function<void()> onReady = [] {};

protected:
    void statusChanged(Status status) override;
    void setInitialState(QObject* pObject) override;

private:
    // The object as soon as it exists, for a creation that fails after that point.
    QPointer<QObject> m_pCreatedObject;
};

// A component on the engine, loaded synchronously; the caller checks isError.
std::shared_ptr<QQmlComponent> makeSharedQmlComponent(QQmlEngine* pEngine, const QUrl& url);
// makeSharedQmlComponent for an overlay: a component error (or no engine) is logged as critical
// and thrown as std::runtime_error with the component's error string.
std::shared_ptr<QQmlComponent> loadOverlayComponent(QQmlEngine* pEngine, const QUrl& url);

// Starts creating an object of `component` in its creation context, in slices driven by the
// engine's incubation controller.
std::shared_ptr<TQmlIncubatorWithCallbackOnReady> startIncubation(QQmlComponent& component);

// One overlay item under creation: takes the item once its incubator is ready. A creation that
// failed is logged as critical and leaves no item. The end of it cancels an unfinished creation,
// or hides the item and hands it to deleteLater.
class TIncubatedQuickItem
{
public:
    explicit TIncubatedQuickItem(std::shared_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator);
    ~TIncubatedQuickItem();
    TIncubatedQuickItem(const TIncubatedQuickItem&) = delete;
    TIncubatedQuickItem& operator=(const TIncubatedQuickItem&) = delete;

    // The item, or null while the creation runs or after it failed. True only in the call that
    // took the item, so that the caller sets its properties and parent once.
    bool takeWhenReady();
    QQuickItem* item() const { return m_pItem; }
    bool isWaiting() const { return m_pIncubator != nullptr; }
    TQmlIncubatorWithCallbackOnReady* incubator() const { return m_pIncubator.get(); }

private:
    std::shared_ptr<TQmlIncubatorWithCallbackOnReady> m_pIncubator;
    QQuickItem* m_pItem = nullptr;
};

}  // namespace marok::qmlcomponents
