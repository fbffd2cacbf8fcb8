/*
 * Carries requests about VIP entries, VIP groups and the social dialog as small objects told apart
 * by their type id. Actions on a single entry share one base that holds the name, and actions on a
 * group share another; the derived classes add no state and merely fix the id. The remaining
 * actions carry a tab, a search text or nothing besides their id.
 */
#pragma once

#include "gameactions/gameaction.h"

#include <QString>

#include <utility>

// The VIP list, its groups and the social dialog. Actions that carry a VIP record live beside
// it in the creatures.

namespace marok::gameactions {

// The id follows the name.
class TGameActionVip : public IGameAction
{
public:
    TGameActionVip(QString name, int typeId)
        : m_name(std::move(name))
        , m_typeId(typeId)
    {
    }
    // The id comes from the derived class's constructor, so a TGameActionVip reference still
    // reports which request it is.
    int getType() const override { return m_typeId; }
    QString getName() const { return m_name; }

private:
    QString m_name;
    int m_typeId;
};

// The name and the id both live in the base, so after comparing the id with 123 a handler can read
// the name through TGameActionVip.
class TGameActionAddNewVip : public TGameActionVip
{
public:
    static constexpr int TYPE_ID = 123;
    explicit TGameActionAddNewVip(QString name)
        : TGameActionVip(std::move(name), TYPE_ID)
    {
    }
};

class TGameActionRemoveVip : public TGameActionVip
{
public:
    static constexpr int TYPE_ID = 124;
    explicit TGameActionRemoveVip(QString name)
        : TGameActionVip(std::move(name), TYPE_ID)
    {
    }
};

// Needs a name because it edits an existing entry; the dialog for adding an entry is opened by an
// action without one.
class TGameActionOpenEditVipDialog : public TGameActionVip
{
public:
    static constexpr int TYPE_ID = 125;
    explicit TGameActionOpenEditVipDialog(QString name)
        : TGameActionVip(std::move(name), TYPE_ID)
    {
    }
};

// Takes the id before the name, the reverse of TGameActionVip. It does not derive from that class
// either, so a group action must never be cast to it, although both offer getName.
class TGameActionVipGroup : public TGameActionSimple
{
public:
    TGameActionVipGroup(int typeId, QString name)
        : TGameActionSimple(typeId)
        , m_name(std::move(name))
    {
    }
    QString getName() const { return m_name; }

private:
    QString m_name;
};

class TGameActionAddNewVipGroup : public TGameActionVipGroup
{
public:
    static constexpr int TYPE_ID = 128;
    explicit TGameActionAddNewVipGroup(QString name)
        : TGameActionVipGroup(TYPE_ID, std::move(name))
    {
    }
};

class TGameActionRemoveVipGroup : public TGameActionVipGroup
{
public:
    static constexpr int TYPE_ID = 129;
    explicit TGameActionRemoveVipGroup(QString name)
        : TGameActionVipGroup(TYPE_ID, std::move(name))
    {
    }
};

// Again the name picks the existing group to edit, as opposed to the action that opens the dialog
// for a new group.
class TGameActionOpenEditVipGroupDialog : public TGameActionVipGroup
{
public:
    static constexpr int TYPE_ID = 130;
    explicit TGameActionOpenEditVipGroupDialog(QString name)
        : TGameActionVipGroup(TYPE_ID, std::move(name))
    {
    }
};

// There is no entry yet when this is sent, so the id is the whole message.
class TGameActionOpenAddVipDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 122;
    TGameActionOpenAddVipDialog()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionOpenAddVipGroupDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 127;
    TGameActionOpenAddVipGroupDialog()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// One id per sort or filter choice of the VIP list.
class TGameActionSortFilterVipList : public TGameActionSimple
{
public:
    // There is no TYPE_ID to compare with: the id passed in is itself the choice, and the object
    // holds nothing else to read.
    explicit TGameActionSortFilterVipList(int typeId)
        : TGameActionSimple(typeId)
    {
    }
};

class TGameActionOpenSocialDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 282;
    // The tab is kept as a plain int without a range check, so a receiver has to cope with a
    // number that matches no tab.
    explicit TGameActionOpenSocialDialog(int tab)
        : TGameActionSimple(TYPE_ID)
        , m_tab(tab)
    {
    }
    int getTab() const { return m_tab; }

private:
    int m_tab;
};

class TGameActionFriendsDialogSearchAccount : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 283;
    // The text is passed on exactly as given, neither trimmed nor tested for being empty.
    explicit TGameActionFriendsDialogSearchAccount(QString text)
        : TGameActionSimple(TYPE_ID)
        , m_text(std::move(text))
    {
    }
    QString getText() const { return m_text; }

private:
    QString m_text;
};

}  // namespace marok::gameactions
