// The character information's share of the cyclopedia handler: the page requests and the page
// replies that fill the character info storage.
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/generalplayerstatisticsprovider.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "protocol/protocolenumconversions.h"

#include <stdexcept>

namespace marok::cyclopedia {

namespace cyclopediacharacterinforeplies {

using namespace marok::protobuf::protocol;

// Justified, unjustified, guild war, assisted, arena.
constexpr int LAST_KILL_KIND = 4;

// Collects the reply's base data into one value, so the storage gets the complete set through a
// single setter call. Level and outfit id are narrowed to 16 bits and the four colours to 8 bits,
// in the order head, torso, legs, detail.
TCharacterBaseInformation baseInformation(const CharacterInfoBaseInformation& message)
{
    TCharacterBaseInformation information;
    information.name = QString::fromStdString(message.name());
    information.title = QString::fromStdString(message.title());
    information.vocation = QString::fromStdString(message.vocation());
    information.level = static_cast<quint16>(message.level());
    const Outfit& outfit = message.outfit();
    information.outfitId = static_cast<quint16>(outfit.outfit_id());
    information.colors = {static_cast<quint8>(outfit.colors().head()), static_cast<quint8>(outfit.colors().torso()),
                          static_cast<quint8>(outfit.colors().legs()), static_cast<quint8>(outfit.colors().detail())};
    // The addons travel as a bit mask: 1 is the first addon and 2 the second, so a value of 3 sets
    // both flags and a value of 2 sets the second alone.
    information.firstAddon = (outfit.addons() & 1) != 0;
    information.secondAddon = (outfit.addons() & 2) != 0;
    information.isTournamentCharacter = message.is_tournament_character();
    information.isOwnCharacter = message.is_own_character();
    return information;
}

// Refills the object it is handed in place, where the other pages pass a new value to a setter of
// the storage. The order is clear, totals, entries, and the received mark last.
void storeAchievements(TAchievementStorage& achievements, const CharacterInfoAchievements& message)
{
    // The caller passes the storage's own achievements object, so whatever an earlier reply left
    // there has to go before the new entries are added.
    achievements.clear();
    achievements.setTotals(static_cast<quint16>(message.achievement_points()),
                           static_cast<quint16>(message.total_secret_achievements()));
    for (const AchievementData& entry : message.achievement_data()) {
        achievements.addAchievement({static_cast<quint16>(entry.achievement_id()),
                                     static_cast<int>(entry.unlock_time()), entry.is_secret(),
                                     QString::fromStdString(entry.name()), QString::fromStdString(entry.description()),
                                     static_cast<quint8>(entry.grade())});
    }
    // Set after the loop, so the mark stands for a complete list. A character without achievements
    // is marked as well, which tells an empty list from one that has not arrived.
    achievements.setReceived(true);
}

// Shared by both requestCharacterInfo overloads. It fills in the character and the page and leaves
// the paging fields unset; the overload with paging adds them to the returned message.
GameclientMessageOpenCyclopediaCharacterInfo characterInfoRequest(quint32 characterId, int page)
{
    GameclientMessageOpenCyclopediaCharacterInfo message;
    message.set_character_id(characterId);
    // The page arrives as the client's number and goes through the conversion table before the
    // cast, because the enum being set is the protocol's own.
    message.set_data_type(
        static_cast<CharacterInfoData>(marok::protocol::characterInfoDataConversion.toProtocol(page)));
    return message;
}

}  // namespace cyclopediacharacterinforeplies

// Takes either the error path or the page path. A page is stored first and announced with
// infoUpdated afterwards; an error is announced with errorReceived and leaves the stored pages as
// they were. An exception on the way ends the handler before either signal.
void TCyclopediaProtocolMessageHandler::handleCyclopediaCharacterInfoMessage(
    const marok::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo& Message)
{
    namespace replies = cyclopediacharacterinforeplies;
    // Both paths below use this reference, so the storage pointer has to be set before the first
    // reply arrives.
    TCharacterInfoStorage& storage = *m_pCharacterInfoStorage;
    if (Message.error() != 0) {
        const auto error = static_cast<ECharacterInfoErrorType>(
            marok::protocol::characterInfoErrorConversion.toClient(Message.error()));
        // An unknown page rejects the error reply as well.
        marok::protocol::characterInfoDataConversion.toClient(Message.data_type());
        // Emitted after both conversions, so a reply that one of them rejects reaches no listener.
        Q_EMIT storage.errorReceived(error);
        return;
    }
    const auto page = static_cast<ECharacterInfoDataType>(Message.data_type());
    switch (page) {
    case CharacterInfoPageBaseInformation:
        storage.setBaseInformation(replies::baseInformation(Message.base_information()));
        break;
    case CharacterInfoPageGeneralStatistics:
        // A new provider is built for each reply instead of an old one being updated. Whoever
        // still holds the shared pointer to the previous provider keeps the previous figures.
        storage.setGeneralStatistics(std::make_shared<TGeneralPlayerStatisticsProvider>(Message.general_statistics()));
        break;
    case CharacterInfoPageCombatStatistics:
        storage.setCombatStatistics(std::make_shared<TCombatPlayerStatisticsProvider>(Message.combat_statistics()));
        break;
    case CharacterInfoPageDeaths:
        storage.setDeaths({Message.deaths().begin(), Message.deaths().end()});
        // The paging belongs to the entries of the same message, so both are stored together
        // before the signal. Of the pages handled here, deaths and kills are the ones that carry
        // it.
        storage.setDeathsPaging(static_cast<int>(Message.current_page()), static_cast<int>(Message.number_of_pages()));
        break;
    case CharacterInfoPageKills:
        // The whole list is checked before any of it is stored, so one bad entry leaves the
        // earlier kills in place. A status of 4 passes; 5 or -1 throws.
        for (const auto& kill : Message.kills()) {
            if (kill.status() < 0 || kill.status() > replies::LAST_KILL_KIND)
                throw std::invalid_argument("Invalid enum value");
        }
        storage.setKills({Message.kills().begin(), Message.kills().end()});
        storage.setKillsPaging(static_cast<int>(Message.current_page()), static_cast<int>(Message.number_of_pages()));
        break;
    case CharacterInfoPageAchievements:
        replies::storeAchievements(*storage.getAchievements(), Message.achievements());
        break;
    case CharacterInfoPageItems:
        storage.setItems(Message.item_list());
        break;
    case CharacterInfoPageOutfitsMountsSummonSkins:
        storage.setOutfitsMountsSummonSkins(
            TOutfitsMountsSummonSkinsStorage::fromMessage(Message.outfits_mounts_summon_skins()));
        break;
    case CharacterInfoPageStorePurchases:
        storage.setStorePurchases(TStorePurchasesStorage::fromMessage(Message.store_purchases()));
        break;
    case CharacterInfoPageInspection:
        storage.setInspection(
            {Message.inspect_object_informations().begin(), Message.inspect_object_informations().end()});
        break;
    case CharacterInfoPageAccountInformation:
        storage.setAccountInfos(TAccountInfosStorage::fromMessage(Message.account_infos()));
        break;
    case CharacterInfoPageTitles:
        storage.setTitles(TCharacterTitlesInfoStorage::fromMessage(Message.titles()));
        break;
    // Leaves with return and not break, so infoUpdated is skipped for a page that stored nothing.
    default:
        // The skill wheel of an inspected character is not shown here.
        return;
    }
    // Comes after the setter, so a listener can read the named page from the storage straight
    // away.
    Q_EMIT storage.infoUpdated(page);
}

// Sends the request with its paging and, for the general statistics, asks for the account
// information too.
void TCyclopediaProtocolMessageHandler::requestCharacterInfo(quint32 characterId, int page, quint32 entriesPerPage,
                                                             quint32 pageNumber)
{
    auto message = cyclopediacharacterinforeplies::characterInfoRequest(characterId, page);
    message.set_entries_per_page(entriesPerPage);
    message.set_page(pageNumber);
    Q_EMIT sendOpenCyclopediaCharacterInfo(message);
    // One call for the general statistics therefore emits two messages, the account information
    // second and without paging. The follow-up uses the overload below, which requests nothing
    // further, so the chain ends there.
    if (page == CharacterInfoPageGeneralStatistics)
        requestCharacterInfo(characterId, CharacterInfoPageAccountInformation);
}

// Emits exactly one message without paging fields. Unlike the overload above it adds no follow-up,
// so asking for the general statistics here does not bring the account information along.
void TCyclopediaProtocolMessageHandler::requestCharacterInfo(quint32 characterId, int page)
{
    Q_EMIT sendOpenCyclopediaCharacterInfo(cyclopediacharacterinforeplies::characterInfoRequest(characterId, page));
}

}  // namespace marok::cyclopedia
