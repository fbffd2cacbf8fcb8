// The outfit presets as the per-character section "outfitdialog".
#include "game/outfitdialogstorage.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStringList>

using marok::game::TOutfitDialogStorage;

namespace {

// Malformed text gives an empty object instead of an error, because object() on a null document
// returns one. A typo in a literal therefore shows up only in the comparison that uses it.
QJsonObject sectionFromJson(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

class OutfitDialogStorage : public ::testing::Test
{
protected:
    // Both signals write into the same list, so a test can check their order as well as their
    // number, which two separate spies would not show.
    void SetUp() override
    {
        QObject::connect(&m_storage, &TOutfitDialogStorage::customizeCharacterPresetsChanged,
                         [this] { m_signals << "customise"; });
        QObject::connect(&m_storage, &TOutfitDialogStorage::configureShowOffSocketPresetsChanged,
                         [this] { m_signals << "socket"; });
    }

    TOutfitDialogStorage m_storage;
    QStringList m_signals;
};

TEST_F(OutfitDialogStorage, IsTheOutfitDialogSection)
{
    EXPECT_EQ(m_storage.getKey(), QString("outfitdialog"));
    // A storage that has loaded nothing still writes both keys, each with an empty array.
    EXPECT_EQ(m_storage.toJson(), sectionFromJson(R"({"customiseCharacterPresets": [],
                                                      "configureShowOffSocketPresets": []})"));
}

TEST_F(OutfitDialogStorage, LoadKeepsOnlyTheObjectsOfEachArray)
{
    // The 3, the "x" and the nested [1] are dropped without ending the load, so preset b moves
    // from index 2 in the input to index 1 in the list.
    m_storage.fromJson(sectionFromJson(R"({"customiseCharacterPresets": [{"name": "a"}, 3, {"name": "b"}, "x"],
                                           "configureShowOffSocketPresets": [[1], {"name": "c"}]})"));
    EXPECT_EQ(m_signals, QStringList({"customise", "socket"}));
    ASSERT_EQ(m_storage.customiseCharacterPresets().size(), 2u);
    EXPECT_EQ(m_storage.customiseCharacterPresets()[1].value("name").toString(), QString("b"));
    EXPECT_EQ(m_storage.toJson(), sectionFromJson(R"({"customiseCharacterPresets": [{"name": "a"}, {"name": "b"}],
                                                      "configureShowOffSocketPresets": [{"name": "c"}]})"));
}

TEST_F(OutfitDialogStorage, AStringInPlaceOfTheArrayGivesAnEmptyList)
{
    // The old preset makes the empty list below meaningful: the load has to replace what was
    // there, not just add nothing to it. Pushing it raises no signal, as both recorded ones come
    // from fromJson.
    m_storage.customiseCharacterPresets().push_back(QJsonObject{{"name", "old"}});
    m_storage.fromJson(sectionFromJson(R"({"customiseCharacterPresets": "broken"})"));
    EXPECT_TRUE(m_storage.customiseCharacterPresets().empty());
    EXPECT_TRUE(m_storage.configureShowOffSocketPresets().empty()) << "a missing key leaves the list empty";
    // The key that is missing from the input is signalled too, in the same order as after a
    // complete load.
    EXPECT_EQ(m_signals, QStringList({"customise", "socket"}));
}

TEST_F(OutfitDialogStorage, DialogDataStartsEmpty)
{
    ASSERT_NE(m_storage.getSelectOutfitDialogData(), nullptr);
    EXPECT_EQ(m_storage.getSelectOutfitDialogData()->mounted, 1);
    EXPECT_EQ(m_storage.getSelectOutfitDialogData()->showOffSocket.lookDirection, 2);
    EXPECT_TRUE(m_storage.getSelectOutfitDialogData()->outfits.empty());
    ASSERT_NE(m_storage.getBossPodiumDialogData(), nullptr);
    EXPECT_TRUE(m_storage.getBossPodiumDialogData()->skins.empty());
    EXPECT_TRUE(m_storage.toJson().keys().size() == 2) << "the dialog data is not saved";
}

}  // namespace
