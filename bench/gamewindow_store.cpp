// The balance helper and the store dialog under the loads a session puts on them.
//
// BM_PlayerDataWithoutGoldThroughHelper: a fight announces the player data many times a second,
// nearly always without a gold change; the helper's gold slot must then cost at most twice a
// bare slot on the same signal ("ratio") and allocate nothing ("allocations_per_call").
//
// BM_OffersPageThroughController against BM_OffersPageAlone: a page of 300 offers as the store
// dialog takes it in (one QML offer each, the list swapped, the old one deleted), beside building
// and deleting the same QML offers alone.
#include "barecallratio.h"
#include "countingallocator.h"
#include "guibenchmarkmain.h"

#include "exaltation/exaltationstorage.h"
#include "game/gamesessionmetainfo.h"
#include "game/playerdata.h"
#include "gamesessiondouble.h"
#include "gamewindow/store/qmlstoreoffer.h"
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"
#include "gamewindow/store/storedescriptionmanager.h"
#include "gamewindow/store/storedialogcontroller.h"
#include "store/storestorage.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

// Each timed block holds 1000 signal emissions so that the two clock reads around it are spread
// thin: if a pair cost 50 ns, it would add only 0.05 ns to each call.
constexpr int CALLS_PER_ROUND = 1000;

// The cheapest receiver of the same signal.
class TBareReceiver : public QObject
{
public:
    // Connected below through a member function pointer, so the class needs no Q_OBJECT macro. The
    // counter gives the slot a visible effect, which is read after the loop so that the work can't
    // be optimised away.
    void onChanged() { ++calls; }
    int calls = 0;
};

// Callers declare the services before the session, so the services are destroyed after it. Keep
// that order in new benchmarks.
std::shared_ptr<marok::test::TGameSessionDouble> makeSession(const marok::test::TGameSessionServices& services)
{
    auto pSession = std::make_shared<marok::test::TGameSessionDouble>(services);
    pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    pSession->setExaltationStorage(std::make_shared<marok::exaltation::TExaltationStorage>());
    return pSession;
}

// Runs act once and returns the elapsed time. The steady clock never jumps backwards, so the
// difference can't be negative. The indirect call through std::function is timed too, but once per
// block and equally on both sides of a comparison.
std::int64_t nanosecondsOf(const std::function<void()>& act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

// Helper and bare blocks alternate within every iteration, so a change in machine speed hits both
// alike. The library's own time per iteration covers both blocks together; the separate totals
// handed to the report are what tell them apart.
void BM_PlayerDataWithoutGoldThroughHelper(benchmark::State& state)
{
    marok::test::TGameSessionServices services;
    const auto pSession = makeSession(services);
    const auto pPlayerData = pSession->getPlayerData();
    // Set before the helper connects and left alone afterwards, so every emission in the loop
    // finds the gold balance unchanged.
    pPlayerData->setBankGoldBalance(123456);
    marok::gamewindow::TStoreAndResourceBalanceHelperController helper;
    helper.connectToGameSession(pSession);
    // A second player data object keeps the two receivers apart: the helper listens to the
    // session's object, the bare slot to this one. Sharing one object would charge both slots to
    // both measurements.
    marok::game::TPlayerData bareSource;
    TBareReceiver bare;
    QObject::connect(&bareSource, &marok::game::TPlayerData::playerDataChanged, &bare, &TBareReceiver::onChanged);

    std::int64_t helperNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    std::int64_t helperAllocations = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        // The counted stretch includes wrapping the lambda in std::function. The lambda captures a
        // single reference, which common standard libraries store without allocating; a larger
        // capture could show up as allocations of the helper.
        const std::int64_t allocationsBefore = marok::bench::allocationCount();
        helperNanoseconds += nanosecondsOf([&] {
            for (int call = 0; call < CALLS_PER_ROUND; ++call)
                Q_EMIT pPlayerData->playerDataChanged();
        });
        helperAllocations += marok::bench::allocationCount() - allocationsBefore;
        bareNanoseconds += nanosecondsOf([&] {
            for (int call = 0; call < CALLS_PER_ROUND; ++call)
                Q_EMIT bareSource.playerDataChanged();
        });
        ++rounds;
    }
    // The totals are divided by emissions, not rounds: 20 rounds count as 20,000 calls.
    marok::bench::reportAgainstBareCall(state, "ns_helper_call", helperNanoseconds, bareNanoseconds, helperAllocations,
                                        double(rounds) * CALLS_PER_ROUND);
    benchmark::DoNotOptimize(bare.calls);
}
BENCHMARK(BM_PlayerDataWithoutGoldThroughHelper);

// Builds distinct offers with one purchasable configuration each. For a count of 300 the ids run
// from 1000 to 1299 and the names from "Offer 0" to "Offer 299", each with an image name of its
// own.
std::vector<marok::store::TStoreOfferData> offers(int count)
{
    std::vector<marok::store::TStoreOfferData> page;
    for (int index = 0; index < count; ++index) {
        marok::store::TStoreOfferData offer;
        offer.name = QStringLiteral("Offer %1").arg(index);
        offer.popularity = quint32(index);
        marok::store::TStoreOfferConfigurationData quantity;
        quantity.offerId = marok::store::TOfferID(1000 + index);
        quantity.quantity = 1;
        quantity.price = 250;
        quantity.canBeBought = true;
        offer.quantityConfigurations.push_back(quantity);
        offer.visualisation.imageIdentifier = offer.name + QStringLiteral(".png");
        page.push_back(offer);
    }
    return page;
}

// The storage showing the category "Potions" with `count` offers.
void showPage(marok::store::TStoreStorage& storage, int count)
{
    storage.addCategory(marok::store::TStoreCategory{QStringLiteral("Potions"), 0, {}, {}, {}}, QString());
    storage.setCategoryOffers(QStringLiteral("Potions"), offers(count), 0, 1);
}

// deleteLater only posts an event, and no event loop runs between iterations. Without this call
// the old offers would pile up and their destruction would stay out of the measured time.
void dropDeletedObjects()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OffersPageThroughController(benchmark::State& state)
{
    marok::test::TGameSessionServices services;
    const auto pSession = makeSession(services);
    const auto pStorage = pSession->getStoreStorage();
    showPage(*pStorage, int(state.range(0)));
    marok::gamewindow::TStoreDialogController store(nullptr, services.pClientOptions, nullptr, nullptr);
    store.connectToGameSession(pSession);
    // Read after the page is filled and the controller connected, so the setup's allocations are
    // left out.
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        Q_EMIT pStorage->offersChanged(0);
        dropDeletedObjects();
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    // Read from the controller rather than the storage, so the counter shows whether the page
    // really arrived there.
    state.counters["offers"] = double(store.availableOffers().size());
}
// The argument reaches the function as state.range(0) and sets the page size. Keep it equal to the
// one of BM_OffersPageAlone, or the two results no longer compare.
BENCHMARK(BM_OffersPageThroughController)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_OffersPageAlone(benchmark::State& state)
{
    marok::test::TGameSessionServices services;
    const auto pSession = makeSession(services);
    const auto pStorage = pSession->getStoreStorage();
    showPage(*pStorage, int(state.range(0)));
    marok::store::TStoreDescriptionManager descriptions;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        QList<QObject*> list;
        for (const marok::store::TStoreOfferData& offer : pStorage->getOffers())
            list << new marok::store::TQmlStoreOffer(offer, &descriptions);
        // Deletion is deferred and then flushed inside the loop, so each iteration starts without
        // the previous iteration's offers.
        for (QObject* pOffer : list)
            pOffer->deleteLater();
        dropDeletedObjects();
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["offers"] = double(pStorage->getOffers().size());
}
BENCHMARK(BM_OffersPageAlone)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION();
