/*
 * Drives the picture editor window with simulated mouse, button and key input, and checks the
 * painted picture, the undo stack, the zoom, the ellipse and the way the window closes. The usual
 * test builds an Editor around a flat picture, acts on its area or buttons, and reads palette
 * indexes back from the area. The brush size lives in the application settings, which the tests
 * share, so it is set anew before each test. Where a window runs modally, the callback that
 * operates it is registered before the call that opens it, because that call returns only after
 * the window has closed.
 */
#include "app/appconfig.h"
#include "app/utilsgui.h"
#include "capture/ellipsepositionwidget.h"
#include "capture/ellipsepossettings.h"
#include "shell/editimagewindow.h"
#include "shell/imageareawidget.h"
#include "widgets/windowplacement.h"

#include "modalwatcher.h"
#include "testsupport.h"

#include <QAction>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>

namespace {
const char* const BrushKey = "editimage/brushsize";

// A flat grey 8-bit picture.
QImage greyPicture(int width, int height, int grey = 200)
{
    // The pixels are palette indexes, so fill() writes the index itself and the grey palette gives
    // it a colour. The default 200 is the untouched background that the tests compare with.
    QImage picture(width, height, QImage::Format_Indexed8);
    createGrayscalePalette(picture);
    picture.fill(uint(grey));
    return picture;
}

int indexAt(const ImageAreaWidget* area, int x, int y)
{
    return area->getIndexedImage().pixelIndex(x, y);
}

// Searches at any depth below the parent and matches both object name and type. The result is null
// if either differs, and callers use it at once, so these names must stay in step with the
// window's object names.
template<typename T>
T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// A window with the picture, shown; the area at zoom 1 so widget and picture pixels meet.
struct Editor
{
    EditImageWindow window;

    explicit Editor(const QImage& picture, const Ellipse& ellipse = Ellipse())
    {
        window.setImage(picture, ellipse);
        // Has to follow setImage(), which chooses a zoom of its own: a 20 x 20 picture, for one,
        // comes up at 3.0. At another zoom a click at (10, 10) would land on a different picture
        // pixel.
        window.imageArea->setZoom(1.0);
        window.show();
    }
    ImageAreaWidget* area() const { return window.imageArea; }
    // A click without moving: one dot at the point.
    void dot(const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(area(), button, {}, point);
        QTest::mouseRelease(area(), button, {}, point);
    }
};
} // namespace

class TestEditImageWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppConfig::instance()->load(getSettingsFileName());
        // Some Qt platform plugins print this message when a window is shown; it says nothing
        // about the editor.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
    }

    // Tests leave other sizes behind: keepsFiftySteps sets 1 and storedBrushSizeIsClamped ends
    // with 7. Qt Test calls init() before each data row too, so rows do not influence one another.
    void init() { AppConfig::instance()->setValue(QLatin1String(BrushKey), 4); }

    void clickPaintsOneDotAndIsOneStep()
    {
        Editor editor(greyPicture(40, 30));
        auto* save = child<QToolButton>(&editor.window, "SaveAndCloseButton");
        QVERIFY(!save->isEnabled());
        editor.dot(QPoint(10, 10));
        QCOMPARE(indexAt(editor.area(), 10, 10), 0);
        // Far outside a dot of size 4 around (10, 10), so it must keep the background index.
        QCOMPARE(indexAt(editor.area(), 30, 20), 200);
        QCOMPARE(editor.area()->undoStack()->count(), 1);
        QVERIFY(save->isEnabled());

        // The right button starts nothing.
        editor.dot(QPoint(30, 20), Qt::RightButton);
        QCOMPARE(indexAt(editor.area(), 30, 20), 200);
        QCOMPARE(editor.area()->undoStack()->count(), 1);

        editor.window.undoAction()->trigger();
        QCOMPARE(indexAt(editor.area(), 10, 10), 200);
        editor.window.redoAction()->trigger();
        QCOMPARE(indexAt(editor.area(), 10, 10), 0);
        editor.window.undoAction()->trigger();
        // Everything undone still counts as changed.
        QVERIFY(save->isEnabled());
        QVERIFY(editor.area()->getChanged());
    }

    // Only 5, 20 and 35 are given as mouse positions. The pixels at 12 and 28 are too far from
    // them for a brush of size 4, so they turn to 0 only if the area joins the positions with
    // lines. The stretch from 20 to 35 comes with the release.
    void strokeFromPressToReleaseIsOneStep()
    {
        Editor editor(greyPicture(40, 30));
        QTest::mousePress(editor.area(), Qt::LeftButton, {}, QPoint(5, 15));
        QTest::mouseMove(editor.area(), QPoint(20, 15));
        QTest::mouseRelease(editor.area(), Qt::LeftButton, {}, QPoint(35, 15));
        for (int x : {5, 12, 20, 28, 35})
            QCOMPARE(indexAt(editor.area(), x, 15), 0);
        QCOMPARE(editor.area()->undoStack()->count(), 1);
        editor.window.undoAction()->trigger();
        // Compares the whole picture, so undo must restore the pixels between the sampled ones as
        // well.
        QCOMPARE(editor.area()->getIndexedImage(), greyPicture(40, 30));
    }

    void keepsFiftySteps()
    {
        // Neighbouring dots are one pixel apart, so a wider brush would let the dot at 11, which
        // stays, cover pixel 12, which must be restored.
        AppConfig::instance()->setValue(QLatin1String(BrushKey), 1);
        Editor editor(greyPicture(70, 10));
        // Makes 60 dots, at x = 2 to 61. With room for 50 steps, those at 2 to 11 can no longer be
        // undone, while those at 12 to 61 can.
        for (int x = 2; x < 62; ++x)
            editor.dot(QPoint(x, 5));
        QCOMPARE(editor.area()->undoStack()->count(), ImageAreaWidget::UndoLimit);
        while (editor.area()->undoStack()->canUndo())
            editor.window.undoAction()->trigger();
        // The ten oldest strokes fell off the stack and stay.
        for (int x = 2; x < 12; ++x)
            QCOMPARE(indexAt(editor.area(), x, 5), 0);
        for (int x = 12; x < 62; ++x)
            QCOMPARE(indexAt(editor.area(), x, 5), 200);
    }

    // The rows tell the blue byte apart from a brightness conversion: qGray() would turn pure red
    // into 87 and pure blue into 39, not 0 and 255. For a grey colour both ways agree.
    void indexedPictureTakesTheBlueByte_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("index");
        QTest::newRow("red") << QColor(255, 0, 0) << 0;
        QTest::newRow("blue") << QColor(0, 0, 255) << 255;
        QTest::newRow("grey") << QColor(77, 77, 77) << 77;
    }

    void indexedPictureTakesTheBlueByte()
    {
        QFETCH(QColor, colour);
        QFETCH(int, index);
        Editor editor(greyPicture(20, 20));
        editor.area()->setPaintColor(colour);
        editor.dot(QPoint(10, 10));
        const QImage indexed = editor.area()->getIndexedImage();
        QCOMPARE(indexed.format(), QImage::Format_Indexed8);
        // The palette must still map each tested index to the same grey level, or the right index
        // would show the wrong shade.
        QCOMPARE(indexed.color(index), qRgb(index, index, index));
        QCOMPARE(indexed.pixelIndex(10, 10), index);
    }

    // A stored 100 must reach both the spin box and the area as 40, so that the two agree from the
    // start. The inner scope destroys the window before the key is read, so the new value 7 has to
    // be stored by then.
    void storedBrushSizeIsClamped()
    {
        AppConfig::instance()->setValue(QLatin1String(BrushKey), 100);
        {
            EditImageWindow window;
            QCOMPARE(child<QSpinBox>(&window, "BrushSizeSpinBox")->value(), 40);
            QCOMPARE(window.imageArea->getBrushSize(), 40);
            child<QSpinBox>(&window, "BrushSizeSpinBox")->setValue(7);
        }
        QCOMPARE(AppConfig::instance()->intValue(QLatin1String(BrushKey)), 7);
    }

    void zoomGrowsUpToThreeWithinTheScreen()
    {
        EditImageWindow small;
        small.setImage(greyPicture(20, 20), Ellipse());
        QCOMPARE(small.imageArea->getZoom(), 3.0);

        EditImageWindow tall;
        // Asking for the id creates the native window, so the room is measured for a window that
        // already exists.
        tall.winId();
        const int room = getMaxWindowInnerSize(&tall, 20).height() - 45;
        QVERIFY(room > 300);
        // The height is chosen so that enlarging by more than 1.4 no longer fits. With a room of
        // 700 the picture is 500 high, and at 1.5 it would need 750.
        tall.setImage(greyPicture(20, int(room / 1.4)), Ellipse());
        QCOMPARE(tall.imageArea->getZoom(), 1.0);
    }

    // Follows the ellipse through the window's buttons. The edit button is a toggle between
    // picture and ellipse, the reset button works only while the ellipse is shown, and saving
    // becomes possible once the ellipse differs from the one loaded.
    void ellipseIsEditedAndReset()
    {
        {
            // Without an ellipse argument the window gets a default Ellipse, which has nothing to
            // edit, so both buttons stay hidden.
            Editor none(greyPicture(60, 60));
            QVERIFY(child<QToolButton>(&none.window, "EditEllipseButton")->isHidden());
            QVERIFY(child<QToolButton>(&none.window, "ResetEllipseButton")->isHidden());
        }
        Ellipse fitted;
        fitted.set(30, 30, 12, 8, 0.5);
        Editor editor(greyPicture(60, 60), fitted);
        auto* edit = child<QToolButton>(&editor.window, "EditEllipseButton");
        auto* reset = child<QToolButton>(&editor.window, "ResetEllipseButton");
        auto* save = child<QToolButton>(&editor.window, "SaveAndCloseButton");
        QVERIFY(!edit->isHidden());
        QVERIFY(!reset->isEnabled());
        // Loading the ellipse is no edit.
        QVERIFY(!editor.window.ellipseChanged());
        QVERIFY(!save->isEnabled());

        edit->click();
        QVERIFY(reset->isEnabled());
        QVERIFY(editor.area()->isHidden());
        editor.window.ellipseSettings->ellipse()->setCx(25);
        QVERIFY(editor.window.ellipseChanged());
        QVERIFY(save->isEnabled());
        // Back to the picture and again to the ellipse: the edit is still known.
        edit->click();
        edit->click();
        QVERIFY(editor.window.ellipseChanged());

        // Nothing was painted here, so restoring the centre from 25 to 30 leaves no edit at all
        // and saving is disabled again.
        reset->click();
        QCOMPARE(editor.window.ellipseSettings->ellipse()->cx(), 30.0);
        QVERIFY(!editor.window.ellipseChanged());
        QVERIFY(!save->isEnabled());
    }

    void leavingAnEdit_data()
    {
        QTest::addColumn<QString>("edit"); // none, paint or ellipse
        QTest::addColumn<bool>("escape"); // Escape, or the window's close button
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("result"); // -1: still open
        // No question is expected in this row, so its answer plays no part; the window just closes
        // as rejected.
        QTest::newRow("unedited") << "none" << true << int(QMessageBox::Cancel) << false
                                  << int(QDialog::Rejected);
        QTest::newRow("painted, saved")
            << "paint" << false << int(QMessageBox::Save) << true << int(QDialog::Accepted);
        QTest::newRow("painted, discarded")
            << "paint" << true << int(QMessageBox::Discard) << true << int(QDialog::Rejected);
        QTest::newRow("painted, kept open")
            << "paint" << true << int(QMessageBox::Cancel) << true << -1;
        QTest::newRow("ellipse moved, kept open")
            << "ellipse" << false << int(QMessageBox::Cancel) << true << -1;
        QTest::newRow("ellipse moved, saved")
            << "ellipse" << true << int(QMessageBox::Save) << true << int(QDialog::Accepted);
    }

    // Leaving an edited picture asks whether to save it; Save takes the edit as the Save
    // button does, Discard drops it, Cancel keeps the editor open with the edit.
    void leavingAnEdit()
    {
        QFETCH(QString, edit);
        QFETCH(bool, escape);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(int, result);
        Ellipse fitted;
        fitted.set(30, 30, 12, 8, 0.5);
        Editor editor(greyPicture(60, 60), fitted);
        if (edit == QLatin1String("paint"))
            editor.dot(QPoint(10, 10));
        else if (edit == QLatin1String("ellipse"))
            editor.window.ellipseSettings->ellipse()->setCx(25);
        // Connected before the window is left, so that the finished signal cannot be missed.
        QSignalSpy finished(&editor.window, &QDialog::finished);
        {
            // Must exist before the key press or close(), since the question holds up that call
            // until it is answered.
            const QuestionWatch question {QMessageBox::StandardButton(answer)};
            if (escape)
                QTest::keyClick(&editor.window, Qt::Key_Escape);
            else
                editor.window.close();
            QCOMPARE(question.asked(), asked);
            if (asked)
                QCOMPARE(question.buttons(),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        }
        // After Cancel, neither a hidden window nor a finished signal is allowed, and the edit
        // must survive.
        if (result < 0) {
            QVERIFY(editor.window.isVisible());
            QCOMPARE(finished.count(), 0);
            QVERIFY(editor.window.isEdited());
            return;
        }
        QVERIFY(!editor.window.isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toInt(), result);
    }

    // The editor the capture screens open: a saved edit hands back the painted picture and the
    // moved ellipse; a cancelled one changes nothing.
    void editorOfTheCaptureScreen()
    {
        Ellipse fitted;
        fitted.set(30, 30, 12, 8, 0.5);
        const NewExpWidget::FingerImageEditor editor = EditImageWindow::fingerImageEditor();
        NewExpWidget::FingerEdit edit;
        // The callback runs inside the editor() call below, while the window is open. It sets zoom
        // 1 itself, as no Editor helper is involved, so that the click hits picture pixel (10,
        // 10). The final click on the save button lets the call return.
        whenModal<EditImageWindow>([](EditImageWindow* window) {
            window->imageArea->setZoom(1.0);
            QTest::mousePress(window->imageArea, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mouseRelease(window->imageArea, Qt::LeftButton, {}, QPoint(10, 10));
            window->ellipseSettings->ellipse()->setCx(25);
            child<QToolButton>(window, "SaveAndCloseButton")->click();
        });
        QVERIFY(editor(nullptr, greyPicture(60, 60), fitted, edit));
        QCOMPARE(edit.picture.format(), QImage::Format_Indexed8);
        QVERIFY(edit.picture.pixelIndex(10, 10) != 200);
        QCOMPARE(edit.picture.pixelIndex(50, 50), 200);
        QVERIFY(edit.ellipseChanged);
        QCOMPARE(edit.cx, 25.0);
        // The untouched axis comes back along with the moved centre, so the caller receives the
        // ellipse's other values too.
        QCOMPARE(edit.axisA, 12.0);

        NewExpWidget::FingerEdit untouched;
        whenModal<EditImageWindow>([](EditImageWindow* window) { window->reject(); });
        QVERIFY(!editor(nullptr, greyPicture(60, 60), fitted, untouched));
        // The caller's structure still holds its initial null picture, so a rejected window wrote
        // no picture into it.
        QVERIFY(untouched.picture.isNull());
    }
};

GLIMORA_TEST_MAIN(TestEditImageWindow)
#include "tst_editimagewindow.moc"
