#pragma once

#include "tournament/tournamentinformationtypes.h"

#include <QObject>

#include <memory>
#include <optional>

namespace shared {
class IClockService;
}

namespace marok::tournament {

// The last state of each part of the running tournament, as the server described it. A part is
// absent until its first message and then replaced whole by every message that has it. It runs
// on a clock of its own.
class TTournamentInformationStorage : public QObject
{
    Q_OBJECT

public:
    explicit TTournamentInformationStorage(std::shared_ptr<::shared::IClockService> pClockService,
                                           QObject* pParent = nullptr);
    ~TTournamentInformationStorage() override;

    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

    std::optional<TTournamentInfoPurchaseData> getPurchaseData() const { return m_purchaseData; }
    std::optional<TTournamentInfoPhaseData> getPhaseData() const { return m_phaseData; }
    // Seconds of the clock when the phase data arrived.
    qint64 getPhaseReceiptTime() const { return m_phaseReceiptTime; }
    std::optional<TTournamentConfigurationData> getConfigurationData() const { return m_configurationData; }
    std::optional<TTournamentInfoTicketConfigurationData> getTicketConfigurationData() const
    {
        return m_ticketConfigurationData;
    }
    std::optional<TTournamentCharacterInfoData> getRegularCharacter() const { return m_regularCharacter; }
    std::optional<TTournamentCharacterInfoData> getRestrictedStoreCharacter() const
    {
        return m_restrictedStoreCharacter;
    }
    quint32 getTicketVoucherBalance() const { return m_ticketVoucherBalance; }

    void setPurchaseData(const TTournamentInfoPurchaseData& data);
    // Takes the receipt time from the clock after the signal.
    void setPhaseData(const TTournamentInfoPhaseData& data);
    void setConfigurationData(const TTournamentConfigurationData& data);
    void setTicketConfigurationData(const TTournamentInfoTicketConfigurationData& data);
    void setRegularCharacter(const TTournamentCharacterInfoData& data);
    void setRestrictedStoreCharacter(const TTournamentCharacterInfoData& data);
    // Signals only a new value.
    void setTicketVoucherBalance(quint32 balance);

Q_SIGNALS:
    void purchaseDataChanged();
    void phaseDataChanged();
    void configurationDataChanged();
    void ticketConfigurationDataChanged();
    void infoRegularCharactersDataChanged();
    void infoRestrictedStoreCharactersDataChanged();
    void ticketVoucherBalanceChanged();

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::optional<TTournamentInfoPurchaseData> m_purchaseData;
    std::optional<TTournamentInfoPhaseData> m_phaseData;
    qint64 m_phaseReceiptTime = 0;
    std::optional<TTournamentConfigurationData> m_configurationData;
    std::optional<TTournamentInfoTicketConfigurationData> m_ticketConfigurationData;
    std::optional<TTournamentCharacterInfoData> m_regularCharacter;
    std::optional<TTournamentCharacterInfoData> m_restrictedStoreCharacter;
    quint32 m_ticketVoucherBalance = 0;
};

}  // namespace marok::tournament
