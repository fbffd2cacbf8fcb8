#pragma once

// The market dialog with its real view in a window, over a game session the test makes: what the
// dialog item shows, its clicks and the game actions the controller publishes.
#include "dialogviewfixture.h"
#include "kitsessionservices.h"

#include "gameactions/gameaction.h"
#include "gamewindow/framework/qmlobjectcategory.h"
#include "gamewindow/market/marketcontroller.h"
#include "market/displaymarketoffer.h"

#include <QJSValue>
#include <QMetaObject>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>
#include <QVariant>

#include <memory>
#include <vector>

namespace marok::test::marketview {

constexpr int CREATURE_PRODUCTS_CATEGORY = 24;
constexpr quint16 FIRST_CREATURE_PRODUCT = 140;
constexpr quint16 MAROK_COIN = 105;

class MarketViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        ASSERT_TRUE(installClientTranslation()) << "build the client's translation first";
        m_pDialogPlaceholder->setSize(QSizeF(1040, 760));
        useKitAppearances(m_services);
        m_pMarket = std::make_unique<marok::market::TMarketController>(
            &engine(), m_pDialogPlaceholder, m_services.pClientOptions, marok::gamewindow::createObjectCategoryList());
        QObject::connect(m_pMarket.get(), &marok::market::TMarketController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             m_publishedActions.push_back(std::move(pAction));
                         });
        showWindow(QSize(1040, 760));
    }

    void TearDown() override
    {
        m_pMarket.reset();
        DialogViewTest::TearDown();
    }

    QQuickItem* marketItem(const QString& objectName) const { return findItem(m_pMarket->dialogItem(), objectName); }

    void clickMarketItem(const QString& objectName)
    {
        QQuickItem* pItem = marketItem(objectName);
        ASSERT_NE(pItem, nullptr) << objectName.toStdString();
        clickItem(pItem);
    }

    // Scrolls the category list to the category and clicks it.
    void clickCategory(int category)
    {
        QQuickItem* pView = marketItem(QStringLiteral("categoryView"));
        ASSERT_NE(pView, nullptr);
        const QList<QObject*> categories = m_pMarket->categories();
        int row = -1;
        for (int i = 0; i < categories.size(); ++i) {
            if (static_cast<marok::gamewindow::TQmlObjectCategory*>(categories[i])->categoryIdentifier() == category)
                row = i;
        }
        ASSERT_GE(row, 0) << category;
        // ListView.Beginning; the list's own function takes script values.
        QMetaObject::invokeMethod(pView, "positionViewAtIndex", Q_ARG(QVariant, row), Q_ARG(QVariant, 1));
        clickMarketItem(QStringLiteral("category%1").arg(category));
    }

    QVariant dialogProperty(const char* name) const { return m_pMarket->dialogItem()->property(name); }

    // The rows of one of the six offer properties.
    std::vector<marok::market::TDisplayMarketOffer*> offerRows(const char* property) const
    {
        // The view keeps the list as a script array.
        QVariant list = dialogProperty(property);
        if (list.userType() == qMetaTypeId<QJSValue>())
            list = list.value<QJSValue>().toVariant();
        std::vector<marok::market::TDisplayMarketOffer*> rows;
        for (const QVariant& entry : list.toList())
            rows.push_back(qobject_cast<marok::market::TDisplayMarketOffer*>(entry.value<QObject*>()));
        return rows;
    }

    // The first variant of a multi-length text: the one shown when it fits.
    static QString longestVariant(const QString& text) { return text.section(QChar(0x9C), 0, 0); }

    QString shownText(const QString& objectName) const
    {
        QQuickItem* pText = marketItem(objectName);
        return pText ? longestVariant(pText->property("text").toString()) : QStringLiteral("<missing>");
    }

    TGameSessionServices m_services;
    std::unique_ptr<marok::market::TMarketController> m_pMarket;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_publishedActions;
};

}  // namespace marok::test::marketview
