#pragma once

#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::gamewindow {

class TMessageDialogController;

// The store's two message boxes: the centred one for the steps of an order and the server's
// answers, and the one for the store's information. A box that cannot be shown is logged.
class TStoreNotices
{
public:
    TStoreNotices(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TStoreNotices();

    void showMessage(const char* captionId, const QString& message);
    void showProcessing();
    void showInformation(const QString& message);
    void closeMessage();
    void closeAll();

    TMessageDialogController& messageDialog() const { return *m_pMessageDialog; }
    TMessageDialogController& informationDialog() const { return *m_pInformationDialog; }

private:
    std::shared_ptr<TMessageDialogController> m_pMessageDialog;
    std::shared_ptr<TMessageDialogController> m_pInformationDialog;
};

}  // namespace marok::gamewindow
