/*
 * Declares a plain data object that makes one chakra record readable and writable from QML and
 * C++. ChakraInformation creates the records as its children, fills them through the setters and
 * refills the same objects later, so a view holding a pointer learns of new texts through the
 * NOTIFY signals. Getters return the stored fields, while captions come from separate translated
 * functions. The object checks nothing: ranges and the relation between fields are up to the code
 * that fills it.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// One record of the chakra catalogue: the chakra's fixed descriptive texts and colours in the
// current language, and a value and alignment that callers may set. Every property has a
// caption property named after it with "Description" appended.
class ChakraInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(QString numberDescription READ numberDescription CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(QString nameCenter READ nameCenter WRITE setNameCenter NOTIFY nameCenterChanged)
    Q_PROPERTY(QString nameCenterDescription READ nameCenterDescription CONSTANT)
    Q_PROPERTY(QString colorName READ colorName WRITE setColorName NOTIFY colorNameChanged)
    Q_PROPERTY(QString colorNameDescription READ colorNameDescription CONSTANT)
    Q_PROPERTY(QString projection READ projection WRITE setProjection NOTIFY projectionChanged)
    Q_PROPERTY(QString projectionDescription READ projectionDescription CONSTANT)
    Q_PROPERTY(QString keyWords READ keyWords WRITE setKeyWords NOTIFY keyWordsChanged)
    Q_PROPERTY(QString keyWordsDescription READ keyWordsDescription CONSTANT)
    Q_PROPERTY(QString element READ element WRITE setElement NOTIFY elementChanged)
    Q_PROPERTY(QString elementDescription READ elementDescription CONSTANT)
    Q_PROPERTY(QString energy READ energy WRITE setEnergy NOTIFY energyChanged)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(QString feelings READ feelings WRITE setFeelings NOTIFY feelingsChanged)
    Q_PROPERTY(QString feelingsDescription READ feelingsDescription CONSTANT)
    Q_PROPERTY(
        QString feelingsOrgan READ feelingsOrgan WRITE setFeelingsOrgan NOTIFY feelingsOrganChanged)
    Q_PROPERTY(QString feelingsOrganDescription READ feelingsOrganDescription CONSTANT)
    Q_PROPERTY(QString psychologicalAspects READ psychologicalAspects WRITE setPsychologicalAspects
            NOTIFY psychologicalAspectsChanged)
    Q_PROPERTY(
        QString psychologicalAspectsDescription READ psychologicalAspectsDescription CONSTANT)
    Q_PROPERTY(QString physicalAspects READ physicalAspects WRITE setPhysicalAspects NOTIFY
            physicalAspectsChanged)
    Q_PROPERTY(QString physicalAspectsDescription READ physicalAspectsDescription CONSTANT)
    Q_PROPERTY(QString physicalAspectsCenter READ physicalAspectsCenter WRITE
            setPhysicalAspectsCenter NOTIFY physicalAspectsCenterChanged)
    Q_PROPERTY(
        QString physicalAspectsCenterDescription READ physicalAspectsCenterDescription CONSTANT)
    Q_PROPERTY(QString functional READ functional WRITE setFunctional NOTIFY functionalChanged)
    Q_PROPERTY(QString functionalDescription READ functionalDescription CONSTANT)
    Q_PROPERTY(QString effect READ effect WRITE setEffect NOTIFY effectChanged)
    Q_PROPERTY(QString effectDescription READ effectDescription CONSTANT)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString colorDescription READ colorDescription CONSTANT)
    Q_PROPERTY(QColor altColor READ altColor WRITE setAltColor NOTIFY altColorChanged)
    Q_PROPERTY(QString altColorDescription READ altColorDescription CONSTANT)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString valueDescription READ valueDescription CONSTANT)
    Q_PROPERTY(double align READ align WRITE setAlign NOTIFY alignChanged)
    Q_PROPERTY(QString alignDescription READ alignDescription CONSTANT)

public:
    // A new record has number 0, empty texts, invalid colours and zero for value and alignment
    // until someone fills it.
    explicit ChakraInfo(QObject* parent = nullptr);

    // The catalogue counts from 1, so the record at list index 0 has number 1.
    int number() const { return m_number; }
    void setNumber(int number);
    QString numberDescription() const;
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString nameDescription() const;
    // Title used instead of the name when a description is asked for nerve centres; the catalogue
    // builds it from the number, as in "Nervous system center 1".
    QString nameCenter() const { return m_nameCenter; }
    void setNameCenter(const QString& nameCenter);
    QString nameCenterDescription() const;
    // The colour as a translated word such as "red", meant for text; color() and altColor() are
    // for painting.
    QString colorName() const { return m_colorName; }
    void setColorName(const QString& colorName);
    QString colorNameDescription() const;
    QString projection() const { return m_projection; }
    void setProjection(const QString& projection);
    QString projectionDescription() const;
    QString keyWords() const { return m_keyWords; }
    void setKeyWords(const QString& keyWords);
    QString keyWordsDescription() const;
    QString element() const { return m_element; }
    void setElement(const QString& element);
    QString elementDescription() const;
    // A descriptive text such as "energy of Earth", not a measured amount; the number is in
    // value().
    QString energy() const { return m_energy; }
    void setEnergy(const QString& energy);
    QString energyDescription() const;
    // Filled by the catalogue for numbers 6 and 7 and empty for 1 to 5, where feelingsOrgan()
    // holds the text. Readers should test both for empty.
    QString feelings() const { return m_feelings; }
    void setFeelings(const QString& feelings);
    QString feelingsDescription() const;
    // The counterpart of feelings(): filled for numbers 1 to 5, empty for 6 and 7.
    QString feelingsOrgan() const { return m_feelingsOrgan; }
    void setFeelingsOrgan(const QString& feelingsOrgan);
    QString feelingsOrganDescription() const;
    QString psychologicalAspects() const { return m_psychologicalAspects; }
    void setPsychologicalAspects(const QString& psychologicalAspects);
    QString psychologicalAspectsDescription() const;
    QString physicalAspects() const { return m_physicalAspects; }
    void setPhysicalAspects(const QString& physicalAspects);
    QString physicalAspectsDescription() const;
    // A second list of organs, worded for the nerve-centre view and kept apart from
    // physicalAspects().
    QString physicalAspectsCenter() const { return m_physicalAspectsCenter; }
    void setPhysicalAspectsCenter(const QString& physicalAspectsCenter);
    QString physicalAspectsCenterDescription() const;
    QString functional() const { return m_functional; }
    void setFunctional(const QString& functional);
    QString functionalDescription() const;
    QString effect() const { return m_effect; }
    void setEffect(const QString& effect);
    QString effectDescription() const;
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QString colorDescription() const;
    // A second shade for the same chakra; the catalogue gives it as fixed RGB numbers, while
    // color() comes from the program's palette.
    QColor altColor() const { return m_altColor; }
    void setAltColor(const QColor& altColor);
    QString altColorDescription() const;
    // Set from outside. The catalogue puts it back to 0 whenever it refills the records, so a
    // caller must set it again after a language change.
    double value() const { return m_value; }
    void setValue(double value);
    QString valueDescription() const;
    // Reset to 0 together with value(). The description functions of ChakraInformation take both
    // numbers as arguments and do not read them from the record.
    double align() const { return m_align; }
    void setAlign(double align);
    QString alignDescription() const;

signals:
    // The signals carry no value; a receiver reads the property again. A refill goes property by
    // property, so during it a receiver may see some texts in the new language and others still in
    // the old one.
    void numberChanged();
    void nameChanged();
    void nameCenterChanged();
    void colorNameChanged();
    void projectionChanged();
    void keyWordsChanged();
    void elementChanged();
    void energyChanged();
    void feelingsChanged();
    void feelingsOrganChanged();
    void psychologicalAspectsChanged();
    void physicalAspectsChanged();
    void physicalAspectsCenterChanged();
    void functionalChanged();
    void effectChanged();
    void colorChanged();
    void altColorChanged();
    void valueChanged();
    void alignChanged();

private:
    // 0 marks a record not yet filled, as the catalogue starts at 1.
    int m_number = 0;
    QString m_name;
    QString m_nameCenter;
    QString m_colorName;
    QString m_projection;
    QString m_keyWords;
    QString m_element;
    QString m_energy;
    QString m_feelings;
    QString m_feelingsOrgan;
    QString m_psychologicalAspects;
    QString m_physicalAspects;
    QString m_physicalAspectsCenter;
    QString m_functional;
    QString m_effect;
    // A default QColor is invalid, so isValid() is false until a colour is set.
    QColor m_color;
    QColor m_altColor;
    double m_value = 0;
    double m_align = 0;
};
