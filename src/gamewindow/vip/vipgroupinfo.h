#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace marok::gamewindow {

// One VIP group as the edit VIP dialog lists it, with whether the VIP belongs to it.
class TVipGroupInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint8 groupID READ getGroupID CONSTANT)
    Q_PROPERTY(QString groupName READ getGroupName NOTIFY groupNameChanged)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)

public:
    TVipGroupInfo(qint8 groupID, QString groupName, bool selected, QObject* pParent = nullptr);
    ~TVipGroupInfo() override;

    qint8 getGroupID() const { return m_groupID; }
    QString getGroupName() const { return m_groupName; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

Q_SIGNALS:
    void groupNameChanged();
    void selectedChanged();

private:
    qint8 m_groupID;
    QString m_groupName;
    bool m_selected;
};

}  // namespace marok::gamewindow
