// The passive ability list and its proxy over a storage of two abilities: order by name without
// case, the vocation filter, reads by role name and re-filtering only for vocation or level.
#include "gamesessiondouble.h"

#include "game/gamesessionmetainfo.h"
#include "game/passiveabilityinfostorage.h"
#include "game/playerdata.h"
#include "gamewindow/actionbars/passiveabilitylistmodel.h"
#include "main/messagecapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace passiveabilitylist_test {

using marok::gamewindow::TPassiveAbilityListDataModel;
using marok::gamewindow::TPassiveAbilityListDataModelSortFilterProxy;

// "beta" (id 1, for knights) and "Alpha" (id 2, for no vocation at all).
class TTwoAbilitiesStorage : public marok::game::TPassiveAbilityInfoStorage
{
public:
    // The lower id goes to "beta", so a list ordered by id would begin with beta; the tests expect
    // Alpha first.
    TTwoAbilitiesStorage()
    {
        // The table key repeats the id held in the record, and lookups go by the key. The set {1}
        // makes beta usable by vocation 1 alone, while Alpha's empty set matches no vocation.
        m_table.emplace(1, marok::game::TPassiveAbilityInfo{1, QStringLiteral("beta"), 4, {1}, 0});
        m_table.emplace(2, marok::game::TPassiveAbilityInfo{2, QStringLiteral("Alpha"), 7, {}, 1});
    }
    std::optional<marok::game::TPassiveAbilityInfo> findPassiveAbilityInfo(quint8 ability) const override
    {
        // The match is returned as a copy, and an id outside the table, such as 3, gives an empty
        // optional.
        const auto entry = m_table.find(ability);
        return entry == m_table.end() ? std::nullopt : std::make_optional(entry->second);
    }
    int getPassiveAbilityCount() const override { return int(m_table.size()); }
    const_iterator begin() const override { return m_table.begin(); }
    const_iterator end() const override { return m_table.end(); }

private:
    marok::game::TPassiveAbilityTable m_table;
};

// Counts the filter's questions, so that a test sees whether the list was filtered again.
class TCountingProxy : public TPassiveAbilityListDataModelSortFilterProxy
{
public:
    using TPassiveAbilityListDataModelSortFilterProxy::TPassiveAbilityListDataModelSortFilterProxy;
    // Mutable because filterAcceptsRow is const. It grows once per row asked about, not once per
    // filtering pass, so tests only compare it with zero.
    mutable int filterCalls = 0;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        ++filterCalls;
        return TPassiveAbilityListDataModelSortFilterProxy::filterAcceptsRow(sourceRow, sourceParent);
    }
};

class PassiveAbilityListTest : public ::testing::Test
{
protected:
    // Reads through the proxy, so row is a position after sorting and filtering, not a row of the
    // source model.
    QString nameAt(int row) const
    {
        return m_proxy.index(row, 0).data(TPassiveAbilityListDataModel::NameRole).toString();
    }

    // The order of these three members matters: the model is built from the storage's address and
    // the proxy from the model. Destruction runs the other way, so the storage goes last.
    TTwoAbilitiesStorage m_storage;
    std::shared_ptr<TPassiveAbilityListDataModel> m_pModel = std::make_shared<TPassiveAbilityListDataModel>(&m_storage);
    TCountingProxy m_proxy{m_pModel};
};

TEST_F(PassiveAbilityListTest, RolesAndOrderByNameWithoutCase)
{
    ASSERT_EQ(m_proxy.rowCount(), 2);
    EXPECT_EQ(nameAt(0), QStringLiteral("Alpha"));
    EXPECT_EQ(nameAt(1), QStringLiteral("beta"));
    const QModelIndex alpha = m_proxy.index(0, 0);
    EXPECT_EQ(alpha.data(TPassiveAbilityListDataModel::EnumIdRole).toUInt(), 2U);
    EXPECT_EQ(alpha.data(TPassiveAbilityListDataModel::IconIndexRole).toInt(), 7);
    EXPECT_EQ(alpha.data(TPassiveAbilityListDataModel::IconUrlRole).toString(),
              QStringLiteral("image://passiveability-icons-32x32/7"));
    // Asks the source model directly, bypassing the proxy that answers this role.
    EXPECT_FALSE(m_pModel->index(0, 0).data(TPassiveAbilityListDataModel::UsableByCurrentVocationRole).isValid())
        << "only the proxy knows the vocation";
    // 261 is Qt::UserRole (256) plus 5. The literal pins the number, so inserting a role before
    // this one fails here.
    EXPECT_EQ(m_proxy.roleNames().value(261), QByteArray("usableByCurrentVocation"));

    EXPECT_EQ(m_proxy.getDataWithRoleName(0, "name").toString(), QStringLiteral("Alpha"));
    EXPECT_EQ(m_proxy.getDataWithRoleName(0, "no such role").toString(), QString());
    // No session is set yet. A plain false would read as "false", so the empty string shows that
    // no bool came back.
    EXPECT_EQ(m_proxy.getDataWithRoleName(0, "usableByCurrentVocation").toString(), QString());

    // Capturing starts only here, so the two warnings counted below belong to row 5, past the end,
    // and row -1, before the start.
    marok::test::TMessageCapture capture;
    EXPECT_EQ(m_proxy.getDataWithRoleName(5, "name").toString(), QString());
    EXPECT_EQ(m_proxy.getDataWithRoleName(-1, "name").toString(), QString());
    EXPECT_EQ(capture.warnings().size(), 2);
    EXPECT_FALSE(m_proxy.data(m_proxy.index(5, 0), TPassiveAbilityListDataModel::NameRole).isValid());
}

TEST_F(PassiveAbilityListTest, VocationFilterAndRefilteringOnlyForVocationOrLevel)
{
    marok::test::TGameSessionServices services;
    auto pSession = std::make_shared<marok::test::TGameSessionDouble>(services);
    pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    // The test changes this one player object throughout and tells the proxy by calling
    // onPlayerDataChanged itself after each change.
    const auto pPlayer = pSession->getPlayerData();
    m_proxy.setGameSession(pSession);

    // A knight: beta is usable, Alpha (no vocations) never.
    m_proxy.setVocationFilterEnabled(true);
    EXPECT_EQ(m_proxy.rowCount(), 0) << "vocation 0 uses neither";
    pPlayer->setVocation(1);
    m_proxy.onPlayerDataChanged();
    ASSERT_EQ(m_proxy.rowCount(), 1);
    EXPECT_EQ(nameAt(0), QStringLiteral("beta"));
    EXPECT_TRUE(m_proxy.index(0, 0).data(TPassiveAbilityListDataModel::UsableByCurrentVocationRole).toBool());

    // Reset so that only questions caused by the mana change are counted. The row count is read
    // before the counter because a sort filter proxy may filter lazily, on the first access.
    m_proxy.filterCalls = 0;
    pPlayer->setCurrentMana(40);
    m_proxy.onPlayerDataChanged();
    EXPECT_EQ(m_proxy.rowCount(), 1);
    EXPECT_EQ(m_proxy.filterCalls, 0) << "neither vocation nor level moved";
    // The level changes no row here, since beta stays the only match; the counter alone shows that
    // filtering ran again.
    pPlayer->setLevel(9);
    m_proxy.onPlayerDataChanged();
    EXPECT_EQ(m_proxy.rowCount(), 1);
    EXPECT_GT(m_proxy.filterCalls, 0);

    m_proxy.setVocationFilterEnabled(false);
    EXPECT_EQ(m_proxy.rowCount(), 2);
    // With the filter off, row 0 is Alpha again instead of beta. The role still answers for the
    // vocation, so it is false for Alpha although the row is listed.
    EXPECT_FALSE(m_proxy.index(0, 0).data(TPassiveAbilityListDataModel::UsableByCurrentVocationRole).toBool());
}

}  // namespace passiveabilitylist_test
