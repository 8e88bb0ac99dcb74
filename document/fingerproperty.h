#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// One entry of the finger-property catalogue: the name of a property of FingerParam and
// FingerSector and its translated caption.
class FingerProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        QString propertyName READ propertyName WRITE setPropertyName NOTIFY propertyNameChanged)
    Q_PROPERTY(QString propertyDescription READ propertyDescription WRITE setPropertyDescription
            NOTIFY propertyDescriptionChanged)

public:
    explicit FingerProperty(QObject* parent = nullptr);

    QString propertyName() const { return m_propertyName; }
    void setPropertyName(const QString& propertyName);
    QString propertyDescription() const { return m_propertyDescription; }
    void setPropertyDescription(const QString& propertyDescription);

    // The colour of a value on this entry's scale; none for the plain entry.
    Q_INVOKABLE virtual QColor color(double value) const;

signals:
    void propertyNameChanged();
    void propertyDescriptionChanged();

private:
    QString m_propertyName;
    QString m_propertyDescription;
};
