/*
 * Lets the user edit the page margins, the page numbers and the header and footer pictures. The
 * values live in the widgets: setters fill them, getters read them back, and nothing here writes
 * to the settings. The order of calls matters: setPageInformation sets the ranges, then come the
 * pictures, then their sizes, because a size follows the ratio of the picture shown. Margin and
 * size spins report to valueChanged, which refreshes the inch labels and moves the partner side.
 * Two flags record whether the header or footer picture was replaced or cleared in the dialog.
 */
#include "reports/pageoptionsdialog.h"

#include "app/utils.h"
#include "app/utilsgui.h"
#include "reports/pagedefaults.h"
#include "reports/pagemetrics.h"
#include "ui_pageoptionsdialog.h"
#include "widgets/filedialogs.h"
#include "widgets/multiimagepanel.h"
#include "widgets/widgethelpers.h"
#include "widgets/windowplacement.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// In pixels, applied to the width and the height of a loaded picture.
const int MaxPictureSide = 2000;

// The panel is used for a single picture at index 0, the index the pixmap getters read. A null
// pixmap empties the panel.
void showPicture(MultiImagePanel* panel, const QPixmap& pixmap)
{
    if (pixmap.isNull())
        panel->reset();
    else
        panel->replacePicture(0, pixmap, QString(), QString());
}

// Left, centre or right, each vertically centred.
Qt::Alignment positionAlignment(const QRadioButton* left, const QRadioButton* center)
{
    // Right is the answer when neither button is checked, so the right button is not needed as a
    // parameter.
    if (left->isChecked())
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (center->isChecked())
        return Qt::AlignCenter;
    return Qt::AlignRight | Qt::AlignVCenter;
}

// Looks at the horizontal flags alone; positionAlignment adds the vertical centring again when
// reading. Without a horizontal flag the buttons stay as they are.
void setPositionAlignment(
    Qt::Alignment alignment, QRadioButton* left, QRadioButton* center, QRadioButton* right)
{
    if (alignment & Qt::AlignLeft)
        left->setChecked(true);
    if (alignment & Qt::AlignHCenter)
        center->setChecked(true);
    if (alignment & Qt::AlignRight)
        right->setChecked(true);
}

} // namespace

PageOptionsDialog::PageOptionsDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_PageOptionsDialog>())
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentWidget(ui->CommonTab);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The layout keeps the dialog at its size hint, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);

    // These spins are connected before their minimum is raised below, since that change has to
    // reach valueChanged. The lambda passes the spin along because valueChanged finds the matching
    // widgets by its name.
    const QList<QSpinBox*> sizeSpins = {ui->LeftMarginSpin, ui->TopMarginSpin, ui->RightMarginSpin,
        ui->BottomMarginSpin, ui->HeaderPictureWidthSpin, ui->HeaderPictureHeightSpin,
        ui->FooterPictureWidthSpin, ui->FooterPictureHeightSpin};
    for (QSpinBox* spin : sizeSpins)
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this, spin](int value) { valueChanged(spin, value); });
    // From -1 to 0: the value change fills in every inch label.
    for (QSpinBox* spin : sizeSpins)
        spin->setMinimum(0);

    for (MultiImagePanel* panel : {ui->HeaderPicture, ui->FooterPicture}) {
        panel->setNoImagesText(tr("Empty"));
        panel->setTransformMode(Qt::SmoothTransformation);
        panel->setBgColor(palette().color(QPalette::Base));
        panel->setTextColor(palette().color(QPalette::Text));
        panel->setTextSize(font().pointSize());
        panel->setMargins(QMargins(2, 2, 2, 2));
    }
}

PageOptionsDialog::~PageOptionsDialog() = default;

// Call this before setting margins and picture sizes: a spin box clamps its value to its range, so
// a value set under an older, smaller maximum would be cut.
void PageOptionsDialog::setPageInformation(const QString& formatName, const QSizeF& pageSize)
{
    ui->PageFormatLabel->setText(formatName);
    const int w = int(pageSize.width());
    const int h = int(pageSize.height());
    ui->PageSizeLabel->setText(tr("%1x%2 mm (%3x%4 inches)")
                                   .arg(w)
                                   .arg(h)
                                   .arg(shownNumber(PageMetrics::mmToInches(w)))
                                   .arg(shownNumber(PageMetrics::mmToInches(h))));
    // Top and bottom margins are limited by the page width too. For A4, 210 x 297 mm, margins go
    // up to 52 mm, picture widths up to 210 and picture heights up to 74.
    for (QSpinBox* spin :
        {ui->LeftMarginSpin, ui->TopMarginSpin, ui->RightMarginSpin, ui->BottomMarginSpin})
        spin->setMaximum(w / 4);
    ui->HeaderPictureWidthSpin->setMaximum(w);
    ui->FooterPictureWidthSpin->setMaximum(w);
    ui->HeaderPictureHeightSpin->setMaximum(h / 4);
    ui->FooterPictureHeightSpin->setMaximum(h / 4);
}

QMarginsF PageOptionsDialog::pageMargins() const
{
    return QMarginsF(ui->LeftMarginSpin->value(), ui->TopMarginSpin->value(),
        ui->RightMarginSpin->value(), ui->BottomMarginSpin->value());
}

// The spins hold whole millimetres, so fractions are cut off: 10.9 becomes 10.
void PageOptionsDialog::setPageMargins(const QMarginsF& margins)
{
    ui->LeftMarginSpin->setValue(int(margins.left()));
    ui->TopMarginSpin->setValue(int(margins.top()));
    ui->RightMarginSpin->setValue(int(margins.right()));
    ui->BottomMarginSpin->setValue(int(margins.bottom()));
}

bool PageOptionsDialog::showPageNumbers() const
{
    return ui->ShowPageNumbersCheck->isChecked();
}

void PageOptionsDialog::setShowPageNumbers(bool show)
{
    ui->ShowPageNumbersCheck->setChecked(show);
}

// Joins one vertical and one horizontal choice, for example bottom and right; a direction with no
// button checked adds no flag.
Qt::Alignment PageOptionsDialog::pageNumbersAlignment() const
{
    Qt::Alignment alignment;
    if (ui->PageNumbersTopRadio->isChecked())
        alignment |= Qt::AlignTop;
    if (ui->PageNumbersBottomRadio->isChecked())
        alignment |= Qt::AlignBottom;
    if (ui->PageNumbersLeftRadio->isChecked())
        alignment |= Qt::AlignLeft;
    if (ui->PageNumbersCenterRadio->isChecked())
        alignment |= Qt::AlignHCenter;
    if (ui->PageNumbersRightRadio->isChecked())
        alignment |= Qt::AlignRight;
    return alignment;
}

// Buttons are only switched on here. A flag without a button, such as vertical centring, is
// ignored, and a direction without a matching flag keeps its earlier choice.
void PageOptionsDialog::setPageNumbersAlignment(Qt::Alignment alignment)
{
    const std::pair<Qt::AlignmentFlag, QRadioButton*> buttons[] = {
        {Qt::AlignTop, ui->PageNumbersTopRadio},
        {Qt::AlignBottom, ui->PageNumbersBottomRadio},
        {Qt::AlignLeft, ui->PageNumbersLeftRadio},
        {Qt::AlignHCenter, ui->PageNumbersCenterRadio},
        {Qt::AlignRight, ui->PageNumbersRightRadio},
    };
    for (const auto& button : buttons) {
        if (alignment & button.first)
            button.second->setChecked(true);
    }
}

int PageOptionsDialog::pageNumbersFontSize() const
{
    return ui->PageNumbersFontSizeSpinBox->value();
}

void PageOptionsDialog::setPageNumbersFontSize(int size)
{
    ui->PageNumbersFontSizeSpinBox->setValue(size);
}

Qt::Alignment PageOptionsDialog::headerAlignment() const
{
    return positionAlignment(ui->HeaderPositionLeftRadio, ui->HeaderPositionCenterRadio);
}

void PageOptionsDialog::setHeaderAlignment(Qt::Alignment alignment)
{
    setPositionAlignment(alignment, ui->HeaderPositionLeftRadio, ui->HeaderPositionCenterRadio,
        ui->HeaderPositionRightRadio);
}

Qt::Alignment PageOptionsDialog::footerAlignment() const
{
    return positionAlignment(ui->FooterPositionLeftRadio, ui->FooterPositionCenterRadio);
}

void PageOptionsDialog::setFooterAlignment(Qt::Alignment alignment)
{
    setPositionAlignment(alignment, ui->FooterPositionLeftRadio, ui->FooterPositionCenterRadio,
        ui->FooterPositionRightRadio);
}

QSizeF PageOptionsDialog::headerSizemm() const
{
    return QSizeF(ui->HeaderPictureWidthSpin->value(), ui->HeaderPictureHeightSpin->value());
}

// With a picture shown, setting the width already moves the height through valueChanged. For the
// default 190.5 x 21.17 mm and a 1080 x 120 picture on A4, width 190 gives height 190 * 120 / 1080
// = 21, and setting 21 then changes nothing. If the two sides do not fit the picture, the height,
// written last, moves the width again.
void PageOptionsDialog::setHeaderSizemm(const QSizeF& size)
{
    ui->HeaderPictureWidthSpin->setValue(int(size.width()));
    ui->HeaderPictureHeightSpin->setValue(int(size.height()));
}

QSizeF PageOptionsDialog::footerSizemm() const
{
    return QSizeF(ui->FooterPictureWidthSpin->value(), ui->FooterPictureHeightSpin->value());
}

void PageOptionsDialog::setFooterSizemm(const QSizeF& size)
{
    ui->FooterPictureWidthSpin->setValue(int(size.width()));
    ui->FooterPictureHeightSpin->setValue(int(size.height()));
}

QPixmap PageOptionsDialog::headerPixmap() const
{
    return ui->HeaderPicture->getImage(0);
}

// A picture put in by the caller does not count as an edit, so the flag is lowered. Code that
// replaces the picture for the user has to raise it after this call.
void PageOptionsDialog::setHeaderPixmap(const QPixmap& pixmap)
{
    showPicture(ui->HeaderPicture, pixmap);
    m_headerChanged = false;
}

QPixmap PageOptionsDialog::footerPixmap() const
{
    return ui->FooterPicture->getImage(0);
}

void PageOptionsDialog::setFooterPixmap(const QPixmap& pixmap)
{
    showPicture(ui->FooterPicture, pixmap);
    m_footerChanged = false;
}

// Runs for changes by the user and by the setters alike. Widgets are found by object name, so
// renaming one in the form silently cuts its link.
void PageOptionsDialog::valueChanged(const QSpinBox* spin, int i)
{
    const QString name = spin->objectName();
    // Cuts "Spin" off the name and adds "Label": HeaderPictureWidthSpin leads to
    // HeaderPictureWidthLabel.
    if (auto* label = findChild<QLabel*>(name.left(name.size() - 4) + QLatin1String("Label")))
        label->setText(tr("%1 inches").arg(shownNumber(PageMetrics::mmToInches(i))));

    // Setting the partner below calls this method again. That inner call updates the partner's
    // inch label and must stop here, or rounding would change the side being edited: with a 300 x
    // 200 picture, width 100 gives height 66, and 66 would turn the width into 99.
    if (m_updating)
        return;
    m_updating = true;
    // The "pix" property of a spin names the panel whose picture gives the ratio. A spin without
    // it, or without a picture of positive size, moves no partner.
    const QString panelName = spin->property("pix").toString();
    const MultiImagePanel* panel
        = panelName.isEmpty() ? nullptr : findChild<MultiImagePanel*>(panelName);
    const QSize picture = panel ? panel->getImage(0).size() : QSize();
    if (picture.width() > 0 && picture.height() > 0) {
        // The partner side keeps the picture's aspect ratio.
        QString partnerName;
        int value;
        if (name.contains(QLatin1String("Width"))) {
            partnerName = QString(name).replace(QLatin1String("Width"), QLatin1String("Height"));
            value = i * picture.height() / picture.width();
        } else {
            partnerName = QString(name).replace(QLatin1String("Height"), QLatin1String("Width"));
            // Multiplying before dividing keeps the ratio in integer arithmetic; the remainder is
            // dropped.
            value = i * picture.width() / picture.height();
        }
        if (auto* partner = findChild<QSpinBox*>(partnerName))
            partner->setValue(value);
    }
    m_updating = false;
}

// Returns true when a new picture is shown. Cancelling the file choice returns false without a
// message, while a failed load shows the reason first.
bool PageOptionsDialog::loadPixmap(bool footer)
{
    const QString path = getOpenFileName(
        this, tr("Select an image"), QStringLiteral("."), tr("JPEG (*.jpg *jpeg)\nPNG (*.png)"));
    if (path.isEmpty())
        return false;
    QString why;
    if (loadPixmapFile(footer, path, &why))
        return true;
    showPlainMessage(this, QMessageBox::Warning, windowTitle(), why);
    return false;
}

// The part of loading that needs no file dialog. On failure the shown picture and its size stay as
// they were. The changed flags are not touched here; the button slots raise them.
bool PageOptionsDialog::loadPixmapFile(bool footer, const QString& path, QString* why)
{
    QPixmap pixmap = QPixmap::fromImage(loadPictureFile(path, why));
    if (pixmap.width() <= 0 || pixmap.height() <= 0)
        return false;
    // The page setup keeps its pictures as text in the settings: no larger than needed.
    if (pixmap.width() > MaxPictureSide)
        pixmap = pixmap.scaledToWidth(MaxPictureSide, Qt::SmoothTransformation);
    // Tests the picture as already narrowed, and both steps keep the aspect ratio: 4000 x 6000
    // becomes 2000 x 3000 and then 1333 x 2000.
    if (pixmap.height() > MaxPictureSide)
        pixmap = pixmap.scaledToHeight(MaxPictureSide, Qt::SmoothTransformation);
    showPicture(footer ? ui->FooterPicture : ui->HeaderPicture, pixmap);

    // Proposes a size from the picture's width in millimetres, divided by the screen's pixel
    // ratio. The height follows in whole numbers: 150 mm for a 2000 x 500 picture gives 37. The
    // new picture has to be in the panel by now, because the size setters use its ratio.
    const double ratio = devicePixelRatioF();
    const int mm = pixmap.widthMM();
    if (mm > 0 && ratio > 0) {
        const int width = int(mm / ratio);
        const QSizeF size(width, width * pixmap.height() / pixmap.width());
        if (footer)
            setFooterSizemm(size);
        else
            setHeaderSizemm(size);
    }
    return true;
}

// setupUi connects this slot and the ones below by their names, so a widget and its slot must be
// renamed together. The flag goes up only after a successful load, so cancelling does not count as
// a change.
void PageOptionsDialog::on_HeaderLoadPictureButton_clicked()
{
    if (loadPixmap(false))
        m_headerChanged = true;
}

void PageOptionsDialog::on_HeaderClearPictureButton_clicked()
{
    // Emptying the panel first means no ratio links the two spins when they go to zero.
    ui->HeaderPicture->reset();
    setHeaderSizemm(QSizeF(0, 0));
    m_headerChanged = true;
}

void PageOptionsDialog::on_FooterLoadPictureButton_clicked()
{
    if (loadPixmap(true))
        m_footerChanged = true;
}

void PageOptionsDialog::on_FooterClearPictureButton_clicked()
{
    ui->FooterPicture->reset();
    setFooterSizemm(QSizeF(0, 0));
    m_footerChanged = true;
}

// Called for every button of the box; the others are not handled here. Restoring changes the
// widgets alone, so the defaults take effect when the caller reads them.
void PageOptionsDialog::on_buttonBox_clicked(QAbstractButton* button)
{
    if (button != ui->buttonBox->button(QDialogButtonBox::RestoreDefaults))
        return;
    setPageMargins(PageDefaults::pageMargins());
    setShowPageNumbers(PageDefaults::showPageNumbers());
    setPageNumbersAlignment(PageDefaults::pageNumbersAlignment());
    setPageNumbersFontSize(PageDefaults::pageNumbersFontSize());
    // Pictures before sizes: the sizes follow the aspect ratio of the picture shown, which
    // must be the default one, not the picture being replaced.
    setHeaderAlignment(PageDefaults::headerAlignment());
    setHeaderPixmap(QPixmap::fromImage(PageDefaults::headerImage()));
    setHeaderSizemm(PageDefaults::headerSizemm());
    // Has to follow setHeaderPixmap, which lowers the flag; otherwise the restored picture would
    // not count as a change.
    m_headerChanged = true;
    setFooterAlignment(PageDefaults::footerAlignment());
    setFooterPixmap(QPixmap::fromImage(PageDefaults::footerImage()));
    setFooterSizemm(PageDefaults::footerSizemm());
    // What the dialog shows is what OK applies: the default footer has no picture.
    m_footerChanged = true;
}
