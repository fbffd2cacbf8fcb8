// The text-entry dialogs in their digits-only mode: the generic prompt and the e-mailed login
// code. What Ok (or Return) hands its owner is the text, read as a number.
#include "fixturefield.h"
#include "typingdialogfixture.h"

#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/logindialogs/twofactoremailcodedialogcontroller.h"

namespace marok::gamewindow::test::numberfields {

namespace {

// The largest number that nine digits can spell. It serves as the top of the prompt's range in
// textEntryFields().
constexpr qint64 MOST_PROMPT_DIGITS = 999999999;
constexpr int CODE_LENGTH = 6;
// The largest number that CODE_LENGTH digits can spell: six digits reach 999999. Change the two
// together, or the row's range no longer fits the field's length.
constexpr qint64 MOST_CODE = 999999;

// One digits-only dialog: its controller, the name of its field, and how it opens.
template <class TController>
class TTextEntryField : public TFixtureField<TypingDialogTest>
{
public:
    explicit TTextEntryField(const char* fieldName)
        : m_fieldName(QString::fromLatin1(fieldName))
    {
    }

    void open() override
    {
        // The dialog is made on the first open and kept for later ones, so textEntered is
        // connected once. A second connection to the same dialog would record each entry twice.
        if (!m_pDialog) {
            m_pDialog = makeDialog();
            QObject::connect(m_pDialog.get(), &TController::textEntered,
                             [this](const QString& text) { m_entered.push_back(text); });
        }
        openDialog(*m_pDialog);
        ASSERT_TRUE(dialogShows(*m_pDialog));
    }
    // Looked up by name on each call instead of being kept, so no item pointer is held from one
    // opening of the dialog to the next.
    QQuickItem* field() override { return findItem(m_pDialog->dialogItem(), m_fieldName); }
    QString shownText() override { return textOf(field()); }
    QQuickItem* actButton() override { return findItem(m_pDialog->dialogItem(), QStringLiteral("okButton")); }
    void tearDown() override
    {
        // The dialog goes before the base is torn down, because it was made with the engine and
        // placeholder that come from there.
        m_pDialog.reset();
        TFixtureField::tearDown();
    }

    // Runs act and reads the first text the dialog sent meanwhile. "000123" gives 123, while an
    // empty text, or one that is no number, gives nullopt.
    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool) override
    {
        // Drops what earlier acts sent, so a stale entry cannot pass for the result of this one.
        m_entered.clear();
        act();
        bool ok = false;
        // When nothing was sent, toLongLong does not run and ok stays false. The 0 is therefore
        // never returned as if it had been typed.
        const qint64 value = m_entered.empty() ? 0 : m_entered.front().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return value;
    }

protected:
    virtual std::unique_ptr<TController> makeDialog() = 0;
    virtual void openDialog(TController& dialog) = 0;

private:
    QString m_fieldName;
    std::unique_ptr<TController> m_pDialog;
    std::vector<QString> m_entered;
};

class TPromptDigitsField : public TTextEntryField<TGenericEnterTextDialogController>
{
public:
    TPromptDigitsField()
        : TTextEntryField("textField")
    {
    }

protected:
    std::unique_ptr<TGenericEnterTextDialogController> makeDialog() override
    {
        auto pDialog = std::make_unique<TGenericEnterTextDialogController>(
            QStringLiteral("Amount"), QStringLiteral("How many?"), 0, &engine(), m_pDialogPlaceholder);
        // Set before the dialog is first shown, so the field is in digits-only mode from its first
        // key.
        pDialog->m_digitsOnly = true;
        return pDialog;
    }
    void openDialog(TGenericEnterTextDialogController& dialog) override { dialog.showDialogWithText(QString()); }
};

class TLoginCodeField : public TTextEntryField<TTwoFactorEMailCodeEnterTextDialogController>
{
public:
    TLoginCodeField()
        : TTextEntryField("codeField")
    {
    }

protected:
    std::unique_ptr<TTwoFactorEMailCodeEnterTextDialogController> makeDialog() override
    {
        auto pDialog = std::make_unique<TTwoFactorEMailCodeEnterTextDialogController>(
            QStringLiteral("Login code"), QStringLiteral("The code from the e-mail."), QStringLiteral("New code"),
            false, CODE_LENGTH, &engine(), m_pDialogPlaceholder);
        pDialog->setIntOnly(true);
        return pDialog;
    }
    void openDialog(TTwoFactorEMailCodeEnterTextDialogController& dialog) override { dialog.openDialog(QString()); }
};

}  // namespace

std::vector<TFieldKind> textEntryFields()
{
    // Each row carries a factory instead of a finished field, so building this list creates no
    // field or dialog.
    return {
        {"EnterTextDigits", 0, MOST_PROMPT_DIGITS, [] { return std::make_unique<TPromptDigitsField>(); }},
        {"LoginCodeDigits", 0, MOST_CODE, [] { return std::make_unique<TLoginCodeField>(); }},
    };
}

}  // namespace marok::gamewindow::test::numberfields
