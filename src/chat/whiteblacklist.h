#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::chat {

// The chat filter: the player's white and black lists of names, as the options keep them. The
// filtering of messages joins this class with the chat.
class TWhiteBlacklist : public QObject
{
    Q_OBJECT

public:
    explicit TWhiteBlacklist(std::shared_ptr<marok::config::TClientOptions> pOptions, QObject* pParent = nullptr);
    ~TWhiteBlacklist() override;

    // Replaces both lists with those of the options.
    void loadFromOptions();
    const QSet<QString>& getWhitelist() const { return m_whitelist; }
    const QSet<QString>& getBlacklist() const { return m_blacklist; }

Q_SIGNALS:
    // A message was kept from the player.
    void messageFiltered();

private:
    std::shared_ptr<marok::config::TClientOptions> m_pOptions;
    QSet<QString> m_whitelist;
    QSet<QString> m_blacklist;
};

}  // namespace marok::chat
