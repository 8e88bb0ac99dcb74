#pragma once

#include "document/diagramparam.h"
#include "document/paramsbase.h"

#include <QQmlListProperty>
#include <QVector>

// The sector diagram of a full scan: the values of the left and the right side with their
// means, and the value "hs".
class DiagramParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double leftValue READ leftValue NOTIFY leftValueChanged)
    Q_PROPERTY(double rightValue READ rightValue NOTIFY rightValueChanged)
    Q_PROPERTY(double leftValueI READ leftValueI NOTIFY leftValueIChanged)
    Q_PROPERTY(double rightValueI READ rightValueI NOTIFY rightValueIChanged)
    Q_PROPERTY(double hs READ hs NOTIFY hsChanged)
    Q_PROPERTY(QQmlListProperty<DiagramParam> leftValues READ leftValues NOTIFY leftValuesChanged)
    Q_PROPERTY(
        QQmlListProperty<DiagramParam> rightValues READ rightValues NOTIFY rightValuesChanged)

public:
    explicit DiagramParams(QObject* parent = nullptr);

    // Reads the diagram node at path; a missing node only clears loaded. An entry without a
    // name is skipped; the entries end at the first index with no value at all, whatever
    // "count" says.
    void load(const QString& path, ExperimentTypes::Type type) override;

    // Means of value and valueI over each side; 0 for an empty side.
    double leftValue() const { return m_leftValue; }
    double rightValue() const { return m_rightValue; }
    double leftValueI() const { return m_leftValueI; }
    double rightValueI() const { return m_rightValueI; }
    // -100 until a document gives one.
    double hs() const { return m_hs; }

    QQmlListProperty<DiagramParam> leftValues();
    QQmlListProperty<DiagramParam> rightValues();
    static int leftValueCount(QQmlListProperty<DiagramParam>* list);
    static DiagramParam* leftValue(QQmlListProperty<DiagramParam>* list, int index);
    static int rightValueCount(QQmlListProperty<DiagramParam>* list);
    static DiagramParam* rightValue(QQmlListProperty<DiagramParam>* list, int index);
    const QVector<DiagramParam*>& leftList() const { return m_left; }
    const QVector<DiagramParam*>& rightList() const { return m_right; }

signals:
    void leftValueChanged();
    void rightValueChanged();
    void leftValueIChanged();
    void rightValueIChanged();
    void hsChanged();
    void leftValuesChanged();
    void rightValuesChanged();

private:
    void loadSide(const GMDNode* node, bool useAltNames, QVector<DiagramParam*>& list);

    double m_leftValue = 0;
    double m_rightValue = 0;
    double m_leftValueI = 0;
    double m_rightValueI = 0;
    double m_hs = -100.0;
    QVector<DiagramParam*> m_left;
    QVector<DiagramParam*> m_right;
};
