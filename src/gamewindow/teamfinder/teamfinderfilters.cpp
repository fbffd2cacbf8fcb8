/*
 * Holds the search text and kind switches behind the team-finder lists and ranks member states for
 * sorting. A setter stores a new value, has the proxy filter and sort again and then emits
 * filterChanged; an unchanged value stops before that. Subclasses test their rows through
 * matchesWords and showsType.
 */
#include "gamewindow/teamfinder/teamfinderfilters.h"

#include "teamfinder/teamfindertypes.h"

namespace marok::gamewindow {

bool TTeamFinderWordFilter::setText(const QString& text)
{
    // The raw texts are compared, so adding a trailing blank counts as a change although the words
    // stay the same.
    if (text == m_text)
        return false;
    m_text = text;
    // "  red  dragon " becomes "red" and "dragon"; empty parts are skipped, since an empty word
    // would match every row.
    m_words = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return true;
}

bool TTeamFinderWordFilter::matches(const QString& searched) const
{
    // Words may occur in any order and inside longer words: "dra red" matches "Red Dragon".
    // Without words the loop does not run and the row matches.
    for (const QString& word : m_words) {
        if (!searched.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool TTeamFinderActivityTypeSwitches::shows(int type) const
{
    switch (type) {
    case 1:
        return showBosses;
    case 2:
        return showHunts;
    case 3:
        return showQuests;
    case 4:
        return showOther;
    default:
        return true;
    }
}

TTeamFinderFilterProxyModel::TTeamFinderFilterProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
}

TTeamFinderFilterProxyModel::~TTeamFinderFilterProxyModel() = default;

void TTeamFinderFilterProxyModel::anouceFilterChanged()
{
    invalidateFilter();
    // invalidateFilter only tests the rows again; invalidate also renews the sorting.
    invalidate();
}

void TTeamFinderFilterProxyModel::anouceFilterChangedAndEmitfilterchanged()
{
    anouceFilterChanged();
    Q_EMIT filterChanged();
}

void TTeamFinderFilterProxyModel::setFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    anouceFilterChangedAndEmitfilterchanged();
}

void TTeamFinderFilterProxyModel::setNameFilter(const QString& filter)
{
    if (m_words.setText(filter))
        anouceFilterChangedAndEmitfilterchanged();
}

void TTeamFinderFilterProxyModel::setShowBosses(bool show)
{
    setFlag(m_types.showBosses, show);
}

void TTeamFinderFilterProxyModel::setShowHunts(bool show)
{
    setFlag(m_types.showHunts, show);
}

void TTeamFinderFilterProxyModel::setShowQuests(bool show)
{
    setFlag(m_types.showQuests, show);
}

void TTeamFinderFilterProxyModel::setShowOther(bool show)
{
    setFlag(m_types.showOther, show);
}

void TTeamFinderFilterProxyModel::clearWordsAndTypes()
{
    // Nothing is filtered again here, so the caller has to announce the change once it has reset
    // its own filters too.
    m_words.setText(QString());
    m_types = TTeamFinderActivityTypeSwitches();
}

bool TTeamFinderFilterProxyModel::matchesWords(const QString& searched) const
{
    return m_words.text().isEmpty() || m_words.matches(searched);
}

int teamFinderStatusRank(int status)
{
    using namespace marok::teamfinder;
    // Ranks are separate from the states' own numbers, so the list order does not depend on those
    // values.
    switch (status) {
    case TeamFinderStatusRequest:
        return 0;
    case TeamFinderStatusInvited:
        return 1;
    case TeamFinderStatusAccepted:
        return 2;
    case TeamFinderStatusRejected:
        return 3;
    default:
        return 4;
    }
}

}  // namespace marok::gamewindow
