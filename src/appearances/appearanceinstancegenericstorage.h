#pragma once

#include <QHash>
#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::appearances {

class TAppearanceInstance;
class TAppearanceInstanceFactory;

// A set of instances that one QML renderer shows, animated with every frame.
class TAppearanceInstanceGenericStorage : public QObject
{
    Q_OBJECT

public:
    explicit TAppearanceInstanceGenericStorage(std::shared_ptr<TAppearanceInstanceFactory> pFactory,
                                               QObject* pParent = nullptr);
    ~TAppearanceInstanceGenericStorage() override;

    // Stores the instance, replacing one with the same instance number.
    void add(const std::shared_ptr<TAppearanceInstance>& pInstance);
    void remove(const std::shared_ptr<TAppearanceInstance>& pInstance);
    void clear() { m_instances.clear(); }
    // The instance with that number; null when the storage has none.
    std::shared_ptr<TAppearanceInstance> find(quint32 instanceNumber) const
    {
        return m_instances.value(instanceNumber);
    }
    int getInstanceCount() const { return m_instances.size(); }
    const std::shared_ptr<TAppearanceInstanceFactory>& getFactory() const { return m_pFactory; }
    void setAnimating(bool animating) { m_animating = animating; }
    bool isAnimating() const { return m_animating; }

    // Advances every instance while animating; emits appearancesUpdated once when any changed.
    void updateAnimations(quint64 now);

Q_SIGNALS:
    void appearancesUpdated();

private:
    std::shared_ptr<TAppearanceInstanceFactory> m_pFactory;
    QHash<quint32, std::shared_ptr<TAppearanceInstance>> m_instances;
    bool m_animating = true;
};

}  // namespace marok::appearances
