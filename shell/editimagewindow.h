#pragma once

#include "app/ellipse.h"
#include "capture/newexpwidget.h"

#include <QDialog>
#include <QImage>

#include <memory>

class EllipsePositionWidget;
class EllipsePosSettings;
class ImageAreaWidget;
class QAction;
class QUndoGroup;
class RColorPicker;

namespace Ui {
class EditImageWindow;
}

// The modal editor of one finger picture: a round grey brush with undo and redo and, when the
// picture comes with a fitted ellipse, the ellipse editor. Save accepts; the caller reads the
// picture from imageArea (getIndexedImage) and the ellipse from ellipseSettings. Closing it
// after an edit asks whether to save it.
class EditImageWindow : public QDialog
{
    Q_OBJECT

public:
    explicit EditImageWindow(QWidget* parent = nullptr);
    ~EditImageWindow() override;

    void setImage(const QImage& picture, const Ellipse& ellipse);
    // The editor the capture screens open on a captured picture (registered by the engine).
    static NewExpWidget::FingerImageEditor fingerImageEditor();
    // The user changed the ellipse.
    bool ellipseChanged() const;
    // The user painted on the picture or changed the ellipse.
    bool isEdited() const;

    // Leaving an edited picture asks first whether to save it.
    void reject() override;

    // Open to the callers.
    ImageAreaWidget* imageArea = nullptr;
    EllipsePosSettings* ellipseSettings = nullptr;

    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    RColorPicker* colorPicker() const { return m_colorPicker; }
    EllipsePositionWidget* ellipseWidget() const { return m_ellipseWidget; }

private slots:
    void updateButtons();
    void on_SaveAndCloseButton_clicked();
    void on_EditEllipseButton_toggled(bool checked);
    void on_ResetEllipseButton_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::EditImageWindow> ui;
    QUndoGroup* m_undoGroup = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    RColorPicker* m_colorPicker = nullptr;
    EllipsePositionWidget* m_ellipseWidget = nullptr;
    Ellipse m_initialEllipse;
};
