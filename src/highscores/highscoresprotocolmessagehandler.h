#pragma once

#include <QObject>

#include <memory>

namespace marok::highscores {
class THighscoresStorage;
}
namespace marok::protobuf::protocol {
class GameclientMessageHighscores;
class GameserverMessageHighscores;
}  // namespace marok::protobuf::protocol

namespace marok::highscores {

// Asks for highscore pages and keeps the server's answer.
class THighscoresProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit THighscoresProtocolMessageHandler(std::shared_ptr<THighscoresStorage> pHighscoresStorage,
                                               QObject* pParent = nullptr);
    ~THighscoresProtocolMessageHandler() override;

    std::shared_ptr<THighscoresStorage> getHighscoresStorage() const { return m_pHighscoresStorage; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleHighscoresMessage(const marok::protobuf::protocol::GameserverMessageHighscores& Message);

Q_SIGNALS:
    void sendHighscoresMessage(const marok::protobuf::protocol::GameclientMessageHighscores& Message);

private:
    std::shared_ptr<THighscoresStorage> m_pHighscoresStorage;
};

}  // namespace marok::highscores
