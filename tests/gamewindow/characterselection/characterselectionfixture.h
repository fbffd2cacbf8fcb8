#pragma once

#include "authentication/authenticationtypes.h"
#include "config/clientoptions.h"
#include "gamewindow/characterselection/characterinformationmodeldata.h"
#include "gamewindow/characterselection/characterselectioncontroller.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "main/fakeclock.h"
#include "main/quickviewfixture.h"
#include "shared/randomnumbergenerator.h"

#include <QQuickItem>
#include <QStringList>

#include <deque>
#include <memory>

namespace marok::gamewindow::test {

// Draws the numbers the test scripted, in order; 0 once they ran out.
class TScriptedRandomNumbers : public ::shared::TRandomNumberGenerator
{
public:
    explicit TScriptedRandomNumbers(std::deque<int> numbers)
        : m_numbers(std::move(numbers))
    {
    }
    int getRandomNumber(int minimum, int maximum) override;

    QList<QPair<int, int>> asked;

private:
    std::deque<int> m_numbers;
};

// The account of the tests: five characters on three worlds, one of them a tournament world in
// registration and one experimental; "Dara Quell" is hidden, "Evin Moss" lives on a world the
// answer does not list.
struct TCharacterSelectionAccount
{
    authentication::TCharacterList characters;
    authentication::TWorldList worlds;
    authentication::TPlaySessionData session;
};
TCharacterSelectionAccount characterSelectionAccount();

// The controller over a window with a dialog placeholder, the dialog stack, its own options and
// a fake clock; the account is set but the dialog is not shown.
class CharacterSelectionTest : public marok::test::QuickViewTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Before SetUp: when the controller is made.
    qint64 m_startMilliseconds = 0;
    std::deque<int> m_randomNumbers;

    TCharacterSelectionController& controller() { return *m_pController; }
    config::TClientOptions& options() { return *m_pOptions; }
    // The names of the list's rows in order.
    QStringList rowNames() const;
    const TCharacterInformationModelData* row(const QString& name) const;
    int rowIndex(const QString& name) const;
    QQuickItem* viewItem(const QString& objectName);
    // Lets the options' deferred change signals arrive.
    void settle();

    std::shared_ptr<marok::test::TFakeClock> m_pClock;
    std::shared_ptr<TScriptedRandomNumbers> m_pRandom;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<TDialogStackController> m_pStack;
    QQuickItem* m_pDialogPlaceholder = nullptr;
    std::unique_ptr<TCharacterSelectionController> m_pController;
};

}  // namespace marok::gamewindow::test
