/*
 * Lays sets out in a grid three columns wide, once as chakra views and once as panels of energy
 * field pictures, and saves either grid as one image. Each add call appends one widget to both
 * grids at the same place, so an index means the same set in both lists. After the last add,
 * prepareAll brings the field pictures to a common size and opens the first page; the visibility
 * setters have to run before it, since it reads m_efieldEnabled. The buttons then switch between
 * three projections and the chakra page, and reset empties both grids for the next document.
 */
#include "results/comparefieldswidget.h"
#include "ui_comparefieldswidget.h"

#include "app/filewrite.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "results/resultwindowhelpers.h"
#include "server/accountkeys.h"
#include "views/aurawidget.h"
#include "views/aurawidget_p.h"
#include "views/chakrawidget.h"
#include "widgets/multiimagepanel.h"

#include <QButtonGroup>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int Columns = 3;
constexpr int ProjectionCount = 3;
constexpr int FrontProjection = 1;
// Free space between neighbouring cells of a saved picture, in pixels. It is part of the pitch, so
// the outer edge has to take one gap off again.
constexpr int Gap = 8;

// The cells of a saved grid.
struct GridCell
{
    // The size is the area a widget is painted into; the pitches are the distances from one cell's
    // start to the next. A chakra cell of 600 pixels thus repeats after 608.
    QSize size;
    int columnPitch;
    int rowPitch;
};
constexpr GridCell ChakraCell {{600, 600}, 600 + Gap, 600 + Gap};
constexpr GridCell FieldCell {{500, 700}, 500 + Gap, 700 + Gap};

// Size in device-independent units: a pixmap of 1000 by 1400 pixels with a ratio of 2 measures 500
// by 700.
QSizeF logicalSize(const QPixmap& picture)
{
    return QSizeF(picture.size()) / picture.devicePixelRatio();
}

} // namespace

CompareFieldsWidget::CompareFieldsWidget(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CompareFieldsWidget>())
{
    ui->setupUi(this);
    // One exclusive group holds the projection buttons and the chakra button, so checking one
    // releases the others. isChakrasSelected relies on this to tell which grid is in use.
    m_buttons = new QButtonGroup(this);
    m_buttons->setExclusive(true);
    for (QAbstractButton* button :
        {ui->CompareEFieldProjLeftButton, ui->CompareEFieldProjFrontButton,
            ui->CompareEFieldProjRightButton, ui->CompareEFieldChakrasButton})
        m_buttons->addButton(button);
}

CompareFieldsWidget::~CompareFieldsWidget() = default;

// Both widgets are created even when a part of the set is missing. Skipping one would move the
// later sets out of line between the two grids.
void CompareFieldsWidget::add(const DataFile* file, AuraWidget* aura, bool onlyCenters, bool after)
{
    // The isolate keeps a left-to-right name in its own order when the surrounding text runs right
    // to left.
    const QString title = leftToRightIsolate(file->defaultSaveFileName());

    auto* chakras = new ChakraWidget(this);
    chakras->setOnlyCenters(onlyCenters);
    if (ResultWindows::viewSwitch(AccountKeys::OptionChakrasDescription))
        connect(chakras, &ChakraWidget::clickOnChakra, chakras, &ChakraWidget::showChakraInfo);
    connect(chakras, &ChakraWidget::infoRequested, this,
        [this](const QString& infoTitle, const QString& text, const QPixmap& icon) {
            ResultWindows::showViewInformation(this, infoTitle, text, icon);
        });
    chakras->setTitleText(title);
    chakras->setShowTitle(true);
    chakras->setShowInfo(true);
    // A set without chakras keeps its empty view, so the grid keeps its places.
    chakras->load(file, title, after);
    ui->CompareEfieldsChakraLayout->addWidget(chakras, m_row, m_column);
    m_chakras.append(chakras);

    auto* panel = new MultiImagePanel(this);
    panel->setBgColor(Qt::transparent);
    panel->setNoImagesText(tr("No energy field"));
    // The pictures come from the set selected in the aura view, so the caller has to have the
    // wanted set selected. Without a view or a selection the panel stays empty and shows its text
    // for that case.
    const int set = aura ? aura->getSelectedAuraData() : -1;
    if (set >= 0) {
        const double scale = std::max(1.0, panel->devicePixelRatioF());
        for (int projection = 0; projection < ProjectionCount; ++projection) {
            QPixmap picture = aura->getAuraImage(
                set, projection, true, true, false, scale, ImagePalette::IMAGE_NEW_PALETTE);
            // The picture is requested at the screen's scale and then marked with it, so a dense
            // screen gets more pixels while the logical size stays free of the scale.
            picture.setDevicePixelRatio(scale);
            panel->addPicture(picture, title,
                createEnergyText(aura->imageInfo(set, projection)->energy, true, false));
        }
    }
    ui->CompareEfieldsProjGridLayout->addWidget(panel, m_row, m_column);
    m_panels.append(panel);

    // Places fill from left to right: the first three sets take columns 0 to 2 of row 0, and the
    // fourth starts row 1 at column 0.
    if (++m_column >= Columns) {
        m_column = 0;
        ++m_row;
    }
}

// Rewrites the front energy of the newest panel only, so it has to be called after the add of a
// set and before the next one. A panel without a front picture is left as it is.
void CompareFieldsWidget::correctAuraData(AuraWidget* aura)
{
    if (m_panels.isEmpty() || !aura)
        return;
    const int set = aura->getSelectedAuraData();
    MultiImagePanel* last = m_panels.last();
    if (set < 0 || last->count() <= FrontProjection)
        return;
    last->setBottomText(
        createEnergyText(aura->imageInfo(set, FrontProjection)->energy, true, false),
        FrontProjection);
}

// Works on one projection at a time: it finds the largest width and the largest height over all
// panels, then centres each picture on a canvas of that size. Pictures of 300 by 500 and 400 by
// 450 both become 400 by 500, the first moved 50 to the right and the second 25 down. The pictures
// therefore keep their scale and do not jump when sets are compared.
void CompareFieldsWidget::prepareAll()
{
    const double ratio = devicePixelRatioF();
    for (int projection = 0; projection < ProjectionCount; ++projection) {
        QSizeF largest(0, 0);
        for (const MultiImagePanel* panel : qAsConst(m_panels)) {
            if (projection < panel->count())
                largest = largest.expandedTo(logicalSize(panel->getImage(projection)));
        }
        for (MultiImagePanel* panel : qAsConst(m_panels)) {
            if (projection >= panel->count())
                continue;
            const QPixmap picture = panel->getImage(projection);
            const QSizeF own = logicalSize(picture);
            QPixmap centred(qRound(largest.width() * ratio), qRound(largest.height() * ratio));
            centred.setDevicePixelRatio(ratio);
            // A new pixmap has undefined content, so it has to be filled before a smaller picture
            // leaves its margins uncovered.
            centred.fill(Qt::transparent);
            {
                // The block ends the painter before the pixmap is handed to the panel; a pixmap
                // should not be copied while it is being painted on.
                QPainter painter(&centred);
                painter.drawPixmap(QPointF((largest.width() - own.width()) / 2,
                                       (largest.height() - own.height()) / 2),
                    picture);
            }
            // The captions are read back and passed on, which keeps an energy value that
            // correctAuraData has put in.
            panel->replacePicture(projection, centred, panel->getTopText(projection),
                panel->getBottomText(projection));
        }
    }

    // Checking a button from code does not emit clicked, so the matching page is set here as well.
    // Without the energy field its buttons are hidden, and the chakra page is the one to open.
    if (m_efieldEnabled) {
        ui->CompareEFieldProjFrontButton->setChecked(true);
        showProjection(FrontProjection);
    } else {
        ui->CompareEFieldChakrasButton->setChecked(true);
        ui->CompareStackedWidget->setCurrentWidget(ui->CompareChakrasPage);
    }
}

// Deleting a widget also takes it out of its layout. The lists are cleared at once because they
// would otherwise hold dangling pointers, and the next add starts again at the top left.
void CompareFieldsWidget::reset()
{
    qDeleteAll(m_chakras);
    m_chakras.clear();
    qDeleteAll(m_panels);
    m_panels.clear();
    m_row = 0;
    m_column = 0;
}

void CompareFieldsWidget::setVisibleChakras(bool visible)
{
    ui->CompareEFieldChakrasButton->setVisible(visible);
}

// Besides the buttons this sets the flag by which prepareAll chooses the opening page; the page on
// screen does not change until then.
void CompareFieldsWidget::setVisibleEfield(bool visible)
{
    ui->CompareEFieldProjLeftButton->setVisible(visible);
    ui->CompareEFieldProjFrontButton->setVisible(visible);
    ui->CompareEFieldProjRightButton->setVisible(visible);
    m_efieldEnabled = visible;
}

// Reaches the views that exist now; a view added later takes the mode from the argument of add.
void CompareFieldsWidget::setOnlyCenters(bool onlyCenters)
{
    for (ChakraWidget* view : qAsConst(m_chakras))
        view->setOnlyCenters(onlyCenters);
    ui->CompareEFieldChakrasButton->setText(onlyCenters ? tr("Nervous centers") : tr("Chakras"));
}

bool CompareFieldsWidget::isChakrasSelected() const
{
    return ui->CompareEFieldChakrasButton->isChecked();
}

// An index outside the list yields a null pointer from value, and the caller then gets a null
// pixmap.
QPixmap CompareFieldsWidget::getImage(int index, QSize size, double scale, bool chakras) const
{
    if (chakras) {
        ChakraWidget* view = m_chakras.value(index);
        return view ? view->getAsPicture(size, scale, false) : QPixmap();
    }
    const MultiImagePanel* panel = m_panels.value(index);
    return panel ? panel->getAsPicture(size, scale) : QPixmap();
}

// Paints the widgets into cells of a fixed size, so the result does not depend on the size of the
// window. Without sets it returns a null image.
QImage CompareFieldsWidget::gridPicture(bool chakras) const
{
    const int count = chakras ? m_chakras.size() : m_panels.size();
    if (count == 0)
        return QImage();
    const GridCell& cell = chakras ? ChakraCell : FieldCell;
    QGridLayout* grid = chakras ? ui->CompareEfieldsChakraLayout : ui->CompareEfieldsProjGridLayout;
    // Two sets give no extra row and two columns, so a chakra picture measures 2 * 608 - 8 = 1208
    // by 600. Four sets give one extra row and the full three columns: 1816 by 1208.
    const int extraRows = (count - 1) / Columns;
    const int columns = extraRows < 1 ? (count - 1) % Columns + 1 : Columns;

    QImage picture(columns * cell.columnPitch - Gap, (extraRows + 1) * cell.rowPitch - Gap,
        QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int row = 0; row <= extraRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The last row may have fewer widgets than columns; an empty place has no item and
            // stays white.
            QLayoutItem* item = grid->itemAtPosition(row, column);
            QWidget* widget = item ? item->widget() : nullptr;
            const QRect target(QPoint(column * cell.columnPitch, row * cell.rowPitch), cell.size);
            if (auto* view = qobject_cast<ChakraWidget*>(widget); view && chakras)
                view->paintTo(painter, target);
            else if (auto* panel = qobject_cast<MultiImagePanel*>(widget); panel && !chakras)
                panel->paintTo(painter, target);
        }
    }
    return picture;
}

// A null picture counts as a failure and no file is written, so a caller that wants no error
// message for an empty grid has to test for that first.
bool CompareFieldsWidget::saveAsPicture(const QString& path, bool chakras) const
{
    const QImage picture = gridPicture(chakras);
    return !picture.isNull() && FileWrite::writeImage(picture, path, "PNG");
}

// All panels change together, so the sets are compared in the same projection. The numbers are
// those add used for its pictures: 0 for the left button, 1 for the front and 2 for the right.
void CompareFieldsWidget::showProjection(int projection)
{
    for (MultiImagePanel* panel : qAsConst(m_panels))
        panel->changeImage(projection);
    ui->CompareStackedWidget->setCurrentWidget(ui->CompareEfieldProjPage);
}

void CompareFieldsWidget::on_CompareEFieldProjLeftButton_clicked()
{
    showProjection(0);
}

void CompareFieldsWidget::on_CompareEFieldProjFrontButton_clicked()
{
    showProjection(FrontProjection);
}

void CompareFieldsWidget::on_CompareEFieldProjRightButton_clicked()
{
    showProjection(2);
}

void CompareFieldsWidget::on_CompareEFieldChakrasButton_clicked()
{
    ui->CompareStackedWidget->setCurrentWidget(ui->CompareChakrasPage);
}
