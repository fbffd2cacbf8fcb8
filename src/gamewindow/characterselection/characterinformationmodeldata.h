/*
 * Holds one character's values for QML and for the code that sorts and looks up rows. The whole
 * set arrives as a TValues in the constructor and the getters read from that copy, so a changed
 * character needs a new object instead of a setter. The character selection makes these rows anew
 * on each rebuild and deletes the old ones after the view has been told.
 */
#pragma once

#include "gamewindow/characterselection/outfitqmlinformation.h"

#include <QObject>
#include <QString>

namespace marok::gamewindow {

// One row of the character list: what the view shows of a character, all fixed at creation.
class TCharacterInformationModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(QString level READ level CONSTANT)
    Q_PROPERTY(QString vocation READ vocation CONSTANT)
    Q_PROPERTY(QString world READ world CONSTANT)
    Q_PROPERTY(QString worldRules READ worldRules CONSTANT)
    Q_PROPERTY(QObject* outfit READ outfit CONSTANT)
    Q_PROPERTY(int remainingDailySeconds READ remainingDailySeconds CONSTANT)
    Q_PROPERTY(int remainingEntireSeconds READ remainingEntireSeconds CONSTANT)
    Q_PROPERTY(ETournamentParticipantState tournamentParticipantState READ tournamentParticipantState CONSTANT)
    Q_PROPERTY(EDailyRewardState dailyRewardState READ dailyRewardState CONSTANT)
    Q_PROPERTY(bool isMainCharacter READ isMainCharacter CONSTANT)
    Q_PROPERTY(bool isPinned READ isPinned CONSTANT)
    Q_PROPERTY(bool isHidden READ isHidden CONSTANT)
    Q_PROPERTY(int tournamentPlaytimeType READ tournamentPlaytimeType CONSTANT)
    Q_PROPERTY(bool playtimeReductionOnActiveBattleSign READ playtimeReductionOnActiveBattleSign CONSTANT)

public:
    enum ETournamentParticipantState : int {
        NoTournament = 0,
        NoTicketBought = 1,
        TicketBought = 2,
        TicketBoughtForOtherServertype = 3,
        TournamentActive = 4,
    };
    // Registers the enumeration with the meta-object system, so that its names and the property's
    // type are known there.
    Q_ENUM(ETournamentParticipantState)

    enum EDailyRewardState : int {
        // The character entries keep the same numbers as plain ints: the controller's server save
        // check turns 0 into 1 and leaves 2 alone.
        DailyRewardStateCollected = 0,
        DailyRewardStateNotCollected = 1,
        DailyRewardStateNotAvailable = 2,
    };
    Q_ENUM(EDailyRewardState)

    struct TValues
    {
        QString characterName;
        QString level;
        QString vocation;
        QString world;
        QString worldRules;
        // Turned into the outfit object by the constructor; outfitId() still reads the id from
        // here.
        TOutfitQMLInformation::TLook outfit;
        int remainingDailySeconds = 0;
        int remainingEntireSeconds = 0;
        ETournamentParticipantState tournamentParticipantState = NoTournament;
        // The answer's value as it came; the view knows the three above.
        int dailyRewardState = DailyRewardStateNotAvailable;
        bool isMainCharacter = false;
        bool isPinned = false;
        bool isHidden = false;
        int tournamentPlaytimeType = 0;
        bool playtimeReductionOnActiveBattleSign = false;
    };

    explicit TCharacterInformationModelData(const TValues& values, QObject* pParent = nullptr);
    ~TCharacterInformationModelData() override;

    const TValues& values() const { return m_values; }

    QString characterName() const { return m_values.characterName; }
    QString level() const { return m_values.level; }
    QString vocation() const { return m_values.vocation; }
    QString world() const { return m_values.world; }
    QString worldRules() const { return m_values.worldRules; }
    QObject* outfit() const { return m_pOutfit; }
    int outfitId() const { return m_values.outfit.id; }
    int remainingDailySeconds() const { return m_values.remainingDailySeconds; }
    int remainingEntireSeconds() const { return m_values.remainingEntireSeconds; }
    ETournamentParticipantState tournamentParticipantState() const { return m_values.tournamentParticipantState; }
    // Cast without a range check: 1 gives DailyRewardStateNotCollected, while 7 stays 7 and
    // matches no enumerator; the int base type makes that defined.
    EDailyRewardState dailyRewardState() const { return EDailyRewardState(m_values.dailyRewardState); }
    bool isMainCharacter() const { return m_values.isMainCharacter; }
    bool isPinned() const { return m_values.isPinned; }
    bool isHidden() const { return m_values.isHidden; }
    int tournamentPlaytimeType() const { return m_values.tournamentPlaytimeType; }
    bool playtimeReductionOnActiveBattleSign() const { return m_values.playtimeReductionOnActiveBattleSign; }

private:
    TValues m_values;
    // A child of this object, deleted with it and not to be deleted by hand.
    TOutfitQMLInformation* m_pOutfit;
};

}  // namespace marok::gamewindow
