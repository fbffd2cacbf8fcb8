/*
 * Opens the blessings dialog on the server's answer and sends the player on to the store.
 * requestBlessingsDialog() asks through the session's handler; the handler's signal later reaches
 * showDialog(), which wraps the answer for QML and creates the view. Both store requests publish a
 * game action and then close the dialog. A session must be connected first, as without one no
 * request goes out. The premium status is read when the data are made and again when it changes.
 */
#include "gamewindow/blessings/blessingsdialogcontroller.h"

#include "game/blessingsprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "game/qmlblessingdialogdata.h"
#include "shared/player/premiumstatusprovider.h"
#include "store/storegameactions.h"

#include <QDebug>

#include <array>
#include <utility>

namespace marok::gamewindow {

namespace {

struct TBlessingStoreOffer
{
    int blessingId;
    int offerDeeplink;
};

// The adventurer's blessing (1) is not sold.
constexpr std::array<TBlessingStoreOffer, 8> BLESSING_STORE_OFFERS{{
    {2, 12},
    {4, 4},
    {8, 5},
    {16, 6},
    {32, 7},
    {64, 8},
    {128, 9},
    {256, 10},
}};

}  // namespace

const QUrl TBlessingsDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/BlessingsDialog.qml"));

TBlessingsDialogController::TBlessingsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TBlessingsDialogController::~TBlessingsDialogController() = default;

void TBlessingsDialogController::setPremiumStatusProvider(
    std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumStatusProvider)
{
    m_pPremiumStatusProvider = std::move(pPremiumStatusProvider);
    // Data of an open dialog were made with the previous provider's status, so they are brought in
    // line at once.
    onPremiumStatusChanged();
}

void TBlessingsDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

QObject* TBlessingsDialogController::blessingsData() const
{
    return m_pBlessingDialogData.get();
}

// Matches the whole id, not single bits: 16 gives 6, while 1 or a sum such as 6 gives none.
std::optional<int> TBlessingsDialogController::storeOfferDeeplinkOfBlessing(int blessingId)
{
    for (const TBlessingStoreOffer& offer : BLESSING_STORE_OFFERS)
        if (offer.blessingId == blessingId)
            return offer.offerDeeplink;
    return std::nullopt;
}

void TBlessingsDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // What is open belongs to the previous session. Its connections go before the new handler is
    // followed, so that no answer of the old one reaches this dialog.
    closeDialog();
    m_sessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getBlessingsProtocolMessageHandler())
        m_sessionConnections.addConnection(
            connect(pHandler.get(), &game::TBlessingsProtocolMessageHandler::requestBlessingsDialog, this,
                    qOverload<const marok::game::TBlessingDialogData&>(&TBlessingsDialogController::showDialog)));
}

void TBlessingsDialogController::showDialog(const marok::game::TBlessingDialogData& BlessingDialogData)
{
    closeDialog();
    // In place before the view is created, since blessingsData is a CONSTANT property and its
    // readers get no notice of a later change.
    m_pBlessingDialogData = std::make_unique<game::TQmlBlessingDialogData>(BlessingDialogData, isPremium());
    // Reached from the server's answer: a view that fails to load is logged, never thrown on.
    try {
        if (dialogItem() == nullptr) {
            createDialogItem();
            TDialogControllerBase::showDialog();
        }
    } catch (const std::exception& error) {
        qWarning() << "The blessings dialog cannot be shown:" << error.what();
    }
}

void TBlessingsDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    // The item that showed the data goes later, so they go later too.
    if (m_pBlessingDialogData)
        m_pBlessingDialogData.release()->deleteLater();
}

void TBlessingsDialogController::onPremiumStatusChanged()
{
    // Updates the data object in place, without rebuilding the view.
    if (m_pBlessingDialogData)
        m_pBlessingDialogData->setPremium(isPremium());
}

void TBlessingsDialogController::requestOpenStoreWithPremiumCategory()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        marok::store::TStoreOpenParameters::openByCategoryType(0, PREMIUM_TIME_CATEGORY_DEEPLINK)));
    closeDialog();
}

void TBlessingsDialogController::requestOpenStoreWithBlessingOffer(int BlessingId)
{
    const std::optional<int> offerDeeplink = storeOfferDeeplinkOfBlessing(BlessingId);
    if (!offerDeeplink)
        return;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        marok::store::TStoreOpenParameters::openByOfferType(0, *offerDeeplink)));
    closeDialog();
}

void TBlessingsDialogController::requestClose()
{
    closeDialog();
}

void TBlessingsDialogController::requestBlessingsDialog()
{
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getBlessingsProtocolMessageHandler())
        pHandler->sendBlessingsDialogRequest();
}

bool TBlessingsDialogController::isPremium() const
{
    return m_pPremiumStatusProvider && m_pPremiumStatusProvider->isPremium();
}

}  // namespace marok::gamewindow
