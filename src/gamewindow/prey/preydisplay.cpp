/*
 * Holds the helpers shared by the prey views: creature looks, the free reroll's wait, amount
 * texts, the swap of QML object lists and guarded message dialogs. They keep no state between
 * calls, and apart from the clock they work on what the caller passes in.
 */
#include "gamewindow/prey/preydisplay.h"

#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "qmlcomponents/valuetypes/appearanceinstanceinfoqmltype.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"
#include "shared/clock/clockinstance.h"
#include "shared/clock/clockservice.h"
#include "shared/text/numbertext.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <algorithm>
#include <exception>
#include <utility>

namespace marok::gamewindow {

namespace {
Q_LOGGING_CATEGORY(preyDisplayLog, "marok.gamewindow.prey")
// The cycle of the free list reroll, in seconds.
constexpr double FREE_LIST_REROLL_CYCLE_SECONDS = 72000.0;
}  // namespace

TPreyCreatureLook preyCreatureLook(const std::shared_ptr<appearances::TAppearanceInstance>& pOutfit)
{
    using TOutfit = qmlcomponents::TOutfitAppearanceInstanceQmlType;
    TPreyCreatureLook look;
    // Without an outfit the default look is returned, with type 0 and invalid colours.
    if (!pOutfit)
        return look;
    // Negative ids are raised to 0 before the cast; -1 would otherwise become 4294967295 as a
    // 32-bit unsigned value.
    look.outfitId = static_cast<uint>(
        std::max(0, qmlcomponents::TAppearanceInstanceInfoQmlType::getQmlAppearanceTypeId(pOutfit)));
    look.headColor = TOutfit::getQmlHeadColor(pOutfit);
    look.torsoColor = TOutfit::getQmlTorsoColor(pOutfit);
    look.legsColor = TOutfit::getQmlLegsColor(pOutfit);
    look.detailColor = TOutfit::getQmlDetailColor(pOutfit);
    look.firstAddOn = TOutfit::getQmlFirstAddOn(pOutfit);
    look.secondAddOn = TOutfit::getQmlSecondAddOn(pOutfit);
    return look;
}

qint64 secondsUntilFreeListReroll(qint64 dueSecondsSinceEpoch, const std::shared_ptr<::shared::IClockService>& pClock)
{
    const std::shared_ptr<::shared::IClockService>& pUsed = pClock ? pClock : ::shared::clockServiceInstance;
    // Milliseconds are cut to whole seconds: a clock at 940500 gives 940, so a due time of 1000
    // leaves 60. The system time serves when neither clock exists.
    const qint64 now = pUsed ? pUsed->currentTimestampMilliseconds() / 1000 : QDateTime::currentSecsSinceEpoch();
    return std::max<qint64>(0, dueSecondsSinceEpoch - now);
}

double freeListRerollProgress(qint64 remainingSeconds)
{
    // The cast comes before the division to keep the fraction: 36000 seconds left give 0.5, and 0
    // gives 0.
    return static_cast<double>(remainingSeconds) / FREE_LIST_REROLL_CYCLE_SECONDS;
}

QString preyAmountText(qint64 amount)
{
    return marok::shared::formatNumberWithThousandSeparators(amount);
}

QString preyAmountText(quint64 amount)
{
    return marok::shared::formatNumberWithThousandSeparators(amount);
}

void replaceQmlObjectList(QList<QObject*>& list, const std::function<void()>& announce)
{
    // The list is emptied before the announcement, so a view that reads it again in response finds
    // no object about to be deleted.
    const QList<QObject*> old = std::exchange(list, {});
    announce();
    for (QObject* pObject : old)
        pObject->deleteLater();
}

void showPreyMessage(TMessageDialogController& dialog, const QString& caption, const QString& text,
                     const std::vector<TMessageDialogButton>& buttons)
{
    // Callers get no result, so a message that failed to show leaves only the log entry.
    try {
        dialog.showMessage(caption, text, buttons);
    } catch (const std::exception& error) {
        qCWarning(preyDisplayLog) << "A prey message could not show:" << error.what();
    }
}

}  // namespace marok::gamewindow
