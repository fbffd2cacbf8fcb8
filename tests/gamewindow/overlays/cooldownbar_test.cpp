// The cooldown bar: the idle group row, the rebuild only in the frame after a change, the spell
// tooltip with the rune's cooldown, and its view with running cooldowns.
#include "overlaysfixture.h"

#include "game/runetable.h"
#include "game/spelltable.h"
#include "gamewindow/overlays/cooldownbarcontroller.h"
#include "gamewindow/overlays/cooldownprogressdataforqml.h"
#include "shared/product/imageproviders.h"
#include "uihelpers/texts.h"

#include "protobuf/protocol/gameserver_movement_floors.pb.h"

#include <QJSValue>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace cooldownbar_test {

// A copy of what one icon shows, taken as plain values so that a whole row can be compared with an
// expected one.
struct TShownProgress
{
    QString url;
    int remaining;
    int total;
    QString tooltip;

    bool operator==(const TShownProgress& other) const
    {
        return url == other.url && remaining == other.remaining && total == other.total && tooltip == other.tooltip;
    }
};

// GoogleTest finds this overload through the type's namespace and uses it in failure messages,
// which would otherwise show raw bytes.
void PrintTo(const TShownProgress& progress, std::ostream* pStream)
{
    *pStream << progress.url.toStdString() << " " << progress.remaining << "/" << progress.total << " "
             << progress.tooltip.toStdString();
}

std::vector<TShownProgress> shownRow(QQuickItem* pBar, const char* property)
{
    std::vector<TShownProgress> row;
    // A list of objects reads back from a QML property as a JavaScript array.
    QVariant value = pBar->property(property);
    // Without turning the script value into a variant first, toList would give an empty list and
    // each check for an empty row would pass for the wrong reason.
    if (value.userType() == qMetaTypeId<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    for (const QVariant& element : value.toList()) {
        const auto* pProgress = qobject_cast<TCooldownProgressDataForQML*>(element.value<QObject*>());
        // Elements of another type are dropped, so a row's size counts true progress objects.
        if (pProgress == nullptr)
            continue;
        row.push_back({pProgress->sourceURL(), pProgress->remainingDurationMilliseconds(),
                       pProgress->totalDurationMilliseconds(), pProgress->tooltip()});
    }
    return row;
}

// A spell that conjures a rune whose cooldown differs from the spell's own.
const game::TSpellInfo* runeSpell()
{
    // Both directions must agree: the rune names the spell, and the spell leads back to the same
    // rune. The cooldowns are compared in whole seconds because the tooltip shows seconds; 2000
    // and 2500 ms would look alike there and prove nothing. Null when the table has no such spell.
    for (const auto& [runeId, rune] : game::getRuneTable()) {
        const auto spell = game::getStaticSpellInfoMap().find(rune.spellId);
        quint16 found = 0;
        if (spell != game::getStaticSpellInfoMap().end() && game::findRuneObjectTypeForSpell(rune.spellId, found)
            && found == runeId && rune.cooldown / 1000 != spell->second.cooldown / 1000)
            return &spell->second;
    }
    return nullptr;
}

// Spells that conjure nothing, with different icons.
std::vector<const game::TSpellInfo*> plainSpells(std::size_t count)
{
    // The icon is inserted last in the condition, so a spell turned away for conjuring a rune does
    // not use up its icon. The result can be shorter than asked for when the table runs out.
    std::vector<const game::TSpellInfo*> spells;
    std::set<quint16> icons;
    for (const auto& [id, spell] : game::getStaticSpellInfoMap()) {
        quint16 rune = 0;
        if (spells.size() < count && !game::findRuneObjectTypeForSpell(id, rune)
            && icons.insert(spell.iconIndex).second)
            spells.push_back(&spell);
    }
    return spells;
}

}  // namespace cooldownbar_test

using namespace cooldownbar_test;

class CooldownBarTest : public OverlaysTest
{
protected:
    void SetUp() override
    {
        OverlaysTest::SetUp();
        // The icon count is a global that the tests overwrite. It is saved here and put back in
        // TearDown, or the next test would run with a strip of the wrong length.
        m_savedIconCount = marok::shared::spellIcons20x20Count;
        m_pItem = createOverlayItem("CooldownBar.qml", 600, 24);
        ASSERT_NE(m_pItem, nullptr);
        m_pBar = std::make_unique<TCooldownBarController>(game::getStaticSpellInfoMap(), m_pItem);
    }
    void TearDown() override
    {
        // The controller goes first, as the item it writes to belongs to the fixture's view.
        m_pBar.reset();
        marok::shared::spellIcons20x20Count = m_savedIconCount;
        OverlaysTest::TearDown();
    }

    // The cooldown arrives the way the server sends it, as a message through the session. The
    // delay is in milliseconds and need not equal the spell's own cooldown.
    void castSpell(const game::TSpellInfo& spell, quint32 delay)
    {
        marok::protobuf::protocol::GameserverMessageSpellDelay body;
        body.set_spell_id(spell.id);
        body.set_delay(delay);
        receive(body);
    }
    void startGroupCooldown(int group, quint32 delay)
    {
        marok::protobuf::protocol::GameserverMessageSpellGroupDelay body;
        body.set_group(static_cast<marok::protobuf::protocol::SpellGroup>(group));
        body.set_delay(delay);
        receive(body);
    }
    // Read from the same clock the services use, so adding to it gives the time of a later frame
    // without waiting.
    qint64 now() const { return m_services.pClock->currentTimestampMilliseconds(); }
    // An idle group has 0 of 1 left: the total is 1 so that a share of it can be worked out. Icons
    // count from 0 and groups from 1, so group 1 shows icon 0.
    static TShownProgress idleGroup(quint8 group)
    {
        return {QStringLiteral("image://spellgroup-icons-20x20/%1").arg(group - 1), 0, 1,
                marok::uihelpers::spellGroupName(group)};
    }

    int m_savedIconCount = 0;
    QQuickItem* m_pItem = nullptr;
    std::unique_ptr<TCooldownBarController> m_pBar;
};

TEST_F(CooldownBarTest, ASessionChangeShowsTheIdleGroupsAndNoSpells)
{
    std::vector<TShownProgress> idle;
    // Nine groups, with 5 left out; the order is the order of the icons in the row.
    for (quint8 group : {1, 2, 3, 4, 6, 7, 8, 9, 10})
        idle.push_back(idleGroup(group));
    // Checked before any session is set, so creating the bar is enough to fill the row.
    EXPECT_EQ(shownRow(m_pItem, "spellGroupCooldowns"), idle);

    // Large enough that no spell in the test is dropped for lying outside the icon strip.
    marok::shared::spellIcons20x20Count = 1000;
    m_pBar->setGameSession(makeSession());
    castSpell(*plainSpells(1).front(), 4000);
    m_pBar->updateCooldowns(now());
    ASSERT_EQ(shownRow(m_pItem, "spellCooldowns").size(), 1u);

    m_pBar->setGameSession(makeSession());
    // No frame was updated since the change, so setting the session must itself write both rows
    // and drop the spell of the session before.
    EXPECT_EQ(shownRow(m_pItem, "spellGroupCooldowns"), idle);
    EXPECT_TRUE(shownRow(m_pItem, "spellCooldowns").empty());
    m_pBar->setGameSession(nullptr);
    EXPECT_EQ(shownRow(m_pItem, "spellGroupCooldowns"), idle);
}

TEST_F(CooldownBarTest, OnlyTheFrameAfterAChangeRebuildsBothRows)
{
    marok::shared::spellIcons20x20Count = 1000;
    m_pBar->setGameSession(makeSession());
    // The signals are named as text because the properties are declared in QML and have no C++
    // member to point to. The spies start after the session is set, so the writing it causes is
    // not counted.
    QSignalSpy groupsWritten(m_pItem, SIGNAL(spellGroupCooldownsChanged()));
    QSignalSpy spellsWritten(m_pItem, SIGNAL(spellCooldownsChanged()));

    m_pBar->updateCooldowns(now());
    EXPECT_EQ(groupsWritten.count() + spellsWritten.count(), 0);

    startGroupCooldown(1, 2000);
    // The message alone writes nothing; it leaves the work to the next frame.
    EXPECT_EQ(groupsWritten.count(), 0);
    // A frame 500 ms later: of the 2000 ms, 1500 are left.
    m_pBar->updateCooldowns(now() + 500);
    EXPECT_EQ(groupsWritten.count(), 1);
    // The spell row is written too, though just a group changed, because a rebuild covers both.
    EXPECT_EQ(spellsWritten.count(), 1);
    const std::vector<TShownProgress> groups = shownRow(m_pItem, "spellGroupCooldowns");
    ASSERT_EQ(groups.size(), 9u);
    EXPECT_EQ(groups.front().remaining, 1500);
    EXPECT_EQ(groups.front().total, 2000);

    // Time passing is no change: the cooldown is still running in both frames, yet neither row is
    // written again.
    m_pBar->updateCooldowns(now() + 600);
    m_pBar->updateCooldowns(now() + 700);
    EXPECT_EQ(groupsWritten.count(), 1);
    EXPECT_EQ(spellsWritten.count(), 1);
}

TEST_F(CooldownBarTest, SpellsShowTheirIconAndCooldownAndThoseOutsideTheStripAreLeftOut)
{
    const game::TSpellInfo* pRuneSpell = runeSpell();
    ASSERT_NE(pRuneSpell, nullptr) << "the spell table conjures no rune with a cooldown of its own";
    const std::vector<const game::TSpellInfo*> plain = plainSpells(2);
    ASSERT_EQ(plain.size(), 2u);
    // The strip ends right behind the lower icon of the two plain spells, so the other is out.
    const game::TSpellInfo& inside = plain[0]->iconIndex < plain[1]->iconIndex ? *plain[0] : *plain[1];
    // Compared by address, as both references point into the pair above.
    const game::TSpellInfo& outside = &inside == plain[0] ? *plain[1] : *plain[0];
    // The strip has to hold the rune spell as well. With plain icons 10 and 40 and the rune's at
    // 20 the count is 21, which leaves 40 out; with the rune's at 50 it would be 51, 40 would fit
    // in, and the test is skipped.
    marok::shared::spellIcons20x20Count = std::max<int>(inside.iconIndex, pRuneSpell->iconIndex) + 1;
    if (outside.iconIndex < marok::shared::spellIcons20x20Count)
        GTEST_SKIP() << "no spell's icon lies behind the others";

    m_pBar->setGameSession(makeSession());
    castSpell(inside, 3000);
    castSpell(outside, 3000);
    castSpell(*pRuneSpell, 3000);
    m_pBar->updateCooldowns(now());

    quint16 runeId = 0;
    ASSERT_TRUE(game::findRuneObjectTypeForSpell(pRuneSpell->id, runeId));
    // The rune's own cooldown and not the conjuring spell's; runeSpell picked a spell where the
    // two differ in seconds.
    const qint64 runeSeconds = game::getRuneTable().at(runeId).cooldown / 1000;
    std::map<QString, QString> tooltipsByIcon;
    for (const TShownProgress& progress : shownRow(m_pItem, "spellCooldowns"))
        tooltipsByIcon[progress.url] = progress.tooltip;
    const auto url = [](const game::TSpellInfo& spell) {
        return QStringLiteral("image://spell-icons-20x20/%1").arg(spell.iconIndex);
    };
    // Checked before the lookups below, since reading a map with square brackets adds a missing
    // key and would change the size.
    EXPECT_EQ(tooltipsByIcon.size(), 2u);
    // The tooltip names the cooldown from the spell table, not the 3000 ms the message carried.
    EXPECT_EQ(tooltipsByIcon[url(inside)],
              englishText("spellcooldown_individual_spell").arg(inside.name).arg(inside.cooldown / 1000));
    EXPECT_EQ(tooltipsByIcon[url(*pRuneSpell)],
              englishText("spellcooldown_individual_spell").arg(pRuneSpell->name).arg(runeSeconds));
    // Counted and not looked up, so that a missing icon stays missing.
    EXPECT_EQ(tooltipsByIcon.count(url(outside)), 0u);
}

TEST_F(CooldownBarTest, TheViewShadesTheIconsOfRunningCooldowns)
{
    marok::shared::spellIcons20x20Count = 1000;
    m_pBar->setGameSession(makeSession());
    showWindow(QSize(620, 40));
    startGroupCooldown(1, 2000);
    startGroupCooldown(2, 1000);
    for (const game::TSpellInfo* pSpell : plainSpells(3))
        castSpell(*pSpell, 30000);
    m_pBar->updateCooldowns(now());

    std::vector<QQuickItem*> spellIcons;
    // The search returns one item at a time, so each icon found is renamed to let the next search
    // reach another. The loop ends when no icon has the old name.
    for (int index = 0; QQuickItem* pIcon = findItem(m_pItem, QStringLiteral("spellIcon")); ++index) {
        spellIcons.push_back(pIcon);
        pIcon->setObjectName(QStringLiteral("countedSpellIcon%1").arg(index));
    }
    ASSERT_EQ(spellIcons.size(), 3u);
    // A cooldown that has just begun must already darken its icon.
    for (QQuickItem* pIcon : spellIcons)
        EXPECT_GT(pIcon->property("shade").toReal(), 0.0);
    const QQuickItem* pLenshelp = findItem(m_pItem, QStringLiteral("cooldownLenshelp"));
    ASSERT_NE(pLenshelp, nullptr);
    EXPECT_EQ(pLenshelp->property("caption").toString(), qtTrId("spellcooldown_lenshelp_caption"));
    EXPECT_FALSE(pLenshelp->property("content").toString().isEmpty());
    saveScreenshot(QStringLiteral("overlays"), QStringLiteral("cooldown_bar"));
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST(CooldownProgressForQml, DurationsStayInTheIntRangeAndTheTotalIsNeverZero)
{
    // Two to the power of 40 is about 1.1 trillion, far above the largest int of 2147483647, so it
    // is held at that limit. A plain conversion could come out as any number, even a negative one.
    const TCooldownProgressDataForQML huge(QString(), qint64(1) << 40, qint64(1) << 40, QString());
    EXPECT_EQ(huge.remainingDurationMilliseconds(), std::numeric_limits<int>::max());
    const TCooldownProgressDataForQML none(QString(), -5, 0, QString());
    // Time already past counts as 0 left, and a total of 0 becomes 1, so dividing one by the other
    // stays possible.
    EXPECT_EQ(none.remainingDurationMilliseconds(), 0);
    EXPECT_EQ(none.totalDurationMilliseconds(), 1);
}

}  // namespace marok::gamewindow::test
