/*
 * Builds the details panel, a caption above a row with the finger picture on the left and the
 * texts on the right, and fills it from a finger. The constructor creates the labels once and Qt's
 * parent tree owns them; clearAll() and showFingerSector() then only change their contents. The
 * two undo each other's state: clearAll() puts a hint in place of the finger and turns the
 * finger's name off, while showFingerSector() turns it on again. The constructor sets no hint
 * itself, that comes with the first clearAll().
 */
#include "views/auradetailswidget.h"

#include "app/utils.h"
#include "document/fingerparam.h"
#include "document/fingersector.h"
#include "views/fingerpanel.h"
#include "widgets/cachedhintlabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Texts from documents are shown as they are, never as markup.
QLabel* plainLabel(QWidget* parent, const QString& styleClass = QString())
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    // Set before the label is first shown, so that style sheet rules on the class apply without
    // polishing it again.
    if (!styleClass.isEmpty())
        label->setProperty("class", styleClass);
    return label;
}
} // namespace

AuraDetailsWidget::AuraDetailsWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* caption = new QLabel(tr("Energy View Details"), this);
    caption->setProperty("class", QStringLiteral("panellabel"));
    layout->addWidget(caption);

    auto* body = new QWidget(this);
    body->setProperty("class", QStringLiteral("panelwidget"));
    auto* row = new QHBoxLayout(body);
    layout->addWidget(body);

    auto* panelBox = new QWidget(body);
    panelBox->setFixedSize(150, 120);
    auto* panelLayout = new QVBoxLayout(panelBox);
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    m_fingerPanel = new FingerPanel(panelBox);
    panelLayout->addWidget(m_fingerPanel);
    row->addWidget(panelBox);

    auto* texts = new QWidget(body);
    // The same 120 as the picture box, so that long texts can't make the row taller than the
    // picture.
    texts->setMaximumHeight(120);
    auto* textLayout = new QVBoxLayout(texts);
    textLayout->setContentsMargins(0, 0, 0, 0);
    m_fingerNameLabel = plainLabel(texts, QStringLiteral("title"));
    m_sectorNameLabel = plainLabel(texts, QStringLiteral("headline"));
    textLayout->addWidget(m_fingerNameLabel);
    textLayout->addWidget(m_sectorNameLabel);

    auto* values = new QWidget(texts);
    values->setObjectName(QStringLiteral("AuraFingerParamsWidget"));
    auto* grid = new QGridLayout(values);
    grid->setSpacing(4);
    grid->setContentsMargins(0, 0, 0, 0);
    m_areaValue = plainLabel(values);
    m_energyValue = plainLabel(values);
    m_intensityValue = plainLabel(values);
    grid->addWidget(new QLabel(tr("Area"), values), 0, 0);
    grid->addWidget(m_areaValue, 0, 1);
    // Rich text (the power of ten), the same in every viewer: measured once.
    grid->addWidget(
        new CachedHintLabel(
            QStringLiteral("%1,%2").arg(tr("Energy"), createEnergySuffix(true)), values),
        1, 0);
    grid->addWidget(m_energyValue, 1, 1);
    grid->addWidget(new QLabel(tr("Average glow intensity"), values), 2, 0);
    grid->addWidget(m_intensityValue, 2, 1);
    // Spare width goes 30 to 70: of 200 pixels the captions get about 60 and the values 140, as
    // far as their minimum sizes allow.
    grid->setColumnStretch(0, 30);
    grid->setColumnStretch(1, 70);
    textLayout->addWidget(values);
    row->addWidget(texts);
}

void AuraDetailsWidget::clearAll()
{
    m_fingerNameLabel->clear();
    m_sectorNameLabel->clear();
    m_areaValue->clear();
    m_energyValue->clear();
    m_intensityValue->clear();
    m_fingerPanel->setText(
        tr("Hover over each energy view image to select an organ or system to view."));
    m_fingerPanel->setShowFingerName(false);
}

void AuraDetailsWidget::showFingerSector(const FingerParam* finger, int sector)
{
    // Without a finger the panel keeps what it shows; emptying it is left to clearAll().
    if (!finger)
        return;
    m_fingerPanel->load(finger);
    m_fingerPanel->setShowFingerName(true);
    if (sector != -1) {
        // The old highlight goes first, so that a number outside the list leaves no sector marked.
        m_fingerPanel->setSelectedSector(-1);
        const QVector<FingerSector*>& sectors = finger->sectorList();
        if (sector < 0 || sector >= sectors.size()) {
            // The sector number comes from a document: one outside the list shows no sector.
            m_sectorNameLabel->clear();
            m_areaValue->clear();
            m_energyValue->clear();
            m_intensityValue->clear();
        } else {
            m_fingerPanel->setSelectedSector(sector);
            // The list may hold null entries, so a number inside its range is not enough to read
            // the values.
            if (const FingerSector* values = sectors.at(sector)) {
                m_sectorNameLabel->setText(values->name());
                m_areaValue->setText(QString::number(values->area()));
                m_energyValue->setText(shownNumber(values->energyI()));
                m_intensityValue->setText(shownNumber(values->midIntensity()));
            }
        }
    }
    m_fingerNameLabel->setText(finger->name());
}
