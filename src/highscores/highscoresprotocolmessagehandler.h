#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace marok::highscores {
class THighscoresStorage;
}
namespace marok::protobuf::protocol {
class GameclientMessageHighscores;
class GameserverMessageHighscores;
}  // namespace marok::protobuf::protocol

namespace marok::highscores {

// What the dialog asks for: kind 0 a page with filters, 1 the page of the player's own character.
// -1 as vocation or world-protection filter means any.
struct THighscoresRequest
{
    int kind = 0;
    int page = 1;
    int category = 0;
    QString world;
    int vocation = -1;
    std::vector<int> worldTypes;
    int worldProtectionFilter = -1;
};

// Asks for highscore pages and keeps the server's answer.
class THighscoresProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit THighscoresProtocolMessageHandler(std::shared_ptr<THighscoresStorage> pHighscoresStorage,
                                               QObject* pParent = nullptr);
    ~THighscoresProtocolMessageHandler() override;

    std::shared_ptr<THighscoresStorage> getHighscoresStorage() const { return m_pHighscoresStorage; }

    // Always 20 rows a page. A world type outside 0..4 throws std::invalid_argument, another
    // value outside its table std::runtime_error; either sends nothing.
    void sendRequestHighscores(const THighscoresRequest& request);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleHighscoresMessage(const marok::protobuf::protocol::GameserverMessageHighscores& Message);

Q_SIGNALS:
    void sendHighscoresMessage(const marok::protobuf::protocol::GameclientMessageHighscores& Message);

private:
    std::shared_ptr<THighscoresStorage> m_pHighscoresStorage;
};

}  // namespace marok::highscores
