/*
 * Carries a creature's id inside an action, so that a handler that has matched the type id can
 * cast and read the target. One class takes its type id from the caller and a subclass adds a
 * number and a name, while the NPC action fixes its id and derives from TGameActionSimple, so it
 * can't be cast to TGameActionCreature. The values are set at construction and have no setters.
 */
#pragma once

#include "gameactions/gameaction.h"

#include <QString>
#include <QtGlobal>

#include <utility>

// Actions on a creature of the map or the battle list, and talking to an NPC.

namespace marok::gameactions {

class TGameActionCreature : public IGameAction
{
public:
    TGameActionCreature(int typeId, quint32 creatureId)
        : m_typeId(typeId)
        , m_creatureId(creatureId)
    {
    }
    int getType() const override { return m_typeId; }
    quint32 getCreatureId() const { return m_creatureId; }
    // Virtual, unlike getCreatureId, so a subclass can answer with another id while getCreatureId
    // keeps returning the stored one.
    virtual quint32 getId() const { return m_creatureId; }

private:
    int m_typeId;
    quint32 m_creatureId;
};

class TGameActionCreatureWithName : public TGameActionCreature
{
public:
    TGameActionCreatureWithName(int typeId, quint32 creatureId, qint32 value, QString name)
        : TGameActionCreature(typeId, creatureId)
        , m_value(value)
        , m_name(std::move(name))
    {
    }
    qint32 getValue() const { return m_value; }
    virtual QString getName() const { return m_name; }

private:
    qint32 m_value;
    QString m_name;
};

class TGameActionStartTalkingToNPC : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 70;
    explicit TGameActionStartTalkingToNPC(quint32 creatureId)
        : TGameActionSimple(TYPE_ID)
        , m_creatureId(creatureId)
    {
    }
    quint32 getCreatureId() const { return m_creatureId; }
    virtual quint32 getId() const { return m_creatureId; }

private:
    quint32 m_creatureId;
};

}  // namespace marok::gameactions
