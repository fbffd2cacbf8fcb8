#pragma once

#include "gamewindow/actionbars/actionbuttoncontroller.h"
#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QString>
#include <QUrl>
#include <QtGlobal>

namespace marok::gamewindow {

// A dialog that chooses what one button of a bar does. It never changes the button: it asks its
// owner through a request signal, and the owner stores the action.
class TAssignActionDialogControllerBase : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint actionBarId READ getActionBarId CONSTANT)
    Q_PROPERTY(uint buttonId READ getButtonId CONSTANT)
    Q_PROPERTY(QString buttonName READ getButtonName CONSTANT)
    Q_PROPERTY(bool showActionBarTarget READ getShowActionBarTarget NOTIFY showActionBarTargetChanged)

public:
    TAssignActionDialogControllerBase(quint8 actionBarId, QUrl dialogUrl, QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TAssignActionDialogControllerBase() override;

    void createDialogItem() override;

    // Opens the dialog for a button without an action of this kind.
    virtual void openForButton(TActionButtonID buttonId) = 0;
    virtual uint getActionBarId() const { return m_actionBarId; }
    virtual uint getButtonId() const { return uint(m_buttonId); }
    virtual QString getButtonName() const;
    virtual bool getShowActionBarTarget() const { return m_showActionBarTarget; }
    virtual void setShowActionBarTarget(bool show);

public Q_SLOTS:
    virtual void onCloseClicked();

Q_SIGNALS:
    void showActionBarTargetChanged();

protected:
    // Every opening starts with a fresh item, which reads the constant properties anew.
    void openFreshDialog(TActionButtonID buttonId);
    void setButtonId(TActionButtonID buttonId) { m_buttonId = int(buttonId); }

private:
    quint8 m_actionBarId;
    int m_buttonId = 0;
    // Bars name the button in the caption; the hotkeys page switches it off for its dialogs.
    bool m_showActionBarTarget = true;
    QUrl m_dialogUrl;
};

}  // namespace marok::gamewindow
