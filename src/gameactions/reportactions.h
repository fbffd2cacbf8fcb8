/*
 * Carries what a report needs, such as a name, a text, an id or a map position, from the place
 * where it is raised to the code that handles it. Two of the classes take their type id from the
 * caller, so for them the id belongs to the object and not to the class. The text and statement
 * reports build on the character report and pass it their own fixed id. The thank-you, map bug and
 * typo actions go through TGameActionSimple instead.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "gameactions/gameactioncontext.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>

// Reports of players, statements, hirelings, map bugs and typos.

namespace marok::gameactions {

// Holds no text itself, only the location and the object as shared contexts; either may be empty,
// as neither is checked here.
class TGameActionGetTextForReport : public IGameAction
{
public:
    static constexpr int TYPE_ID = 153;
    TGameActionGetTextForReport(std::shared_ptr<IGameActionContext> location,
                                std::shared_ptr<IGameActionContext> object)
        : m_pLocation(std::move(location))
        , m_pObject(std::move(object))
    {
    }
    int getType() const override { return TYPE_ID; }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
};

// Has no TYPE_ID because one class can serve several ids. It is also the base of the text and
// statement reports, so the name can be read through it for all of them.
class TGameActionReportCharacter : public IGameAction
{
public:
    TGameActionReportCharacter(int typeId, QString characterName)
        : m_typeId(typeId)
        , m_characterName(std::move(characterName))
    {
    }
    // Not overridden further down: a text report answers 152 and a statement report 148 because
    // their constructors pass these numbers up.
    int getType() const override { return m_typeId; }
    QString getCharacterName() const { return m_characterName; }

private:
    int m_typeId;
    QString m_characterName;
};

// The name is moved into the base, while the value and the text stay here, so a reader needs this
// type and not the base to get at them.
class TGameActionReportText : public TGameActionReportCharacter
{
public:
    static constexpr int TYPE_ID = 152;
    TGameActionReportText(QString characterName, quint32 value, QString text)
        : TGameActionReportCharacter(TYPE_ID, std::move(characterName))
        , m_value(value)
        , m_text(std::move(text))
    {
    }
    quint32 getValue() const { return m_value; }
    QString getText() const { return m_text; }

private:
    quint32 m_value;
    QString m_text;
};

// Has the same layout as the text report but is a separate type; the id tells which of the two
// casts is right.
class TGameActionReportStatement : public TGameActionReportCharacter
{
public:
    static constexpr int TYPE_ID = 148;
    TGameActionReportStatement(QString characterName, quint32 statementId, QString text)
        : TGameActionReportCharacter(TYPE_ID, std::move(characterName))
        , m_statementId(statementId)
        , m_text(std::move(text))
    {
    }
    quint32 getStatementId() const { return m_statementId; }
    QString getText() const { return m_text; }

private:
    quint32 m_statementId;
    QString m_text;
};

// Also takes its id from the caller, yet it is unrelated to the character report, so a hireling
// report cannot be read through that class even though both carry a name.
class TGameActionReportHireling : public IGameAction
{
public:
    TGameActionReportHireling(int typeId, quint32 hirelingId, QString name)
        : m_typeId(typeId)
        , m_hirelingId(hirelingId)
        , m_name(std::move(name))
    {
    }
    int getType() const override { return m_typeId; }
    quint32 getHirelingId() const { return m_hirelingId; }
    QString getName() const { return m_name; }

private:
    int m_typeId;
    quint32 m_hirelingId;
    QString m_name;
};

// Carries just the statement's id; there is no name or text to read from it.
class TGameActionThankYou : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 156;
    explicit TGameActionThankYou(quint32 statementId)
        : TGameActionSimple(TYPE_ID)
        , m_statementId(statementId)
    {
    }
    quint32 getStatementId() const { return m_statementId; }

private:
    quint32 m_statementId;
};

// Stores its own copy of the position, so a later change to the caller's coordinate does not reach
// the report.
class TGameActionReportMapBug : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 171;
    explicit TGameActionReportMapBug(marok::worldmap::TWorldMapCoordinate coordinate)
        : TGameActionSimple(TYPE_ID)
        , m_coordinate(std::move(coordinate))
    {
    }
    marok::worldmap::TWorldMapCoordinate getCoordinate() const { return m_coordinate; }

private:
    marok::worldmap::TWorldMapCoordinate m_coordinate;
};

class TGameActionReportTypo : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 172;
    // Both arguments are strings, so the order matters: the typo first, the comment second. Either
    // may be empty and is then kept empty.
    TGameActionReportTypo(QString typo, QString comment)
        : TGameActionSimple(TYPE_ID)
        , m_typo(std::move(typo))
        , m_comment(std::move(comment))
    {
    }
    QString getTypo() const { return m_typo; }
    QString getComment() const { return m_comment; }

private:
    QString m_typo;
    QString m_comment;
};

}  // namespace marok::gameactions
