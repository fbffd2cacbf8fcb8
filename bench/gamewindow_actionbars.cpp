// The action bars' frame with all nine bars of 50 buttons shown: 300 spell buttons with running
// cooldowns, 100 multi-use objects under the running multi-use cooldown and 50 passive-ability
// buttons. The baseline walks the same buttons' cooldown records in the storage with nothing
// else; the bars' frame should stay within three times that. A second benchmark repeats one
// frame time, where only the anchored and counter buttons may signal, and counts the signals.
#include "countingallocator.h"
#include "guibenchmarkmain.h"
#include "kitappearances.h"

#include "appearances/appearanceinstancefactory.h"
#include "chat/chatmodemanager.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "game/cooldownstorage.h"
#include "game/gamesessionmetainfo.h"
#include "game/passiveabilityinfostorage.h"
#include "game/spellinfostorage.h"
#include "game/spelltable.h"
#include "gamesessiondouble.h"
#include "gamewindow/actionbars/actionbarcontroller.h"
#include "gamewindow/actionbars/actionbarmanager.h"
#include "gamewindow/window/gamewindowpart.h"
#include "gamewindowqml.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using marok::config::EClientOption;
using marok::config::TMarokHotkeyActionSetting;

// Simulated times, not read from a clock: frames start at 1,000,000 and step by 16, while the
// spell and multi-use cooldowns end at 1,001,000,000. They run out only after 62,500,000 frames; a
// benchmark that went on longer would measure buttons at rest.
constexpr qint64 ACTION_BARS_START = 1000000;
constexpr qint64 ACTION_BARS_FRAME = 16;
constexpr qint64 ACTION_BARS_LONG = 1000000000;
constexpr quint16 KIT_FLASK = 110;
constexpr quint16 KIT_ROPE = 155;
constexpr int BUTTONS = marok::gamewindow::TActionBarManager::BUTTONS_PER_BAR;

// What one button holds, for the baseline's walk over the same records.
struct TBenchButton
{
    // Says what the id below means: a spell, an object type or a passive ability. The id alone is
    // ambiguous, so readers switch on the kind first.
    enum EKind { Spell, Object, Passive } kind;
    quint16 id;
};

// Bars 1..6 spells, 7 and 8 the kit's multi-use objects, 9 passive abilities.
std::vector<TBenchButton> benchButtons()
{
    // The spell table is dealt out over the 300 spell buttons by index modulo its size. A table
    // with fewer spells repeats from its start, a longer one is cut off after 300, and an empty
    // one would divide by zero.
    std::vector<marok::game::ESpell> spells;
    for (const auto& [id, spell] : marok::game::getStaticSpellInfoMap())
        spells.push_back(id);
    std::vector<TBenchButton> buttons;
    for (int index = 0; index < 6 * BUTTONS; ++index)
        buttons.push_back({TBenchButton::Spell, spells[std::size_t(index) % spells.size()]});
    // Even places take the flask and odd ones the rope, so each of the two bars holds both in
    // turn.
    for (int index = 0; index < 2 * BUTTONS; ++index)
        buttons.push_back({TBenchButton::Object, index % 2 == 0 ? KIT_FLASK : KIT_ROPE});
    for (int index = 0; index < BUTTONS; ++index)
        buttons.push_back({TBenchButton::Passive, marok::game::PassiveAbilityGiftOfLife});
    return buttons;
}

// Bars and buttons are numbered from 1, and a button's place in the list alone decides its bar.
// With 50 buttons a bar, index 0 becomes bar 1 button 1, index 299 bar 6 button 50, and index 300
// bar 7 button 1. Reordering the list moves buttons between bars.
marok::config::TActionBarMappings benchMappings(const std::vector<TBenchButton>& buttons,
                                                const marok::game::TSpellInfoStorage& spells)
{
    marok::config::TActionBarMappings mappings;
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        TMarokHotkeyActionSetting setting;
        switch (buttons[index].kind) {
        case TBenchButton::Spell:
            // The setting gets the spell's formula text and not its id, so the text is all that
            // ties the button to the record the baseline reads by id.
            setting.chatText = spells.composeSpellFormula(buttons[index].id, QStringLiteral("x"));
            setting.sendAutomatically = true;
            break;
        case TBenchButton::Object:
            setting.objectTypeId = buttons[index].id;
            setting.useType = marok::config::EHotkeyUseObjectType::SelectUseTarget;
            break;
        case TBenchButton::Passive:
            setting.passiveAbility = quint8(buttons[index].id);
            break;
        }
        mappings[uint8_t(index / BUTTONS + 1)][uint8_t(index % BUTTONS + 1)] = setting;
    }
    return mappings;
}

// The measured bars together with the session and storages they read. Each benchmark run builds
// its own, so cooldowns and signal counts don't carry over from one run to the next.
class TActionBarsBench
{
public:
    TActionBarsBench()
    {
        marok::bench::initGameWindowQmlOnce();
        // The kit's appearances and the factory built on them go into the services before the
        // session is made from these.
        m_services.pAppearancesManager = marok::bench::kitAppearancesManager();
        m_services.pAppearanceInstanceFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(
            m_services.pAppearancesManager);
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // Needs the session, and comes before any manager exists, so filling the storage adds
        // nothing to the signal count.
        startCooldowns();

        const auto pOptions = m_services.pClientOptions;
        // Walks the enumerators by number, so it relies on the bar options lying side by side in
        // the enum. An option inserted between these two would be switched on as well.
        for (int option = int(EClientOption::ActionBarShowBottom1); option <= int(EClientOption::ActionBarsShowRight);
             ++option)
            pOptions->setBoolOption(EClientOption(option), true);
        pOptions->setActionBarMappings(benchMappings(m_buttons, *m_services.pSpellInfoStorage));
        // One manager for each of the positions 0 to 2. The place and its container are children
        // of the root item, which deletes them; the container has its name before the manager
        // receives the place.
        for (int position = 0; position < 3; ++position) {
            auto* pPlace = new QQuickItem(&m_root);
            auto* pBars = new QQuickItem(pPlace);
            pBars->setObjectName(QStringLiteral("actionBarContainer"));
            m_managers[std::size_t(position)] = std::make_unique<marok::gamewindow::TActionBarManager>(
                pPlace, &m_engine, &m_root, pOptions, std::make_shared<marok::chat::TChatModeManager>(), nullptr,
                m_services.pSpellInfoStorage.get(), m_services.pPassiveAbilityInfoStorage.get(), position);
            // Signals are hooked up last, because only the buttons in the models at this point are
            // counted. The handler captures this bench and has no context object, so it lasts as
            // long as its button.
            m_managers[std::size_t(position)]->restoreLastAktionBarConfiguration();
            m_managers[std::size_t(position)]->connectToGameSession(m_pSession);
            for (const auto& pBar : m_managers[std::size_t(position)]->actionBars())
                for (QObject* pButton : pBar->getActionButtonModel())
                    QObject::connect(static_cast<marok::gamewindow::TActionButtonController*>(pButton),
                                     &marok::gamewindow::TActionButtonController::cooldownChanged,
                                     [this](int, int, bool) { ++m_signals; });
        }
        // The baseline walks all 450 buttons whatever the managers show. With a bar missing, the
        // frame would do less work than it is compared with and look cheaper than it is, so the
        // run stops here.
        if (barCount() != 9) {
            std::fprintf(stderr, "%d bars, not 9\n", barCount());
            std::abort();
        }
    }

    void frame(qint64 now)
    {
        for (const auto& pManager : m_managers)
            pManager->updateWithTimestamp(now);
    }

    // The same records the bars read, read with nothing else done.
    qint64 bareLoop(qint64 now) const
    {
        // Every button makes its own lookup, even the 100 objects that share one multi-use record,
        // since the bars' cost is judged per button. The sum means nothing in itself; it gives the
        // reads a result. It is 64 bits wide because three ends of 1,001,000,000 already exceed a
        // signed 32-bit integer.
        const marok::game::TCooldownStorage& cooldowns = *m_pSession->getCooldownStorage();
        qint64 sum = 0;
        for (const TBenchButton& button : m_buttons) {
            switch (button.kind) {
            case TBenchButton::Spell:
                sum += cooldowns.getEffectiveSpellCooldown(button.id, now).end;
                break;
            case TBenchButton::Object:
                sum += cooldowns.getMultiUseCooldown(now).end;
                break;
            case TBenchButton::Passive:
                sum += cooldowns.getPassiveAbilityCooldown(quint8(button.id)).remainingAtReceipt;
                break;
            }
        }
        return sum;
    }

    int barCount() const
    {
        int count = 0;
        for (const auto& pManager : m_managers)
            count += int(pManager->getActionBarCount());
        return count;
    }
    // Reading also resets, so a call whose result is dropped discards what was counted up to then.
    std::int64_t takeSignals()
    {
        const std::int64_t signalCount = m_signals;
        m_signals = 0;
        return signalCount;
    }

private:
    // Spells get a record each, and a spell that sits on several buttons is just set to the same
    // end again. The objects share a single record, as do the passive buttons.
    void startCooldowns()
    {
        marok::game::TCooldownStorage& cooldowns = *m_pSession->getCooldownStorage();
        for (const TBenchButton& button : m_buttons)
            if (button.kind == TBenchButton::Spell)
                cooldowns.setSpellCooldownEnd(button.id, ACTION_BARS_START + ACTION_BARS_LONG);
        cooldowns.setMultiUseCooldown(ACTION_BARS_START, ACTION_BARS_START + ACTION_BARS_LONG);
        cooldowns.setPassiveAbilityCooldown(marok::game::PassiveAbilityGiftOfLife, ACTION_BARS_LONG, ACTION_BARS_LONG,
                                            true);
    }

    // Declaration order matters here. The buttons come first because the constructor's steps read
    // them. The managers hold plain pointers to the engine, the root item and the services'
    // storages, so they are declared after these and destroyed before them.
    std::vector<TBenchButton> m_buttons = benchButtons();
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    QQmlEngine m_engine;
    QQuickItem m_root;
    std::array<std::unique_ptr<marok::gamewindow::TActionBarManager>, 3> m_managers;
    std::int64_t m_signals = 0;
};

void BM_ActionBarsFrame(benchmark::State& state)
{
    // Made and gone within the run: its QML items must go before the application does.
    TActionBarsBench bench;
    // The first frame runs ahead of the allocation count and the timed loop, which keeps its
    // one-time work out of both. The first timed frame is at 1,000,016.
    qint64 now = ACTION_BARS_START;
    bench.frame(now);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        now += ACTION_BARS_FRAME;
        bench.frame(now);
    }
    // Reported before the counter below is set, as adding a counter allocates too.
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["signals_per_frame"] = double(bench.takeSignals())
        / double(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_ActionBarsFrame);

void BM_ActionBarsBareCooldownLoop(benchmark::State& state)
{
    // Builds the same bench as the other two, so the storage holds the same records, but no frame
    // is run on it. Being const, it can't be asked for one.
    const TActionBarsBench bench;
    qint64 now = ACTION_BARS_START;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        now += ACTION_BARS_FRAME;
        // Keeps the compiler from dropping the loop, whose sum is otherwise unused.
        benchmark::DoNotOptimize(bench.bareLoop(now));
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_ActionBarsBareCooldownLoop);

// One frame time over and over: only the 50 anchored passive buttons signal.
void BM_ActionBarsUnchangedFrame(benchmark::State& state)
{
    // Made and gone within the run: its QML items must go before the application does.
    TActionBarsBench bench;
    const qint64 now = ACTION_BARS_START + 5000;
    // Moves every button to this time once and throws away the signals that causes. Otherwise they
    // would be spread over the iterations and raise the per-frame figure above what a repeated
    // frame sends.
    bench.frame(now);
    bench.takeSignals();
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        bench.frame(now);
    marok::bench::reportPerFrame(state, allocationsBefore);
    state.counters["signals_per_frame"] = double(bench.takeSignals())
        / double(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_ActionBarsUnchangedFrame);

}  // namespace

// Stands outside the unnamed namespace, since a main function inside it would not be the program's
// entry point.
MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
