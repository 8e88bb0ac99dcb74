/*
 * Checks the colour picker and its popup, and a menu button action placed in two tool bars. The
 * picker hands out its popup, and the tests drive that popup with real mouse clicks on the
 * rectangles it reports, then read the result back from the picker. A colour set from code stays
 * silent, while one picked from a cell emits colorChanged once and closes the popup. The colour
 * dialog runs its own event loop, so whatever is to answer it has to be queued before the click
 * that opens it.
 */
#include "widgets/menubuttonaction.h"
#include "widgets/rcolorpicker.h"
#include "widgets/rcolorpickerpopup.h"

#include "testsupport.h"

#include <QColorDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

class TestRColorPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(
            QRegularExpression(QStringLiteral("This plugin does not support")));
    }

    void defaultColours()
    {
        const QVector<QColor> colors = RColorPickerPopup::defaultColors();
        QCOMPARE(colors.size(), 256);
        // The first 216 entries are a cube of six levels per channel, 51 apart: red steps by 1,
        // blue by 6 and green by 36. White is therefore 5 + 5 * 6 + 5 * 36 = 215, and the 40 greys
        // start at 216.
        QCOMPARE(colors.at(1), QColor(51, 0, 0));
        QCOMPARE(colors.at(6), QColor(0, 0, 51));
        QCOMPARE(colors.at(36), QColor(0, 51, 0));
        QCOMPARE(colors.at(215), QColor(255, 255, 255));
        QCOMPARE(colors.at(216 + 3), QColor(19, 19, 19));
        QCOMPARE(colors.last(), QColor(249, 249, 249));
    }

    void popupSize()
    {
        RColorPickerPopup popup;
        QCOMPARE(popup.size(), QSize(267, 310));
        popup.setButtonKeyVisible(false);
        QCOMPARE(popup.size(), QSize(267, 265));
        QVERIFY(popup.moreKeyRect().isNull());
        popup.setButtonKeyVisible(true);
        popup.setCustomColorList(QVector<QColor>(20, Qt::red));
        // Two rows instead of sixteen take 14 * 16 = 224 pixels off the height, from 310 to 86.
        QCOMPARE(popup.size(), QSize(267, 86));
        // Cell 17 is the second cell of the second row.
        QCOMPARE(popup.cells().at(17).rect, QRect(23, 38, 13, 13));
        QCOMPARE(popup.moreKeyRect(), QRect(QPoint(3, 59), QPoint(262, 78)));
    }

    void choosing()
    {
        RColorPicker picker;
        QSignalSpy changed(&picker, &RColorPicker::colorChanged);
        picker.setColor(Qt::blue);
        QCOMPARE(picker.color(), QColor(Qt::blue));
        QCOMPARE(changed.count(), 0);

        RColorPickerPopup* popup = picker.popup();
        popup->show();
        // Copied before the click, so the comparisons below don't depend on what the popup does to
        // its cells.
        const ColorKeyInfo cell = popup->cells().at(5);
        QTest::mouseClick(popup, Qt::LeftButton, {}, cell.rect.center());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(picker.color(), cell.color);
        QCOMPARE(popup->currentColor(), cell.color);
        QVERIFY(!popup->isVisible());
    }

    void cancelledDialogKeepsTheColour()
    {
        RColorPicker picker;
        picker.setColor(Qt::green);
        QSignalSpy changed(&picker, &RColorPicker::colorChanged);
        RColorPickerPopup* popup = picker.popup();
        popup->show();
        bool sawDialog = false;
        QTimer::singleShot(0, [&sawDialog] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            sawDialog = dialog != nullptr;
            if (dialog)
                dialog->reject();
        });
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->moreKeyRect().center());
        QVERIFY(sawDialog);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(picker.color(), QColor(Qt::green));
    }

    void menuButtonInTwoToolBars()
    {
        QWidget window;
        QMenu menu;
        MenuButtonAction action(&window, &menu, QIcon(), QStringLiteral("Series"));
        QToolBar first(&window);
        QToolBar second(&window);
        first.addAction(&action);
        second.addAction(&action);
        // A QToolBar has an extension button of its own that findChildren returns as well, hence
        // the choice by caption below.
        const QList<QToolButton*> buttons
            = first.findChildren<QToolButton*>() + second.findChildren<QToolButton*>();
        QList<QToolButton*> made;
        for (QToolButton* button : buttons) {
            if (button->text() == QStringLiteral("Series"))
                made << button;
        }
        QCOMPARE(made.size(), 2);
        QVERIFY(made.at(0) != made.at(1));
        QCOMPARE(made.at(0)->menu(), &menu);
        QCOMPARE(made.at(1)->menu(), &menu);
        QCOMPARE(made.at(1)->popupMode(), QToolButton::InstantPopup);
    }
};

GLIMORA_TEST_MAIN(TestRColorPicker)
#include "tst_rcolorpicker.moc"
