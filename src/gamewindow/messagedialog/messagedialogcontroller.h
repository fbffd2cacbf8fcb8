#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QKeySequence>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <vector>

class QQmlEngine;
class QQuickItem;

namespace marok::gamewindow {

// One button of a message dialog: what it reports, its already translated label and the keys
// that press it besides the mouse.
class TMessageDialogButton : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(EMessageDialogButtonIdentifier identifier READ identifier CONSTANT)

public:
    enum EMessageDialogButtonIdentifier : int {
        OK = 0,
        CANCEL = 1,
        YES = 2,
        NO = 3,
        USER_DEFINED = 4,
    };
    Q_ENUM(EMessageDialogButtonIdentifier)

    enum EKeyFlag : int {
        NO_KEYS = 0,
        // "Return", then "Enter".
        RETURN_OR_ENTER = 1,
        // "Esc".
        ESCAPE = 2,
    };

    TMessageDialogButton(EMessageDialogButtonIdentifier identifier, QString label, int keyFlags);
    // A button on one key of its own.
    TMessageDialogButton(EMessageDialogButtonIdentifier identifier, QString label, const QKeySequence& keySequence);
    // Identifier, label, keys and QObject parent.
    TMessageDialogButton(const TMessageDialogButton& other);
    TMessageDialogButton& operator=(const TMessageDialogButton& other);
    ~TMessageDialogButton() override;

    EMessageDialogButtonIdentifier identifier() const { return m_identifier; }
    QString label() const { return m_label; }
    const std::vector<QKeySequence>& keys() const { return m_keys; }

private:
    EMessageDialogButtonIdentifier m_identifier;
    QString m_label;
    std::vector<QKeySequence> m_keys;
};

using EMessageDialogButtonIdentifier = TMessageDialogButton::EMessageDialogButtonIdentifier;

// "ok" on Return, Enter and Esc.
std::vector<TMessageDialogButton> createOkButtons();
// "cancel" on Return, Enter and Esc.
std::vector<TMessageDialogButton> createCancelButtons();
// "ok" on Return and Enter, "cancel" on Esc.
std::vector<TMessageDialogButton> createOkCancelButtons();
// "yes" on Return and Enter, "no" on Esc.
std::vector<TMessageDialogButton> createYesNoButtons();

// The client's modal message box: caption, message, an optional check box and a row of buttons.
// A click or a button's key reports the button through buttonClicked, then acceptClicked (OK,
// YES) or discardClicked (CANCEL, NO).
class TMessageDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    static const QUrl DIALOG_URL;

    TMessageDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);
    ~TMessageDialogController() override;

    // Set by the owner before showing. Every handled click ends with closeDialog, after the
    // handlers.
    bool m_CloseDialogOnButtonClick = false;
    bool m_TextCentered = false;
    // The message is styled text (a rich-text subset) rather than plain text.
    bool m_UseStyledText = false;

    // Creates the dialog once, sets texts and buttons and shows it on top. A QML failure is
    // thrown as std::runtime_error.
    void showMessage(const QString& caption, const QString& message, const std::vector<TMessageDialogButton>& buttons);
    // Creates the dialog when needed; call before showMessage.
    void setCheckBox(const QString& text, bool checked);
    // False while there is no dialog item.
    bool isCheckBoxChecked() const;

    void createDialogItem() override;

    // The buttons of the last showMessage.
    const std::vector<TMessageDialogButton*>& buttons() const { return m_Buttons; }

    Q_INVOKABLE void onDialogButtonClicked(QVariant Identifier, bool CheckBoxIsChecked);
    Q_INVOKABLE void onDialogReturnKeyPressed();
    Q_INVOKABLE void onDialogEscapeKeyPressed();
    // A key with any modifier matches no button key.
    Q_INVOKABLE void onDialogKeyPressed(int Key, int Modifiers);

Q_SIGNALS:
    void buttonClicked(marok::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier,
                       bool CheckBoxIsChecked);
    void acceptClicked(bool CheckBoxIsChecked);
    void discardClicked(bool CheckBoxIsChecked);

private:
    void onKeySequencePressed(const QKeySequence& keySequence);
    void deleteButtons();

    std::vector<TMessageDialogButton*> m_Buttons;
};

}  // namespace marok::gamewindow
