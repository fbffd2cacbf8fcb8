#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace marok::input {

// Something the player or the client asks the game to do, routed by its type id.
class IGameAction
{
public:
    virtual ~IGameAction() = default;
    virtual int getType() const = 0;
};

// The news of the compendium are out of date (a returning player logged in).
class TGameActionRefreshCompendiumNews : public IGameAction
{
public:
    static constexpr int TYPE_ID = 228;
    int getType() const override { return TYPE_ID; }
};

// The named character has finished its tutorial.
class TGameActionFinishedTutorialForCharacter : public IGameAction
{
public:
    static constexpr int TYPE_ID = 219;
    explicit TGameActionFinishedTutorialForCharacter(QString characterName) : m_CharacterName(std::move(characterName)) {}
    int getType() const override { return TYPE_ID; }
    const QString& getCharacterName() const { return m_CharacterName; }

private:
    QString m_CharacterName;
};

// The account's tournament ticket purchase state changed.
class TGameActionTournamentTicketPurchaseStateChanged : public IGameAction
{
public:
    static constexpr int TYPE_ID = 250;
    explicit TGameActionTournamentTicketPurchaseStateChanged(qint32 state) : m_State(state) {}
    int getType() const override { return TYPE_ID; }
    qint32 getState() const { return m_State; }

private:
    qint32 m_State = 0;
};

}  // namespace marok::input

Q_DECLARE_METATYPE(std::shared_ptr<marok::input::IGameAction>)
