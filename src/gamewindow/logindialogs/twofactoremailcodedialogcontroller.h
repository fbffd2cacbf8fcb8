#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QString>
#include <QUrl>

namespace marok::gamewindow {

// The login code that the login service mailed, for an account protected by e-mail. An extra
// button asks for a new code; its owner decides whether it shows and writes the note below the
// input (the service's answer to that request).
class TTwoFactorEMailCodeEnterTextDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    static const QUrl DIALOG_URL;

    TTwoFactorEMailCodeEnterTextDialogController(QString caption, QString description, QString buttonDescription,
                                                 bool buttonVisible, int maxInputLength, QQmlEngine* pEngine,
                                                 QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TTwoFactorEMailCodeEnterTextDialogController() override;

    // Shows the dialog with `text` in the field.
    virtual void openDialog(const QString& text);
    // The note is not part of a new item: its owner sets it on the item it sees.
    void createDialogItem() override;

    // The owner's settings: each is kept and written onto the item when there is one.
    void setButtonVisible(bool visible);
    void setAdditionalInfo(const QString& text);
    void setAdditionalInfoTextVisible(bool visible);
    // Before opening: digits only.
    void setIntOnly(bool intOnly) { m_intOnly = intOnly; }

    QString enteredText() const { return m_enteredText; }
    bool buttonVisible() const { return m_buttonVisible; }
    QString additionalInfo() const { return m_additionalInfo; }
    bool additionalInfoTextVisible() const { return m_additionalInfoTextVisible; }

Q_SIGNALS:
    void textEntered(QString EnteredText);
    void buttonClicked();

public Q_SLOTS:
    void onCancelClicked();
    // An empty code aborts, as cancel does.
    void onOkClicked(const QString& EnteredText);
    void onButtonClicked();
    virtual void onControllerFinished();

private:
    void setItemProperty(const char* name, const QVariant& value);

    QString m_caption;
    QString m_description;
    QString m_buttonDescription;
    QString m_additionalInfo;
    bool m_buttonVisible;
    int m_maxInputLength;
    QString m_enteredText;
    bool m_intOnly = false;
    bool m_additionalInfoTextVisible = false;
};

}  // namespace marok::gamewindow
