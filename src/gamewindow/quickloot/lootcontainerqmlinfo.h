#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace marok::gamewindow {

// One object category of the loot containers, as the dialog's row shows it: its name, whether it
// needs premium, and the type of the container that collects it (0 for none). Its buttons ask
// the dialog to choose, clear or open that container.
class TLootContainerQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString categoryName READ categoryName CONSTANT FINAL)
    Q_PROPERTY(bool isLockedByPremium READ isLockedByPremium CONSTANT FINAL)
    Q_PROPERTY(bool isRetrieve READ isRetrieve CONSTANT FINAL)
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID NOTIFY appearanceTypeIDChanged FINAL)
    Q_PROPERTY(bool isLootContainerSet READ isLootContainerSet NOTIFY isLootContainerSetChanged FINAL)

public:
    static constexpr int DEFAULT_CATEGORY = 31;
    static constexpr int RETRIEVE_CATEGORY = 27;

    explicit TLootContainerQMLInfo(int category, QObject* pParent = nullptr);
    ~TLootContainerQMLInfo() override;

    int category() const { return m_category; }
    QString categoryName() const;
    // Only the default and the retrieve containers are free.
    bool isLockedByPremium() const { return m_category != DEFAULT_CATEGORY && m_category != RETRIEVE_CATEGORY; }
    bool isRetrieve() const { return m_category == RETRIEVE_CATEGORY; }
    int appearanceTypeID() const { return m_appearanceTypeId; }
    bool isLootContainerSet() const { return m_appearanceTypeId != 0; }
    // Announces a changed id.
    void setAppearanceTypeId(quint16 appearanceTypeId);

    // The categories the dialog offers, in its order.
    static const std::vector<int>& dialogCategories();

Q_SIGNALS:
    void appearanceTypeIDChanged();
    void isLootContainerSetChanged();
    void requestSelectLootContainer(int Category);
    void requestClearLootContainer(int Category);
    void requestOpenLootContainer(int Category);

public Q_SLOTS:
    void onSelectClicked();
    void onClearClicked();
    void onOpenClicked();

private:
    int m_category;
    quint16 m_appearanceTypeId = 0;
};

}  // namespace marok::gamewindow
