#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QString>
#include <QUrl>

class QQuickItem;

namespace marok::gamewindow {

// What every text-entry view takes when its item is made, set in this order.
struct TEnterTextItemProperties
{
    QString caption;
    QString description;
    int maxInputLength = 0;
    QString enteredText;
    bool intOnly = false;
};
void setEnterTextItemProperties(QQuickItem* pItem, const TEnterTextItemProperties& properties);

// A reusable prompt for one line of text, or of digits only, that other controllers own. Ok
// reports the text through textEntered; cancel, and ok on an empty text its owner does not
// accept, report abort.
class TGenericEnterTextDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    static const QUrl DIALOG_URL;

    TGenericEnterTextDialogController(QString caption, QString description, int maxInputLength, QQmlEngine* pEngine,
                                      QQuickItem* pParentItem, QObject* pParent = nullptr);
    // Empty texts and no length, for owners that fill them later.
    TGenericEnterTextDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TGenericEnterTextDialogController() override;

    // Set by the owner before opening.
    bool m_digitsOnly = false;
    bool m_acceptEmpty = false;

    // Shows the dialog with `text`; an item still there keeps the text it shows.
    virtual void showDialogWithText(const QString& text);
    // For the next opening, and at once on an item still there.
    void setCaption(const QString& caption);
    const QString& caption() const { return m_caption; }
    // For the next opening.
    void setDescription(const QString& description) { m_description = description; }
    const QString& description() const { return m_description; }
    void setMaxInputLength(int maxInputLength) { m_maxInputLength = maxInputLength; }
    void createDialogItem() override;

    QString getEnteredText() const { return m_enteredText; }

public Q_SLOTS:
    void onOkClicked(const QString& EnteredText);
    void onCancelClicked();
    void onControllerFinished();

Q_SIGNALS:
    void textEntered(const QString& EnteredText);

private:
    QString m_caption;
    QString m_description;
    int m_maxInputLength = 0;
    QString m_enteredText;
};

}  // namespace marok::gamewindow
