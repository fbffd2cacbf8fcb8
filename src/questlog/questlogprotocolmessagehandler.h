#pragma once

#include <QObject>

#include <memory>

namespace marok::questlog {
class TQuestLogStorage;
}
namespace shared {
class IClockService;
}
namespace marok::protobuf::protocol {
class GameclientMessageGetQuestLine;
class GameclientMessageGetQuestLog;
class GameclientMessageTrackQuestflags;
class GameserverMessageQuestLine;
class GameserverMessageQuestLog;
class GameserverMessageTrackQuestflags;
}  // namespace marok::protobuf::protocol

namespace marok::questlog {

// Keeps the quest log and the tracked quests in step with the server. The tracking updates are
// stamped with the session clock.
class TQuestLogProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TQuestLogProtocolMessageHandler(std::shared_ptr<TQuestLogStorage> pQuestLogStorage,
                                    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TQuestLogProtocolMessageHandler() override;

    std::shared_ptr<TQuestLogStorage> getQuestLogStorage() const { return m_pQuestLogStorage; }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

    // Asks for the quest lines; the quest log dialog does whenever it is shown.
    void requestQuestLog();
    // Asks for the parts of one quest line; the id goes out as its low 16 bits.
    void requestQuestLine(int questLineId);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleQuestLogMessage(const marok::protobuf::protocol::GameserverMessageQuestLog& Message);
    virtual void handleQuestLineMessage(const marok::protobuf::protocol::GameserverMessageQuestLine& Message);
    virtual void handleTrackedQuestflagsMessage(
        const marok::protobuf::protocol::GameserverMessageTrackQuestflags& Message);

Q_SIGNALS:
    void sendGetQuestLog(const marok::protobuf::protocol::GameclientMessageGetQuestLog& Message);
    void sendGetQuestLine(const marok::protobuf::protocol::GameclientMessageGetQuestLine& Message);
    void sendTrackQuestflags(const marok::protobuf::protocol::GameclientMessageTrackQuestflags& Message);

private:
    std::shared_ptr<TQuestLogStorage> m_pQuestLogStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::questlog
