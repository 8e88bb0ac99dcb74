/*
 * Fills a selector with the systems of one session and shows the paired organs of the chosen row
 * as a chart and a numbered caption. load keeps the organs result and builds the rows;
 * currentIndexChanged turns a row into chart values and label text. Export draws from the same
 * live widgets, so a picture of all systems switches the view to row 0 and back. Code that moves
 * the selector with its signals blocked must call currentIndexChanged itself.
 */
#include "views/balancewidget.h"

#include "app/filewrite.h"

#include "document/datafile.h"
#include "document/organ.h"
#include "document/organsparams.h"
#include "document/system.h"
#include "views/energybalanceplot.h"
#include "views/viewpictures.h"
#include "widgets/fontsandlabels.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

BalanceWidget::BalanceWidget(QWidget* parent)
    : QWidget(parent)
    , m_plot(new EnergyBalancePlot(this))
    , m_selector(new QComboBox(this))
    , m_label(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_plot);
    auto* row = new QHBoxLayout();
    row->addStretch();
    m_selector->setMinimumWidth(200);
    m_selector->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_selector);
    row->addStretch();
    layout->addLayout(row);
    // Organ names come from the document: never read as rich text.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    connect(m_selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &BalanceWidget::currentIndexChanged);
}

void BalanceWidget::load(const DataFile* file, bool resetSelection)
{
    m_params = file ? file->organsParams() : nullptr;
    if (!m_params || !m_params->loaded()) {
        // No stale systems over an empty chart.
        m_selector->clear();
        m_label->clear();
        m_plot->addLRValues(QStringList(), QVector<EnergyBalanceValue>());
        return;
    }
    // Read before the selector is emptied, which would lose the row. An empty selector reports -1,
    // which becomes row 0.
    const int row = resetSelection ? 0 : std::max(0, m_selector->currentIndex());
    {
        // The chart is drawn once, for the row finally chosen.
        const QSignalBlocker blocker(m_selector);
        m_selector->clear();
        m_selector->addItem(tr("All systems"));
        for (const System* system : m_params->systemList())
            m_selector->addItem(system->name());
    }
    // The new session may have fewer systems: with four of them the rows are 0 to 4, so an old row
    // 5 falls back to 0.
    const int shown = row < m_selector->count() ? row : 0;
    m_selector->setCurrentIndex(shown);
    currentIndexChanged(shown);
}

void BalanceWidget::currentIndexChanged(int index)
{
    // Clearing the selector signals -1, which ends here.
    if (index < 0 || !m_params)
        return;
    // Row 0 is the entry for all systems and passes -1; row 3 passes system index 2.
    const QVector<const Organ*> organs = m_params->organsForSystem(index - 1);
    QStringList names;
    QStringList parts;
    QVector<EnergyBalanceValue> values;
    for (const Organ* organ : organs) {
        if (!organ || !organ->isPair())
            continue;
        // Counts only the organs kept, so the numbers run without gaps and match between chart and
        // label.
        const QString number = QString::number(names.size() + 1);
        names.append(number);
        parts.append(QStringLiteral("%1. %2").arg(number, organ->name()));
        values.append({organ->leftValue(), organ->rightValue(), organ->balance()});
    }
    m_label->setText(parts.join(QStringLiteral("  ")));
    m_plot->addLRValues(names, values);
}

QString BalanceWidget::getCurrentSystem() const
{
    return m_selector->currentText();
}

QPixmap BalanceWidget::getAsPixmap(QSize size, double scale, bool allSystems, bool withLabel)
{
    const int previous = m_selector->currentIndex();
    if (allSystems) {
        const QSignalBlocker blocker(m_selector);
        m_selector->setCurrentIndex(0);
        currentIndexChanged(0);
    }
    QPixmap chart = m_plot->getAsPicture(size, scale);
    QPixmap label;
    // The chart's width is in scaled pixels: 800 at scale 2 gives a label 400 wide before scaling.
    // The label must be grabbed before the previous row is restored, as that rewrites its text.
    if (withLabel)
        label = grabLabel(m_label, int(chart.width() / scale), scale);
    if (allSystems) {
        const QSignalBlocker blocker(m_selector);
        m_selector->setCurrentIndex(previous);
        currentIndexChanged(previous);
    }
    return ViewPictures::stack({chart, label}, Qt::AlignLeft | Qt::AlignTop, scale);
}

bool BalanceWidget::saveAsPicture(const QString& path, bool allSystems)
{
    return FileWrite::writeImage(
        getAsPixmap(QSize(-1, -1), 1.0, allSystems, true).toImage(), path, "PNG");
}
