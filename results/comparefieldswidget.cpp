#include "results/comparefieldswidget.h"

#include "document/datafile.h"
#include "views/aurawidget.h"

#include <QGridLayout>
#include <QLabel>

namespace {
constexpr int Columns = 3;
constexpr int FrontProjection = 1;
constexpr int CellHeight = 300;
} // namespace

CompareFieldsWidget::CompareFieldsWidget(QWidget* parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
{
}

void CompareFieldsWidget::add(const DataFile* file, AuraWidget* aura, bool onlyCenters, bool after)
{
    Q_UNUSED(onlyCenters)
    Q_UNUSED(after)
    const int set = aura->getSelectedAuraData();
    const QPixmap picture = aura->getAuraImage(
        set, FrontProjection, true, true, false, 1.0, ImagePalette::IMAGE_NEW_PALETTE);
    auto* cell = new QLabel(this);
    cell->setAlignment(Qt::AlignCenter);
    cell->setPixmap(picture.scaledToHeight(CellHeight, Qt::SmoothTransformation));
    cell->setToolTip(file->defaultSaveFileName());
    m_grid->addWidget(cell, m_fields.size() / Columns, m_fields.size() % Columns);
    m_fields.append(picture);
    m_cells.append(cell);
}

void CompareFieldsWidget::correctAuraData(AuraWidget* aura)
{
    Q_UNUSED(aura)
}

void CompareFieldsWidget::prepareAll() { }

void CompareFieldsWidget::reset()
{
    qDeleteAll(m_cells);
    m_cells.clear();
    m_fields.clear();
}

void CompareFieldsWidget::setVisibleChakras(bool visible)
{
    Q_UNUSED(visible)
}

void CompareFieldsWidget::setVisibleEfield(bool visible)
{
    Q_UNUSED(visible)
}

void CompareFieldsWidget::setOnlyCenters(bool onlyCenters)
{
    Q_UNUSED(onlyCenters)
}

QPixmap CompareFieldsWidget::getImage(int index, QSize size, double scale, bool chakras) const
{
    Q_UNUSED(scale)
    if (chakras || index < 0 || index >= m_fields.size())
        return QPixmap();
    return m_fields.at(index).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool CompareFieldsWidget::saveAsPicture(const QString& path, bool chakras) const
{
    if (chakras || m_fields.isEmpty())
        return false;
    return const_cast<CompareFieldsWidget*>(this)->grab().save(path, "PNG");
}
