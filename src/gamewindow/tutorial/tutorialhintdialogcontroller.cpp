/*
 * Shows a tutorial hint when the matching game action arrives. The action's hint number picks a
 * caption and a picture from a fixed table, both are published through one shared change signal,
 * and then the dialog is created if needed and shown. An unknown number or a view that fails to
 * load is logged, and no dialog is opened for it.
 */
#include "gamewindow/tutorial/tutorialhintdialogcontroller.h"

#include "gameactions/tutorialactions.h"

#include <QLoggingCategory>

#include <exception>
#include <iterator>

namespace marok::gamewindow {

namespace {
Q_LOGGING_CATEGORY(tutorialHintLog, "marok.gamewindow.tutorial.hint")

struct THint
{
    // A translation id, looked up when the hint is shown, so the text follows the translation
    // installed at that moment.
    const char* captionId;
    const char* imagePath;
};

// By the hint number the tutorial sends.
constexpr THint HINTS[] = {
    {"tutorialhintdialog_caption_alternative_controls", "/images/tutorialhints/hint_01_alternativecontrols.png"},
    {"tutorialhintdialog_caption_welcome_to_davoradu", "/images/tutorialhints/hint_02_welcometodavoradu.png"},
    {"tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_03_vocationknight.png"},
    {"tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_04_vocationpaladin.png"},
    {"tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_05_vocationsorcerer.png"},
    {"tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_06_vocationdruid.png"},
};
}  // namespace

const QUrl TTutorialHintDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/TutorialHintDialog.qml"));

TTutorialHintDialogController::TTutorialHintDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
}

TTutorialHintDialogController::~TTutorialHintDialogController() = default;

void TTutorialHintDialogController::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    Q_EMIT displayDataChanged();
}

void TTutorialHintDialogController::setImagePath(const QString& imagePath)
{
    if (imagePath == m_imagePath)
        return;
    m_imagePath = imagePath;
    Q_EMIT displayDataChanged();
}

void TTutorialHintDialogController::createDialogItem()
{
    // Keeps an existing item, so later hints reuse the dialog and only its caption and picture
    // change.
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

void TTutorialHintDialogController::handleGameAction(
    const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction)
{
    if (!pGameAction || pGameAction->getType() != gameactions::TGameActionShowTutorialHint::TYPE_ID)
        return;
    // The type id was compared first; the cast then guards against an action that carries the id
    // but is of another class.
    const auto* pHint = dynamic_cast<const gameactions::TGameActionShowTutorialHint*>(pGameAction.get());
    if (pHint != nullptr)
        showHint(pHint->getHintId());
}

void TTutorialHintDialogController::showHint(quint32 hint)
{
    // The number is a zero-based index, one below the number in the picture's name: 0 shows
    // hint_01 and 5 shows hint_06, while 6 is already out of range.
    if (hint < std::size(HINTS)) {
        setCaption(qtTrId(HINTS[hint].captionId));
        setImagePath(QString::fromLatin1(HINTS[hint].imagePath));
    } else {
        qCInfo(tutorialHintLog) << "The tutorial has no hint" << hint;
        setCaption(QString());
        setImagePath(QString());
    }
    // Stops an unknown number here, as both texts were just cleared.
    if (m_caption.isEmpty() || m_imagePath.isEmpty())
        return;
    try {
        // Loading may throw; it is caught here so that a broken view costs the hint and does not
        // end the action's handling.
        createDialogItem();
    } catch (const std::exception& error) {
        qCWarning(tutorialHintLog) << "The tutorial hint could not load its view:" << error.what();
        return;
    }
    showDialog();
}

void TTutorialHintDialogController::requestClose()
{
    closeDialog();
}

}  // namespace marok::gamewindow
