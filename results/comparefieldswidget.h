#pragma once

#include <QPixmap>
#include <QSize>
#include <QVector>
#include <QWidget>

class AuraWidget;
class DataFile;
class QGridLayout;

// Several sessions' energy fields (front projection) side by side (the comparison's interface
// of the panel).
class CompareFieldsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CompareFieldsWidget(QWidget* parent = nullptr);

    void add(const DataFile* file, AuraWidget* aura, bool onlyCenters, bool after);
    void correctAuraData(AuraWidget* aura);
    void prepareAll();
    void reset();
    void setVisibleChakras(bool visible);
    void setVisibleEfield(bool visible);
    void setOnlyCenters(bool onlyCenters);
    bool isEmpty() const { return m_fields.isEmpty(); }
    int count() const { return m_fields.size(); }
    bool isChakrasSelected() const { return false; }
    QPixmap getImage(int index, QSize size, double scale, bool chakras) const;
    bool saveAsPicture(const QString& path, bool chakras) const;

private:
    QGridLayout* m_grid;
    QVector<QPixmap> m_fields;
    QVector<QWidget*> m_cells;
};
