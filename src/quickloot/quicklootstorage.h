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

    // An equal map stays silent.
    virtual void setLootContainers(const TLootContainers& lootContainers);
    virtual TLootContainers getLootContainers() const { return m_lootContainers; }
    // Announced every time, also when the value stays.
    virtual void setUseMainBackpackAsFallback(bool useMainBackpack);
    virtual bool useMainBackpackAsFallback() const { return m_useMainBackpackAsFallback; }

Q_SIGNALS:
    void lootContainersUpdated();
    void useMainBackpackAsFallbackChanged();

private:
    TLootContainers m_lootContainers;
    bool m_useMainBackpackAsFallback = true;
};

}  // namespace marok::quickloot
