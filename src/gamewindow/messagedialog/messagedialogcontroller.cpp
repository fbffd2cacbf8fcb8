#include "gamewindow/messagedialog/messagedialogcontroller.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>
#include <QtDebug>

#include <stdexcept>

namespace marok::gamewindow {

const QUrl TMessageDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/MessageDialog.qml"));

TMessageDialogButton::TMessageDialogButton(EMessageDialogButtonIdentifier identifier, QString labelTextId, int keyFlags)
    : m_identifier(identifier)
    , m_labelTextId(std::move(labelTextId))
    , m_keyFlags(keyFlags)
{
}

TMessageDialogButton::TMessageDialogButton(EMessageDialogButtonIdentifier identifier, QString labelTextId,
                                           QKeySequence keySequence)
    : m_identifier(identifier)
    , m_labelTextId(std::move(labelTextId))
    , m_keySequence(std::move(keySequence))
{
}

QList<TMessageDialogButton> createOkButtons()
{
    return {TMessageDialogButton(EMessageDialogButtonIdentifier::OK, QStringLiteral("ok"),
                                 TMessageDialogButton::RETURN_OR_ENTER | TMessageDialogButton::ESCAPE)};
}

QList<TMessageDialogButton> createCancelButtons()
{
    return {TMessageDialogButton(EMessageDialogButtonIdentifier::CANCEL, QStringLiteral("cancel"),
                                 TMessageDialogButton::ESCAPE)};
}

TMessageDialogController::TMessageDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : QObject(parent)
    , m_pEngine(engine)
    , m_pParentItem(parentItem)
{
}

TMessageDialogController::~TMessageDialogController()
{
    delete m_pDialogItem.data();
}

void TMessageDialogController::showMessage(const QString& caption, const QString& text,
                                           const QList<TMessageDialogButton>& buttons)
{
    closeDialog();
    QQmlComponent component(m_pEngine, DIALOG_URL);
    QObject* object = component.isReady() ? component.create() : nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        delete object;
        qCritical().noquote() << "Component creation error for " << DIALOG_URL.toString() << "\n"
                              << component.errorString();
        throw std::runtime_error(component.errorString().toStdString());
    }
    QVariantList buttonList;
    for (const TMessageDialogButton& button : buttons) {
        buttonList.append(QVariantMap{
            {QStringLiteral("identifier"), int(button.identifier())},
            {QStringLiteral("label"), qtTrId(button.labelTextId().toUtf8().constData())},
            {QStringLiteral("keyFlags"), button.keyFlags()},
            {QStringLiteral("keySequence"), button.keySequence().toString()},
        });
    }
    item->setProperty("caption", caption);
    item->setProperty("text", text);
    item->setProperty("buttons", buttonList);
    item->setParentItem(m_pParentItem.data());
    item->setParent(this);
    m_pDialogItem = item;
    connect(item, SIGNAL(buttonClicked(int)), this, SLOT(onDialogButtonClicked(int)));
    item->forceActiveFocus();
}

void TMessageDialogController::closeDialog()
{
    if (m_pDialogItem.isNull())
        return;
    m_pDialogItem->setVisible(false);
    m_pDialogItem->deleteLater();
    m_pDialogItem.clear();
}

void TMessageDialogController::onDialogButtonClicked(int identifier)
{
    const auto button = EMessageDialogButtonIdentifier(identifier);
    if (button == EMessageDialogButtonIdentifier::OK || button == EMessageDialogButtonIdentifier::YES)
        Q_EMIT acceptClicked(false);
    else if (button == EMessageDialogButtonIdentifier::CANCEL || button == EMessageDialogButtonIdentifier::NO)
        Q_EMIT discardClicked(false);
    Q_EMIT buttonClicked(button);
    if (closeOnButtonClick)
        closeDialog();
}

}  // namespace marok::gamewindow
