#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace marok::appearances {
class TAppearancesManager;
class TAppearanceType;
}  // namespace marok::appearances

namespace marok::qmlcomponents {

// Answers QML's questions about object appearance types (root-context property
// "AppearanceTypeHelper"). Ids keep their low 16 bits; unknown ids and names give "" and 0.
class TAppearanceTypeHelperQmlService : public QObject
{
    Q_OBJECT

public:
    TAppearanceTypeHelperQmlService(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                                    QObject* pParent = nullptr);
    ~TAppearanceTypeHelperQmlService() override;

    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const { return m_pAppearancesManager; }

    // The name with each word capitalised.
    Q_INVOKABLE QString getObjectAppearanceTypeNameForID(int ID) const;
    Q_INVOKABLE QString getObjectAppearanceTypeDescriptionForID(int ID) const;
    // The first object type, by ascending id, whose name equals `Name` ignoring case.
    Q_INVOKABLE int getObjectAppearanceTypeIDByName(const QString& Name) const;

private:
    // Null when there is no object type of that id.
    const appearances::TAppearanceType* findObjectType(int id) const;

    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
};

}  // namespace marok::qmlcomponents
