#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

namespace marok::gamewindow {

// The search text of a team-finder list: the words of the text, each of which must occur in a
// row's text in any letter case. A text of blanks has no words and hides nothing.
class TTeamFinderWordFilter
{
public:
    const QString& text() const { return m_text; }
    // False when the text is the one held.
    bool setText(const QString& text);
    bool matches(const QString& searched) const;

private:
    QString m_text;
    // Split once per change, so a row's test only searches.
    QStringList m_words;
};

// The four activity kinds a list shows: boss 1, hunt 2, quest 3, other 4.
struct TTeamFinderActivityTypeSwitches
{
    bool showBosses = true;
    bool showHunts = true;
    bool showQuests = true;
    bool showOther = true;

    // Kinds other than the four always show.
    bool shows(int type) const;
};

// A team-finder list's search text and kind switches, shared by the activity list and the team
// list: each write of a new value filters and sorts again and signals filterChanged.
class TTeamFinderFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(bool showBosses READ showBosses WRITE setShowBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showHunts READ showHunts WRITE setShowHunts NOTIFY filterChanged)
    Q_PROPERTY(bool showQuests READ showQuests WRITE setShowQuests NOTIFY filterChanged)
    Q_PROPERTY(bool showOther READ showOther WRITE setShowOther NOTIFY filterChanged)

public:
    explicit TTeamFinderFilterProxyModel(QObject* pParent = nullptr);
    ~TTeamFinderFilterProxyModel() override;

    QString nameFilter() const { return m_words.text(); }
    void setNameFilter(const QString& filter);
    bool showBosses() const { return m_types.showBosses; }
    void setShowBosses(bool show);
    bool showHunts() const { return m_types.showHunts; }
    void setShowHunts(bool show);
    bool showQuests() const { return m_types.showQuests; }
    void setShowQuests(bool show);
    bool showOther() const { return m_types.showOther; }
    void setShowOther(bool show);

Q_SIGNALS:
    void filterChanged();

protected:
    // Filters and sorts again.
    void anouceFilterChanged();
    // The same, then filterChanged.
    void anouceFilterChangedAndEmitfilterchanged();
    // Stores a new value of a filter flag and announces it; the held value does nothing.
    void setFlag(bool& flag, bool value);
    // Back to no text and every kind shown, without announcing it.
    void clearWordsAndTypes();
    bool matchesWords(const QString& searched) const;
    bool showsType(int type) const { return m_types.shows(type); }

private:
    TTeamFinderWordFilter m_words;
    TTeamFinderActivityTypeSwitches m_types;
};

// The order of team-finder states in a list: requests first, then invited, accepted, rejected,
// and those not in the team last.
int teamFinderStatusRank(int status);

}  // namespace marok::gamewindow
