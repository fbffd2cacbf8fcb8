/*
 * Translates between the session's message queue and the cyclopedia's storages. Server messages
 * come in at the handle… slots; callers ask for things through the request… methods, whose
 * messages leave as send… signals. The class holds no pointer to the queue: TCyclopediaSessionPart
 * connects both directions from outside. The storages are shared pointers passed to the
 * constructor and handed out again by getters, so other parts can work on the same instances. The
 * static monster tables, the map's static data, the object catalogue and the house observer come
 * later through setters.
 */
#pragma once

#include "cyclopedia/monsterrace.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace marok::appearances {
// Forward declarations are enough here, since a shared_ptr member or a reference parameter may
// name an incomplete type. Code that dereferences one of these pointers or fills one of the
// messages has to include the full definition itself.
class TAppearanceInstanceFactory;
class TAppearancesManager;
}  // namespace marok::appearances
namespace marok::cyclopedia {
class TCharacterInfoStorage;
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TDamageInputStorage;
class TGainWasteStorage;
class THousesStorage;
class THuntingSessionStorage;
class IObjectCatalogue;
class TImpactStorage;
class TItemPriceStorage;
class TItemTrackingStorage;
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TPartyHuntStorage;
class TProgressStorage;
class TStaticMonsterTables;
}  // namespace marok::cyclopedia
namespace shared {
class IClockService;
}
namespace marok::protobuf::protocol {
class GameclientMessageCyclopediaHouseAction;
class GameclientMessageCyclopediaMapAction;
class GameclientMessageInspectObject;
class GameclientMessageMarketStatistics;
class GameclientMessageMonsterBonusEffectAction;
class GameclientMessageOpenCyclopediaCharacterInfo;
class GameclientMessageOpenMonsterCyclopedia;
class GameclientMessageOpenMonsterCyclopediaMonsters;
class GameclientMessageOpenMonsterCyclopediaRace;
class GameclientMessagePartyHuntAnalyser;
class GameserverMessageCyclopediaCharacterInfo;
class GameserverMessageCyclopediaCurrentHouseData;
class GameserverMessageCyclopediaHouseActionResult;
class GameserverMessageCyclopediaMapData;
class GameserverMessageCyclopediaStaticHouseData;
class GameserverMessageDead;
class GameserverMessageImpactTracking;
class GameserverMessageItemLooted;
class GameserverMessageItemWasted;
class GameserverMessageKillTracking;
class GameserverMessageLoginSuccess;
class GameserverMessageMarketStatistics;
class GameserverMessageMonsterCyclopedia;
class GameserverMessageMonsterCyclopediaBonusEffects;
class GameserverMessageMonsterCyclopediaMonsters;
class GameserverMessageMonsterCyclopediaNewDetails;
class GameserverMessageMonsterCyclopediaRace;
class GameserverMessagePartyHuntAnalyser;
class GameserverMessageResourceBalance;
class GameserverMessageXpChanged;
}  // namespace marok::protobuf::protocol

namespace marok::cyclopedia {

using THouseID = quint32;
// 0 for success.
using THouseActionErrorCode = quint32;
// The numbers are written out, so a new entry in the middle does not shift the others. The enum is
// unscoped and its names land directly in marok::cyclopedia, which is why each carries the
// HouseAction prefix. Values 4 to 7 belong to the requests that take nothing but a house id.
enum EHouseAction {
    HouseActionRequestHouseData = 0,
    HouseActionBid = 1,
    HouseActionMoveOut = 2,
    HouseActionTransfer = 3,
    HouseActionCancelMoveOut = 4,
    HouseActionCancelTransfer = 5,
    HouseActionAcceptTransfer = 6,
    HouseActionRejectTransfer = 7,
};

// Told of the static house data each time it arrives; the houses tab implements it.
class IStaticHouseDataObserver
{
public:
    // Virtual, so that an implementation can be destroyed through a pointer to this interface.
    virtual ~IStaticHouseDataObserver() = default;
    // The storage is lent as a plain reference, without ownership. An observer that wants it
    // beyond the call can take the shared pointer from getHousesStorage() instead.
    virtual void onStaticHouseDataReceived(THousesStorage& housesStorage) = 0;
};

// Keeps the cyclopedia, the bestiary and the hunting analysers in step with the server.
class TCyclopediaProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The arguments come in the same order as the members they fill. Leave pParent null when a
    // shared_ptr owns the handler, as with the one the session part makes: a QObject parent
    // deletes its children too, and the handler would then be destroyed twice.
    TCyclopediaProtocolMessageHandler(
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<TItemTrackingStorage> pItemTrackingStorage,
        std::shared_ptr<TItemPriceStorage> pItemPriceStorage, std::shared_ptr<TGainWasteStorage> pGainWasteStorage,
        std::shared_ptr<TImpactStorage> pImpactStorage, std::shared_ptr<TDamageInputStorage> pDamageInputStorage,
        std::shared_ptr<TProgressStorage> pProgressStorage,
        std::shared_ptr<THuntingSessionStorage> pHuntingSessionStorage,
        std::shared_ptr<TPartyHuntStorage> pPartyHuntStorage, std::shared_ptr<TMonsterRaceStorage> pMonsterRaceStorage,
        std::shared_ptr<TMonsterBonusEffectStorage> pMonsterBonusEffectStorage,
        std::shared_ptr<TCyclopediaMapStorage> pCyclopediaMapStorage,
        std::shared_ptr<TCharacterInfoStorage> pCharacterInfoStorage, std::shared_ptr<THousesStorage> pHousesStorage,
        std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager, QObject* pParent = nullptr);
    // Destroying a QObject ends its connections, so a replaced handler stops receiving messages
    // once its last shared_ptr is released. While another holder keeps it alive, it stays
    // connected.
    ~TCyclopediaProtocolMessageHandler() override;

    // The getters from here on return a copy of the shared pointer, so the caller becomes a
    // co-owner. A caller that keeps one after the session has built new storages goes on reading
    // the old instance.
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    std::shared_ptr<TItemTrackingStorage> getItemTrackingStorage() const { return m_pItemTrackingStorage; }
    std::shared_ptr<TItemPriceStorage> getItemPriceStorage() const { return m_pItemPriceStorage; }
    std::shared_ptr<TGainWasteStorage> getGainWasteStorage() const { return m_pGainWasteStorage; }
    std::shared_ptr<TImpactStorage> getImpactStorage() const { return m_pImpactStorage; }
    std::shared_ptr<TDamageInputStorage> getDamageInputStorage() const { return m_pDamageInputStorage; }
    std::shared_ptr<TProgressStorage> getProgressStorage() const { return m_pProgressStorage; }
    std::shared_ptr<THuntingSessionStorage> getHuntingSessionStorage() const { return m_pHuntingSessionStorage; }
    std::shared_ptr<TPartyHuntStorage> getPartyHuntStorage() const { return m_pPartyHuntStorage; }
    std::shared_ptr<TMonsterRaceStorage> getMonsterRaceStorage() const { return m_pMonsterRaceStorage; }
    std::shared_ptr<TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const
    {
        return m_pMonsterBonusEffectStorage;
    }
    std::shared_ptr<TCyclopediaMapStorage> getCyclopediaMapStorage() const { return m_pCyclopediaMapStorage; }
    std::shared_ptr<TCharacterInfoStorage> getCharacterInfoStorage() const { return m_pCharacterInfoStorage; }
    std::shared_ptr<THousesStorage> getHousesStorage() const { return m_pHousesStorage; }
    std::shared_ptr<marok::appearances::TAppearancesManager> getAppearancesManager() const
    {
        return m_pAppearancesManager;
    }
    // Can be null, unlike what a caller may expect from the getters above: the constructor does
    // not take this storage, and the setter accepts an empty pointer. Test the result before using
    // it.
    std::shared_ptr<TCyclopediaMapStaticDataStorage> getCyclopediaMapStaticDataStorage() const
    {
        return m_pCyclopediaMapStaticDataStorage;
    }
    // The session part passes one and the same pointer to the map storage and then to this
    // handler, so both work from the same static data. Setting it here alone would let the two
    // drift apart.
    virtual void setCyclopediaMapStaticDataStorage(
        std::shared_ptr<TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage);
    // The races' names and looks; empty tables until set.
    void setStaticMonsterTables(std::shared_ptr<const TStaticMonsterTables> pStaticMonsterTables);

    // The party hunt analyser: its reset, the party's price mode and the leader's prices. Mode 1
    // (the leader's prices) sends a loot value for every catalogue type, at most 400 a message.
    virtual void requestResetPartyHuntAnalyser();
    // With the limit of 400 a message, a catalogue of 1,000 types needs at least three messages
    // for mode 1, for instance 400, 400 and 200.
    virtual void requestSetPartyHuntPriceMode(int mode);
    // Nothing is sent for an empty list.
    virtual void requestUpdatePartyHuntPrices(const std::vector<quint16>& objectTypes);
    // The object types the leader's prices cover; without one, the market's object types.
    void setObjectCatalogue(std::shared_ptr<const IObjectCatalogue> pObjectCatalogue);

    // Asks the server about an object type for the item information.
    virtual void requestInspectObject(quint16 objectType);
    // The current world's average market prices; the item price storage asks for them.
    virtual void requestMarketStatistics();

    // Character information requests. A general statistics page asks for the account
    // information page as well; only the deaths and kills pages carry the two paging numbers.
    virtual void requestCharacterInfo(quint32 characterId, int page, quint32 entriesPerPage, quint32 pageNumber);
    // The two overloads share a name and are both virtual. A subclass that overrides one of them
    // hides the other from its callers unless it adds a using declaration.
    virtual void requestCharacterInfo(quint32 characterId, int page);

    // Called after every static house data message; empty detaches.
    virtual void setStaticHouseDataObserver(std::shared_ptr<IStaticHouseDataObserver> pObserver);

    // House requests: each sends one client message. The translated name of the character's own
    // houses, in any letter case, asks for them with an empty town.
    virtual void requestHouseData(const QString& town);
    virtual void requestHouseBid(THouseID houseId, quint64 amount);
    virtual void requestHouseMoveOut(THouseID houseId, quint32 time);
    virtual void requestHouseTransfer(THouseID houseId, quint32 time, const QString& character, quint64 price);
    virtual void requestCancelHouseMoveOut(THouseID houseId);
    virtual void requestCancelHouseTransfer(THouseID houseId);
    virtual void requestAcceptHouseTransfer(THouseID houseId);
    virtual void requestRejectHouseTransfer(THouseID houseId);

    // Bestiary requests: each sends one client message.
    virtual void requestMonsterCyclopedia();
    virtual void requestClassificationMonsters(const QString& classification);
    virtual void requestMonstersByRaceIds(const std::vector<TMonsterRaceID>& raceIds);
    virtual void requestMonsterRace(TMonsterRaceID raceId);
    // Unlocking, assigning and unassigning go out through the same signal,
    // sendMonsterBonusEffectAction(). Assigning is the one that also needs a race, and an effect
    // id has to fit into 0 to 255.
    virtual void requestUnlockBonusEffect(quint8 effectId);
    virtual void requestAssignBonusEffect(quint8 effectId, TMonsterRaceID raceId);
    virtual void requestUnassignBonusEffect(quint8 effectId);

    // Starts exploring a sub-area: the server makes its viewpoints anew.
    virtual void requestViewpointsForSubArea(quint16 SubAreaId);
    // Gold for an area's improved respawn. The wire carries 32 bits: a larger amount is refused
    // with a warning and nothing is sent.
    virtual void requestAreaDonation(quint16 AreaId, quint64 Amount);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleKillTrackingMessage(const marok::protobuf::protocol::GameserverMessageKillTracking& Message);
    virtual void handleImpactTrackingMessage(const marok::protobuf::protocol::GameserverMessageImpactTracking& Message);
    virtual void handleMarketStatisticsMessage(
        const marok::protobuf::protocol::GameserverMessageMarketStatistics& Message);
    virtual void handleItemLootedMessage(const marok::protobuf::protocol::GameserverMessageItemLooted& Message);
    virtual void handleItemWastedMessage(const marok::protobuf::protocol::GameserverMessageItemWasted& Message);
    virtual void handleMonsterCyclopediaMessage(
        const marok::protobuf::protocol::GameserverMessageMonsterCyclopedia& Message);
    virtual void handleMonsterCyclopediaMonstersMessage(
        const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters& Message);
    virtual void handleMonsterCyclopediaRaceMessage(
        const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaRace& Message);
    virtual void handleMonsterCyclopediaNewDetailsMessage(
        const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaNewDetails& Message);
    virtual void handleMonsterCyclopediaBonusEffectsMessage(
        const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects& Message);
    virtual void handleCyclopediaMapMessage(
        const marok::protobuf::protocol::GameserverMessageCyclopediaMapData& Message);
    virtual void handleCyclopediaCharacterInfoMessage(
        const marok::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo& Message);
    virtual void handleResourceBalanceMessage(
        const marok::protobuf::protocol::GameserverMessageResourceBalance& Message);
    virtual void handleDeadMessage(const marok::protobuf::protocol::GameserverMessageDead& Message);
    virtual void handleCyclopediaStaticHouseDataMessage(
        const marok::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData& Message);
    virtual void handleCyclopediaCurrentHouseDataMessage(
        const marok::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData& Message);
    // The session part's wiring refers to this slot by exactly this spelling, so a rename has to
    // be made in both places.
    virtual void handleCyclopediaHouseActionResulMessage(
        const marok::protobuf::protocol::GameserverMessageCyclopediaHouseActionResult& Message);
    virtual void handleLoginSuccessMessage(const marok::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    virtual void handlePartyHuntAnalyserMessage(
        const marok::protobuf::protocol::GameserverMessagePartyHuntAnalyser& Message);
    virtual void handleXpChangedMessage(const marok::protobuf::protocol::GameserverMessageXpChanged& Message);

Q_SIGNALS:
    // The ten send… signals are connected to members of the same name on the message queue.
    // Emitting a signal that nobody is connected to does nothing and reports nothing, so a new one
    // also needs its line in connectClientMessageSenders().
    void sendInspectObject(const marok::protobuf::protocol::GameclientMessageInspectObject& Message);
    void sendMarketStatistics(const marok::protobuf::protocol::GameclientMessageMarketStatistics& Message);
    void sendOpenMonsterCyclopedia(const marok::protobuf::protocol::GameclientMessageOpenMonsterCyclopedia& Message);
    void sendOpenMonsterCyclopediaMonsters(
        const marok::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters& Message);
    void sendOpenMonsterCyclopediaRace(
        const marok::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaRace& Message);
    void sendMonsterBonusEffectAction(
        const marok::protobuf::protocol::GameclientMessageMonsterBonusEffectAction& Message);
    void sendCyclopediaMapAction(const marok::protobuf::protocol::GameclientMessageCyclopediaMapAction& Message);
    void sendOpenCyclopediaCharacterInfo(
        const marok::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& Message);
    void sendCyclopediaHouseAction(const marok::protobuf::protocol::GameclientMessageCyclopediaHouseAction& Message);
    void sendPartyHuntAnalyser(const marok::protobuf::protocol::GameclientMessagePartyHuntAnalyser& Message);
    // This signal and the two after it are not part of the session part's queue wiring; they speak
    // to listeners inside the client. This one brings no more than the race id, so a listener that
    // wants the details has to get them itself, for example with requestMonsterRace().
    void monsterCyclopediaNewDetailsForMonster(marok::cyclopedia::TMonsterRaceID UpdatedMonsterRaceID);
    // The character died: the cyclopedia closes.
    void requestCloseCyclopediaDialog();
    // HouseID and ErrorCode are both quint32 behind their aliases, so swapping them compiles
    // without a complaint; keep to the order. The types are fully qualified because Qt's
    // string-based connections compare parameter types as text.
    void requestHouseActionResultDialog(marok::cyclopedia::THouseID HouseID, marok::cyclopedia::EHouseAction Action,
                                        marok::cyclopedia::THouseActionErrorCode ErrorCode, bool HasBeenOutbidden);

private:
    // Works with or without m_pObjectCatalogue, so a null catalogue is a normal state and not an
    // error.
    std::vector<quint16> catalogueObjectTypes() const;
    // Whether the appearances know the object type the server names.
    bool isKnownObjectType(quint32 typeId) const;
    // The display name and look of a race of the given unlock state.
    QString raceName(TMonsterRaceID raceId, int unlockState) const;
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> raceAppearance(TMonsterRaceID raceId) const;
    // Returns the race as a new value built from the message, which leaves it to the caller to
    // store it. This return by value, together with the race ids in the signatures, is why
    // monsterrace.h is included in full.
    TMonsterRace raceFromDetails(
        const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaRace& Message) const;
    // A house action that names only the house.
    void requestHouseAction(EHouseAction action, THouseID houseId);

    // Members are initialised in the order declared here, whatever order the constructor's
    // initialiser list has. Holding shared pointers keeps the storages alive for as long as the
    // handler exists, even after the session has replaced its own.
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<TItemTrackingStorage> m_pItemTrackingStorage;
    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<TGainWasteStorage> m_pGainWasteStorage;
    std::shared_ptr<TImpactStorage> m_pImpactStorage;
    std::shared_ptr<TDamageInputStorage> m_pDamageInputStorage;
    std::shared_ptr<TProgressStorage> m_pProgressStorage;
    std::shared_ptr<THuntingSessionStorage> m_pHuntingSessionStorage;
    std::shared_ptr<TPartyHuntStorage> m_pPartyHuntStorage;
    std::shared_ptr<TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<TMonsterBonusEffectStorage> m_pMonsterBonusEffectStorage;
    std::shared_ptr<TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    std::shared_ptr<TCharacterInfoStorage> m_pCharacterInfoStorage;
    std::shared_ptr<THousesStorage> m_pHousesStorage;
    std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
    // This member and the three after it have setters and are not constructor arguments, so they
    // can change during the handler's life.
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
    // Points to const because the tables are shared: the session part gives the same instance to
    // the bestiary tracker's handler.
    std::shared_ptr<const TStaticMonsterTables> m_pStaticMonsterTables;
    // Null while no observer is attached, so it has to be tested before each call.
    std::shared_ptr<IStaticHouseDataObserver> m_pStaticHouseDataObserver;
    std::shared_ptr<const IObjectCatalogue> m_pObjectCatalogue;
};

}  // namespace marok::cyclopedia

// Has to stand outside the namespaces, after the enum's definition and with the full name, because
// the macro specialises a Qt template. It lets a QVariant carry the action.
Q_DECLARE_METATYPE(marok::cyclopedia::EHouseAction)
