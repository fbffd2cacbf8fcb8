/*
 * Holds the latest state of each tournament part and announces it with a signal of its own. The
 * new part is stored before its signal goes out, so a directly connected slot reads the new data.
 * The part setters do not compare, so an identical message signals again.
 */
#include "tournament/tournamentinformationstorage.h"

#include "shared/clock/clockservice.h"

namespace marok::tournament {

TTournamentInformationStorage::TTournamentInformationStorage(std::shared_ptr<::shared::IClockService> pClockService,
                                                             QObject* pParent)
    : QObject(pParent)
    , m_pClockService(std::move(pClockService))
{
}

TTournamentInformationStorage::~TTournamentInformationStorage() = default;

void TTournamentInformationStorage::setPurchaseData(const TTournamentInfoPurchaseData& data)
{
    m_purchaseData = data;
    Q_EMIT purchaseDataChanged();
}

void TTournamentInformationStorage::setPhaseData(const TTournamentInfoPhaseData& data)
{
    m_phaseData = data;
    Q_EMIT phaseDataChanged();
    // Without a clock the receipt time keeps its earlier value, 0 at first. The integer division
    // drops the fraction: 1999 milliseconds become second 1.
    if (m_pClockService)
        m_phaseReceiptTime = m_pClockService->currentTimestampMilliseconds() / 1000;
}

void TTournamentInformationStorage::setConfigurationData(const TTournamentConfigurationData& data)
{
    m_configurationData = data;
    Q_EMIT configurationDataChanged();
}

void TTournamentInformationStorage::setTicketConfigurationData(const TTournamentInfoTicketConfigurationData& data)
{
    m_ticketConfigurationData = data;
    Q_EMIT ticketConfigurationDataChanged();
}

void TTournamentInformationStorage::setRegularCharacter(const TTournamentCharacterInfoData& data)
{
    m_regularCharacter = data;
    Q_EMIT infoRegularCharactersDataChanged();
}

void TTournamentInformationStorage::setRestrictedStoreCharacter(const TTournamentCharacterInfoData& data)
{
    m_restrictedStoreCharacter = data;
    Q_EMIT infoRestrictedStoreCharactersDataChanged();
}

void TTournamentInformationStorage::setTicketVoucherBalance(quint32 balance)
{
    // The balance starts at 0, so a first balance of 0 sends no signal.
    if (balance == m_ticketVoucherBalance)
        return;
    m_ticketVoucherBalance = balance;
    Q_EMIT ticketVoucherBalanceChanged();
}

}  // namespace marok::tournament
