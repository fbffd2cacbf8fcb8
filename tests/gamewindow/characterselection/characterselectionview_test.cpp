// The character list with its real view: the rows the player reads, sorting by the headers,
// pinning, confirming by mouse and keyboard, searching by typing, and closing when idle.
#include "characterselectionfixture.h"

#include "gamewindow/characterselection/characterselectionrows.h"
#include "main/casenames.h"
#include "main/viewcheck.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace marok::gamewindow::test {
namespace characterselectionview_test {

using TRow = TCharacterInformationModelData;

// Starts each test with the dialog open, laid out and translated, and offers mouse and keyboard
// input that goes through the window, so the QML handlers are exercised along with the controller.
class CharacterSelectionViewTest : public CharacterSelectionTest
{
protected:
    void SetUp() override
    {
        CharacterSelectionTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test's body, so the tests can
        // rely on the translation and on an existing dialog.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        // The same size as the fixture's placeholder, so the dialog fills the window and its items
        // lie where a click can reach them.
        showWindow(QSize(800, 600));
        controller().showCharacterSelection();
        ASSERT_NE(controller().dialogItem(), nullptr);
        settle();
    }

    // The fatal check inside only leaves this helper: when the item is missing the test records a
    // failure and goes on without the click.
    void click(const QString& objectName, bool twice = false)
    {
        QQuickItem* pItem = viewItem(objectName);
        ASSERT_NE(pItem, nullptr) << objectName.toStdString();
        // The centre is mapped to scene coordinates, which are the window coordinates QTest
        // expects.
        const QPoint centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
        if (twice)
            QTest::mouseDClick(&window(), Qt::LeftButton, Qt::NoModifier, centre);
        else
            QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centre);
        // Clicks change options whose signals arrive deferred, so without this the following
        // checks could see the old list.
        settle();
    }

    // Row items are named by position, so the name is turned into the current index on each call
    // and the result should not be kept across a change of order.
    QQuickItem* rowItem(const QString& name) { return viewItem(QStringLiteral("row%1").arg(rowIndex(name))); }

    QString rowText(const QString& name, const char* objectName)
    {
        QQuickItem* pText = findItem(rowItem(name), QString::fromLatin1(objectName));
        // The marker is distinct from an empty text, which is a valid result: the world column of
        // Evin Moss is empty.
        return pText ? pText->property("text").toString() : QStringLiteral("<missing>");
    }

    // The view's own selection, counted in the same order as rowNames.
    int currentIndex() { return viewItem(QStringLiteral("characterList"))->property("currentIndex").toInt(); }

    void typeKeys(const char* text)
    {
        // The letters go out one after another without settling in between, so they count as one
        // search text.
        for (const char* pLetter = text; *pLetter != '\0'; ++pLetter)
            QTest::keyClick(&window(), *pLetter);
        settle();
    }
};

TEST_F(CharacterSelectionViewTest, ShowsEachCharacterAsItsWorldAndTournamentAllowAndSavesAScreenshot)
{
    using marok::test::QuickViewTest;
    // The hidden character stays out while the option is off.
    EXPECT_EQ(rowNames(), QStringList({"Aldric Vane", "brina holt", "Cedric 10", "Evin Moss"}));
    struct TExpected
    {
        const char* name;
        QString level;
        QString vocation;
        QString world;
        QString rules;
        TRow::ETournamentParticipantState tournament;
    };
    // What a tournament character shows for level and vocation until the tournament runs.
    const QString hidden = QStringLiteral("---");
    // The world column has three forms: the plain name, the name with an experimental label after
    // a comma, and for a tournament world the label and the phase in place of its name. An
    // unlisted world leaves it empty, and its rules become the unknown text.
    const TExpected expected[] = {
        {"Aldric Vane", "8", "Knight", "Loopworld", englishText("world_pvp_open"), TRow::NoTournament},
        {"brina holt", "120", "Sorcerer", "Mistvale, " + englishText("characterselection_experimental_world"),
         englishText("world_pvp_optional"), TRow::NoTournament},
        {"Cedric 10", hidden, hidden,
         englishText("characterselection_tournament_world") + " " + englishText("tournament_phase_signup"),
         englishText("tournament_type_regular"), TRow::NoTicketBought},
        {"Evin Moss", "9", "Druid", "", englishText("dummy_unknown"), TRow::NoTournament},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        EXPECT_EQ(rowText(name, "nameText"), name);
        EXPECT_EQ(rowText(name, "levelText"), row.level);
        EXPECT_EQ(rowText(name, "vocationText"), row.vocation);
        EXPECT_EQ(rowText(name, "worldText"), row.world);
        EXPECT_EQ(rowText(name, "worldRulesText"), row.rules);
        // The loop variable hides the fixture's row() method, hence the explicit this.
        EXPECT_EQ(this->row(name)->tournamentParticipantState(), row.tournament);
    }
    // The tournament character's outfit is not shown before the tournament runs.
    EXPECT_EQ(qobject_cast<TOutfitQMLInformation*>(row("Cedric 10")->outfit())->id(), 0);
    const auto* pOutfit = qobject_cast<TOutfitQMLInformation*>(row("Aldric Vane")->outfit());
    EXPECT_EQ(pOutfit->id(), 128);
    // Head 78 and torso 69 are different inputs, so equal colours would mean that one of the two
    // was used for both parts.
    EXPECT_NE(pOutfit->headColor(), pOutfit->torsoColor());
    EXPECT_EQ(rowText("Aldric Vane", "marksText"), englishText("characterselection_main_character"));
    // Plain text keeps a name that contains markup from being rendered as such.
    EXPECT_EQ(findItem(rowItem("Aldric Vane"), "nameText")->property("textFormat").toInt(), int(Qt::PlainText));

    // Set while the dialog is open, so this checks that the visible text follows the controller's
    // signal.
    controller().setAccountPremiumStatus(1, 5);
    EXPECT_EQ(viewItem(QStringLiteral("premiumStatusText"))->property("text").toString(),
              controller().accountPremiumStatus());
    // The click travels through the option: the box writes it, and its change signal brings the
    // fifth row in. click() settles, so the row is there for the next check.
    click(QStringLiteral("showHiddenCheckBox"));
    EXPECT_TRUE(options().getBoolOption(config::EClientOption::CharacterSelectionShowHidden));
    EXPECT_EQ(rowNames().size(), 5);
    EXPECT_EQ(rowText("Dara Quell", "marksText"), englishText("characterselection_hidden_character"));
    saveScreenshot(QString(), QStringLiteral("character-selection"));
}

// One header with the orders its two clicks must produce.
struct THeaderCase
{
    const char* name;
    int column;
    // The rows in ascending order; "---" texts are left out, as where they sort depends on the
    // collation of punctuation.
    QStringList ascending;
    // Not always the reverse of the ascending list: rows that rank equal keep their order by name.
    QStringList descending;
};

class CharacterSelectionHeaderTest
    : public CharacterSelectionViewTest
    , public ::testing::WithParamInterface<THeaderCase>
{
};

TEST_P(CharacterSelectionHeaderTest, TwoClicksSortAscendingThenDescendingAndWriteTheOptions)
{
    const THeaderCase& sortCase = GetParam();
    const QString header = QStringLiteral("header%1").arg(sortCase.column);
    // From another column the first click sorts ascending.
    controller().setSortOrder(sortCase.column == CharacterColumn ? OutfitColumn : CharacterColumn, Qt::DescendingOrder);
    settle();
    // Each pass clicks the same header once: the first expects ascending, the second descending.
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        click(header);
        // The options are checked beside the controller, since they carry the chosen order to the
        // next time.
        EXPECT_EQ(options().getIntOption(config::EClientOption::CharacterSelectionSortColumn), sortCase.column);
        EXPECT_EQ(options().getBoolOption(config::EClientOption::CharacterSelectionSortAscendingOrder), ascending);
        EXPECT_EQ(controller().sortOrder(), ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        QStringList names = rowNames();
        // Cedric 10 shows dashes in these two columns, so it is taken out and the table lists only
        // three names for them.
        if (sortCase.column == LevelColumn || sortCase.column == VocationColumn)
            names.removeAll(QStringLiteral("Cedric 10"));
        EXPECT_EQ(names, ascending ? sortCase.ascending : sortCase.descending);
    }
}

// The orders follow from what the rows show. By outfit, Cedric 10 counts as 0 and comes before
// 128, 130 and 136. By status, Aldric Vane can collect, brina holt has collected, and Cedric 10
// and Evin Moss tie, so Cedric 10 stays ahead of Evin Moss in both directions. By vocation it is
// Druid, Knight, Sorcerer. By world, the empty text of Evin Moss comes first.
INSTANTIATE_TEST_SUITE_P(Columns, CharacterSelectionHeaderTest,
                         ::testing::Values(THeaderCase{"Outfit",
                                                       OutfitColumn,
                                                       {"Cedric 10", "Aldric Vane", "brina holt", "Evin Moss"},
                                                       {"Evin Moss", "brina holt", "Aldric Vane", "Cedric 10"}},
                                           THeaderCase{"Character",
                                                       CharacterColumn,
                                                       {"Aldric Vane", "brina holt", "Cedric 10", "Evin Moss"},
                                                       {"Evin Moss", "Cedric 10", "brina holt", "Aldric Vane"}},
                                           // Collectable rewards first; equal ranks go by name, ascending either way.
                                           THeaderCase{"Status",
                                                       StatusColumn,
                                                       {"Aldric Vane", "brina holt", "Cedric 10", "Evin Moss"},
                                                       {"Cedric 10", "Evin Moss", "brina holt", "Aldric Vane"}},
                                           // Numbers by value: 8 before 9 before 120.
                                           THeaderCase{"Level",
                                                       LevelColumn,
                                                       {"Aldric Vane", "Evin Moss", "brina holt"},
                                                       {"brina holt", "Evin Moss", "Aldric Vane"}},
                                           THeaderCase{"Vocation",
                                                       VocationColumn,
                                                       {"Evin Moss", "Aldric Vane", "brina holt"},
                                                       {"brina holt", "Aldric Vane", "Evin Moss"}},
                                           THeaderCase{"World",
                                                       WorldColumn,
                                                       {"Evin Moss", "Aldric Vane", "brina holt", "Cedric 10"},
                                                       {"Cedric 10", "brina holt", "Aldric Vane", "Evin Moss"}}),
                         marok::test::TCaseNameMember());

// The view check at the client's sizes, with the account's characters and with none.
TEST_F(CharacterSelectionViewTest, ShowsFinishedWithCharactersAndWithoutAnyAtBothSizes)
{
    // The placeholder has a fixed size of its own, so the check is given this callback to resize
    // it with the window; otherwise the dialog would stay at 800 by 600.
    const auto placeholderFollows = [this](QSize size) { m_pDialogPlaceholder->setSize(size); };
    QStringList faults = marok::test::unfinishedItemsAtClientSizesOf(window(), controller().dialogItem(),
                                                                     placeholderFollows);
    EXPECT_TRUE(faults.isEmpty()) << "with characters:\n" << faults.join('\n').toStdString();
    // The other half of the check for the empty list: with rows present its text must be hidden.
    EXPECT_FALSE(viewItem(QStringLiteral("emptyListText"))->isVisible());

    const auto account = characterSelectionAccount();
    // Only the characters are removed. The worlds and the session stay, so the empty view comes
    // from the missing characters alone.
    controller().setCharacterList({}, account.worlds, account.session);
    settle();
    ASSERT_TRUE(rowNames().isEmpty());
    // An empty list says so.
    EXPECT_TRUE(viewItem(QStringLiteral("emptyListText"))->isVisible());
    // The size check above has resized the placeholder, so it is matched to the window again
    // before the picture is taken.
    m_pDialogPlaceholder->setSize(window().size());
    saveScreenshot(QString(), QStringLiteral("character-selection-empty"));
    faults = marok::test::unfinishedItemsAtClientSizesOf(window(), controller().dialogItem(), placeholderFollows);
    EXPECT_TRUE(faults.isEmpty()) << "without characters:\n" << faults.join('\n').toStdString();
}

TEST_F(CharacterSelectionViewTest, APinnedRowComesFirstInBothOrdersAndGoesBackWhenUnpinned)
{
    // The options store a pinned character as the SHA-256 digest of its UTF-8 name, so the
    // expected entry is computed the same way.
    const QByteArray digest = QCryptographicHash::hash(QStringLiteral("Evin Moss").toUtf8(),
                                                       QCryptographicHash::Sha256);
    // The order before any pin, kept for the comparison at the end.
    const QStringList unpinned = rowNames();
    QQuickItem* pPin = findItem(rowItem("Evin Moss"), QStringLiteral("pinButton"));
    ASSERT_NE(pPin, nullptr);
    const QPoint pinCentre = pPin->mapToScene(QPointF(pPin->width() / 2, pPin->height() / 2)).toPoint();
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, pinCentre);
    settle();
    EXPECT_EQ(options().getPinnedCharacters(), std::set<QByteArray>({digest}));
    // In ascending order Evin Moss is last without a pin, so being first shows that the pin
    // outranks the sorting.
    EXPECT_EQ(rowNames().first(), QStringLiteral("Evin Moss"));
    EXPECT_TRUE(row("Evin Moss")->isPinned());
    controller().setSortOrder(CharacterColumn, Qt::DescendingOrder);
    settle();
    EXPECT_EQ(rowNames(), QStringList({"Evin Moss", "Cedric 10", "brina holt", "Aldric Vane"}));

    // Back to the order in which unpinned was recorded, since the last comparison would otherwise
    // differ because of the sorting.
    controller().setSortOrder(CharacterColumn, Qt::AscendingOrder);
    settle();
    // Unpinned through the controller; the stored digest has to go too, not only the row's
    // position.
    controller().onPinnedChanged(QStringLiteral("Evin Moss"), false);
    settle();
    EXPECT_TRUE(options().getPinnedCharacters().empty());
    EXPECT_EQ(rowNames(), unpinned);
}

// The chosen row is a character, not a place in the list: a pin click, which moves the rows,
// leaves the chosen character chosen, and so does the list shown again after a session. Only the
// chosen row draws the mark of a radio button that is on, pinned or not.
TEST_F(CharacterSelectionViewTest, TheChosenCharacterStaysChosenWhileRowsMoveAndAfterASession)
{
    QSignalSpy logins(&controller(), &TCharacterSelectionController::requestCharacterLogin);
    // Looks the row up by name on each call, because every pin click may move the rows.
    const auto clickPin = [this](const char* name) {
        QQuickItem* pPin = findItem(rowItem(QString::fromLatin1(name)), QStringLiteral("pinButton"));
        ASSERT_NE(pPin, nullptr) << name;
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          pPin->mapToScene(QPointF(pPin->width() / 2, pPin->height() / 2)).toPoint());
        settle();
    };
    // Collects every row whose mark is visible, so a result of exactly one name also proves that
    // no other row is marked.
    const auto markedRows = [this] {
        QStringList marked;
        for (const QString& name : rowNames()) {
            QQuickItem* pMark = findItem(rowItem(name), QStringLiteral("selectedMark"));
            if (pMark != nullptr && pMark->isVisible())
                marked << name;
        }
        return marked;
    };
    const auto loggedIn = [&logins] {
        // Takes the login out of the spy, so each call reports a new one. If no login was asked
        // for, the placeholder text fails the comparison where reading an empty spy would be an
        // error.
        return logins.isEmpty() ? QStringLiteral("<nobody>")
                                : logins.takeFirst().at(0).value<authentication::TCharacterLoginData>().characterName;
    };

    // Before any click the first row is chosen, and stays so when a pin moves another above it.
    const QString first = rowNames().first();
    clickPin("Cedric 10");
    EXPECT_EQ(markedRows(), QStringList{first});
    // The second click takes the pin off again, so the next part starts from the original order.
    clickPin("Cedric 10");
    click(QStringLiteral("row%1").arg(rowIndex("Cedric 10")));
    // Pins a row other than the chosen one: brina holt moves to the top, past Cedric 10, and the
    // choice must not stay behind at the old index.
    clickPin("brina holt");
    EXPECT_EQ(rowNames().first(), QStringLiteral("brina holt"));
    EXPECT_EQ(markedRows(), QStringList{"Cedric 10"});
    // Now the chosen row itself is pinned and moves.
    clickPin("Cedric 10");
    EXPECT_EQ(markedRows(), QStringList{"Cedric 10"});
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(loggedIn(), QStringLiteral("Cedric 10"));

    // brina holt was played; the flow closed the list for her session and shows it again after.
    controller().hideCharacterSelection();
    // The name is set while the list is hidden, as the flow does it, and has to decide the chosen
    // row when the list opens.
    controller().setLastSelectedCharacterName(QStringLiteral("brina holt"));
    controller().showCharacterSelection();
    settle();
    EXPECT_EQ(markedRows(), QStringList{"brina holt"});
    // brina holt was pinned earlier, so this click unpins her and the chosen row moves down
    // instead of up.
    clickPin("brina holt");
    EXPECT_EQ(markedRows(), QStringList{"brina holt"});
    // A click on another row replaces the choice made from the last session.
    click(QStringLiteral("row%1").arg(rowIndex("Aldric Vane")));
    clickPin("Aldric Vane");
    EXPECT_EQ(markedRows(), QStringList{"Aldric Vane"});
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(loggedIn(), QStringLiteral("Aldric Vane"));
    // The keys move from the chosen character's row.
    const int next = rowIndex("Aldric Vane") + 1;
    QTest::keyClick(&window(), Qt::Key_Down);
    settle();
    EXPECT_EQ(markedRows(), QStringList{rowNames().at(next)});
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(loggedIn(), rowNames().at(next));
}

TEST_F(CharacterSelectionViewTest, DoubleClickAndReturnEachAskOnceForTheLoginWithTheWorldsRoutes)
{
    QSignalSpy logins(&controller(), &TCharacterSelectionController::requestCharacterLogin);
    const QString aldricRow = QStringLiteral("row%1").arg(rowIndex("Aldric Vane"));
    click(aldricRow, true);
    // The two clicks of a double click must lead to one login, not to one per click.
    ASSERT_EQ(logins.count(), 1);
    // Taking the entry out empties the spy, so the count of 1 further down belongs to the second
    // login alone.
    const auto login = logins.takeFirst().at(0).value<authentication::TCharacterLoginData>();
    EXPECT_EQ(login.characterName, QStringLiteral("Aldric Vane"));
    EXPECT_EQ(login.worldName, QStringLiteral("Loopworld"));
    // World 1 of the fixture: the addresses carry its id, and the ports are 7100 + 1 and 7200 + 1.
    // Swapped routes would show here.
    EXPECT_EQ(login.unprotectedAddress, QStringLiteral("127.0.1.1"));
    EXPECT_EQ(login.protectedAddress, QStringLiteral("127.0.1.2"));
    EXPECT_EQ(login.unprotectedPort, 7101);
    EXPECT_EQ(login.protectedPort, 7201);
    EXPECT_TRUE(login.tutorial);
    EXPECT_TRUE(login.isMale);

    // A single click only selects; the Return key then confirms the chosen row.
    click(QStringLiteral("row%1").arg(rowIndex("brina holt")));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(logins.count(), 1);
    const auto second = logins.takeFirst().at(0).value<authentication::TCharacterLoginData>();
    EXPECT_EQ(second.characterName, QStringLiteral("brina holt"));
    EXPECT_EQ(second.worldName, QStringLiteral("Mistvale"));
    EXPECT_FALSE(second.isMale);
    // Two logins were asked for but one is pending: a new confirmation replaces the waiting logins
    // and does not add to them.
    ASSERT_EQ(controller().pendingLogins().size(), 1u);
}

TEST_F(CharacterSelectionViewTest, ACharacterOnAnUnknownWorldOrARowOutOfRangeLogsNobodyIn)
{
    QSignalSpy logins(&controller(), &TCharacterSelectionController::requestCharacterLogin);
    // Evin Moss lives on world 9, for which the account has no address, so even a double click
    // cannot start a login.
    click(QStringLiteral("row%1").arg(rowIndex("Evin Moss")), true);
    // Four rows are shown, with indexes 0 to 3, so 4 is the first past the end; -1 is what a
    // lookup without a result gives.
    controller().onCharacterSelectionConfirmed({-1, 4, 99});
    EXPECT_EQ(logins.count(), 0);
    EXPECT_TRUE(controller().pendingLogins().empty());
    // A confirmation that finds no login leaves the dialog open, so the player can choose again.
    EXPECT_TRUE(controller().isCharacterSelectionShown());
    EXPECT_TRUE(controller().dialogItem()->isVisible());
    // Of several rows the first that can log in is asked for.
    controller().onCharacterSelectionConfirmed({rowIndex("Evin Moss"), rowIndex("Cedric 10"), rowIndex("brina holt")});
    ASSERT_EQ(logins.count(), 1);
    EXPECT_EQ(logins.at(0).at(0).value<authentication::TCharacterLoginData>().characterName,
              QStringLiteral("Cedric 10"));
    // Evin Moss is dropped, Cedric 10 is asked for, and brina holt waits behind him: two of the
    // three rows stay pending.
    EXPECT_EQ(controller().pendingLogins().size(), 2u);
}

TEST_F(CharacterSelectionViewTest, TypedLettersSelectTheFirstNameContainingThemIgnoringCase)
{
    // Upper-case letters against a lower-case name, matching in its middle rather than at its
    // start.
    typeKeys("HOL");
    EXPECT_EQ(currentIndex(), rowIndex("brina holt"));
    // Only the chosen row's circle is filled, as a radio button's.
    for (const char* name : {"Aldric Vane", "brina holt", "Evin Moss"})
        EXPECT_EQ(findItem(rowItem(name), QStringLiteral("selectedMark"))->isVisible(),
                  QString::fromLatin1(name) == QStringLiteral("brina holt"))
            << name;
    typeKeys("x");
    // No name holds "holx" nor "x": the selection stays.
    EXPECT_EQ(currentIndex(), rowIndex("brina holt"));
    // Asked directly, a search without a match gives -1; the view must keep its selection in that
    // case.
    EXPECT_EQ(controller().getCharacterIndexForSearchString(QStringLiteral("zz")), -1);
    EXPECT_EQ(controller().getCharacterIndexForSearchString(QStringLiteral("MOSS")), rowIndex("Evin Moss"));
}

TEST_F(CharacterSelectionViewTest, EscapeAndCancelEachAbortOnceThoughTheFlowClosesAgain)
{
    // Both ways out run through the same checks, one after the other on the same controller, so
    // the second pass also shows that the dialog can be opened again after an abort.
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Escape" : "Cancel");
        // SetUp has opened the dialog for the first pass; the second finds it closed by the first.
        if (!controller().isCharacterSelectionShown()) {
            controller().showCharacterSelection();
            settle();
        }
        // Both spies are made anew in each pass, so the counts start at zero and an abort from the
        // pass before is not included.
        QSignalSpy aborts(&controller(), &TDialogControllerBase::abort);
        QSignalSpy closes(&controller(), &TDialogControllerBase::dialogClosed);
        if (byKey) {
            QTest::keyClick(&window(), Qt::Key_Escape);
            settle();
        } else {
            click(QStringLiteral("cancelButton"));
        }
        // The login flow closes the list in answer to an abort, though it is already closed by
        // then. This second close must not emit anything again.
        controller().hideCharacterSelection();
        EXPECT_EQ(aborts.count(), 1);
        EXPECT_EQ(closes.count(), 1);
        EXPECT_FALSE(controller().isCharacterSelectionShown());
        // Closing also drops the dialog item, so code that looks up view items needs the dialog to
        // be shown.
        EXPECT_EQ(controller().dialogItem(), nullptr);
        // With the dialog gone neither timer may keep running, or it would act on a list that
        // nobody sees.
        EXPECT_FALSE(controller().autoCloseTimer().isActive());
        EXPECT_FALSE(controller().serverSaveTimer().isActive());
    }
}

// The idle timer is single-shot at 30000 milliseconds, thirty seconds; input in the window starts
// it over. The test never waits for it: it stops the timer to see whether an input starts it and
// emits the timeout itself.
TEST_F(CharacterSelectionViewTest, KeysWheelAndButtonsRestartTheIdleTimerAMoveDoesNotAndItsTimeoutAborts)
{
    QTimer& timer = controller().autoCloseTimer();
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 30000);
    EXPECT_TRUE(timer.isSingleShot());
    const QPoint inside(20, 20);
    // Each input is stored as a function under a name, so one loop can apply the same check and
    // report which input failed. Press and release are separate entries, as each has to restart
    // the timer by itself.
    const std::vector<std::pair<const char*, std::function<void()>>> inputs = {
        {"key", [this] { QTest::keyClick(&window(), Qt::Key_Down); }},
        {"press", [&] { QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, inside); }},
        {"release", [&] { QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, inside); }},
        {"wheel",
         [&] {
             // Built by hand with an angle of 120, one usual wheel step, and no pixel distance.
             QWheelEvent wheel(inside, window().mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             // sendEvent delivers at once and does not take ownership, so the event can live on
             // the stack.
             QCoreApplication::sendEvent(&window(), &wheel);
         }},
    };
    for (const auto& [name, send] : inputs) {
        SCOPED_TRACE(name);
        // Stopped first, as a timer that was already running would look active whether the input
        // reached it or not.
        timer.stop();
        send();
        EXPECT_TRUE(timer.isActive());
    }
    timer.stop();
    // Moving the pointer does not count as input: after settling, the stopped timer must still be
    // stopped.
    QTest::mouseMove(&window(), QPoint(40, 40));
    settle();
    EXPECT_FALSE(timer.isActive());

    // Running again before the timeout, so that the last check also shows that closing stops it.
    timer.start();
    QSignalSpy aborts(&controller(), &TDialogControllerBase::abort);
    // Stands in for thirty idle seconds and must lead to the same abort as the Cancel button.
    Q_EMIT timer.timeout({});
    EXPECT_EQ(aborts.count(), 1);
    EXPECT_FALSE(controller().isCharacterSelectionShown());
    // Hidden, the filter no longer restarts anything.
    QTest::keyClick(&window(), Qt::Key_Down);
    EXPECT_FALSE(timer.isActive());
}

}  // namespace characterselectionview_test
}  // namespace marok::gamewindow::test
