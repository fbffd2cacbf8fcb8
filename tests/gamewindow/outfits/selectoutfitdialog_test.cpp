// The outfit dialog's lists, presets, clipboard and confirmations with its real view over a
// session double: genders and ownership from the outfit pairs, colour masks and add-ons from the
// kit's appearances, the presets of each mode, and what bad input leaves alone.
#include "outfitdialogfixture.h"

#include "appearances/outfitcolorqmltype.h"
#include "gameactions/outfitactions.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/outfits/selectoutfitdialogcontroller.h"
#include "qmlcomponents/valuetypes/outfitpresetqmltype.h"
#include "shared/clipboard/clipboardhelper.h"

#include <QCborMap>
#include <QCborValue>
#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

namespace selectoutfitdialog_test {

using marok::game::TSelectOutfitDialogData;
using marok::gamewindow::TCustomiseCharacterModel;
using marok::gamewindow::TCustomizeCharacterSortProxyModel;
using marok::gamewindow::TSelectOutfitDialogController;
using marok::qmlcomponents::TOutfitPresetQmlType;
using marok::test::outfitEntry;

// The clipboard of the test alone: the text it was given.
class TTestClipboard : public shared::TClipboardHelper
{
public:
    // Whatever the helper writes ends in this override, so a test reads the produced text straight
    // from the member and plants bad text by assigning to it. The system's clipboard is not
    // involved.
    void setText(const QString& value) override { text = value; }
    QString getText() const override { return text; }
    QString text;
};

// The tests lean on the exact contents: the order of the rows, the four colours of the current
// outfit and the add-ons of 3 each turn up in an expectation further down.
TSelectOutfitDialogData outfitData(marok::game::EDialogMode mode, bool withPair)
{
    TSelectOutfitDialogData data;
    data.dialogMode = mode;
    // Outfit 201 with head 1, torso 2, legs 3 and detail 4, then the add-ons 3. The clipboard test
    // expects the encoded form of these four colours, so other numbers here need another text
    // there.
    data.currentOutfit = {201, 1, 2, 3, 4, 3, false};
    if (withPair)
        data.outfitCounterparts = {{201, 204}};
    // The store's outfit comes first and the owned one second, which is not the order the dialog
    // shows. Were they given sorted, the check that owned rows lead would pass without any
    // sorting. The add-on checks also address them by position: outfits[0] is 204 and outfits[1]
    // is 201.
    data.outfits = {outfitEntry(204, "Drifter", marok::game::OutfitTypeStoreSold, 3, 77),
                    outfitEntry(201, "Wanderer", marok::game::OutfitTypeOwned, 3),
                    outfitEntry(202, "Hermit", marok::game::OutfitTypeUnavailableGoldenOutfit)};
    data.mounts = {outfitEntry(203, "Plains Strider")};
    return data;
}

// The object is built through the QML preset type itself, so its keys are the ones the dialog
// reads and writes. A mount or summon of 0 stands for none.
QJsonObject presetJson(const char* name, int outfit, int mount = 0, int summon = 0)
{
    TOutfitPresetQmlType preset;
    preset.setName(QString::fromLatin1(name));
    preset.setOutfitID(outfit);
    preset.setMountID(mount);
    preset.setSummonID(summon);
    return preset.toJsonObject();
}

class SelectOutfitDialogTest : public marok::test::OutfitDialogTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the controller is built from what the fixture holds: its
        // services, its engine and the placeholder item.
        OutfitDialogTest::SetUp();
        m_pDialog = std::make_unique<TSelectOutfitDialogController>(
            m_services.pAppearanceInstanceFactory, &engine(), m_pDialogPlaceholder, nullptr, m_services.pClientOptions);
        m_pDialog->setClipboardHelper(m_pClipboard);
        // Recording starts before the session is connected, so an action published from then on
        // lands in m_published, which the confirming tests count.
        recordPublications(m_pDialog.get());
        m_pDialog->connectToGameSession(m_pSession);
    }

    void TearDown() override
    {
        // The dialog goes before the base takes down the services, the engine and the session it
        // was given. The other way round, its destructor would run with those already gone.
        m_pDialog.reset();
        OutfitDialogTest::TearDown();
    }

    // The rows of a proxy in its order: id and the role's value.
    static std::vector<std::pair<int, QVariant>> rows(const TCustomizeCharacterSortProxyModel& proxy, int role)
    {
        // Each value is paired with its id, so one comparison checks the order of the rows as well
        // as the role. The values stay QVariant, which lets the same helper serve numbers and
        // booleans.
        std::vector<std::pair<int, QVariant>> result;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            const QModelIndex index = proxy.index(row, 0);
            result.emplace_back(proxy.data(index, TCustomiseCharacterModel::OUTFIT_ID_ROLE).toInt(),
                                proxy.data(index, role));
        }
        return result;
    }

    // The tests use the result at once without a null check, so the names must match the object
    // names in the dialog's QML.
    QQuickItem* item(const char* name) const { return findItem(m_pDialog->dialogItem(), QString::fromLatin1(name)); }

    std::unique_ptr<TSelectOutfitDialogController> m_pDialog;
    // Shared with the dialog, so a test can look at the text after the dialog has written it. It
    // exists before SetUp runs, which hands it on.
    std::shared_ptr<TTestClipboard> m_pClipboard = std::make_shared<TTestClipboard>();
};

TEST_F(SelectOutfitDialogTest, PairsGiveGendersAndOwnershipOwnedRowsComeFirstAndMasksComeFromTheSprites)
{
    // Genders read 0 for male, 1 for female and 2 for an outfit without a counterpart. 202 is in
    // no pair, so it stays at 2 and is its own other gender in both cases.
    struct TCase
    {
        const char* name;
        bool withPair;
        std::vector<std::pair<int, QVariant>> genders;
        std::vector<std::pair<int, QVariant>> otherGenders;
        // 204 is offered by the store and not owned by itself. It counts as owned once the pair
        // ties it to 201, which is.
        bool drifterOwned;
    };
    const TCase cases[] = {
        {"without pairs each is its own other gender",
         false,
         {{201, 2}, {202, 2}, {204, 2}},
         {{201, 201}, {202, 202}, {204, 204}},
         false},
        {"a pair makes 201 male and 204 female",
         true,
         {{201, 0}, {202, 2}, {204, 1}},
         {{201, 204}, {202, 202}, {204, 201}},
         true},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Both cases open the same controller, so the second also shows that new data replaces the
        // pairs worked out for the first.
        openOutfitDialog(outfitData(marok::game::SelectOutfit, test.withPair));
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
        const TCustomizeCharacterSortProxyModel& outfits = m_pDialog->outfits();
        // Owned, then the golden outfit, then the store's.
        EXPECT_EQ(rows(outfits, TCustomiseCharacterModel::OUTFIT_GENDER_ROLE), test.genders);
        // Without a counterpart the role gives the outfit's own id and not 0, so switching the
        // gender still names an existing outfit.
        EXPECT_EQ(rows(outfits, TCustomiseCharacterModel::OTHER_GENDER_OUTFIT_ID_ROLE), test.otherGenders);
        // This depends on the appearances and not on ownership: 201 has a colour mask in the
        // test's sprites, while 202 and 204 have none, with or without a pair.
        EXPECT_EQ(rows(outfits, TCustomiseCharacterModel::CAN_BE_COLORIZED_ROLE),
                  (std::vector<std::pair<int, QVariant>>{{201, true}, {202, false}, {204, false}}));
        EXPECT_EQ(m_pDialog->isOwned(204), test.drifterOwned);
        EXPECT_EQ(rows(m_pDialog->mounts(), TCustomiseCharacterModel::CAN_BE_COLORIZED_ROLE),
                  (std::vector<std::pair<int, QVariant>>{{203, false}}));
        // The count stays 1 in the paired case too, although isOwned(204) is true there: a
        // counterpart owned through its pair does not add to it.
        EXPECT_EQ(outfits.getNumberOfOwnedOutfits(), 1);
    }
    // The rows keep the server's add-ons; the data keeps what the sprites can show.
    const auto pData = storage().getSelectOutfitDialogData();
    // 204 was sent with add-ons 3. One pattern row leaves no room for an add-on, so 3 becomes 0;
    // the three rows of 201 hold both and its 3 survives.
    EXPECT_EQ(pData->outfits[0].addons, 0) << "204 has a single pattern row";
    EXPECT_EQ(pData->outfits[1].addons, 3) << "201 has three pattern rows";
    // The last row is 204, the store's outfit. Its role still says true from the 3 it was sent
    // with, while the stored data above says 0, so the two must not be taken for the same value.
    EXPECT_EQ(rows(m_pDialog->outfits(), TCustomiseCharacterModel::SECOND_ADDON_ROLE).back().second, true);
    // 133 colours are 7 rows of 19, the same 19 by which the Down key moves in the palette.
    EXPECT_EQ(m_pDialog->getHsvColors().size(), 133);
    EXPECT_EQ(item("captionText")->property("text").toString(), englishText("outfit_dialog_caption"));
    saveScreenshot(QStringLiteral("outfits"), QStringLiteral("outfit-dialog"));
}

TEST_F(SelectOutfitDialogTest, ReopeningClearsTheFiltersAndTheOnlyOwnSwitches)
{
    openOutfitDialog(outfitData(marok::game::SelectOutfit, true));
    // The odd capitals check that case does not matter: "wAn" finds Wanderer, while neither
    // Drifter nor Hermit contains it, which leaves one row.
    m_pDialog->outfits().setOutfitNameFilter(QStringLiteral("wAn"));
    // One setting goes on the outfits and the other on the mounts, so the second opening has to
    // reset both proxies and not just one.
    m_pDialog->mounts().setShowOnlyOwnOutfits(true);
    ASSERT_EQ(m_pDialog->outfits().rowCount(), 1);
    openOutfitDialog(outfitData(marok::game::SelectOutfit, true));
    EXPECT_EQ(m_pDialog->outfits().rowCount(), 3);
    EXPECT_TRUE(m_pDialog->outfits().getOutfitNameFilter().isEmpty());
    EXPECT_FALSE(m_pDialog->mounts().getShowOnlyOwnOutfits());
}

TEST_F(SelectOutfitDialogTest, PresetsBelongToTheirModeAndIndexesOutsideTheListChangeNothing)
{
    // Two separate lists are filled directly in the storage: the one for choosing an outfit and
    // the one for the show-off socket. Their different sizes, 2 and 1, tell which of them a mode
    // shows.
    storage().customiseCharacterPresets() = {presetJson("Owned", 204), presetJson("Foreign", 202, 203)};
    storage().configureShowOffSocketPresets() = {presetJson("Socket", 201)};
    struct TCase
    {
        marok::game::EDialogMode mode;
        // The number of rows the mode starts with. 0 marks a mode without a preset list, where
        // saving must have no effect either.
        int presets;
    };
    for (const TCase& test :
         {TCase{marok::game::SelectOutfit, 2}, TCase{marok::game::TryOutfit, 0}, TCase{marok::game::TryMount, 0},
          TCase{marok::game::HirelingTryOutfit, 0}, TCase{marok::game::CharacterInfoShowSelection, 0},
          TCase{marok::game::ConfigureShowOffSocket, 1}}) {
        SCOPED_TRACE(int(test.mode));
        openOutfitDialog(outfitData(test.mode, true));
        EXPECT_EQ(m_pDialog->presets().rowCount(), test.presets);
        // Index -1 means append. For the choosing mode the list goes from 2 to 3 rows, and a mode
        // without presets stays at 0.
        m_pDialog->outfitPresetsSaveIndex(presetJson("New", 201), -1);
        EXPECT_EQ(m_pDialog->presets().rowCount(), test.presets == 0 ? 0 : test.presets + 1);
        // The appended preset sits at the old size, so deleting that index restores the list. The
        // checks after the loop rely on exactly two stored presets.
        if (test.presets > 0)
            m_pDialog->outfitPresetsDeleteIndex(test.presets);
    }
    // The loop ended in the socket's mode, whose list holds one preset. The rows checked next
    // belong to the outfit list, so the dialog has to be opened in that mode again.
    openOutfitDialog(outfitData(marok::game::SelectOutfit, true));
    const auto owned = [this](int row) {
        return m_pDialog->presets().data(m_pDialog->presets().index(row),
                                         marok::gamewindow::TOutfitPresetsModel::EVERYTHING_OWNED_ROLE);
    };
    EXPECT_EQ(owned(0), true) << "204 is owned through its pair, mount and summon 0";
    // Outfit 202 is the golden one marked unavailable, and it has no counterpart that could make
    // it owned.
    EXPECT_EQ(owned(1), false);
    // Ownership is worked out for the model's role. It must not leak into the stored object, where
    // it would go stale as soon as the player gains an outfit.
    EXPECT_FALSE(storage().customiseCharacterPresets()[0].contains(QStringLiteral("everythingOwned")));

    // The counter is connected after the loop, so the saves and deletes made there do not count.
    int changes = 0;
    QObject::connect(&storage(), &marok::game::TOutfitDialogStorage::customizeCharacterPresetsChanged,
                     [&changes] { ++changes; });
    // With two presets, index 2 is neither the append mark -1 nor an existing row. The list stays
    // as it is, yet the change signal goes out once, so a listener cannot conclude from the signal
    // that something changed.
    m_pDialog->outfitPresetsSaveIndex(presetJson("Past the end", 201), 2);
    EXPECT_EQ(storage().customiseCharacterPresets().size(), 2u);
    EXPECT_EQ(changes, 1) << "the list's size only signals";
    m_pDialog->outfitPresetsSaveIndex(presetJson("Replaced", 201), 1);
    EXPECT_EQ(storage().customiseCharacterPresets()[1].value("name").toString(), QStringLiteral("Replaced"));
    // -2 is used because -1 has a meaning of its own when saving. Deleting must leave both
    // presets, and renaming must not even open the name dialog.
    m_pDialog->outfitPresetsDeleteIndex(-2);
    m_pDialog->outfitPresetsRenameIndex(-2);
    EXPECT_EQ(storage().customiseCharacterPresets().size(), 2u);
    EXPECT_FALSE(m_pDialog->presetNameDialog().isDialogOpen());

    // Renaming to nothing keeps the empty name.
    m_pDialog->outfitPresetsRenameIndex(1);
    ASSERT_TRUE(m_pDialog->presetNameDialog().isDialogOpen());
    // The OK handler is called directly with the text, without typing into a field. The comparison
    // with a string value also demands that the key is there, since a missing key reads as
    // undefined and not as an empty string.
    m_pDialog->presetNameDialog().onOkClicked(QString());
    EXPECT_EQ(storage().customiseCharacterPresets()[1].value("name"), QJsonValue(QString()));
    // Spaces alone are no name either, which the list shows as an unnamed preset instead of a blank
    // row; around a name they are no part of it.
    for (const auto& [typed, stored] : {std::pair{"   ", ""}, std::pair{" Hunt  ", "Hunt"}}) {
        m_pDialog->outfitPresetsRenameIndex(1);
        m_pDialog->presetNameDialog().onOkClicked(QString::fromLatin1(typed));
        EXPECT_EQ(storage().customiseCharacterPresets()[1].value("name"), QJsonValue(QString::fromLatin1(stored)))
            << typed;
    }
}

TEST_F(SelectOutfitDialogTest, TheClipboardCarriesColoursAndPresetsAsBase64CborWithoutPadding)
{
    openOutfitDialog(outfitData(marok::game::SelectOutfit, true));
    // The preset comes from the dialog as an object of the caller's, like the two made from the
    // clipboard, so the test deletes all three at its end. It starts with the outfit the server
    // named as current.
    TOutfitPresetQmlType* pSelected = m_pDialog->getSelectedOutfitPreset();
    EXPECT_EQ(pSelected->getOutfitID(), 201);
    // The bytes other clients paste: {"id": 1} is the CBOR map a1 62 69 64 01.
    m_pClipboard->setJsonObjectToClipboard(QJsonObject{{QStringLiteral("id"), 1}});
    // Five bytes would make eight base64 characters with one sign of padding; without it, seven
    // remain.
    EXPECT_EQ(m_pClipboard->text, QStringLiteral("oWJpZAE"));
    // {"detail": 4, "head": 1, "legs": 3, "torso": 2}, keys in order, no padding.
    m_pDialog->copyToClipboard(pSelected->getOutfitColor());
    // The map takes 28 bytes, which gives 38 characters once the two padding signs are dropped.
    // The exact text is compared because a change in key order or padding would still decode here.
    EXPECT_EQ(m_pClipboard->text, QStringLiteral("pGZkZXRhaWwEZGhlYWQBZGxlZ3MDZXRvcnNvAg"));
    // Decoded with Qt alone and not through the helper, so a mistake shared by the helper's
    // writing and reading would still show. Qt accepts base64 whose padding is missing.
    const QCborValue decoded = QCborValue::fromCbor(
        QByteArray::fromBase64(m_pClipboard->text.toLatin1(), QByteArray::Base64Encoding));
    ASSERT_TRUE(decoded.isMap());
    EXPECT_EQ(decoded.toMap().toJsonObject(), pSelected->getOutfitColor()->toJsonObject());
    // One function reads both kinds and returns a plain QObject, so the cast is what tells a
    // colour from a preset. The two copies are read back in turn to see each kind recognised.
    QObject* pColour = m_pDialog->createFromClipboard();
    ASSERT_NE(qobject_cast<marok::qmlcomponents::TOutfitColorQmlType*>(pColour), nullptr);
    EXPECT_EQ(qobject_cast<marok::qmlcomponents::TOutfitColorQmlType*>(pColour)->getDetail(), 4);

    m_pDialog->copyToClipboard(pSelected);
    QObject* pPreset = m_pDialog->createFromClipboard();
    ASSERT_NE(qobject_cast<TOutfitPresetQmlType*>(pPreset), nullptr);
    EXPECT_EQ(qobject_cast<TOutfitPresetQmlType*>(pPreset)->getOutfitID(), 201);

    // Text that is no base64, text that is base64 but describes neither kind, and no text at each
    // time must give null and not a half-filled object.
    for (const QString& text : {QStringLiteral("not base64 at all!"), QStringLiteral("oWF4AQ"), QString()}) {
        m_pClipboard->text = text;
        EXPECT_EQ(m_pDialog->createFromClipboard(), nullptr) << text.toStdString();
    }
    // The loop left the clipboard empty. It staying empty shows that neither a null pointer nor an
    // object of another type, here the dialog itself, writes anything.
    m_pDialog->copyToClipboard(nullptr);
    m_pDialog->copyToClipboard(m_pDialog.get());
    EXPECT_TRUE(m_pClipboard->text.isEmpty());
    delete pColour;
    delete pPreset;
    delete pSelected;
}

TEST_F(SelectOutfitDialogTest, OnlyTheChoosingModesConfirmAndANullPresetIsIgnored)
{
    // In the trying mode OK just closes the dialog. Nothing may be published, since the player is
    // looking and not choosing.
    openOutfitDialog(outfitData(marok::game::TryOutfit, true));
    m_pDialog->setCharacterConfiguration(nullptr, 2, false);
    EXPECT_TRUE(m_pDialog->isDialogOpen()) << "a null preset changes nothing";
    clickItem(item("okButton"));
    EXPECT_TRUE(m_published.empty());
    EXPECT_FALSE(m_pDialog->isDialogOpen());

    TSelectOutfitDialogData hireling = outfitData(marok::game::HirelingSelectOutfit, true);
    hireling.hirelingCreatureId = 0x4000002A;
    // The same controller is opened again after it was closed, now in a mode that does confirm.
    openOutfitDialog(hireling);
    clickItem(item("okButton"));
    // Exactly one action, which also confirms that the earlier OK in the trying mode left none
    // behind.
    ASSERT_EQ(m_published.size(), 1u);
    const auto* pHireling = dynamic_cast<const marok::gameactions::TGameActionSetHirelingOutfit*>(m_published[0].get());
    ASSERT_NE(pHireling, nullptr);
    EXPECT_EQ(pHireling->getType(), 104);

    // An outfit the appearances lack still opens the dialog, without colours.
    TSelectOutfitDialogData unknown = outfitData(marok::game::SelectOutfit, false);
    // Add-ons are given as 3 on purpose: without an appearance there are no pattern rows to show
    // them, so the stored data must come down to 0.
    unknown.outfits.push_back(outfitEntry(999, "Unknown", marok::game::OutfitTypeOwned, 3));
    openOutfitDialog(unknown);
    EXPECT_TRUE(m_pDialog->isDialogOpen());
    EXPECT_EQ(storage().getSelectOutfitDialogData()->outfits.back().addons, 0);
    clickItem(item("cancelButton"));
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

// Tab goes round the preview's buttons and switches, the three lists with their filters, the
// colour parts, the palette, the clipboard and the presets and the dialog's buttons, each
// drawing its focus; the arrows choose an outfit and a colour, and Return sends what is shown.
TEST_F(SelectOutfitDialogTest, TabGoesRoundTheDialogAndTheKeysChooseTheOutfitAndColourReturnSends)
{
    openOutfitDialog(outfitData(marok::game::SelectOutfit, true));
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    // The focus starts outside the dialog. This first Tab brings it in, and the wait leaves the
    // event loop time to deliver it.
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("rotateLeftButton")->hasActiveFocus(); }))
        << "Tab enters the dialog at its first button";
    // The list begins after the button that already has the focus and ends with that same button,
    // so the round closes. outfitListStoreButton2 belongs to the row with index 2, the store's 204
    // after 201 and 202; another order of the rows would give it another name.
    expectTabRoundBothWays({"rotateRightButton",
                            "showMovementCheckBox",
                            "showFloorCheckBox",
                            "showSummonCheckBox",
                            "randomMountCheckBox",
                            "firstAddOnCheckBox",
                            "secondAddOnCheckBox",
                            "outfitListFilter",
                            "outfitListOnlyOwn",
                            "outfitListView",
                            "outfitListStoreButton2",
                            "mountListFilter",
                            "mountListOnlyOwn",
                            "mountListView",
                            "summonListFilter",
                            "summonListView",
                            "headPartButton",
                            "torsoPartButton",
                            "legsPartButton",
                            "detailPartButton",
                            "palette",
                            "copyButton",
                            "pasteButton",
                            "presetList",
                            "savePresetButton",
                            "okButton",
                            "cancelButton",
                            "rotateLeftButton"},
                           40);

    // The round has 28 stops, so 40 presses reach each of them. The limit makes an item that never
    // takes the focus fail the caller's assertion, where an open loop would hang.
    auto tabTo = [&](const char* name) {
        for (int press = 0; press < 40 && !item(name)->hasActiveFocus(); ++press)
            QTest::keyClick(&window(), Qt::Key_Tab);
        return item(name)->hasActiveFocus();
    };
    // What the dialog shows and will send.
    auto shown = [&](const char* property) {
        // Read from the view's working preset and not from the controller, as this is what the
        // keys change. The outfit's id is on the preset itself, while the colour indexes are on
        // the colour object inside it.
        QObject* pPreset = m_pDialog->dialogItem()->property("workingPreset").value<QObject*>();
        if (QByteArray(property) == "outfitID")
            return pPreset->property("outfitID").toInt();
        return pPreset->property("outfitColor").value<QObject*>()->property(property).toInt();
    };
    ASSERT_TRUE(tabTo("outfitListView"));
    // The arrows walk the rows to an outfit, which Space chooses: one without colours, then back
    // to the one with them.
    auto framedOutfit = [&] {
        // -1 when no row is framed, which matches no outfit id, so the loop below goes on pressing
        // until its limit.
        auto* pRow = item("outfitListView")->property("currentItem").value<QQuickItem*>();
        return pRow != nullptr ? pRow->property("outfitId").toInt() : -1;
    };
    // The rows stand as 201, 202, 204, so one Down leads to 202 and one Up back to 201. The order
    // matters: ending on 202 would leave the palette disabled for the steps that follow.
    for (const auto& [outfit, key] : {std::pair{202, Qt::Key_Down}, std::pair{201, Qt::Key_Up}}) {
        for (int press = 0; press < 5 && framedOutfit() != outfit; ++press)
            QTest::keyClick(&window(), key);
        ASSERT_EQ(framedOutfit(), outfit);
        // The arrows move just the frame; the shown outfit changes with Space.
        QTest::keyClick(&window(), Qt::Key_Space);
        EXPECT_EQ(shown("outfitID"), outfit) << "Space chose the framed outfit";
        EXPECT_EQ(item("palette")->isEnabled(), outfit == 201) << "the palette follows the outfit's colours";
    }

    ASSERT_TRUE(tabTo("palette"));
    // Taken after the outfits were switched, so the steps are measured from whatever colour is now
    // in effect. From head colour 1, for example, Down leads to 20 and Right to 21.
    const int headBefore = shown("headColorIndex");
    QTest::keyClick(&window(), Qt::Key_Down);
    QTest::keyClick(&window(), Qt::Key_Right);
    const int head = shown("headColorIndex");
    EXPECT_EQ(head, headBefore + 19 + 1) << "a row down and one to the right";
    saveScreenshot(QStringLiteral("outfits"), QStringLiteral("outfit-dialog-tab-palette"));
    // Pressed while the palette has the focus, so Return confirms the whole dialog without going
    // to the OK button first.
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(m_published.size(), 1u);
    const auto* pSet = dynamic_cast<const marok::gameactions::TGameActionSetPlayerOutfit*>(m_published[0].get());
    ASSERT_NE(pSet, nullptr);
    EXPECT_EQ(pSet->getOutfit().lookType, 201);
    // The four colours travel in one number with the head in its lowest byte, so the mask picks
    // out the index just chosen.
    EXPECT_EQ(int(pSet->getOutfit().lookColours & 0xff), head);
}

}  // namespace selectoutfitdialog_test
