#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <functional>

class QQmlEngine;

namespace marok::gamewindow {

// The base of every modal dialog controller. It owns at most two items: a full-area mouse shield
// under the parent item (the game window's "dialogPlaceholder") and, in the shield's
// "placeholder" child, the dialog's own QML item, whose property "controller" is the
// controller. Both are made on the first opening and dropped again when the dialog closes. While
// the process-wide dialog stack exists, it decides which dialog is visible: only the top one.
class TDialogControllerBase : public QObject
{
    Q_OBJECT

public:
    TDialogControllerBase(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    // Leaves the dialog stack; the items go by deleteLater.
    ~TDialogControllerBase() override;

    // Runs what must go before any dialog shows (the context menu closes), puts the dialog on top
    // of the stack (or, without a stack, shows its items) and plays the dialog sound. Creates
    // nothing: callers create the items first.
    virtual void showDialog();
    // What every dialog's showing runs first, for the whole process; the last one set holds.
    static void setBeforeDialogShows(std::function<void()> action);
    // Hides the items and takes the dialog off the stack; the items stay.
    virtual void hideDialog();
    // Drops the items and emits dialogClosed, also when there were none.
    virtual void closeDialog();
    // Darkens or clears what lies behind the dialog, while a shield exists.
    virtual void setMouseShieldVisible(bool visible);
    // Whether the dialog is on the stack, covered or not.
    virtual bool isDialogOpen() const;
    // Makes the shield and the dialog item, unless the item exists. A QML failure is logged and
    // thrown as std::runtime_error; the dialog then has no item.
    virtual void createDialogItem() = 0;
    virtual void destroyDialogItem();
    // Called each time the dialog becomes the visible top dialog, right before its item shows.
    virtual void onDialogBecomesVisible();

    // The shield's "placeholder" child, the parent of the dialog item; null without a shield.
    QQuickItem* dialogPlaceholderItem() const;

    QQuickItem* dialogItem() const { return m_pDialogItem; }
    QQuickItem* mouseShieldItem() const { return m_pMouseShieldItem; }

Q_SIGNALS:
    // The user cancelled a dialog whose owner waits for an answer; subclasses emit it.
    void abort();
    void dialogClosed();

protected:
    // The steps every createDialogItem takes, for the dialog's own QML file: the shield when
    // there is none, then the item with this controller as its "controller".
    void createDialogItemFromUrl(const QUrl& url);

    QQmlEngine* engine() const { return m_pEngine; }

private:
    friend class TDialogStackController;

    // Shows the items of the top dialog and hides the others'; hooks onDialogBecomesVisible.
    void applyVisibility(bool onTop);
    void releaseItems();

    QQmlEngine* m_pEngine;
    // Guarded: a window that goes first takes its items with it.
    QPointer<QQuickItem> m_pDialogItem;
    QPointer<QQuickItem> m_pParentItem;
    QPointer<QQuickItem> m_pMouseShieldItem;
    bool m_mouseShieldVisible = false;
};

}  // namespace marok::gamewindow
