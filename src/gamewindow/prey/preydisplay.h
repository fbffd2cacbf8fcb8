#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}
namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::gamewindow {

class TMessageDialogButton;
class TMessageDialogController;

// The store's offer deep links and category the prey views lead to.
constexpr int PREY_STORE_OFFER_PERMANENT_PREY_SLOT = 0;
constexpr int PREY_STORE_OFFER_WILDCARDS = 1;
constexpr int PREY_STORE_OFFER_PERMANENT_HUNTING_TASK_SLOT = 14;
constexpr int PREY_STORE_CATEGORY_PREMIUM_TIME = 0;

// A creature's look as the prey views draw it: the outfit's type and palette colours and
// add-ons; type 0 without an outfit.
struct TPreyCreatureLook
{
    uint outfitId = 0;
    QColor headColor;
    QColor torsoColor;
    QColor legsColor;
    QColor detailColor;
    bool firstAddOn = false;
    bool secondAddOn = false;
};

TPreyCreatureLook preyCreatureLook(const std::shared_ptr<appearances::TAppearanceInstance>& pOutfit);

// How long the slots' free list reroll still waits, in whole seconds from the clock (the client's
// clock without one), 0 once due; the due time is in seconds since the epoch.
qint64 secondsUntilFreeListReroll(qint64 dueSecondsSinceEpoch, const std::shared_ptr<::shared::IClockService>& pClock);
// The free-reroll bar: the wait as a share of the 20-hour cycle.
double freeListRerollProgress(qint64 remainingSeconds);

// A price or balance in English grouping whatever the locale, as the prey confirmations write them.
QString preyAmountText(qint64 amount);
QString preyAmountText(quint64 amount);

// Empties a list of QML objects after the view was told, by `announce`, that the list changed:
// the old objects go by deleteLater, after the view's delegates that still show them.
void replaceQmlObjectList(QList<QObject*>& list, const std::function<void()>& announce);

// Shows a prey question or notice; a view that fails to load is logged, never thrown at the slot
// that asked.
void showPreyMessage(TMessageDialogController& dialog, const QString& caption, const QString& text,
                     const std::vector<TMessageDialogButton>& buttons);

}  // namespace marok::gamewindow
