#pragma once

#include "highscores/highscoreentry.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace marok::highscores {

// A choice the server offers for a filter: its id and its name.
struct THighscoresFilterChoice
{
    int id = 0;
    QString name;

    bool operator==(const THighscoresFilterChoice& other) const { return id == other.id && name == other.name; }
};

// One valid answer of the server: a page with the filters it was made with.
struct THighscoresPage
{
    std::vector<QString> worlds;
    QString world;
    std::vector<int> worldTypes;
    int worldProtectionType = -1;
    std::vector<THighscoresFilterChoice> vocations;
    int vocation = -1;
    std::vector<THighscoresFilterChoice> categories;
    quint32 category = 0;
    std::vector<THighscoreEntry> entries;
    quint32 page = 0;
    quint32 totalPages = 0;
    int selectedIndex = 0;
    bool showLoyaltyTitle = false;
    // 0 skill, 1 points, 2 score.
    int valueType = 0;
    // Seconds since the Unix epoch.
    quint32 dataTimestamp = 0;
};

// The server's last answer to a highscores request. An error answer keeps the last good page.
class THighscoresStorage : public QObject
{
    Q_OBJECT

public:
    // The world-protection filter and the vocation of no answer yet: any.
    static constexpr int ANY = -1;

    explicit THighscoresStorage(QObject* pParent = nullptr);
    ~THighscoresStorage() override;

    void storePage(THighscoresPage page);
    void storeError(int status);

    int getStatus() const { return m_status; }
    const THighscoresPage& getPageData() const { return m_page; }
    const std::vector<QString>& getWorlds() const { return m_page.worlds; }
    QString getWorld() const { return m_page.world; }
    const std::vector<int>& getWorldTypes() const { return m_page.worldTypes; }
    int getWorldProtectionType() const { return m_page.worldProtectionType; }
    const std::vector<THighscoresFilterChoice>& getVocations() const { return m_page.vocations; }
    int getVocation() const { return m_page.vocation; }
    const std::vector<THighscoresFilterChoice>& getCategories() const { return m_page.categories; }
    quint32 getCategory() const { return m_page.category; }
    const std::vector<THighscoreEntry>& getEntries() const { return m_page.entries; }
    quint32 getPage() const { return m_page.page; }
    quint32 getTotalPages() const { return m_page.totalPages; }
    int getSelectedIndex() const { return m_page.selectedIndex; }
    bool getShowLoyaltyTitle() const { return m_page.showLoyaltyTitle; }
    int getValueType() const { return m_page.valueType; }
    quint32 getDataTimestamp() const { return m_page.dataTimestamp; }

Q_SIGNALS:
    void highScoresError();
    void highScoresUpdated();

private:
    int m_status = 0;
    THighscoresPage m_page;
};

}  // namespace marok::highscores
