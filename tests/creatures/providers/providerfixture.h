/*
 * Builds a small in-memory session for tests of game action providers. A creature storage holds
 * the player's own character, and the party, inspect and generic object providers are wired to
 * that same storage. Where they need outside data they get fakes with plain public fields, so a
 * test sets a field or adds a creature, calls a provider and then reads the resulting actions or
 * the names a fake recorded. Everything is held by shared pointer, so the test and the providers
 * work on the same objects.
 */
#pragma once

#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/genericobjectgameactionprovider.h"
#include "creatures/inspectplayergameactionprovider.h"
#include "creatures/partygameactionprovider.h"
#include "gameactions/gameaction.h"
#include "input/playergameactionprovider.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "shared/player/playerstatesprovider.h"
#include "shared/player/premiumstatusprovider.h"

#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace marok::test {

// Taken from the moment a world is built, so other creatures of a test need a different id.
constexpr quint32 OWN_ID = 1;

class TFakePlayerStates : public marok::game::IPlayerStatesProvider
{
public:
    std::vector<int> getPlayerStates() const override { return states; }
    std::vector<int> states;
};

class TFakePremium : public marok::game::IPremiumStatusProvider
{
public:
    bool isPremium() const override { return premium; }
    bool premium = false;
};

// Stands for the chat's name entries: one marker entry per call, so a test sees where and for
// which name the provider asked.
class TFakePlayerNameProvider : public marok::input::IPlayerGameActionProvider
{
public:
    // Lets a test find this entry among the actions that the provider under test adds itself.
    static constexpr int MARKER = 44;
    void appendPlayerGameActions(marok::gameactions::TGameActions& actions, const QString& name) const override
    {
        names.push_back(name);
        actions.push_back(std::make_shared<marok::gameactions::TGameActionSimple>(MARKER));
    }
    // Mutable because the recording happens inside a const override.
    mutable std::vector<QString> names;
};

class TFakeQuickLootList : public marok::quickloot::TQuickLootBlackWhitelistStorage
{
public:
    bool containsObjectType(quint16 objectTypeId) const override { return listed.count(objectTypeId) != 0; }
    std::set<quint16> listed;
};

// A creature storage with the own character (id 1) and the providers of one session.
class TProviderWorld
{
public:
    // The character enters the storage before its id becomes the player id, so the player mark is
    // set here by hand.
    TProviderWorld()
    {
        const auto pMe = addCreature(OWN_ID, QStringLiteral("Me"), 0);
        pMe->markAsPlayer();
        m_pCreatures->setPlayerId(OWN_ID);
    }

    // Name and type are set before the creature is handed to the storage. The returned pointer is
    // the one the storage was given, so a test can go on changing the creature through it.
    std::shared_ptr<marok::creatures::TCreature> addCreature(quint32 id, const QString& name, quint8 creatureType)
    {
        auto pCreature = marok::creatures::TCreature::create(id);
        pCreature->setName(name);
        pCreature->setCreatureType(creatureType);
        m_pCreatures->addCreature(pCreature);
        return pCreature;
    }
    // Asks the storage on each call and keeps no copy of its own.
    std::shared_ptr<marok::creatures::TCreature> me() const { return m_pCreatures->getPlayer(); }

    // Members are initialised in the order they are declared. The storage and the fakes must
    // therefore stand above the providers that take them, and all of them are ready when the
    // constructor body adds the character.
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<marok::creatures::TCreatureStorage>();
    std::shared_ptr<TFakePlayerStates> m_pStates = std::make_shared<TFakePlayerStates>();
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<TFakePlayerNameProvider> m_pNames = std::make_shared<TFakePlayerNameProvider>();
    std::shared_ptr<TFakeQuickLootList> m_pQuickLoot = std::make_shared<TFakeQuickLootList>();
    std::shared_ptr<TFakePremium> m_pPremium = std::make_shared<TFakePremium>();
    std::shared_ptr<marok::creatures::TPartyGameActionProvider> m_pParty =
        std::make_shared<marok::creatures::TPartyGameActionProvider>(m_pCreatures, m_pStates);
    std::shared_ptr<marok::creatures::TInspectPlayerGameActionProvider> m_pInspect =
        std::make_shared<marok::creatures::TInspectPlayerGameActionProvider>(m_pCreatures, m_pOptions);
    // Takes the two providers above as well, so it has to be declared after them.
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> m_pObjects =
        std::make_shared<marok::input::TGenericObjectGameActionProvider>(m_pCreatures, m_pNames, m_pParty, m_pInspect,
                                                                         m_pQuickLoot);
};

}  // namespace marok::test
