#pragma once

#include "config/characterconfigurationbase.h"

#include <QObject>
#include <QtGlobal>

#include <unordered_set>

namespace marok::quickloot {

// The object types that quick loot skips (blacklist) or is restricted to (whitelist); a
// per-character section. Both lists are kept; the list type selects the one in force.
class TQuickLootBlackWhitelistStorage : public marok::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    enum ELootListType : int {
        LOOT_LIST_BLACKLIST = 0,
        LOOT_LIST_WHITELIST = 1,
    };
    using TObjectTypeIds = std::unordered_set<quint16>;
    static constexpr std::size_t MAXIMUM_LIST_SIZE = 500;

    explicit TQuickLootBlackWhitelistStorage(QObject* pParent = nullptr);
    ~TQuickLootBlackWhitelistStorage() override;

    QString getKey() const override;
    // Throws std::runtime_error "Unhandled enum value" for a list type other than 0 and 1.
    QJsonObject toJson() const override;
    // Clears both lists first, so that nothing of another character stays; announces nothing.
    void fromJson(const QJsonObject& section) override;

    // False when the selected list is full or holds the type already.
    virtual bool addObjectType(quint16 objectTypeId);
    virtual void removeObjectType(quint16 objectTypeId);
    // Empties the selected list and announces it as the player's change.
    virtual void clearSelectedList();
    // Whether the selected list holds the type.
    virtual bool containsObjectType(quint16 objectTypeId) const;
    virtual int getListType() const { return m_listType; }
    // The player's choice of list; the other list stays as it is.
    virtual void setListType(int listType);
    virtual const TObjectTypeIds& getSelectedList() const;

private:
    TObjectTypeIds& selectedList();

    int m_listType = LOOT_LIST_BLACKLIST;
    TObjectTypeIds m_blacklist;
    TObjectTypeIds m_whitelist;
};

}  // namespace marok::quickloot
