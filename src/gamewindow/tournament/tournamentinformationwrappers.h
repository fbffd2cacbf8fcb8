/*
 * Declares read-only QObject views of three tournament records, for use through Qt properties.
 * Each view holds its own copy of a record, and its properties are CONSTANT, so a view never
 * changes after construction and new data needs a new object. Enums leave as ints, large amounts
 * are clamped to int, and the configuration view additionally owns the list models built from its
 * record.
 */
#pragma once

#include "tournament/tournamentinformationtypes.h"

#include <QObject>
#include <QString>

namespace marok::gamewindow {

// Forward declarations are enough here because the header only holds pointers and references. Code
// that calls into the models has to include tournamentinformationtables.h itself.
class TTournamentRewardModel;
class TTournamentRuleModel;
class TTournamentScoreModel;

// The storage's purchase record as the information page shows it; rebuilt on every change.
class TTournamentInfoPurchaseDataWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ticketPurchaseState READ ticketPurchaseState CONSTANT)
    Q_PROPERTY(int regularTicketGoldPrice READ regularTicketGoldPrice CONSTANT)
    Q_PROPERTY(bool restrictedTicketCoinPriceAvailable READ restrictedTicketCoinPriceAvailable CONSTANT)
    Q_PROPERTY(int restrictedTicketCoinPrice READ restrictedTicketCoinPrice CONSTANT)
    Q_PROPERTY(int possibleTicketAction READ possibleTicketAction CONSTANT)
    Q_PROPERTY(bool hasRegularTournamentCharacter READ hasRegularTournamentCharacter CONSTANT)
    Q_PROPERTY(bool hasRestrictedTournamentCharacter READ hasRestrictedTournamentCharacter CONSTANT)
    Q_PROPERTY(int minimumLevelForTicket READ minimumLevelForTicket CONSTANT)

public:
    // Copies the record, so later changes to the caller's object do not show here.
    explicit TTournamentInfoPurchaseDataWrapper(const marok::tournament::TTournamentInfoPurchaseData& data,
                                                QObject* pParent = nullptr);

    // The enum leaves as its bare number, so renumbering its values changes what readers of the
    // property compare against.
    int ticketPurchaseState() const { return static_cast<int>(m_data.TicketPurchaseState); }
    // Prices beyond an int read as the largest int rather than as a negative price.
    int regularTicketGoldPrice() const;
    // Read this along with the price: restrictedTicketCoinPrice() does not look at the flag and
    // returns a number either way.
    bool restrictedTicketCoinPriceAvailable() const { return m_data.RestrictedTicketCoinPriceAvailable; }
    // Clamped like the gold price; a negative amount reads as 0.
    int restrictedTicketCoinPrice() const;
    int possibleTicketAction() const { return static_cast<int>(m_data.PossibleTicketAction); }
    bool hasRegularTournamentCharacter() const { return m_data.HasRegularTournamentCharacter; }
    bool hasRestrictedTournamentCharacter() const { return m_data.HasRestrictedTournamentCharacter; }
    int minimumLevelForTicket() const { return m_data.MinimumLevelForTicket; }

private:
    marok::tournament::TTournamentInfoPurchaseData m_data;
};

// The storage's phase record with its dates as local dates.
class TTournamentInfoPhaseDataWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString registrationBeginDate READ registrationBeginDate CONSTANT)
    Q_PROPERTY(QString cycleBeginDate READ cycleBeginDate CONSTANT)
    Q_PROPERTY(QString cycleEndDate READ cycleEndDate CONSTANT)
    Q_PROPERTY(int completePhaseSeconds READ completePhaseSeconds CONSTANT)
    Q_PROPERTY(int currentTournamentPhase READ currentTournamentPhase CONSTANT)

public:
    explicit TTournamentInfoPhaseDataWrapper(const marok::tournament::TTournamentInfoPhaseData& data,
                                             QObject* pParent = nullptr);

    // The three dates leave as finished text, so they are for display and not for sorting or
    // arithmetic.
    QString registrationBeginDate() const;
    QString cycleBeginDate() const;
    QString cycleEndDate() const;
    // Clamped to 0 and above, and to the largest int.
    int completePhaseSeconds() const;
    int currentTournamentPhase() const { return static_cast<int>(m_data.CurrentPhase); }

private:
    marok::tournament::TTournamentInfoPhaseData m_data;
};

// The storage's configuration record with its three tables.
class TTournamentInfoConfigurationDataWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* ruleModel READ ruleModel CONSTANT)
    Q_PROPERTY(QObject* scoreModel READ scoreModel CONSTANT)
    Q_PROPERTY(QObject* rewardModel READ rewardModel CONSTANT)
    Q_PROPERTY(QString cycleName READ cycleName CONSTANT)
    Q_PROPERTY(int voucherWinProbability READ voucherWinProbability CONSTANT)

public:
    // Builds the rows of all three models before it returns, so the models are filled by the time
    // a reader can reach them.
    explicit TTournamentInfoConfigurationDataWrapper(const marok::tournament::TTournamentConfigurationData& data,
                                                     QObject* pParent = nullptr);
    ~TTournamentInfoConfigurationDataWrapper() override;

    // These three return the models as plain QObject pointers for the properties. Their bodies
    // need the complete model types for that conversion, so they cannot be inline here.
    QObject* ruleModel() const;
    QObject* scoreModel() const;
    QObject* rewardModel() const;
    // Typed access for C++ to the same three objects. The references hold only as long as this
    // wrapper lives.
    TTournamentRuleModel& rules() const { return *m_pRuleModel; }
    TTournamentScoreModel& scores() const { return *m_pScoreModel; }
    TTournamentRewardModel& rewards() const { return *m_pRewardModel; }
    QString cycleName() const { return m_data.CycleName; }
    int voucherWinProbability() const { return m_voucherWinProbability; }

private:
    marok::tournament::TTournamentConfigurationData m_data;
    // Children of this object in Qt's ownership tree; they must not be deleted by hand.
    TTournamentRuleModel* m_pRuleModel;
    TTournamentScoreModel* m_pScoreModel;
    TTournamentRewardModel* m_pRewardModel;
    // Taken from the reward JSON during construction, not from a field of its own in the record.
    int m_voucherWinProbability = 0;
};

}  // namespace marok::gamewindow
