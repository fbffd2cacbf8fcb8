#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace marok::highscores {

// The server's last answer to a highscores request.
class THighscoresStorage : public QObject
{
    Q_OBJECT

public:
    // The world-protection filter and the vocation of no answer yet: any.
    static constexpr int ANY = -1;

    explicit THighscoresStorage(QObject* pParent = nullptr);
    ~THighscoresStorage() override;

    int getStatus() const { return m_status; }
    QString getWorld() const { return m_world; }
    int getWorldProtectionType() const { return m_worldProtectionType; }
    int getVocation() const { return m_vocation; }
    quint32 getCategory() const { return m_category; }
    quint32 getPage() const { return m_page; }
    quint32 getTotalPages() const { return m_totalPages; }

Q_SIGNALS:
    void highScoresError();
    void highScoresUpdated();

private:
    int m_status = 0;
    QString m_world;
    int m_worldProtectionType = ANY;
    int m_vocation = ANY;
    quint32 m_category = 0;
    quint32 m_page = 0;
    quint32 m_totalPages = 0;
};

}  // namespace marok::highscores
