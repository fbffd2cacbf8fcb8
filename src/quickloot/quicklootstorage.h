#pragma once

#include <QObject>
#include <QtGlobal>

#include <map>

namespace marok::quickloot {

// The loot containers the server reported: which container collects which object category,
// and whether the main backpack takes what no container collects.
class TQuickLootStorage : public QObject
{
    Q_OBJECT

public:
    // Object category -> object type id of the container that collects it.
    using TLootContainers = std::map<int, quint16>;

    explicit TQuickLootStorage(QObject* pParent = nullptr);
    ~TQuickLootStorage() override;

    virtual TLootContainers getLootContainers() const { return m_lootContainers; }
    virtual bool useMainBackpackAsFallback() const { return m_useMainBackpackAsFallback; }

Q_SIGNALS:
    void lootContainersUpdated();
    void useMainBackpackAsFallbackChanged();

private:
    TLootContainers m_lootContainers;
    bool m_useMainBackpackAsFallback = true;
};

}  // namespace marok::quickloot
