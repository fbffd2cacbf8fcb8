/*
 * Keeps a copy of one forge result and shows it in a QML dialog through read-only properties. Most
 * of them come straight from that copy, while the dust and gold costs are looked up in the
 * session's storage when read. Since the properties send no change signals, each new result closes
 * the old dialog and creates a new item.
 */
#include "gamewindow/forge/exaltationresultdialogcontroller.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "exaltation/exaltationstorage.h"
#include "game/igamesession.h"
#include "gamewindow/forge/forgecosts.h"

#include <QtDebug>

#include <algorithm>

namespace marok::gamewindow {

const QUrl TExaltationResultDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/ExaltationResultDialog.qml"));

TExaltationResultDialogController::TExaltationResultDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TExaltationResultDialogController::~TExaltationResultDialogController() = default;

void TExaltationResultDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Only stored: the costs use it at their next read, and an open dialog is not told of the
    // change.
    m_pGameSession = std::move(pGameSession);
}

void TExaltationResultDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

bool TExaltationResultDialogController::smoothTextureFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(config::EClientOption::AntialiasingMode) == 1;
}

TExaltationResultDialogController::EFusionBonusEffect TExaltationResultDialogController::fusionBonus() const
{
    // The bonus is a plain int, so it is checked before the cast; a negative value, or one at or
    // past the end marker, becomes none.
    if (m_result.fusionBonus < 0 || m_result.fusionBonus >= int(EFusionBonusEffect::_FusionBonusEffect_AfterLast))
        return EFusionBonusEffect::FusionBonusEffectNone;
    return EFusionBonusEffect(m_result.fusionBonus);
}

uchar TExaltationResultDialogController::dustCost() const
{
    const auto pForge = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    return pForge ? pForge->getFusionDustCost() : UNKNOWN_DUST_COST;
}

uchar TExaltationResultDialogController::coreCount() const
{
    // The cap comes before the narrowing: 300 reads 255, where a bare cast would give 44.
    return uchar(std::min<quint16>(m_result.coreCount, 255));
}

qulonglong TExaltationResultDialogController::goldCost() const
{
    const auto pForge = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    // The type is tested first because the lookup below needs one the appearances know.
    if (!pForge || !pAppearances
        || !pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, m_result.inputObjectTypeId))
        return 0;
    const std::optional<quint8> classification =
        pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, m_result.inputObjectTypeId)
            .m_upgradeClassification;
    // A getter lets no exception out: an unpriced pair reads 0.
    return fusionGoldCostOrZero(*pForge, classification.value_or(0), m_result.inputObjectUpgradeTier);
}

void TExaltationResultDialogController::showDialog(const exaltation::TExaltationResultInfo& ResultInfo)
{
    // The order counts: the old view is closed before its data is replaced, and the new result is
    // in place before the new item reads it.
    closeDialog();
    m_result = ResultInfo;
    try {
        createDialogItem();
        TDialogControllerBase::showDialog();
    } catch (const std::exception& error) {
        // A failure to build the view ends here as a warning and does not reach the caller; the
        // new result stays stored.
        qWarning() << "The exaltation result cannot be shown:" << error.what();
    }
}

void TExaltationResultDialogController::requestClose()
{
    closeDialog();
    m_result = exaltation::TExaltationResultInfo();
}

}  // namespace marok::gamewindow
