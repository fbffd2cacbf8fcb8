/*
 * Declares the tab that offers the boss collection to QML as a page of rows, paging numbers and
 * filter switches. The tab owns the row model and the message dialog but only borrows the storage
 * through the session, so the filter getters always reflect what the storage holds now. Two
 * signals cover the changing properties: one for the page numbers, one for the search text and
 * flags.
 */
#pragma once

#include "gamewindow/framework/cyclopediadialogtab.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace marok::bossbestiary {
class TBosstiaryStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// Known here by name only, which is enough for the smart pointers below; code that uses the model
// or the dialog needs their headers.
class TBossesModel;
class TMessageDialogController;

// The cyclopedia's bosstiary: the bosses the storage keeps, filtered by name, category and kill
// stage through the storage's filter and paged eight to a page; and the podium notice.
class TBosstiaryDialogController : public TCyclopediaDialogTabBase<TBosstiaryCyclopediaContext>
{
    Q_OBJECT
    Q_PROPERTY(int currentPage READ currentPage NOTIFY pagesChanged)
    Q_PROPERTY(int numberOfPages READ numberOfPages NOTIFY pagesChanged)
    Q_PROPERTY(QObject* bosses READ bosses CONSTANT)
    Q_PROPERTY(QString searchString READ searchString WRITE setSearchString NOTIFY filterChanged)
    Q_PROPERTY(bool showBaneBosses READ showBaneBosses WRITE setShowBaneBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showArchfoeBosses READ showArchfoeBosses WRITE setShowArchfoeBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showNemesisBosses READ showNemesisBosses WRITE setShowNemesisBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showNoKillBosses READ showNoKillBosses WRITE setShowNoKillBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showFewKillsBosses READ showFewKillsBosses WRITE setShowFewKillsBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showProwessBosses READ showProwessBosses WRITE setShowProwessBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showExpertiseBosses READ showExpertiseBosses WRITE setShowExpertiseBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showMasteryBosses READ showMasteryBosses WRITE setShowMasteryBosses NOTIFY filterChanged)
    Q_PROPERTY(QString baneTooltip READ baneTooltip CONSTANT)
    Q_PROPERTY(QString archfoeTooltip READ archfoeTooltip CONSTANT)
    Q_PROPERTY(QString nemesisTooltip READ nemesisTooltip CONSTANT)

public:
    // Compared with getType() in handleGameAction; actions with another number show no dialog.
    static constexpr int SHOW_MESSAGE_DIALOG_ACTION = 301;

    TBosstiaryDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    // Defined in the source file, because the unique_ptr to TBossesModel can be destroyed only
    // where that class is complete.
    ~TBosstiaryDialogController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() override;

    // Counts from 1 and may lie beyond numberOfPages, as requestNextPage does not compare the two.
    int currentPage() const { return m_currentPage; }
    // Filters the whole list again on each call, so it is worth keeping the result when it is
    // needed more than once.
    int numberOfPages() const;
    // The same object for the tab's whole life; only its rows change, so a view may hold on to it.
    // The tab keeps ownership.
    QObject* bosses() const;
    TBossesModel& bossesModel() const { return *m_pBosses; }
    QString searchString() const;
    bool showBaneBosses() const;
    bool showArchfoeBosses() const;
    bool showNemesisBosses() const;
    bool showNoKillBosses() const;
    bool showFewKillsBosses() const;
    bool showProwessBosses() const;
    bool showExpertiseBosses() const;
    bool showMasteryBosses() const;
    QString baneTooltip() const;
    QString archfoeTooltip() const;
    QString nemesisTooltip() const;

    // The setters take effect through the storage's filter, so without a session they are dropped
    // silently.
    void setSearchString(const QString& SearchString);
    void setShowBaneBosses(bool Show);
    void setShowArchfoeBosses(bool Show);
    void setShowNemesisBosses(bool Show);
    void setShowNoKillBosses(bool Show);
    void setShowFewKillsBosses(bool Show);
    void setShowProwessBosses(bool Show);
    void setShowExpertiseBosses(bool Show);
    void setShowMasteryBosses(bool Show);

    TMessageDialogController& messageDialog() const { return *m_pMessageDialog; }
    // The last action handed to handleGameAction, null before the first one. Holding it here keeps
    // the action alive until the next one replaces it.
    const std::shared_ptr<marok::gameactions::IGameAction>& lastGameAction() const { return m_pLastGameAction; }

    Q_INVOKABLE void requestPreviousPage();
    Q_INVOKABLE void requestNextPage();

Q_SIGNALS:
    // Sent whenever the page is shown anew by paging, a restart or a restored context, even if the
    // numbers stay the same.
    void pagesChanged();
    void filterChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    // Another tab's context fails as a variant access does (boost::bad_get).
    void restoreContext(marok::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    // Every action the frame hears, after the frame's own handling: the podium notice shows.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    marok::bossbestiary::TBosstiaryStorage* storage() const;
    std::vector<marok::bossbestiary::TBosstiaryEntry> filteredEntries() const;
    // Copies the storage's filter, changes one field and hands it back.
    void changeFilter(const std::function<void(marok::bossbestiary::TBosstiaryFilter&)>& change);
    bool filterFlag(bool marok::bossbestiary::TBosstiaryFilter::*flag) const;
    void setFilterFlag(bool marok::bossbestiary::TBosstiaryFilter::*flag, bool show);
    // Refills the model for the current page and size but emits nothing itself; callers send
    // pagesChanged after it.
    void showPage();
    void showFirstPage();
    void onBosstiaryEntriesChanged();
    void onUnlockKillRequirementsChanged();
    void onBossPointsGrantedChanged();
    QString categoryTooltip(int category) const;

    std::shared_ptr<TMessageDialogController> m_pMessageDialog;
    ::shared::TQtConnectionManager m_connections;
    // Created in the constructor and never replaced, so bossesModel can dereference it without a
    // check.
    std::unique_ptr<TBossesModel> m_pBosses;
    // Starts at 1. Paging forward stops at 65535, because one more step would wrap this 16-bit
    // number to 0.
    quint16 m_currentPage = 1;
    // Raised to at least 1 by the paging methods, since 0 would show no rows at all.
    quint8 m_entriesPerPage = 8;
    // True only while restoreContext runs; it keeps the storage's signals from starting over at
    // page 1.
    bool m_restoring = false;
    std::shared_ptr<marok::gameactions::IGameAction> m_pLastGameAction;
};

}  // namespace marok::gamewindow
