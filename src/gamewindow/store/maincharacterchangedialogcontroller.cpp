#include "gamewindow/store/maincharacterchangedialogcontroller.h"

#include "gamewindow/store/qmlpossiblemainchar.h"

#include <QDebug>

#include <utility>

namespace marok::gamewindow {

const QUrl TMainCharacterChangeDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/MainCharacterChangeDialog.qml"));

TMainCharacterChangeDialogController::TMainCharacterChangeDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                           QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

// The rows are children of the controller.
TMainCharacterChangeDialogController::~TMainCharacterChangeDialogController() = default;

void TMainCharacterChangeDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TMainCharacterChangeDialogController::showDialog(
    marok::store::TOfferID OfferID,
    const std::vector<marok::store::TPossibleMainCharacterInformation>& PossibleMainCharInfo)
{
    closeDialog();
    m_offerId = OfferID;
    m_candidates = PossibleMainCharInfo;
    for (const auto& candidate : m_candidates)
        m_mainCharInfos.append(new TQmlPossibleMainChar(candidate, this));
    // Reached from the store's message: a view that fails to load is logged, never thrown on.
    try {
        if (dialogItem() == nullptr) {
            createDialogItem();
            TDialogControllerBase::showDialog();
        }
    } catch (const std::exception& error) {
        qWarning() << "The main character dialog cannot be shown:" << error.what();
    }
}

void TMainCharacterChangeDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    // The item that showed the rows goes later, so they go later too.
    for (QObject* pRow : std::exchange(m_mainCharInfos, {}))
        pRow->deleteLater();
}

void TMainCharacterChangeDialogController::requestClose()
{
    closeDialog();
}

void TMainCharacterChangeDialogController::requestMainCharChange(const QString& ChosenCharacter)
{
    Q_EMIT mainCharChangeConfirmed(m_offerId, ChosenCharacter);
    closeDialog();
}

}  // namespace marok::gamewindow
