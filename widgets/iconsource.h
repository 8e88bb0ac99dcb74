#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// Icons by key, recoloured for the current theme (completed by the widget kit).
class IconSource : public QObject
{
    Q_OBJECT

public:
    static IconSource* instance();
    static void free();

    // Registers the picture file for the key.
    void put(int key, const QString& fileName);
    QString fileName(int key) const;

private:
    QHash<int, QString> m_files;

private:
    IconSource();
    ~IconSource() override;
};
