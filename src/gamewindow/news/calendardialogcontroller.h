#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"

#include <QDate>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::gameactions {
class IGameAction;
}
namespace marok::news {
class TEventsStorage;
}

namespace marok::gamewindow {

// The event schedule as a month calendar from this month to eleven months ahead, in the game
// world's dates. Every opening builds one entry object per event and day from the storage's
// list at that moment; closing deletes them.
class TCalendarDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString currentTimeServer READ currentTimeServer CONSTANT)
    Q_PROPERTY(QDate todayDateServer READ todayDateServer CONSTANT)
    Q_PROPERTY(QDate minimumDate READ minimumDate CONSTANT)
    Q_PROPERTY(QDate maximumDate READ maximumDate CONSTANT)
    Q_PROPERTY(QVariantMap eventsMap READ eventsMap CONSTANT)
    // The same three dates as day keys: the view does its date arithmetic on them, so that no
    // conversion through the machine's zone can move a day.
    Q_PROPERTY(QString todayKey READ todayKey CONSTANT)
    Q_PROPERTY(QString minimumKey READ minimumKey CONSTANT)
    Q_PROPERTY(QString maximumKey READ maximumKey CONSTANT)

public:
    static const QUrl DIALOG_URL;
    static constexpr int OPEN_CALENDAR_ACTION = 85;
    static const QString DAY_KEY_FORMAT;

    TCalendarDialogController(std::shared_ptr<::shared::IClockService> pClock,
                              std::shared_ptr<news::TEventsStorage> pEventsStorage, QQmlEngine* pEngine,
                              QQuickItem* pParentItem);
    ~TCalendarDialogController() override;

    QString currentTimeServer() const;
    QDate todayDateServer() const;
    QDate minimumDate() const;
    QDate maximumDate() const;
    QVariantMap eventsMap() const { return m_eventsMap; }
    QString todayKey() const { return todayDateServer().toString(DAY_KEY_FORMAT); }
    QString minimumKey() const { return minimumDate().toString(DAY_KEY_FORMAT); }
    QString maximumKey() const { return maximumDate().toString(DAY_KEY_FORMAT); }
    // The seasonal entries of a day; empty for a day without any.
    QList<QObject*> seasonalEntries(const QString& dayKey) const;

    void createDialogItem() override;
    void closeDialog() override;

public Q_SLOTS:
    void showDialog() override;
    void closeButtonClicked();
    QString getTooltipForDay(const QString& DateString) const;
    QString getSeasonalTooltipForDay(const QString& DateString) const;
    void handleGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction);

private:
    void buildMaps();
    void clearMaps();

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<news::TEventsStorage> m_pEventsStorage;
    QVariantMap m_eventsMap;
    QVariantMap m_seasonalEventsMap;
};

using TCalendarPart = TControllerPart<TCalendarDialogController>;

// The calendar, hearing the client's router for the start screen's request.
std::unique_ptr<TCalendarPart> createCalendarPart(const TFeaturePartContext& context,
                                                  std::shared_ptr<::shared::IClockService> pClock,
                                                  std::shared_ptr<news::TEventsStorage> pEventsStorage);

}  // namespace marok::gamewindow
