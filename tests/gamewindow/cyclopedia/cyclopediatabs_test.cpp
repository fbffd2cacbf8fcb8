// The tabs' contexts as the frame keeps them: when two are equal, and what each tab does with
// another tab's context.
#include "gamewindow/cyclopedia/bossslotsdialogcontroller.h"
#include "gamewindow/cyclopedia/bosstiarydialogcontroller.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "gamewindow/cyclopedia/housesinfodialogcontroller.h"
#include "gamewindow/cyclopedia/iteminfodialogcontroller.h"
#include "gamewindow/cyclopedia/monsterbonuseffectsdialogcontroller.h"
#include "gamewindow/cyclopedia/monsterdialogcontroller.h"
#include "gamewindow/cyclopediamap/cyclopediamapdialogcontroller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace cyclopediatabs_test {

using namespace marok::gamewindow;

TEST(CyclopediaContexts, AreEqualWithTheSameAlternativeAndEqualFields)
{
    const TItemInfoBacklogContext item{3, QStringLiteral("helm"), true, false, false, true, 133};
    TItemInfoBacklogContext otherName = item;
    otherName.nameFilter = QStringLiteral("helmet");
    EXPECT_TRUE(TCyclopediaDialogContext(item) == TCyclopediaDialogContext(item));
    EXPECT_FALSE(TCyclopediaDialogContext(item) == TCyclopediaDialogContext(otherName));
    // Texts compare by content.
    EXPECT_TRUE(TCyclopediaDialogContext(otherName)
                == TCyclopediaDialogContext(
                    TItemInfoBacklogContext{3, QString::fromUtf8("helmet"), true, false, false, true, 133}));
    // Empty contexts of two tabs are not equal.
    EXPECT_FALSE(TCyclopediaDialogContext(TCharacterInfoCyclopediaContext{})
                 == TCyclopediaDialogContext(TMonsterBonusEffectCyclopediaContext{}));
    EXPECT_TRUE(TCyclopediaDialogContext(TBossSlotsCyclopediaContext{})
                == TCyclopediaDialogContext(TBossSlotsCyclopediaContext{}));
    const TMapInfoCyclopediaContext map{{3200, 3200, 7}, std::nanf("")};
    EXPECT_FALSE(TCyclopediaDialogContext(map) == TCyclopediaDialogContext(map)) << "not a number equals nothing";
    TBosstiaryCyclopediaContext bosses;
    TBosstiaryCyclopediaContext fewerBosses;
    fewerBosses.filter.showNemesis = false;
    EXPECT_FALSE(TCyclopediaDialogContext(bosses) == TCyclopediaDialogContext(fewerBosses));
}

// Each tab with its own context and with another's: five plain tabs refuse another's with
// std::invalid_argument, the character information logs it and keeps its page, the bosstiary
// as a variant access fails, the boss slots take any.
TEST(CyclopediaTabs, TakeBackTheirOwnContextAndRefuseAnothersAsEachTabDoes)
{
    enum class EOutcome { Invalid, BadGet, Accepted, Logged };
    struct TCase
    {
        const char* name;
        std::shared_ptr<ICyclopediaDialogTab> pTab;
        TCyclopediaDialogContext own;
        EOutcome foreign;
    };
    const TCase cases[] = {
        {"item info", std::make_shared<TItemInfoDialogController>(nullptr, nullptr),
         TItemInfoBacklogContext{2, QStringLiteral("axe"), false, true, true, false, 3300}, EOutcome::Invalid},
        // Without a session the bestiary asks for nothing, so only its first page comes back; its
        // pages with a session are the bestiary tab test's.
        {"monsters", std::make_shared<TMonsterDialogController>(nullptr, nullptr, nullptr), TMonsterBacklogContext{},
         EOutcome::Invalid},
        {"charms", std::make_shared<TMonsterBonusEffectsDialogController>(nullptr, nullptr),
         TMonsterBonusEffectCyclopediaContext{4, 2}, EOutcome::Invalid},
        {"map", std::make_shared<TCyclopediaMapDialogController>(nullptr, nullptr, nullptr),
         TMapInfoCyclopediaContext{{3200, 3100, 6}, 0.5f}, EOutcome::Invalid},
        {"character info", std::make_shared<TCharacterInfoDialogController>(nullptr, nullptr, nullptr),
         TCharacterInfoCyclopediaContext{0, 3, 1}, EOutcome::Logged},
        {"houses", std::make_shared<THousesInfoDialogController>(nullptr, nullptr),
         THousesBacklogContext{QStringLiteral("Port Hollow"), 5, 1, 0, 40001, {3200, 3200, 7}, 1.0f},
         EOutcome::Invalid},
        // Without a session the bosstiary keeps its first page and the open filter; its restored
        // pages with a session are the boss tabs test's.
        {"bosstiary", std::make_shared<TBosstiaryDialogController>(nullptr, nullptr),
         TBosstiaryCyclopediaContext{{}, 1, 8}, EOutcome::BadGet},
        {"boss slots", std::make_shared<TBossSlotsDialogController>(nullptr, nullptr), TBossSlotsCyclopediaContext{},
         EOutcome::Accepted},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const TCase& c = cases[index];
        SCOPED_TRACE(c.name);
        c.pTab->restoreContext(c.own);
        EXPECT_TRUE(c.pTab->captureContext() == c.own);
        const TCyclopediaDialogContext& foreign = cases[(index + 1) % std::size(cases)].own;
        switch (c.foreign) {
        case EOutcome::Invalid:
            try {
                c.pTab->restoreContext(foreign);
                ADD_FAILURE() << "no exception";
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Invalid cyclopedia context type.");
            }
            break;
        case EOutcome::BadGet:
            EXPECT_THROW(c.pTab->restoreContext(foreign), boost::bad_get);
            break;
        case EOutcome::Accepted:
        case EOutcome::Logged:
            EXPECT_NO_THROW(c.pTab->restoreContext(foreign));
            break;
        }
        // A refused context leaves the page as it was.
        EXPECT_TRUE(c.pTab->captureContext() == c.own);
    }
}

}  // namespace cyclopediatabs_test
