/*
 * Shows one picture in a paint area and, on request, swaps that area for an ellipse editor over
 * the same picture. setImage() has to run before the dialog is shown: it loads both editors, picks
 * the zoom and keeps a copy of the ellipse for the reset button. Changes in either editor arrive
 * at updateButtons(), which enables saving through isEdited(). The function from
 * fingerImageEditor() runs this whole course and copies the results out before the window is
 * destroyed.
 */
#include "shell/editimagewindow.h"

#include "app/appconfig.h"
#include "capture/ellipsepositionwidget.h"
#include "capture/ellipsepossettings.h"
#include "shell/imageareawidget.h"
#include "shell/shellkeys.h"
#include "ui_editimagewindow.h"
#include "widgets/rcolorpicker.h"
#include "widgets/widgethelpers.h"
#include "widgets/windowplacement.h"

#include <QAction>
#include <QUndoGroup>
#include <QUndoStack>

#include <memory>

namespace {
// The opening zoom climbs in steps of ZoomStep and stops climbing once it has reached MaxZoom.
const double MaxZoom = 3.0;
const double ZoomStep = 0.5;
const int ScreenMargin = 20;
// Room for the tool row and the frame under the screen's inner height.
const int ToolRowRoom = 45;
const QSize EllipseEditorSize(370, 285);
const int ColorPickerPosition = 3;
} // namespace

EditImageWindow::EditImageWindow(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::EditImageWindow>())
{
    ui->setupUi(this);
    if (ShellKeys::recordsAreObjects())
        setWindowTitle(tr("Edit image"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_undoGroup = new QUndoGroup(this);
    imageArea = new ImageAreaWidget(this);
    imageArea->setObjectName(QStringLiteral("ImageArea"));
    // The paint area holds the brush size while the window lives: it is read from the settings
    // here, copied to the spin box by updateButtons() and written back by the destructor.
    imageArea->setBrushSize(AppConfig::instance()->intValue(
        QLatin1String(ShellKeys::EditImageBrushSize), ShellKeys::DefaultBrushSize));
    connect(imageArea, &ImageAreaWidget::changed, this, &EditImageWindow::updateButtons);
    ui->MainLayout->addWidget(imageArea);

    m_undoGroup->addStack(imageArea->undoStack());
    // The undo and redo actions follow the group's active stack; with none active both would stay
    // disabled.
    m_undoGroup->setActiveStack(imageArea->undoStack());
    m_undoAction = m_undoGroup->createUndoAction(this, tr("Undo"));
    m_undoAction->setIcon(QIcon(QStringLiteral(":/images/icons/undo.svg")));
    m_redoAction = m_undoGroup->createRedoAction(this, tr("Redo"));
    m_redoAction->setIcon(QIcon(QStringLiteral(":/images/icons/redo.svg")));
    ui->UndoButton->setDefaultAction(m_undoAction);
    ui->RedoButton->setDefaultAction(m_redoAction);

    // Connected before the first updateButtons() at the end of the constructor, so a size that the
    // spin box clamps there already reaches the paint area.
    connect(ui->BrushSizeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), imageArea,
        &ImageAreaWidget::setBrushSize);

    m_colorPicker = new RColorPicker(this);
    m_colorPicker->setObjectName(QStringLiteral("FillColorPicker"));
    m_colorPicker->setButtonKeyVisible(false);
    m_colorPicker->setText(tr("Fill color"));
    m_colorPicker->setProperty("class", QStringLiteral("defbutton"));
    // The palette holds the 256 pure greys from black to white, with equal red, green and blue:
    // entry 128 is (128, 128, 128).
    QVector<QColor> greys;
    for (int i = 0; i < 256; ++i)
        greys.append(QColor(i, i, i));
    m_colorPicker->setCustomColorList(greys);
    ui->TopHorizontalLayout->insertWidget(ColorPickerPosition, m_colorPicker);
    connect(m_colorPicker, &RColorPicker::colorChanged, imageArea, &ImageAreaWidget::setPaintColor);

    ellipseSettings = new EllipsePosSettings(this);
    m_ellipseWidget = new EllipsePositionWidget(ellipseSettings, EllipseEditorSize, this);
    m_ellipseWidget->setObjectName(QStringLiteral("EllipseEditor"));
    m_ellipseWidget->setShowEraseRadius(false);
    m_ellipseWidget->hide();
    connect(m_ellipseWidget, &EllipsePositionWidget::changedChanged, this,
        &EditImageWindow::updateButtons);
    ui->MainLayout->addWidget(m_ellipseWidget);
    ui->MainLayout->addStretch();

    updateButtons();
}

EditImageWindow::~EditImageWindow()
{
    // The paint area is a child widget and is deleted after this body has run, so it can still be
    // read here. The size is stored however the window was closed, also after a cancel.
    AppConfig::instance()->setValue(
        QLatin1String(ShellKeys::EditImageBrushSize), imageArea->getBrushSize());
}

bool EditImageWindow::isEdited() const
{
    return imageArea->getChanged() || m_ellipseWidget->changed();
}

void EditImageWindow::reject()
{
    // The question is asked only after an edit; QDialog::reject() then runs only if
    // rejectAfterAsking() returns true.
    if (!isEdited()
        || rejectAfterAsking(
            this, tr("The picture has been edited.\nDo you want to save your changes?")))
        QDialog::reject();
}

void EditImageWindow::updateButtons()
{
    ui->SaveAndCloseButton->setEnabled(isEdited());
    m_colorPicker->setColor(imageArea->getPaintColor());
    // The spin box clamps a stored size to its range and hands the clamped size back.
    ui->BrushSizeSpinBox->setValue(imageArea->getBrushSize());
}

void EditImageWindow::setImage(const QImage& picture, const Ellipse& ellipse)
{
    imageArea->setImage(picture);
    updateButtons();

    // The window's screen is known once the window exists; before it is shown it may not.
    winId();
    // Enlarges the picture step by step until it no longer fits the height, then takes the last
    // step back. With an inner height of 900 the limit is 855: if zoom 2.0 gives a height of 900
    // and 1.5 gives 700, the zoom stays at 1.5. A picture that is too tall after the first step
    // keeps the zoom it started with.
    const QSize inner = getOpeningInnerSize(this, ScreenMargin);
    while (imageArea->getZoom() < MaxZoom) {
        imageArea->setZoom(imageArea->getZoom() + ZoomStep);
        if (imageArea->sizeHint().height() > inner.height() - ToolRowRoom) {
            imageArea->setZoom(imageArea->getZoom() - ZoomStep);
            break;
        }
    }

    // Two copies are made: this one stays as it is for the reset button, the other is the one the
    // user drags.
    m_initialEllipse.assign(&ellipse);
    ellipseSettings->ellipse()->assign(&ellipse);
    // Loading the ellipse is no edit of it.
    m_ellipseWidget->setChanged(false);

    // An ellipse with a zero or negative axis counts as none, so its two buttons disappear and the
    // window is a plain paint editor.
    if (ellipse.axisA() <= 0 || ellipse.axisB() <= 0) {
        ui->EditEllipseButton->hide();
        ui->ResetEllipseButton->hide();
    } else {
        // Unchecking goes through on_EditEllipseButton_toggled() if the button was checked, which
        // brings the paint area back.
        ui->EditEllipseButton->setChecked(false);
        ui->ResetEllipseButton->setEnabled(false);
    }
    m_ellipseWidget->setZoom(imageArea->getZoom());
    // With this constraint the dialog keeps to its layout's size hint: it follows when the two
    // editors are swapped, and the user can't resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool EditImageWindow::ellipseChanged() const
{
    return m_ellipseWidget->changed();
}

void EditImageWindow::on_SaveAndCloseButton_clicked()
{
    accept();
}

void EditImageWindow::on_EditEllipseButton_toggled(bool checked)
{
    if (checked) {
        imageArea->hide();
        // A new picture under the ellipse keeps what the user did to the ellipse before.
        const bool edited = m_ellipseWidget->changed();
        m_ellipseWidget->setImage(imageArea->getImage());
        m_ellipseWidget->setChanged(edited);
        m_ellipseWidget->show();
        ui->ResetEllipseButton->setEnabled(true);
    } else {
        m_ellipseWidget->hide();
        imageArea->show();
        ui->ResetEllipseButton->setEnabled(false);
    }
}

void EditImageWindow::on_ResetEllipseButton_clicked()
{
    // Resets the ellipse and its changed mark but not the painting, so isEdited() stays true if
    // the picture was painted on.
    ellipseSettings->ellipse()->assign(&m_initialEllipse);
    m_ellipseWidget->setChanged(false);
}

void EditImageWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The size depends on the zoom that setImage() chose, so the window is centred when it is
    // shown.
    centerWindowOnDesktop(this);
}

NewExpWidget::FingerImageEditor EditImageWindow::fingerImageEditor()
{
    return [](QWidget* parent, const QImage& picture, const Ellipse& ellipse,
               NewExpWidget::FingerEdit& edit) {
        auto editor = std::make_unique<EditImageWindow>(parent);
        editor->setImage(picture, ellipse);
        // A cancelled editor returns before edit is touched, so the caller's values stay as they
        // were.
        if (editor->exec() != QDialog::Accepted)
            return false;
        edit.picture = editor->imageArea->getIndexedImage();
        // The ellipse belongs to the editor, which is destroyed on return, so its values are
        // copied one by one. They are filled in for an untouched ellipse too; ellipseChanged tells
        // the two cases apart.
        const Ellipse* result = editor->ellipseSettings->ellipse();
        edit.cx = result->cx();
        edit.cy = result->cy();
        edit.axisA = result->axisA();
        edit.axisB = result->axisB();
        edit.theta = result->theta();
        edit.ellipseChanged = editor->ellipseChanged();
        return true;
    };
}
