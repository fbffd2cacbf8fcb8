// The store's QML objects: category trees compared for a refresh, and the gender an outfit of
// both genders shows.
#include "gamewindow/store/qmlstoreobjects.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace qmlstoreobjects_test {

using marok::store::TQmlStoreCategory;
using marok::store::TQmlStoreVisualisation;
using marok::store::TStoreCategory;

// Checks the QML wrappers around store data: whether two category trees count as the same, and
// which appearance a visualisation gives for the chosen gender. This helper builds plain category
// data, nested through its last argument, from which the tests construct the wrapper objects they
// compare. The visualisation test builds its data by hand and follows the change signal while it
// switches the gender.
TStoreCategory storeObjectsCategory(const QString& name, std::vector<QString> images,
                                    std::vector<TStoreCategory> children = {})
{
    TStoreCategory category;
    category.name = name;
    category.imageIdentifiers = std::move(images);
    category.subcategories = std::move(children);
    return category;
}

TEST(QmlStoreCategory, TreesDifferInNamesImagesOrAnySubcategory)
{
    // The reference tree has one image and one subcategory. Each unequal case below changes a
    // single aspect of it, so a failure points at the part of the comparison that missed it.
    const TStoreCategory shown = storeObjectsCategory("Outfits", {"a.png"}, {storeObjectsCategory("Warm", {"w.png"})});
    const struct
    {
        const char* name;
        TStoreCategory other;
        bool same;
    } cases[] = {
        {"equal", shown, true},
        {"other name", storeObjectsCategory("Mounts", {"a.png"}, {storeObjectsCategory("Warm", {"w.png"})}), false},
        {"other image", storeObjectsCategory("Outfits", {"b.png"}, {storeObjectsCategory("Warm", {"w.png"})}), false},
        {"more images", storeObjectsCategory("Outfits", {"a.png", "b.png"}, {storeObjectsCategory("Warm", {"w.png"})}),
         false},
        {"no subcategories", storeObjectsCategory("Outfits", {"a.png"}), false},
        {"subcategory differs deeper", storeObjectsCategory("Outfits", {"a.png"}, {storeObjectsCategory("Warm", {})}),
         false},
    };
    const TQmlStoreCategory shownObject(shown);
    ASSERT_EQ(shownObject.getSubcategoryList().size(), 1);
    // A subcategory object is a QObject child of its category, so it is destroyed together with
    // it.
    EXPECT_EQ(shownObject.getSubcategoryList().at(0)->parent(), &shownObject);
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const TQmlStoreCategory otherObject(entry.other);
        EXPECT_EQ(shownObject.isSameAs(otherObject), entry.same);
        // The comparison must give the same answer both ways round. For "more images" one side has
        // one image and the other two, so a check that walked only its own list would miss the
        // extra one from the shorter side.
        EXPECT_EQ(otherObject.isSameAs(shownObject), entry.same);
    }
}

TEST(QmlStoreVisualisation, BothGenderOutfitsSwitchTheShownType)
{
    marok::store::TStoreVisualisationData data;
    data.kind = 4;
    data.maleAppearanceTypeId = 128;
    data.femaleAppearanceTypeId = 136;
    // With both appearance types set, gender 2 starts the object on FEMALE and so on type 136.
    data.gender = 2;
    TQmlStoreVisualisation visualisation(data);
    QSignalSpy changes(&visualisation, &TQmlStoreVisualisation::genderToShowChanged);
    EXPECT_EQ(visualisation.getVisualisationType(), TQmlStoreVisualisation::VISUALISATION_BOTH_GENDER_OUTFITS);
    EXPECT_EQ(visualisation.getGenderToShow(), TQmlStoreVisualisation::FEMALE);
    EXPECT_EQ(visualisation.getAppearanceTypeForGenderToShow(), 136);

    // Setting the value it already has must not signal; only the real switch to MALE below counts,
    // and it changes the type from 136 to 128.
    visualisation.setGenderToShow(TQmlStoreVisualisation::FEMALE);
    EXPECT_EQ(changes.count(), 0);
    visualisation.setGenderToShow(TQmlStoreVisualisation::MALE);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(visualisation.getAppearanceTypeForGenderToShow(), 128);

    // A kind of 9 ends up as an image identifier, whatever the outfit fields still hold.
    data.kind = 9;
    EXPECT_EQ(TQmlStoreVisualisation(data).getVisualisationType(),
              TQmlStoreVisualisation::VISUALISATION_IMAGE_IDENTIFIER);
}

}  // namespace qmlstoreobjects_test
