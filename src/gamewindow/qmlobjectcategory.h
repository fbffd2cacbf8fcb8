#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace marok::gamewindow {

// One object category of the category filters, as QML lists it.
class TQmlObjectCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int categoryIdentifier READ categoryIdentifier CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(bool isHandWeaponCategory READ isHandWeaponCategory CONSTANT)

public:
    explicit TQmlObjectCategory(int categoryIdentifier, QObject* pParent = nullptr);
    ~TQmlObjectCategory() override;

    int categoryIdentifier() const { return m_categoryIdentifier; }
    // The translated name of the category; an empty text for a category without a name here.
    QString text() const;
    bool isHandWeaponCategory() const { return m_isHandWeaponCategory; }

private:
    int m_categoryIdentifier = 0;
    bool m_isHandWeaponCategory = false;
};

// Shared by every category list: gold (30), unsorted (28) and all (255).
extern const std::shared_ptr<TQmlObjectCategory> GOLD_OBJECT_CATEGORY;
extern const std::shared_ptr<TQmlObjectCategory> UNSORTED_OBJECT_CATEGORY;
extern const std::shared_ptr<TQmlObjectCategory> ALL_OBJECT_CATEGORY;

}  // namespace marok::gamewindow
