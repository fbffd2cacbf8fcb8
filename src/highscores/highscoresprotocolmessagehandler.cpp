/*
 * Translates highscore requests into protobuf messages and the server's answers into a page for
 * the storage. A request is checked while its message is built and leaves through a signal, so
 * this code never touches the connection itself. An answer goes one of two ways: a failure stores
 * just a status, a success is converted completely and then stored in one call. Numbers that stand
 * for protocol enums are checked on the way out and on the way in, and a bad one ends the
 * operation with an exception.
 */
#include "highscores/highscoresprotocolmessagehandler.h"

#include "highscores/highscoresstorage.h"
#include "protobuf/protocol/gameclient_tournament_highscores.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protocol/protocolenumconversions.h"
#include "shared/text/gametermtext.h"

#include <stdexcept>

namespace marok::highscores {

namespace {

namespace pb = marok::protobuf::protocol;

// Sent with each request, since a page number alone does not say which rows are meant: at 20 rows
// a page, page 3, counted from 1, covers rows 41 to 60.
constexpr quint32 HIGHSCORES_ENTRIES_PER_PAGE = 20;

// The client's values are the protocol's; the tables only refuse what the protocol lacks.
template <typename Enum>
Enum highscoresIdentityEnum(int value, bool (*isValid)(int))
{
    // The check must come before the cast: static_cast accepts a number that names no enumerator,
    // and the error would only show up later.
    if (!isValid(value))
        throw std::runtime_error("unhandled enum value");
    return static_cast<Enum>(value);
}

THighscoreEntry highscoreEntryFromProtocol(const pb::HighscoreEntry& entry)
{
    THighscoreEntry row;
    row.rank = entry.rank();
    row.character = QString::fromStdString(entry.character_name());
    row.loyaltyTitle = QString::fromStdString(entry.loyalty_title());
    // The row keeps the finished text, not the vocation's number and promotion flag, so code that
    // needs those must take them from the protocol entry.
    row.vocation = marok::uihelpers::vocationName(static_cast<quint8>(entry.vocation()), entry.is_promoted());
    row.world = QString::fromStdString(entry.world());
    row.level = static_cast<quint16>(entry.level());
    row.isOwnCharacter = entry.is_own_character();
    row.score = entry.score();
    return row;
}

}  // namespace

THighscoresProtocolMessageHandler::THighscoresProtocolMessageHandler(
    std::shared_ptr<THighscoresStorage> pHighscoresStorage, QObject* pParent)
    : QObject(pParent)
    , m_pHighscoresStorage(std::move(pHighscoresStorage))
{
}

THighscoresProtocolMessageHandler::~THighscoresProtocolMessageHandler() = default;

void THighscoresProtocolMessageHandler::sendRequestHighscores(const THighscoresRequest& request)
{
    pb::GameclientMessageHighscores message;
    message.set_request_type(
        highscoresIdentityEnum<pb::HIGHSCORES_REQUEST>(request.kind, &pb::HIGHSCORES_REQUEST_IsValid));
    message.set_page(static_cast<quint32>(request.page));
    message.set_category(request.category);
    message.set_entries_per_page(HIGHSCORES_ENTRIES_PER_PAGE);
    message.set_world_name(request.world.toStdString());
    // Two conditions must hold: the fixed range 0 to 4 and the protocol's own table. A 5 is
    // refused even if the table knows it.
    for (const int worldType : request.worldTypes) {
        if (worldType < 0 || worldType > 4 || !pb::PVP_TYPE_IsValid(worldType))
            throw std::invalid_argument("invalid game world type enum value");
        message.add_world_types(static_cast<pb::PVP_TYPE>(worldType));
    }
    message.set_world_category_filter(highscoresIdentityEnum<pb::HighscoresWorldProtectionFilter>(
        request.worldProtectionFilter, &pb::HighscoresWorldProtectionFilter_IsValid));
    message.set_vocation_filter(
        highscoresIdentityEnum<pb::VOCATION_FILTER>(request.vocation, &pb::VOCATION_FILTER_IsValid));
    // The message is a local passed by reference, so a directly connected slot must copy whatever
    // it wants to keep.
    Q_EMIT sendHighscoresMessage(message);
}

void THighscoresProtocolMessageHandler::handleHighscoresMessage(
    const marok::protobuf::protocol::GameserverMessageHighscores& Message)
{
    // A status the translator could not take is no success either.
    if (!Message.has_error() || Message.error() != pb::HIGHSCORES_NO_ERROR) {
        // An answer without a status is stored as -1, which keeps it apart from the 0 that
        // storePage sets for a good page.
        m_pHighscoresStorage->storeError(Message.has_error() ? static_cast<int>(Message.error()) : -1);
        return;
    }
    // The page is filled as a local and handed over at the very end. If a conversion below throws,
    // the storage keeps its previous page and status, and no update is signalled.
    THighscoresPage page;
    for (const std::string& world : Message.worlds())
        page.worlds.push_back(QString::fromStdString(world));
    page.world = QString::fromStdString(Message.selected_world());
    // A single vocation filter outside the protocol's table rejects the whole answer, not just
    // that choice.
    for (const pb::HighscoreVocationFilterInfo& vocation : Message.vocations())
        page.vocations.push_back(
            {highscoresIdentityEnum<pb::VOCATION_FILTER>(vocation.vocation_filter(), &pb::VOCATION_FILTER_IsValid),
             QString::fromStdString(vocation.name())});
    page.vocation = highscoresIdentityEnum<pb::VOCATION_FILTER>(Message.selected_vocation(),
                                                                &pb::VOCATION_FILTER_IsValid);
    // Category ids are plain numbers here, not enum values, so they pass without a table check.
    for (const pb::HighscoreCategoryInfo& category : Message.categories())
        page.categories.push_back({category.category_id(), QString::fromStdString(category.name())});
    page.category = Message.selected_category();
    for (const pb::HighscoreEntry& entry : Message.entries())
        page.entries.push_back(highscoreEntryFromProtocol(entry));
    for (const int worldType : Message.world_types())
        page.worldTypes.push_back(marok::protocol::convertWorldType(worldType));
    page.worldProtectionType = highscoresIdentityEnum<pb::HighscoresWorldProtectionFilter>(
        Message.world_protection_filter(), &pb::HighscoresWorldProtectionFilter_IsValid);
    page.page = Message.page();
    page.totalPages = Message.page_count();
    page.selectedIndex = Message.selected_index();
    page.showLoyaltyTitle = Message.show_loyalty_title();
    page.valueType = highscoresIdentityEnum<pb::HighscoresValueType>(Message.value_type(),
                                                                     &pb::HighscoresValueType_IsValid);
    page.dataTimestamp = Message.last_update();
    // Moving avoids copying the lists. The storage signals the update from within this call, so
    // nothing may be added to the page afterwards.
    m_pHighscoresStorage->storePage(std::move(page));
}

}  // namespace marok::highscores
