#pragma once

// The sidebar analysers in the real sidebars with their real views, over the character's real
// analyser storages: the widgets manager fixture with a premium character whose configuration
// is loaded, the shared context menu, and helpers to read what the views show and to choose
// menu entries as the menu view does.
#include "analyserkit.h"
#include "widgetsmanagerfixture.h"

#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "game/characterconfigurationmanager.h"
#include "gameactions/gameaction.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"

#include <QJsonObject>
#include <QTest>

#include <memory>
#include <vector>

namespace marok::gamewindow::test {

namespace analyserwidgets_test {

using cyclopedia::TGainWasteItem;
using cyclopedia::TGainWasteItemSummary;
using marok::test::analysers::kitObject;

inline constexpr quint16 BEAST_PELT = 140;
inline constexpr quint16 BAT_WING = 141;
inline constexpr quint16 MANA_FLASK = 142;
inline constexpr quint32 ANALYSER_CHARACTER_ID = 7;

// The variants of a multi-length text.
inline QStringList variants(const QString& text)
{
    return text.split(QChar(0x9c));
}

class AnalyserWidgetsTest : public WidgetsManagerTest
{
protected:
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        createSharedContextMenu();
        provideWidgetImages();
        // The dialogs open over the game window, here the whole window.
        m_gameWindowItem.setParentItem(contentItem());
        m_gameWindowItem.setSize(QSizeF(WINDOW_WIDTH, WINDOW_HEIGHT));
        createWidgetsManager();
        letEveryKindOpen();
        m_pSession->onMessageAtEndOfLoginRampUpReceived();
        manager().loadConfigurationForCharacter(ANALYSER_CHARACTER_ID);
        // The switches as a character's first stored section gives them: all off.
        gainWaste().fromJson(QJsonObject());
        m_services.pItemPriceStorage->setMarketPrices({{BEAST_PELT, 10}, {BAT_WING, 11}, {MANA_FLASK, 100}});
        QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction, &m_context,
                         [this](std::shared_ptr<gameactions::IGameAction> pAction) { m_published.push_back(pAction); });
    }

    // The value shown in an analyser's "label: value" line.
    static QString shownValue(const TSidebarWidgetControllerBase& widget, const char* rowName)
    {
        return shownValueIn(widget.getWidgetQuickItem(), rowName);
    }
    // The row of one view of a widget that has several with the same rows (damage and healing).
    static QString shownValue(const TSidebarWidgetControllerBase& widget, const char* viewName, const char* rowName)
    {
        QQuickItem* pView = findItem(widget.getWidgetQuickItem(), QString::fromLatin1(viewName));
        return pView ? shownValueIn(pView, rowName) : QStringLiteral("<missing %1>").arg(viewName);
    }
    static QString shownValueIn(QQuickItem* pParent, const char* rowName)
    {
        QQuickItem* pRow = findItem(pParent, QString::fromLatin1(rowName));
        QQuickItem* pValue = pRow ? findItem(pRow, QStringLiteral("analyserValue")) : nullptr;
        return pValue ? pValue->property("text").toString() : QStringLiteral("<missing %1>").arg(rowName);
    }

    // What the graph in one of an analyser's views draws after the next frame's polish: the
    // maximum its axis shows and how many pictures its line has drawn.
    struct TShownGraph
    {
        QString maximum;
        int paintCount = -1;
    };
    static TShownGraph shownGraph(const TSidebarWidgetControllerBase& widget, const char* viewName)
    {
        QTest::qWait(50);
        QQuickItem* pView = findItem(widget.getWidgetQuickItem(), QString::fromLatin1(viewName));
        QQuickItem* pMaximum = pView ? findItem(pView, QStringLiteral("analyserGraphMaximum")) : nullptr;
        QQuickItem* pPlot = pView ? findItem(pView, QStringLiteral("analyserGraphPlot")) : nullptr;
        if (pMaximum == nullptr || pPlot == nullptr)
            return {QStringLiteral("<missing graph of %1>").arg(viewName), -1};
        return {pMaximum->property("text").toString(), pPlot->property("paintCount").toInt()};
    }

    // The lines an analyser's line list shows, top to bottom.
    static QStringList shownLines(const TSidebarWidgetControllerBase& widget, const char* listName)
    {
        QStringList lines;
        QQuickItem* pList = findItem(widget.getWidgetQuickItem(), QString::fromLatin1(listName));
        if (pList == nullptr)
            return {QStringLiteral("<missing %1>").arg(listName)};
        for (QQuickItem* pLine : pList->childItems()) {
            if (pLine->isVisible() && pLine->objectName().startsWith(QStringLiteral("analyser")))
                lines.append(pLine->property("text").toString());
        }
        return lines;
    }

    // One role of a list model's rows, top to bottom, as text.
    static std::vector<QString> column(QObject* pModel, const char* roleName)
    {
        auto* pItems = qobject_cast<QAbstractItemModel*>(pModel);
        const int role = pItems->roleNames().key(roleName);
        std::vector<QString> values;
        for (int row = 0; row < pItems->rowCount(); ++row)
            values.push_back(pItems->index(row, 0).data(role).toString());
        return values;
    }

    static QString shownText(const TSidebarWidgetControllerBase& widget, const QString& name)
    {
        QQuickItem* pItem = findItem(widget.getWidgetQuickItem(), name);
        return pItem ? pItem->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    void TearDown() override
    {
        m_gameWindowItem.setParentItem(nullptr);
        WidgetsManagerTest::TearDown();
    }

    template <typename TWidget>
    TWidget& open(EWidgetType type)
    {
        toggle(type);
        auto* pWidget = qobject_cast<TWidget*>(m_pWidgets->openWidget(type));
        EXPECT_NE(pWidget, nullptr);
        return *pWidget;
    }

    config::TCharacterConfigurationManager& manager() const { return *m_pSession->getCharacterConfigurationManager(); }
    cyclopedia::TGainWasteStorage& gainWaste() const { return *manager().getGainWasteStorage(); }
    cyclopedia::TDamageInputStorage& damageInput() const { return *manager().getDamageInputStorage(); }
    cyclopedia::THuntingSessionStorage& hunting() const { return *manager().getHuntingSessionStorage(); }

    void loot(quint16 type, quint8 count, const QString& name)
    {
        gainWaste().addLootedItem(TGainWasteItem(name, kitObject(type, count)));
    }
    void waste(quint16 type, quint8 count)
    {
        gainWaste().addWastedItem(TGainWasteItem(QString(), kitObject(type, count)));
    }

    void click(QQuickItem* pItem, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_NE(pItem, nullptr);
        QTest::mouseClick(&window(), button, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }
    void click(const TSidebarWidgetControllerBase& widget, const char* name, Qt::MouseButton button = Qt::LeftButton)
    {
        click(findItem(widget.getWidgetQuickItem(), QString::fromLatin1(name)), button);
    }

    static TContextMenuEntryItem* menuEntry(const char* textId)
    {
        const QString text = englishText(textId);
        for (QObject* pObject : contextMenuControllerInstance->entries()) {
            auto* pEntry = static_cast<TContextMenuEntryItem*>(pObject);
            if (pEntry->text() == text)
                return pEntry;
        }
        ADD_FAILURE() << "no menu entry " << textId;
        return nullptr;
    }
    // What the menu view does on a click: a checkable entry toggles, then the entry triggers.
    static void choose(const char* textId)
    {
        if (TContextMenuEntryItem* pEntry = menuEntry(textId)) {
            if (pEntry->isCheckable())
                Q_EMIT pEntry->toggled(!pEntry->isChecked());
            Q_EMIT pEntry->triggered();
        }
    }
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto& pAction : m_published)
            types.push_back(pAction->getType());
        return types;
    }
    template <typename TAction>
    const TAction* lastPublished() const
    {
        for (auto it = m_published.rbegin(); it != m_published.rend(); ++it) {
            if (const auto* pAction = dynamic_cast<const TAction*>(it->get()))
                return pAction;
        }
        return nullptr;
    }

    QObject m_context;
    std::vector<std::shared_ptr<gameactions::IGameAction>> m_published;
};

}  // namespace analyserwidgets_test

}  // namespace marok::gamewindow::test
