#pragma once

#include <QObject>

// Light and dark themes (completed by the foundation issue).
class ThemeManager : public QObject
{
    Q_OBJECT

public:
    static ThemeManager* instance();
    static void free();

    void init(const QString& root, const QString& lightName, const QString& darkName);
    bool autoTheme() const { return m_auto; }
    bool dark() const { return m_dark; }

signals:
    void changed();

private:
    bool m_auto = true;
    bool m_dark = false;

private:
    ThemeManager();
    ~ThemeManager() override;
};
