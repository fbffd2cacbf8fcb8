/*
 * Server messages enter through one slot per message type, and results leave through the storages
 * given at construction and through two signals. Three further slots bring news of changed
 * options, the player's creature and the tournament type, which the object keeps beside its
 * storages. TChatSessionPart builds it once the text and channel storages exist, then connects the
 * message queue and the creature storage's playerAdded signal to it. Until that wiring is done it
 * hears from neither. The ignore list is no constructor argument and arrives separately, possibly
 * more than once.
 */
#pragma once

#include "chat/chatmessagemode.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace marok::chat {
// These types appear below only behind smart pointers and references, so a declaration is enough
// and the header stays light. A source file that calls into one of them has to include its full
// header.
class TChatChannelIdentifierBase;
class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;
}  // namespace marok::chat
namespace marok::config {
class TClientOptions;
}
namespace marok::creatures {
class TCreature;
}
namespace marok::cyclopedia {
class TItemPriceStorage;
}
namespace marok::effects {
class TEffectStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::worldmap {
class TWorldMapCoordinate;
}
namespace marok::shared {
class TMarokUrlTools;
}
namespace shared {
class IClockService;
}
namespace marok::game {
// An enum can be declared ahead of its enumerators only with a fixed underlying type, so the int
// here must match the one in the full definition.
enum EWorldTournamentType : int;
}
namespace marok::protobuf::protocol {
class GameserverMessageChannelEvent;
class GameserverMessageChannels;
class GameserverMessageCloseChannel;
class GameserverMessageMessage;
class GameserverMessageOpenChannel;
class GameserverMessageOpenOwnChannel;
class GameserverMessagePrivateChannel;
class GameserverMessageTalk;
}  // namespace marok::protobuf::protocol

namespace marok::chat {

using TChatChannelIdentifierList = std::vector<std::shared_ptr<TChatChannelIdentifierBase>>;

// Turns the server's talk and channel messages into chat lines, speech bubbles, on-screen
// texts and numerical effects, as the player's display options and ignore list allow. It sends
// nothing to the server. Texts that become chat lines are escaped here, since the chat shows
// them as rich text; plain on-map texts stay as received.
class TChatProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The handler shares ownership of its services and storages but takes the creature as a weak
    // pointer, so it never keeps a creature alive. TChatSessionPart holds the handler in a
    // shared_ptr and passes no pParent; an object owned by both a QObject parent and a shared_ptr
    // would be deleted twice.
    TChatProtocolMessageHandler(std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
                                std::shared_ptr<TTextStorage> pTextStorage,
                                std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
                                std::shared_ptr<marok::cyclopedia::TItemPriceStorage> pItemPriceStorage,
                                std::shared_ptr<::shared::IClockService> pClockService,
                                std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools,
                                std::weak_ptr<marok::creatures::TCreature> pPlayerCreature, QObject* pParent = nullptr);
    ~TChatProtocolMessageHandler() override;

    // Ignored names are filtered with the client's list; an empty pointer detaches it.
    virtual void setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist);
    // Empty until a list has been set, and empty again after a detach, so check the result before
    // using it.
    std::shared_ptr<marok::chat::TWhiteBlacklist> getWhiteBlacklist() const { return m_pWhiteBlacklist; }

    // The getters below that return a shared_ptr hand out shared ownership: a caller that stores
    // the result keeps that component alive, even after the session has replaced it.
    std::shared_ptr<marok::effects::TEffectStorage> getEffectStorage() const { return m_pEffectStorage; }
    std::shared_ptr<TTextStorage> getTextStorage() const { return m_pTextStorage; }
    std::shared_ptr<TChatChannelStorage> getChatChannelStorage() const { return m_pChatChannelStorage; }
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> getItemPriceStorage() const { return m_pItemPriceStorage; }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    std::shared_ptr<marok::shared::TMarokUrlTools> getUrlTools() const { return m_pUrlTools; }
    // The caller must lock the result and test it, because the creature may be gone by then or may
    // not have arrived yet.
    std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }
    marok::game::EWorldTournamentType getWorldTournamentType() const { return m_worldTournamentType; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleTalkMessage(const marok::protobuf::protocol::GameserverMessageTalk& Message);
    virtual void handleMessageMessage(const marok::protobuf::protocol::GameserverMessageMessage& Message);
    virtual void handleOpenChannelMessage(const marok::protobuf::protocol::GameserverMessageOpenChannel& Message);
    virtual void handleOpenOwnChannelMessage(const marok::protobuf::protocol::GameserverMessageOpenOwnChannel& Message);
    virtual void handleCloseChannelMessage(const marok::protobuf::protocol::GameserverMessageCloseChannel& Message);
    virtual void handleChannelsMessage(const marok::protobuf::protocol::GameserverMessageChannels& Message);
    virtual void handlePrivateChannelMessage(const marok::protobuf::protocol::GameserverMessagePrivateChannel& Message);
    virtual void handleChannelEventMessage(const marok::protobuf::protocol::GameserverMessageChannelEvent& Message);

    // TOptions holds plain values with no link to TClientOptions, so a changed client option does
    // not alter them by itself.
    virtual void onChatProtocolMessageHandlerOptionsChanged();
    // Connected to TCreatureStorage::playerAdded by TChatSessionPart, so a handler built with an
    // empty creature pointer can still learn of the player later.
    virtual void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer);
    virtual void onWorldTournamentTypeSet(marok::game::EWorldTournamentType TournamentType);

Q_SIGNALS:
    // The argument types in both signals are spelled with their full namespaces because Qt's
    // string-based connections compare type names as text.
    void currentlyAvailableChannels(marok::chat::TChatChannelIdentifierList ChannelList);
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    // Every switch starts as true, so a fresh TOptions holds nothing back until real settings are
    // written over it. A new switch needs a default here too, since a bool without one would start
    // with an undefined value.
    struct TOptions
    {
        bool showTextualEffects = true;
        bool showOwnSpells = true;
        bool showOthersSpells = true;
        bool showMessages = true;
        bool showPrivateMessages = true;
        bool showBoostedCreatureMessages = true;
        bool showOfflineTrainingMessages = true;
        bool showStoreMessages = true;
        bool showPotionMessages = true;
        bool showHotkeyUsageMessages = true;
        bool showLootMessages = true;
        bool consoleInfo = true;
        bool consoleEvents = true;
        bool consoleStatusOwn = true;
        bool consoleStatusOthers = true;
        bool openPrivateInNewTab = true;
        bool showJoinLeave = true;
        // A number and not a switch like the members above, which leaves room for more than two
        // styles.
        int colorizeLootStyle = 0;
    };

    // Every incoming text passes the URL tools first; a session without them keeps it as sent.
    QString rewriteText(const std::string& text) const;
    bool isOwnName(const QString& name) const;
    bool isHiddenFromServerLog(EChatmessageMode mode) const;
    void addServerLogLine(EChatmessageMode mode, const QString& chatText);
    void addNumericalEffect(int value, quint32 colorCode, const marok::worldmap::TWorldMapCoordinate& field);
    void handleTalkOnMap(EChatmessageMode mode, const QString& speaker, const QString& text,
                         const marok::worldmap::TWorldMapCoordinate& field);
    // Takes the whole message beside chatText, so the sender and the other fields remain at hand
    // along with the prepared text.
    void handlePrivateFrom(const marok::protobuf::protocol::GameserverMessageTalk& Message, const QString& chatText);
    void handleChannelManagement(const marok::protobuf::protocol::GameserverMessageMessage& Message,
                                 const QString& text);
    void handleLoot(const QString& text);
    QString replaceObjectTypeCodings(const QString& text) const;

    TOptions m_options;
    QString m_ownNameLower;
    std::shared_ptr<marok::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::shared::TMarokUrlTools> m_pUrlTools;
    // Weak, so lock it for each use and handle an empty result.
    std::weak_ptr<marok::creatures::TCreature> m_pPlayerCreature;
    // The braces set it to the value 0, which works although the enumerators are not known here.
    marok::game::EWorldTournamentType m_worldTournamentType{};
    // Not set through the constructor, so it starts out empty and filtering code has to allow for
    // that.
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
};

}  // namespace marok::chat

// Must stand outside every namespace, since the macro specialises a Qt template. It makes the list
// known to Qt's meta-type system, for example to carry it in a QVariant. Copying the list copies
// shared pointers, so all copies refer to the same identifiers.
Q_DECLARE_METATYPE(marok::chat::TChatChannelIdentifierList)
