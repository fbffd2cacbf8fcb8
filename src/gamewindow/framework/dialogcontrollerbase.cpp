/*
 * Drives a modal dialog's life: its items are created inside a mouse shield, shown, hidden, and
 * released on closing. With a dialog stack, showing and hiding change the stack, which calls back
 * into applyVisibility; without one, the controller switches its items itself. The items are held
 * by guarded pointers, so the steps that show or hide them check for null first.
 */
#include "gamewindow/framework/dialogcontrollerbase.h"

#include "gamewindow/framework/dialogstackcontroller.h"
#include "qmlcomponents/quickitemfactory.h"
#include "qmlcomponents/soundhelperservice.h"

#include <QQuickItem>

#include <utility>

namespace marok::gamewindow {

namespace {

void setVisibleIfAny(QQuickItem* pItem, bool visible)
{
    if (pItem != nullptr)
        pItem->setVisible(visible);
}

// Unparented first, so that nothing draws or routes input to an item that waits for deletion.
void releaseItem(QPointer<QQuickItem>& pItem)
{
    if (pItem.isNull())
        return;
    pItem->setParentItem(nullptr);
    // Without a QObject parent, the controller's own destruction cannot delete the item ahead of
    // deleteLater.
    pItem->setParent(nullptr);
    pItem->deleteLater();
    // Cleared at once, so that a reopening builds a new item while the old one still waits for the
    // event loop.
    pItem.clear();
}

}  // namespace

TDialogControllerBase::TDialogControllerBase(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : QObject(pParent)
    , m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
{
}

TDialogControllerBase::~TDialogControllerBase()
{
    // The base's own, not an override: the subclass part is gone already.
    TDialogControllerBase::destroyDialogItem();
}

namespace {

std::function<void()>& beforeDialogShows()
{
    // Built on first use and shared by all controllers; empty until an action is set.
    static std::function<void()> action;
    return action;
}

}  // namespace

void TDialogControllerBase::setBeforeDialogShows(std::function<void()> action)
{
    beforeDialogShows() = std::move(action);
}

void TDialogControllerBase::showDialog()
{
    if (const auto& action = beforeDialogShows())
        action();
    if (const auto pStack = dialogStackControllerInstance) {
        pStack->pushDialog(this);
    } else {
        setVisibleIfAny(m_pMouseShieldItem, true);
        if (!m_pMouseShieldItem.isNull() && !m_pDialogItem.isNull()) {
            onDialogBecomesVisible();
            m_pDialogItem->setVisible(true);
        }
    }
    qmlcomponents::TSoundHelperService::instance()->playSound(
        qmlcomponents::TSoundHelperService::OPEN_DIALOG_OR_WIDGET);
}

void TDialogControllerBase::hideDialog()
{
    if (!m_pMouseShieldItem.isNull()) {
        m_pMouseShieldItem->setVisible(false);
        setVisibleIfAny(m_pDialogItem, false);
    }
    // Runs without a shield too, since a dialog can be on the stack before its items exist. The
    // removal re-applies visibility, which uncovers the dialog that is now on top.
    if (const auto pStack = dialogStackControllerInstance)
        pStack->removeDialog(this);
}

void TDialogControllerBase::closeDialog()
{
    destroyDialogItem();
    Q_EMIT dialogClosed();
}

void TDialogControllerBase::setMouseShieldVisible(bool visible)
{
    if (m_pMouseShieldItem.isNull() || visible == m_mouseShieldVisible)
        return;
    m_pMouseShieldItem->setProperty("mouseShieldVisible", visible);
    m_mouseShieldVisible = visible;
}

bool TDialogControllerBase::isDialogOpen() const
{
    const auto pStack = dialogStackControllerInstance;
    return pStack && pStack->containsDialog(const_cast<TDialogControllerBase*>(this));
}

void TDialogControllerBase::destroyDialogItem()
{
    if (m_pMouseShieldItem.isNull()) {
        // A dialog shown before its items existed must not hold the keyboard once it closed.
        if (isDialogOpen())
            hideDialog();
        return;
    }
    // Hiding works on the items, so it comes before their release.
    hideDialog();
    releaseItems();
}

void TDialogControllerBase::onDialogBecomesVisible() { }

QQuickItem* TDialogControllerBase::dialogPlaceholderItem() const
{
    return qmlcomponents::mouseShieldPlaceholder(m_pMouseShieldItem);
}

void TDialogControllerBase::createDialogItemFromUrl(const QUrl& url)
{
    if (!m_pDialogItem.isNull())
        return;
    // A shield can remain from an attempt whose dialog item failed to load; it is then used again.
    if (m_pMouseShieldItem.isNull()) {
        m_pMouseShieldItem = qmlcomponents::createMouseShield(m_pEngine, m_pParentItem, this);
        // The last setting outlives the shield: true set before a close also applies to the shield
        // made at the next opening.
        m_pMouseShieldItem->setProperty("mouseShieldVisible", m_mouseShieldVisible);
    }
    m_pDialogItem = qmlcomponents::createQuickItem(url, m_pEngine, dialogPlaceholderItem(), this);
    m_pDialogItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(this)));
}

// The hook runs before the item shows, so it can still prepare the page. It runs in each stack
// pass that finds the dialog on top, also when only a dialog below was removed.
void TDialogControllerBase::applyVisibility(bool onTop)
{
    if (m_pMouseShieldItem.isNull())
        return;
    m_pMouseShieldItem->setVisible(onTop);
    if (m_pDialogItem.isNull())
        return;
    if (onTop)
        onDialogBecomesVisible();
    m_pDialogItem->setVisible(onTop);
}

void TDialogControllerBase::releaseItems()
{
    releaseItem(m_pDialogItem);
    releaseItem(m_pMouseShieldItem);
}

}  // namespace marok::gamewindow
