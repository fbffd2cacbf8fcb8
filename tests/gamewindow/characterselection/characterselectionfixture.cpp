/*
 * Builds a complete character selection controller on a fake clock, scripted random numbers and
 * its own options, and feeds it a fixed account of characters and worlds. SetUp creates the parts
 * in the order in which they depend on each other, lets pending events run and then hands over the
 * account without showing the dialog. TearDown releases the controller before the things it was
 * built on. The lookup helpers read the controller's current rows by character name, so tests do
 * not depend on where sorting and pinning put a row.
 */
#include "characterselectionfixture.h"

#include "input/eventfiltermanager.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QCoreApplication>
#include <QTest>

namespace marok::gamewindow::test {

// The range is recorded before the script is consulted, so draws after the script's end show up in
// asked too. The number is returned as scripted even when it lies outside the range, which lets a
// test check how the caller deals with that.
int TScriptedRandomNumbers::getRandomNumber(int minimum, int maximum)
{
    asked.append({minimum, maximum});
    if (m_numbers.empty())
        return 0;
    const int number = m_numbers.front();
    m_numbers.pop_front();
    return number;
}

// Returns a new copy on each call, so a test can change one field and pass the account in again to
// see what that single difference causes.
TCharacterSelectionAccount characterSelectionAccount()
{
    using authentication::TCharacterListEntry;
    using authentication::TWorldListEntry;
    TCharacterSelectionAccount account;
    const auto world = [&account](qint32 id, const char* name, int pvpType, int previewState, int tournamentType) {
        TWorldListEntry entry;
        entry.id = id;
        entry.name = QString::fromLatin1(name);
        entry.unprotectedAddress = QStringLiteral("127.0.%1.1").arg(id);
        entry.protectedAddress = QStringLiteral("127.0.%1.2").arg(id);
        entry.unprotectedPort = 7100 + id;
        entry.protectedPort = 7200 + id;
        entry.pvpType = pvpType;
        entry.previewState = previewState;
        entry.tournamentWorldType = tournamentType;
        account.worlds[id] = entry;
    };
    world(1, "Loopworld", 0, 0, 0);
    world(2, "Cupfield", 0, 0, 1);
    world(3, "Mistvale", 1, 1, 0);
    const auto character = [&account](const char* name, qint32 worldId, qint32 level, const char* vocation,
                                      qint32 dailyRewardState, quint16 outfitId) -> TCharacterListEntry& {
        TCharacterListEntry entry;
        entry.name = QString::fromUtf8(name);
        entry.worldId = worldId;
        entry.level = level;
        entry.vocation = QString::fromLatin1(vocation);
        entry.dailyRewardState = dailyRewardState;
        entry.outfitId = outfitId;
        entry.headColor = 78;
        entry.torsoColor = 69;
        entry.legsColor = 58;
        entry.detailColor = 76;
        account.characters.append(entry);
        // The reference points into the list and the next append may move the elements, so a
        // caller has to finish with it before adding another character.
        return account.characters.last();
    };
    TCharacterListEntry& aldric = character("Aldric Vane", 1, 8, "Knight", 1, 128);
    aldric.isMainCharacter = true;
    aldric.isMale = true;
    aldric.tutorial = true;
    // The lower-case name shows whether sorting ignores case, and the level 120 beside 8 and 9
    // whether levels sort as numbers.
    character("brina holt", 3, 120, "Sorcerer", 0, 130);
    character("Cedric 10", 2, 30, "Paladin", 2, 129);
    character("Dara Quell", 1, 45, "Paladin", 1, 131).isHidden = true;
    character("Evin Moss", 9, 9, "Druid", 2, 136);
    account.session.tournamentTicketPurchaseState = 0;
    account.session.tournamentCyclePhase = 0;
    return account;
}

void CharacterSelectionTest::SetUp()
{
    // The base comes first: the engine and content item used below belong to it.
    QuickViewTest::SetUp();
    marok::qmlcomponents::initQmlComponentsResources();
    m_pEventFilterManager = std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr);
    m_pStack = std::make_shared<TDialogStackController>(m_pEventFilterManager);
    // The global has to name this stack before the controller is made and used; TearDown clears it
    // so that the next test starts without it.
    dialogStackControllerInstance = m_pStack;
    // Parented to the content item, which owns it; the fixture only keeps a plain pointer and must
    // not delete it.
    m_pDialogPlaceholder = new QQuickItem(contentItem());
    m_pDialogPlaceholder->setObjectName(QStringLiteral("dialogPlaceholder"));
    m_pDialogPlaceholder->setSize(QSizeF(800, 600));
    // Takes the start time as it is now, so a derived fixture has to set m_startMilliseconds, and
    // likewise m_randomNumbers, before calling this SetUp.
    m_pClock = std::make_shared<marok::test::TFakeClock>(m_startMilliseconds);
    m_pRandom = std::make_shared<TScriptedRandomNumbers>(m_randomNumbers);
    m_pOptions = std::make_shared<config::TClientOptions>();
    m_pOptions->setIntOption(config::EClientOption::CharacterSelectionSortColumn, CharacterColumn);
    m_pOptions->setBoolOption(config::EClientOption::CharacterSelectionSortAscendingOrder, true);
    m_pOptions->setBoolOption(config::EClientOption::CharacterSelectionShowHidden, false);
    m_pOptions->setBoolOption(config::EClientOption::CharacterSelectionShowOutfits, true);
    m_pController = std::make_unique<TCharacterSelectionController>(&engine(), m_pDialogPlaceholder, m_pOptions,
                                                                    m_pClock, m_pRandom);
    // Delivers the change signals of the options set above before the account arrives. Otherwise
    // they could come later and disturb a test that counts list changes.
    settle();
    const auto account = characterSelectionAccount();
    m_pController->setCharacterList(account.characters, account.worlds, account.session);
}

void CharacterSelectionTest::TearDown()
{
    // The controller goes while its options, clock, stack and engine still exist; the base, which
    // holds the engine, is torn down last.
    m_pController.reset();
    dialogStackControllerInstance.reset();
    QuickViewTest::TearDown();
}

QStringList CharacterSelectionTest::rowNames() const
{
    QStringList names;
    // The static casts here and in row() rely on the controller's list holding nothing but
    // character rows.
    for (const QObject* pRow : m_pController->characterList())
        names << static_cast<const TCharacterInformationModelData*>(pRow)->characterName();
    return names;
}

// Null when the name is not in the shown list, for example a hidden character; callers that
// dereference the result directly must name a listed one.
const TCharacterInformationModelData* CharacterSelectionTest::row(const QString& name) const
{
    for (const QObject* pRow : m_pController->characterList()) {
        const auto* pData = static_cast<const TCharacterInformationModelData*>(pRow);
        if (pData->characterName() == name)
            return pData;
    }
    return nullptr;
}

int CharacterSelectionTest::rowIndex(const QString& name) const
{
    // The position in the current order, or -1 when absent, so an index has to be asked for again
    // after sorting or pinning.
    return rowNames().indexOf(name);
}

QQuickItem* CharacterSelectionTest::viewItem(const QString& objectName)
{
    return findItem(m_pController->dialogItem(), objectName);
}

void CharacterSelectionTest::settle()
{
    QCoreApplication::processEvents();
    // Outside a running event loop processEvents does not carry out deleteLater, so those
    // deletions are sent explicitly. The second pass then handles the events that the deletions
    // posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace marok::gamewindow::test
