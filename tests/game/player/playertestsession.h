/*
 * Gives tests a session whose player data logs the name of a listed setter when it is called and
 * then stores the value as usual. A test creates the recording data, keeps its own pointer to it
 * and passes another to makeLive, so session and test look at one object. After the session has
 * done its work, takeCalls hands over the names in call order. addPlayerCreature needs the live
 * session, because it works on that session's creature storage.
 */
#pragma once

// A live session whose player data records every setter call.
#include "wiredsession.h"

#include "clientmessagebytes.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/gamesessionmetainfo.h"
#include "game/playerdata.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protocol/protocolmessagequeue.h"

#include <QStringList>

#include <memory>

namespace marok::test {

// The name is logged before the value is stored, and the value itself is not logged: setLevel(8)
// appends "setLevel" and stores 8. The qualified call to TPlayerData avoids virtual dispatch,
// which would lead back into this override without end.
#define MAROK_RECORD_SETTER(Setter, Type)                                                                              \
    void Setter(Type value) override                                                                                   \
    {                                                                                                                  \
        m_calls << QStringLiteral(#Setter);                                                                            \
        TPlayerData::Setter(value);                                                                                    \
    }

// Keeps the names of the setters called, in order, and stores as the record does.
class TRecordingPlayerData : public marok::game::TPlayerData
{
public:
    // A virtual setter left out of this list would still store its value, but its call would leave
    // no entry in the log.
    MAROK_RECORD_SETTER(setCurrentHitpoints, quint32)
    MAROK_RECORD_SETTER(setMaxHitpoints, quint32)
    MAROK_RECORD_SETTER(setFreeCapacity, quint32)
    MAROK_RECORD_SETTER(setTotalCapacity, quint32)
    MAROK_RECORD_SETTER(setBaseCapacity, quint32)
    MAROK_RECORD_SETTER(setExperience, quint64)
    MAROK_RECORD_SETTER(setLevel, quint16)
    MAROK_RECORD_SETTER(setLevelPercent, quint8)
    MAROK_RECORD_SETTER(setCurrentMana, quint32)
    MAROK_RECORD_SETTER(setMaxMana, quint32)
    MAROK_RECORD_SETTER(setSoulpoints, quint8)
    MAROK_RECORD_SETTER(setBaseSpeed, quint16)
    MAROK_RECORD_SETTER(setStamina, quint32)
    MAROK_RECORD_SETTER(setFoodTime, quint64)
    MAROK_RECORD_SETTER(setOfflineTrainingTime, quint32)
    MAROK_RECORD_SETTER(setStoreExperienceBoostTime, quint64)
    MAROK_RECORD_SETTER(setStoreExperienceBoostByte, quint8)
    MAROK_RECORD_SETTER(setCurrentManaShield, quint32)
    MAROK_RECORD_SETTER(setMaxManaShield, quint32)
    MAROK_RECORD_SETTER(setVocation, quint8)
    MAROK_RECORD_SETTER(setSkillWheelFlag, quint8)
    MAROK_RECORD_SETTER(setReachedMain, quint8)
    MAROK_RECORD_SETTER(setShowManaShield, quint8)
    MAROK_RECORD_SETTER(setCombatMode, int)
    MAROK_RECORD_SETTER(setChaseMode, quint8)
    MAROK_RECORD_SETTER(setSecureMode, quint8)
    MAROK_RECORD_SETTER(setPvpMode, int)

    void setExperienceGainFactors(double base, double lowLevel, double storeBoost, double hunting,
                                  double tournament) override
    {
        m_calls << QStringLiteral("setExperienceGainFactors");
        TPlayerData::setExperienceGainFactors(base, lowLevel, storeBoost, hunting, tournament);
    }
    void setSkill(int kind, double first, double second, double third, double fourth) override
    {
        // The kind is part of the entry, so setSkill(11, ...) is logged as "setSkill 11" and calls
        // for different skills can be told apart.
        m_calls << QStringLiteral("setSkill %1").arg(kind);
        TPlayerData::setSkill(kind, first, second, third, fourth);
    }

    // Returns the log and leaves it empty, so a test can call this once to drop the entries of its
    // setup and again to get those of the step under test.
    QStringList takeCalls() { return std::exchange(m_calls, {}); }

private:
    QStringList m_calls;
};

#undef MAROK_RECORD_SETTER

class TPlayerTestSession : public TWiredSession
{
public:
    TPlayerTestSession(const TGameSessionServices& services, std::shared_ptr<TRecordingPlayerData> pPlayerData)
        : TWiredSession(services, TWiredSessionOptions{true, false})
    {
        // The member is inherited and so cannot be set in the initializer list. The assignment
        // replaces whatever the base constructor left there.
        m_pPlayerData = std::move(pPlayerData);
    }

    static std::shared_ptr<TPlayerTestSession> makeLive(const TGameSessionServices& services,
                                                        std::shared_ptr<TRecordingPlayerData> pPlayerData)
    {
        auto pSession = std::make_shared<TPlayerTestSession>(services, std::move(pPlayerData));
        // Runs after construction, so initialize already finds the recording player data in place
        // and a session owned by a shared pointer.
        pSession->initialize(std::make_shared<marok::game::TGameserverGameSessionMetaInfo>());
        return pSession;
    }

    // Makes a creature of the id the player's own.
    std::shared_ptr<marok::creatures::TCreature> addPlayerCreature(quint32 id)
    {
        auto pCreature = std::make_shared<marok::creatures::TCreature>();
        pCreature->setId(id);
        // The creature has its id and the storage knows the player id before the creature is
        // added, so the two agree at that moment.
        getCreatureStorage()->setPlayerId(id);
        getCreatureStorage()->addCreature(pCreature);
        return pCreature;
    }
};

}  // namespace marok::test
