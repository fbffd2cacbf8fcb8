#pragma once

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearancesManager;
}

namespace marok::qmlcomponents {

// Answers QML's questions about appearance types (root-context property
// "AppearanceTypeHelper"). The questions join this class when the component library is built.
class TAppearanceTypeHelperQmlService : public QObject
{
    Q_OBJECT

public:
    TAppearanceTypeHelperQmlService(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                                    QObject* pParent = nullptr);
    ~TAppearanceTypeHelperQmlService() override;

    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const { return m_pAppearancesManager; }

private:
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
};

}  // namespace marok::qmlcomponents
