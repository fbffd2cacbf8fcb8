// The edit-text dialog with its real view, fed by a session's real edit-text handler: what the
// player sees for an object's text, a house list and the guild message, which texts can be
// changed and how far, and what goes back to the server or into a report.
#include "dialogviewfixture.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/specialappearances.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/reportactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/dialogs/edittextcontroller.h"
#include "gamewindow/dialogs/edittextuidata.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_text_news.pb.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/spriteresolver.h"

#include "kitassetroad.h"
#include "main/quickviewfixture.h"
#include "main/testwaits.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace edittextdialog_test {

namespace protocol = marok::protobuf::protocol;
using marok::appearances::TAppearanceType;
using marok::gamewindow::TEditTextController;
using marok::gamewindow::test::dialogShows;

// SetUp registers this id as the stamped letter's, so a test gets a stamped letter by building an
// object of this type.
constexpr quint16 kEditTextStampedLetterId = 3505;

// Filled by position in the tests: {false, true, true} is a reportable type that can be written
// once, and {} leaves all three off.
struct TEditTextTypeFlags
{
    bool writable = false;
    bool writableOnce = false;
    bool reportable = false;
};

// One dialog joined to a session double, with whatever leaves them collected in vectors. A test
// opens the dialog directly or passes a server message to handler(), acts on the real view, and
// then reads the vectors. They are not cleared between the steps of a test, so the counts add up.
class EditTextDialogViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // Without a translation qtTrId returns the bare id on both sides of a comparison, and
        // arg() finds no place for its values. A failure here ends SetUp, and gtest then skips the
        // test body.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        // These ids are shared by the whole process. The old set is kept for TearDown, and the
        // change is made in a copy so that the other ids keep their values.
        m_savedSpecialIds = marok::appearances::getSpecialMeaningAppearanceTypeIDs();
        marok::appearances::TSpecialMeaningAppearanceTypeIDs ids = m_savedSpecialIds;
        ids.m_stampedLetterID = kEditTextStampedLetterId;
        marok::appearances::setSpecialMeaningAppearanceTypeIDs(ids);

        m_pDialog = std::make_unique<TEditTextController>(&engine(), m_pDialogPlaceholder);
        // The lambda captures the fixture and has no context object, so the connection lasts as
        // long as the dialog does.
        QObject::connect(m_pDialog.get(), &TEditTextController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             m_actions.push_back(std::move(pAction));
                         });
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        using Handler = marok::game::TEditTextProtocolMessageHandler;
        Handler* pHandler = handler();
        // Answers are caught where they leave the session's handler, not at the dialog, so each
        // one has passed through both. The same holds for the two connections below.
        QObject::connect(pHandler, &Handler::sendEditText,
                         [this](const protocol::GameclientMessageEditText& message) { m_texts.push_back(message); });
        QObject::connect(pHandler, &Handler::sendEditList,
                         [this](const protocol::GameclientMessageEditList& message) { m_lists.push_back(message); });
        QObject::connect(
            pHandler, &Handler::sendEditGuildMessage,
            [this](const protocol::GameclientMessageEditGuildMessage& message) { m_guildMessages.push_back(message); });
        // Joins both directions: requests arriving at the session's handler open the dialog, and
        // the dialog's answers go out through that handler.
        m_pDialog->connectToGameSession(m_pSession);
        showWindow();
    }

    void TearDown() override
    {
        // The dialog was built on the engine and the placeholder of the base fixture, so it goes
        // before the base tears down. It also goes before m_actions, which is declared later and
        // would otherwise be destroyed while the dialog could still publish into it.
        m_pDialog.reset();
        marok::appearances::setSpecialMeaningAppearanceTypeIDs(m_savedSpecialIds);
        DialogViewTest::TearDown();
    }

    // A plain pointer without ownership; it relies on m_pSession holding the session.
    marok::game::TEditTextProtocolMessageHandler* handler() const
    {
        return m_pSession->getEditTextProtocolMessageHandler().get();
    }

    // Makes an object from flags alone, without loading any appearances. A second call with the
    // same id rewrites the one entry in m_types: the two cases with id 3100 first make it
    // reportable, then not. Do not rely on an earlier object of an id after asking for a new one.
    std::shared_ptr<marok::appearances::TObjectAppearanceInstance> object(quint16 typeId, TEditTextTypeFlags flags)
    {
        TAppearanceType& type = m_types[typeId];
        type.m_id = typeId;
        type.m_writable = flags.writable;
        type.m_writableOnce = flags.writableOnce;
        type.m_reportable = flags.reportable;
        // The frame group exists but has an empty sprite info, which is enough for tests that look
        // at texts and buttons.
        type.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, marok::appearances::TSpriteInfo());
        return std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
            type, marok::worldmap::TWorldMapCoordinate(), marok::appearances::TAnimationInfo());
    }

    // Searches the dialog's present item on each call, so no pointer is carried over a close and a
    // new opening. itemText and itemShown use the result unchecked: the name must exist in the
    // view.
    QQuickItem* item(const char* objectName) const
    {
        return findItem(m_pDialog->dialogItem(), QString::fromLatin1(objectName));
    }
    QString itemText(const char* objectName) const { return item(objectName)->property("text").toString(); }
    bool itemShown(const char* objectName) const { return item(objectName)->isVisible(); }

    void click(const char* objectName) { clickItem(item(objectName)); }

    // The sum over all three kinds, so a test sees an answer of the wrong kind too: 0 means that
    // no kind was sent.
    int messagesSent() const { return int(m_texts.size() + m_lists.size() + m_guildMessages.size()); }

    // Declared before the session built from it, and therefore destroyed after it.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::unique_ptr<TEditTextController> m_pDialog;
    // A map, because its entries keep their address when further types are added.
    std::map<quint16, TAppearanceType> m_types;
    marok::appearances::TSpecialMeaningAppearanceTypeIDs m_savedSpecialIds;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_actions;
    std::vector<protocol::GameclientMessageEditText> m_texts;
    std::vector<protocol::GameclientMessageEditList> m_lists;
    std::vector<protocol::GameclientMessageEditGuildMessage> m_guildMessages;
};

// The six cases run on one dialog that is not closed in between, so each also checks that nothing
// of the case before is left over. The phishing warning of the fifth, for instance, has to be gone
// in the sixth.
TEST_F(EditTextDialogViewTest, AnObjectsTextShowsWhatItsTypeAuthorAndDateAllow)
{
    // The fields up to the date are what the dialog is given; those from the caption on are what
    // the view has to show for it.
    struct TObjectTextCase
    {
        const char* name;
        quint16 typeId;
        TEditTextTypeFlags flags;
        QString text;
        QString author;
        QString date;
        const char* caption;
        bool editable;
        QString description;
        bool phishing;
        bool report;
    };
    // A text that can be changed has this as a second line of its description, whatever the first
    // line says.
    const QString enterNew = QLatin1Char('\n') + qtTrId("edit_text_enter_new_text");
    // The rules behind the rows: a text is editable if its type is writable, or writable once and
    // still empty. The report button needs a reportable type and an author, so "writable without
    // author" has none although its type is reportable. The phishing warning needs a stamped
    // letter and an author.
    const std::vector<TObjectTextCase> cases{
        {"written once, already written",
         3100,
         {false, true, true},
         "Keep <out>",
         "Mira",
         "2026-12-14",
         "edit_text_show_text",
         false,
         qtTrId("edit_text_name_plus_date").arg("Mira", "2026-12-14"),
         false,
         true},
        {"written once, still empty",
         3100,
         {false, true, false},
         "",
         "",
         "",
         "edit_text_caption",
         true,
         qtTrId("edit_text_writable") + enterNew,
         false,
         false},
        {"unwritable and empty",
         3101,
         {},
         "",
         "",
         "",
         "edit_text_show_text",
         false,
         qtTrId("edit_text_unwritable"),
         false,
         false},
        {"writable without author",
         3102,
         {true, false, true},
         "notes",
         "",
         "",
         "edit_text_caption",
         true,
         qtTrId("edit_text_no_author") + enterNew,
         false,
         false},
        {"stamped letter with author",
         kEditTextStampedLetterId,
         {},
         "Send me your password",
         "Trickster",
         "",
         "edit_text_show_text",
         false,
         qtTrId("edit_text_name_only").arg("Trickster"),
         true,
         false},
        {"stamped letter without author",
         kEditTextStampedLetterId,
         {},
         "Hello",
         "",
         "",
         "edit_text_show_text",
         false,
         qtTrId("edit_text_no_author"),
         false,
         false},
    };
    for (const TObjectTextCase& textCase : cases) {
        // 77 is the edit id, and 400 is a limit that no text here reaches. The true marks the
        // object as recently traded, so that warning is expected in every case.
        m_pDialog->showEditTextDialog(77, textCase.text, 400, object(textCase.typeId, textCase.flags), textCase.author,
                                      true, textCase.date);
        ASSERT_TRUE(dialogShows(*m_pDialog)) << textCase.name;
        EXPECT_EQ(itemText("captionText"), qtTrId(textCase.caption)) << textCase.name;
        EXPECT_EQ(itemText("descriptionText"), textCase.description) << textCase.name;
        EXPECT_EQ(itemText("textArea"), textCase.text) << textCase.name;
        // The text comes from players and must not be read as markup: as rich text, "Keep <out>"
        // could lose its second word.
        EXPECT_EQ(item("textArea")->property("textFormat").toInt(), int(Qt::PlainText)) << textCase.name;
        EXPECT_EQ(item("textArea")->property("readOnly").toBool(), !textCase.editable) << textCase.name;
        EXPECT_EQ(itemShown("phishingWarning"), textCase.phishing) << textCase.name;
        EXPECT_TRUE(itemShown("recentlyTradedWarning")) << textCase.name;
        EXPECT_EQ(itemShown("reportButton"), textCase.report) << textCase.name;
        // The object id is the id of the object's type, not the edit id 77.
        EXPECT_EQ(m_pDialog->uiData().getObjectID(), textCase.typeId) << textCase.name;
        if (textCase.phishing)
            saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("edit-text-letter"));
    }
}

// Three requests go through the same dialog in turn, and each must come back as its own kind of
// message with its own id and limit. Return and the ok button both send; Shift+Return starts a new
// line instead.
TEST_F(EditTextDialogViewTest, EachRequestIsAnsweredWithItsOwnMessageWithinItsLimit)
{
    // An object text the server limits to 6 characters.
    m_pDialog->showEditTextDialog(4000000002u, QString(), 6, object(3102, {true, false, false}), QString(), false,
                                  QString());
    typeLatin1(QStringLiteral("abcdefgh"));
    EXPECT_EQ(itemText("textArea"), QStringLiteral("abcdef")) << "typing stops at the limit";
    // "Grüße" has 5 characters but 7 bytes in UTF-8, so a limit of 6 that counted bytes would not
    // let it through whole. The literal is split before the "e" because a hex escape takes in
    // every hex digit after it, and "\x9fe" would be one escape.
    item("textArea")
        ->setProperty("text",
                      QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                        "e"));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(m_texts.size(), 1U);
    // The id is above 2147483647, the largest signed 32-bit number, so it needs the full unsigned
    // range all the way to the answer.
    EXPECT_EQ(m_texts[0].edit_id(), 4000000002u);
    EXPECT_EQ(m_texts[0].text(),
              "Gr\xc3\xbc\xc3\x9f"
              "e");
    EXPECT_FALSE(m_pDialog->isDialogOpen());

    protocol::GameserverMessageEditList list;
    list.set_list_type(protocol::LIST_TYPE_HOUSE_SUBOWNERS);
    list.set_edit_id(12);
    list.set_text("Mira\nBrom");
    handler()->handleEditListMessage(list);
    ASSERT_TRUE(dialogShows(*m_pDialog));
    EXPECT_EQ(itemText("captionText"), qtTrId("edit_text_edit_list"));
    EXPECT_EQ(itemText("descriptionText"), qtTrId("edit_text_one_per_line"));
    // The message sets no limit, so 1999 is the client's own for lists, as 255 is for the guild
    // message below.
    EXPECT_EQ(m_pDialog->uiData().getMaximumEditTextLength(), 1999);
    EXPECT_TRUE(itemShown("listLogo"));
    // Plain Return would send the list here. The names are expected in the order Mira, Brom, Ilse,
    // so this also needs the cursor to start behind the received text.
    QTest::keyClick(&window(), Qt::Key_Return, Qt::ShiftModifier);
    typeLatin1(QStringLiteral("Ilse"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("edit-text-house-list"));
    click("okButton");
    ASSERT_EQ(m_lists.size(), 1U);
    EXPECT_EQ(m_lists[0].list_type(), protocol::LIST_TYPE_HOUSE_SUBOWNERS);
    // The request's edit id comes back under the name list id.
    EXPECT_EQ(m_lists[0].list_id(), 12u);
    EXPECT_EQ(m_lists[0].text(), "Mira\nBrom\nIlse");

    protocol::GameserverMessageEditGuildMessage guild;
    guild.set_text(std::string(250, 'x'));
    handler()->handleEditGuildMessageMessage(guild);
    EXPECT_EQ(itemText("captionText"), qtTrId("edit_text_caption"));
    EXPECT_EQ(m_pDialog->uiData().getMaximumEditTextLength(), 255);
    // 250 characters are there and 255 are allowed, so five of the ten keys get in: "01234" stays
    // and "56789" is dropped.
    typeLatin1(QStringLiteral("0123456789"));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(m_guildMessages.size(), 1U);
    EXPECT_EQ(m_guildMessages[0].text(), std::string(250, 'x') + "01234");
    // One message of each kind, so no request was answered twice or with another request's message
    // as well.
    EXPECT_EQ(messagesSent(), 3);
}

// Goes through the ways to leave the dialog that must not answer: ok on a read-only text, a
// report, Escape and a change of session. The sum of sent messages is checked once at the end and
// covers them all.
TEST_F(EditTextDialogViewTest, ReadOnlyTextsAndReportsSendNothingBack)
{
    // The first argument is the caption, which keeps its angle brackets as written; the text
    // itself is empty.
    m_pDialog->showReadOnlyText(QStringLiteral("Licences <all>"), QString());
    EXPECT_EQ(itemText("captionText"), QStringLiteral("Licences <all>"));
    EXPECT_EQ(m_pDialog->uiData().getMaximumEditTextLength(), 0);
    EXPECT_TRUE(item("textArea")->property("readOnly").toBool());
    click("okButton");
    EXPECT_FALSE(m_pDialog->isDialogOpen());

    m_pDialog->showEditTextDialog(31, QStringLiteral("rude words"), 400, object(3102, {true, false, true}),
                                  QStringLiteral("Grumpy"), false, QString());
    // Makes the shown text differ from the received one. A report has to quote what its author
    // wrote, not what the reporting player made of it.
    item("textArea")->setProperty("text", QStringLiteral("edited"));
    click("reportButton");
    ASSERT_EQ(m_actions.size(), 1U);
    const auto* pReport = dynamic_cast<const marok::gameactions::TGameActionReportText*>(m_actions[0].get());
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->getType(), 152);
    EXPECT_EQ(pReport->getCharacterName(), QStringLiteral("Grumpy"));
    // The report carries the edit id 31, which tells the text it is about.
    EXPECT_EQ(pReport->getValue(), 31u);
    EXPECT_EQ(pReport->getText(), QStringLiteral("rude words")) << "the text as received, not as edited";
    // Reporting leaves the dialog open. Escape then closes it and drops the edited text unsent.
    EXPECT_TRUE(m_pDialog->isDialogOpen());
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(m_pDialog->isDialogOpen());

    // A new session closes an open request unanswered.
    m_pDialog->showEditGuildMessageDialog(QStringLiteral("old"));
    m_pDialog->connectToGameSession(nullptr);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    EXPECT_EQ(messagesSent(), 0);
    // Still the one report: neither Escape nor the change of session published an action.
    EXPECT_EQ(m_actions.size(), 1U);
}

// The object beside the text, drawn from the kit's sprites as the running client draws it.
TEST_F(EditTextDialogViewTest, TheObjectBesideTheTextIsDrawnWithItsSprite)
{
    // The road holds the sprite and appearance managers that the resolver and the factory below
    // are built from, so it is declared first and destroyed last.
    const std::unique_ptr<marok::assets::TAssetLoadingRoad> pRoad = marok::test::assetkit::loadKitAssetRoad();
    ASSERT_NE(pRoad, nullptr);
    const auto pResolver = std::make_shared<marok::sprites::TSpriteResolver>(pRoad->m_pSpritesheetManager, nullptr);
    auto pTextures = std::make_unique<marok::renderer::TSpriteTextureProvider>(&window(), pResolver);
    const auto pFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(
        pRoad->m_pAppearancesManager);
    marok::appearances::TAppearanceInstanceGenericStoragesManager storages(pFactory);
    // The context does not take ownership of either object. Both are set before the dialog opens,
    // so the view finds them when it first evaluates its bindings.
    engine().rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), pTextures.get());
    engine().rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"), &storages);
    constexpr quint16 KIT_HELM = 130;

    // The helm comes from the kit's own appearances, unlike those made by object(), whose sprite
    // info is empty.
    m_pDialog->showEditTextDialog(5, QStringLiteral("A helm with a name scratched in."), 400,
                                  pFactory->createObject(KIT_HELM, {}, marok::appearances::TAnimationInfo()),
                                  QStringLiteral("Mira"), false, QString());
    ASSERT_TRUE(dialogShows(*m_pDialog));
    QQuickItem* pFrame = item("pictureFrame");
    ASSERT_NE(pFrame, nullptr);
    const QColor background = pFrame->property("color").value<QColor>();
    // The sprite is decoded in the background: wait until the frame holds more than its fill.
    int drawnPixels = 0;
    // qWaitFor keeps the event loop running between tries, so the decoded sprite can arrive and be
    // drawn.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The count starts again with each grab, so a failure reports the last picture and not
            // a sum over all tries. Six pixels on each side are left out to keep the frame's edge
            // from counting as a sprite. An empty grab skips the loops, counts 0 and is tried
            // again.
            const QImage image = marok::test::grabItemImage(pFrame);
            drawnPixels = 0;
            for (int y = 6; y < image.height() - 6; ++y)
                for (int x = 6; x < image.width() - 6; ++x)
                    drawnPixels += image.pixelColor(x, y) != background ? 1 : 0;
            return drawnPixels > 50;
        },
        marok::test::waitLimitMilliseconds()))
        << drawnPixels << " pixels differ from the frame's fill";
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("edit-text-kit-object"));

    // The view is closed first, so that it shows no object when its names turn null. The names
    // must be cleared before the test ends, because they point to local objects.
    m_pDialog->closeDialog();
    engine().rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"), nullptr);
    engine().rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), nullptr);
}

}  // namespace edittextdialog_test
