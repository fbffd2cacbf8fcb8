#pragma once

#include "news/newsentry.h"

#include <QObject>
#include <QString>

namespace marok::news {

// One category of the news dialog's list: its name, tooltip and icon, and whether it is
// highlighted (set by the dialog).
class TQmlNewsCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(bool highlight READ isHighlighted WRITE setHighlight NOTIFY highlightChanged)
    Q_PROPERTY(QString imageUrl READ getImageUrl CONSTANT)
    // The category's number; the news dialog's tab of it is this number plus 1.
    Q_PROPERTY(int category READ getCategoryValue CONSTANT)

public:
    // Throws std::invalid_argument for a value outside the enumeration.
    explicit TQmlNewsCategory(ENewsCategory category, QObject* pParent = nullptr);

    ENewsCategory getCategory() const { return m_category; }
    int getCategoryValue() const { return m_category; }
    QString getName() const { return m_name; }
    QString getDescription() const { return m_description; }
    bool isHighlighted() const { return m_highlight; }
    void setHighlight(bool highlight);
    QString getImageUrl() const { return m_imageUrl; }

Q_SIGNALS:
    void highlightChanged();

private:
    ENewsCategory m_category;
    QString m_name;
    QString m_description;
    bool m_highlight = false;
    QString m_imageUrl;
};

}  // namespace marok::news
