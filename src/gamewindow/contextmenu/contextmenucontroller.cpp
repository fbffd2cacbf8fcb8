/*
 * Keeps one popup menu over a window: callers empty the entry list, add entries or have them built
 * from game actions or a text field, then show it at the cursor. The menu item sits inside a mouse
 * shield, so the shield's visibility shows and hides both. Showing has two steps: showContextMenu
 * signals the entries, places the menu and turns on the keyboard filter, and a zero-length timer
 * then reveals the shield. onRequestClose undoes this, whether it comes from a chosen entry, a
 * click on the shield, Escape or an opening dialog. Chosen actions leave through
 * publishGameAction.
 */
#include "gamewindow/contextmenu/contextmenucontroller.h"

#include "gameactions/clipboardactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/tutorialactions.h"
#include "gamewindow/contextmenu/contextmenuentrytexts.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "input/discardallkeyboardinputeventfilter.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputmapper.h"
#include "qmlcomponents/quickitemfactory.h"

#include <QCursor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariant>
#include <QtDebug>

#include <algorithm>
#include <exception>

namespace marok::gamewindow {

const QString CONTEXT_MENU_CONTROLLER_PROPERTY_NAME = QStringLiteral("marokContextMenuController");
const QUrl TContextMenuController::MENU_URL(QStringLiteral("qrc:/qmlcomponents/ContextMenuTemplate.qml"));

std::shared_ptr<TContextMenuController> contextMenuControllerInstance;

namespace {

// A dialog that opens closes the process-wide menu; the dialogs' framework knows no menu of its
// own, so the menu tells it what to do, once, wherever a program has a menu.
const bool CLOSES_BEFORE_DIALOGS = [] {
    // Runs during static initialization, before a controller is assigned; this works because the
    // callback reads the pointer on each call instead of capturing it.
    TDialogControllerBase::setBeforeDialogShows([] {
        // The local copy keeps the controller alive until its close has finished.
        if (const auto pContextMenu = contextMenuControllerInstance)
            pContextMenu->onRequestClose();
    });
    return true;
}();

// Copies its text to the clipboard through the clipboard's game-action handler.
constexpr int COPY_TEXT_TO_CLIPBOARD_TYPE_ID = 141;

// The first type of `types` that one of the actions has; 0 when none has.
int firstPresentType(const marok::gameactions::TGameActions& gameActions, const std::vector<int>& types)
{
    // The order of `types` decides, not that of the actions: types {5, 9} with actions of types 9
    // and 5 give 5.
    for (const int type : types)
        if (marok::gameactions::findGameActionByType(gameActions, type))
            return type;
    return 0;
}

// A property the item lacks reads as an invalid QVariant, which converts to false; a field without
// "canPaste" is thus offered no paste.
bool textInputFlag(const QObject* pTextInput, const char* name)
{
    return pTextInput->property(name).toBool();
}

// Qt Quick's own text fields have no "hasSelection"; their selected text tells the same.
bool textInputHasSelection(const QObject* pTextInput)
{
    const QVariant hasSelection = pTextInput->property("hasSelection");
    return hasSelection.isValid() ? hasSelection.toBool() : !pTextInput->property("selectedText").toString().isEmpty();
}

// The menu's handlers pass a QPointer, which turns null when the field is destroyed while its menu
// is open; the call then does nothing.
void invokeOn(QObject* pTextInput, const char* method)
{
    if (pTextInput != nullptr)
        QMetaObject::invokeMethod(pTextInput, method);
}

void removeSelection(QObject* pTextInput)
{
    if (pTextInput == nullptr)
        return;
    // Both ends of the selection are read before the call, while the text is still unchanged.
    QMetaObject::invokeMethod(pTextInput, "remove", Q_ARG(int, pTextInput->property("selectionStart").toInt()),
                              Q_ARG(int, pTextInput->property("selectionEnd").toInt()));
    invokeOn(pTextInput, "deselect");
}

}  // namespace

QPoint contextMenuPosition(const QPoint& cursor, const QRect& bounds, const QSize& menuSize)
{
    int x = cursor.x();
    int y = cursor.y();
    // QRect::right() is left + width - 1. Bounds 800 wide from 0 end at 799: a menu 150 wide at x
    // 700 would reach 850, so it moves to 550; at x 649 it reaches 799 and stays.
    if (bounds.right() < x + menuSize.width())
        x -= menuSize.width();
    if (bounds.bottom() < y + menuSize.height())
        y -= menuSize.height();
    // Clamped last, so the left and top edges win when the menu fits on neither side: in the same
    // bounds, a menu 900 wide at x 100 goes to -800, then to 0.
    return {std::max(x, bounds.left()), std::max(y, bounds.top())};
}

TContextMenuController::TContextMenuController(QQmlEngine* pEngine, QQuickItem* pContentItem,
                                               std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager,
                                               QObject* pParent)
    : QObject(pParent)
    , m_pEngine(pEngine)
    , m_pContentItem(pContentItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    // Fires once per start, when control is back in the event loop.
    m_showTimer.setSingleShot(true);
    m_showTimer.setInterval(0);
    connect(&m_showTimer, &QTimer::timeout, this, &TContextMenuController::onAsyncShow);
    if (pEngine == nullptr)
        return;
    // Before the items: the menu's QML reaches the controller through it.
    pEngine->rootContext()->setContextProperty(CONTEXT_MENU_CONTROLLER_PROPERTY_NAME, this);
    // If the shield is made but the menu is not, m_pMenuItem stays null, and that is the pointer
    // showContextMenu tests.
    try {
        createItems();
    } catch (const std::exception& error) {
        qCritical().noquote() << "The context menu could not be created:" << error.what();
    }
}

TContextMenuController::~TContextMenuController()
{
    clearEntries();
    // The scene may have destroyed either item already, hence the QPointer checks. Detaching takes
    // an item out of the scene at once, while its deletion waits for the event loop.
    for (QPointer<QQuickItem>* pItem : {&m_pMenuItem, &m_pMouseShieldItem}) {
        if (!pItem->isNull()) {
            (*pItem)->setParentItem(nullptr);
            (*pItem)->deleteLater();
        }
    }
    if (m_pEngine.isNull())
        return;
    QQmlContext* rootContext = m_pEngine->rootContext();
    // Cleared only while it still names this object, so a controller that has since taken over the
    // name keeps it.
    if (rootContext->contextProperty(CONTEXT_MENU_CONTROLLER_PROPERTY_NAME).value<QObject*>() == this)
        rootContext->setContextProperty(CONTEXT_MENU_CONTROLLER_PROPERTY_NAME, QVariant());
}

void TContextMenuController::createItems()
{
    // The shield comes first because the menu is created as a child of the shield's placeholder.
    m_pMouseShieldItem = qmlcomponents::createMouseShield(m_pEngine, m_pContentItem, this);
    m_pMouseShieldItem->setVisible(false);
    // One above the shield's own z, so it stacks over siblings that have that value.
    m_pMouseShieldItem->setZ(m_pMouseShieldItem->z() + 1);
    // Connected by name at run time: the pointer's static type, QQuickItem, has no
    // anyButtonClicked signal.
    connect(m_pMouseShieldItem, SIGNAL(anyButtonClicked()), this, SLOT(onRequestClose()));
    m_pMenuItem = qmlcomponents::createQuickItem(MENU_URL, m_pEngine,
                                                 qmlcomponents::mouseShieldPlaceholder(m_pMouseShieldItem), this);
    m_pMenuItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(this)));
}

void TContextMenuController::clearEntries()
{
    // Later: an entry's own click may be what rebuilds the menu.
    for (QObject* pEntry : qAsConst(m_entries))
        pEntry->deleteLater();
    // Emptied before the signal, so a view that reads the list again no longer sees entries that
    // await deletion.
    m_entries.clear();
    Q_EMIT entriesChanged();
}

TContextMenuEntryItem* TContextMenuController::addEntry(const QString& text, const QString& shortcutString)
{
    // The entry has no parent; m_entries holds it until clearEntries deletes it. No entriesChanged
    // is sent here, as showContextMenu sends it once for the whole list.
    auto* pEntry = new TContextMenuEntryItem(text, shortcutString, false);
    // Qt runs slots in the order of connection, so the close comes first. A caller's handler can
    // therefore open a new menu without this close stopping its timer.
    connect(pEntry, &TContextMenuEntryItem::triggered, this, &TContextMenuController::onRequestClose);
    m_entries.append(pEntry);
    return pEntry;
}

void TContextMenuController::addSeparator()
{
    m_entries.append(new TContextMenuEntryItem(QString(), QString(), true));
}

void TContextMenuController::showContextMenu()
{
    if (!m_enabled || m_pMenuItem.isNull())
        return;
    // Must precede the placing, which measures the menu with its new entries.
    Q_EMIT entriesChanged();
    placeMenuAtCursor();
    if (m_pEventFilterManager) {
        m_pEventFilterManager->setContextMenuOpen(true);
        // The connection is stored so that onRequestClose can drop it; Escape closes the menu only
        // between the two.
        m_pEventFilterManager->storeEscapeConnection(
            connect(m_pEventFilterManager->getDiscardAllKeyboardInputFilter(),
                    &marok::input::TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed, this,
                    &TContextMenuController::onRequestClose));
    }
    m_showTimer.start();
}

void TContextMenuController::placeMenuAtCursor()
{
    // The view lays its entries out now, so that the size below is the new one.
    QMetaObject::invokeMethod(m_pMenuItem, "updateLayout");
    QQuickWindow* pWindow = m_pMenuItem->window();
    const QPoint cursor = pWindow != nullptr ? pWindow->mapFromGlobal(QCursor::pos()) : QPoint();
    // Cursor and bounds are both in scene coordinates here; the result is mapped back to the
    // menu's parent below.
    const QRect bounds = m_pContentItem.isNull()
        ? QRect()
        : m_pContentItem->mapRectToScene(m_pContentItem->boundingRect()).toRect();
    const QSize menuSize = m_pMenuItem->boundingRect().size().toSize();
    const QPoint position = contextMenuPosition(cursor, bounds, menuSize);
    QQuickItem* pParent = m_pMenuItem->parentItem();
    m_pMenuItem->setPosition(pParent != nullptr ? pParent->mapFromScene(position) : QPointF(position));
}

void TContextMenuController::showContextMenuForGameActions(const marok::gameactions::TGameActions& gameActions,
                                                           const std::vector<int>& shiftTypes,
                                                           const std::vector<int>& ctrlTypes,
                                                           const std::vector<int>& altTypes)
{
    clearEntries();
    // One type at most is picked per modifier, so of several bound types only the first one
    // present shows the modifier's text.
    const int shiftType = firstPresentType(gameActions, shiftTypes);
    const int ctrlType = firstPresentType(gameActions, ctrlTypes);
    const int altType = firstPresentType(gameActions, altTypes);
    for (const auto& pGameAction : gameActions) {
        if (!pGameAction)
            continue;
        const int type = pGameAction->getType();
        if (type == marok::gameactions::TGameActionContextMenuSeparator::TYPE_ID) {
            addSeparator();
            continue;
        }
        const TContextMenuEntryText entryText = entryTextForGameAction(pGameAction);
        QString shortcut = entryText.shortcutText;
        // A later modifier replaces an earlier one.
        if (type == shiftType)
            shortcut = qtTrId("context_keymodifier_shift");
        if (type == ctrlType)
            shortcut = qtTrId("context_keymodifier_ctrl");
        if (type == altType)
            shortcut = qtTrId("context_keymodifier_alt");
        TContextMenuEntryItem* pEntry = addEntry(entryText.text, shortcut);
        // The lambda holds a share of the action, so it outlives the caller's list for as long as
        // the entry exists.
        connect(pEntry, &TContextMenuEntryItem::triggered, this,
                [this, pGameAction] { Q_EMIT publishGameAction(pGameAction); });
    }
    showContextMenu();
}

void TContextMenuController::showContextMenuForObject(const marok::gameactions::TGameActions& gameActions,
                                                      int contextKind,
                                                      const marok::input::TMouseInputToGameActionMapper& mouseMapper)
{
    // Returns the types bound to a left click with this one modifier.
    const auto typesFor = [&](Qt::KeyboardModifier modifier) {
        return mouseMapper.getGameActionTypes(contextKind, Qt::LeftButton, modifier);
    };
    showContextMenuForGameActions(gameActions, typesFor(Qt::ShiftModifier), typesFor(Qt::ControlModifier),
                                  typesFor(Qt::AltModifier));
}

void TContextMenuController::showContextMenuForTextInputQmlItem(QObject* pTextInput)
{
    if (pTextInput == nullptr)
        return;
    clearEntries();
    // The field can go away while the menu is open, so the handlers hold a guarded pointer.
    const QPointer<QObject> pInput(pTextInput);
    const bool hasSelection = textInputHasSelection(pTextInput);
    // 0 is the normal echo mode of Qt Quick's text fields; an item without the property also
    // counts as plain.
    const bool plainEcho = pTextInput->property("echoMode").toInt() == 0;
    const bool readOnly = textInputFlag(pTextInput, "readOnly");
    const auto publishCopy = [this](const QString& text) {
        Q_EMIT publishGameAction(
            std::make_shared<marok::gameactions::TGameActionCopyTextToClipboard>(COPY_TEXT_TO_CLIPBOARD_TYPE_ID, text));
    };
    // A password field offers neither: its text never reaches the clipboard.
    const bool offerCopy = hasSelection && plainEcho;
    if (offerCopy && !readOnly)
        connect(addEntry(qtTrId("cut_text")), &TContextMenuEntryItem::triggered, this, [pInput, publishCopy] {
            if (pInput.isNull())
                return;
            // Read before the removal, which takes the selected text away.
            const QString text = pInput->property("selectedText").toString();
            removeSelection(pInput);
            publishCopy(text);
        });
    if (offerCopy)
        connect(addEntry(qtTrId("copy_text")), &TContextMenuEntryItem::triggered, this, [pInput, publishCopy] {
            // Read at the click, so it copies what is selected then, not when the menu opened.
            if (!pInput.isNull())
                publishCopy(pInput->property("selectedText").toString());
        });
    const bool offerPaste = textInputFlag(pTextInput, "canPaste");
    if (offerPaste)
        connect(addEntry(qtTrId("paste_text")), &TContextMenuEntryItem::triggered, this, [pInput] {
            invokeOn(pInput, "paste");
            invokeOn(pInput, "deselect");
        });
    // Added only when an entry stands above it. A read-only field with a plain selection and no
    // paste gets copy, a separator and select all.
    if (offerPaste || offerCopy)
        addSeparator();
    // Echo mode doesn't matter here, since deleting copies nothing: a password field with a
    // selection still offers it.
    if (hasSelection && !readOnly) {
        connect(addEntry(qtTrId("delete_text")), &TContextMenuEntryItem::triggered, this,
                [pInput] { removeSelection(pInput); });
        addSeparator();
    }
    connect(addEntry(qtTrId("select_all_text")), &TContextMenuEntryItem::triggered, this,
            [pInput] { invokeOn(pInput, "selectAll"); });
    showContextMenu();
}

bool TContextMenuController::isShown() const
{
    // Still false between showContextMenu and the timer's firing.
    return !m_pMouseShieldItem.isNull() && m_pMouseShieldItem->isVisible();
}

void TContextMenuController::onRequestClose()
{
    // A close before the deferred show keeps the menu closed.
    m_showTimer.stop();
    if (!m_pMouseShieldItem.isNull())
        m_pMouseShieldItem->setVisible(false);
    if (m_pEventFilterManager) {
        m_pEventFilterManager->setContextMenuOpen(false);
        m_pEventFilterManager->dropEscapeConnection();
    }
    // Sent on every request, even when no menu was showing, as when a dialog opens; receivers
    // can't take it as proof that one was.
    Q_EMIT contextMenuClosed();
}

void TContextMenuController::onAsyncShow()
{
    // The menu item is never hidden itself; it appears with the shield that contains it.
    if (!m_pMouseShieldItem.isNull())
        m_pMouseShieldItem->setVisible(true);
}

void TContextMenuController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != marok::gameactions::TGameActionChangeContextMenuEnabled::TYPE_ID)
        return;
    // Only the flag changes: a menu already open stays, and the next showContextMenu obeys it.
    if (const auto* pEnabled = dynamic_cast<const marok::gameactions::TGameActionChangeContextMenuEnabled*>(
            pGameAction.get()))
        m_enabled = pEnabled->isEnabled();
}

}  // namespace marok::gamewindow
