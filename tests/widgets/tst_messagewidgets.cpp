/*
 * Checks the look and behaviour of small message widgets: a styled label, a message panel, an
 * overlay, a busy indicator and a quick info window. Colours and positions are read from grabbed
 * or recorded pictures, state from getters, and notifications from signal spies. Some widgets
 * delete themselves on closing, so those tests hold them in a QPointer and wait for it to become
 * null. Fitting, timers and deletion need the event loop, hence the QTRY checks, while plain
 * comparisons cover what has to hold at once.
 */
#include "widgets/clickeventtextedit.h"
#include "widgets/custommessageform.h"
#include "widgets/informationlabel.h"
#include "widgets/overlaywidget.h"
#include "widgets/progressindicator.h"
#include "widgets/quickinfowidget.h"

#include "paintedtexts.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTimerEvent>
#include <QToolButton>

namespace {
// grab() renders the widget even while it is hidden, so colours can be checked without showing a
// window. Coordinates are relative to the widget, and each call paints it afresh.
QColor pixelAt(QWidget* widget, int x, int y)
{
    return widget->grab().toImage().pixelColor(x, y);
}

// Looks at direct children only, which leaves out tool buttons nested in inner containers. Returns
// null if there is none; the callers use the result unchecked and so rely on the panel having one.
QToolButton* closeButtonOf(CustomMessageForm* form)
{
    const QList<QToolButton*> buttons
        = form->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    return buttons.isEmpty() ? nullptr : buttons.first();
}
} // namespace

class TestMessageWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt platform plugins such as the offscreen one report unsupported window operations with
        // messages of these forms. QtTest runs initTestCase() before the other tests, so the
        // patterns are registered by then.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        TestSupport::tolerateMessage(
            QRegularExpression(QStringLiteral("This plugin does not support")));
    }

    void informationLabelStyles()
    {
        InformationLabel label;
        label.setText(QStringLiteral("Text"));
        QCOMPARE(label.labelStyle(), InformationLabel::Information);
        QCOMPARE(label.bgColor(), QColor(0xf5, 0xfb, 0xfd));
        QCOMPARE(label.borderColor(), QColor(0xc8, 0xde, 0xe2));
        QCOMPARE(label.palette().color(QPalette::Inactive, QPalette::WindowText),
            QColor(0x42, 0x6a, 0x7e));
        // The wide left margin holds the icon: 4 pixels of space, 16 of icon and 4 more before the
        // text.
        QCOMPARE(label.contentsMargins(), QMargins(24, 4, 4, 4));
        QCOMPARE(label.minimumHeight(), 24);
        QVERIFY(label.wordWrap());

        label.setBgColors(Qt::black, Qt::red);
        // Under the Information style the style's own background wins, so the black just passed
        // does not show.
        QCOMPARE(label.bgColor(), QColor(0xf5, 0xfb, 0xfd));

        label.setStyle(InformationLabel::Error);
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0x92, 0x3e, 0x3c));
        label.setStyle(InformationLabel::Plain);
        // Going from Error to Plain brings back neither the Information background nor the black
        // passed earlier. From here on, setBgColors() takes effect.
        QCOMPARE(label.bgColor(), QColor(0xfd, 0xf5, 0xf5));
        label.setMargins(10);
        QCOMPARE(label.contentsMargins(), QMargins(10, 10, 10, 10));
        // The minimum height follows the margins: 10 above and 10 below make 20.
        QCOMPARE(label.minimumHeight(), 20);
        label.setBgColors(QColor(Qt::yellow), Qt::transparent);
        QCOMPARE(label.bgColor(), QColor(Qt::yellow));
        // A transparent border colour is replaced by the background colour; an opaque one, as in
        // the next call, is used as given.
        QCOMPARE(label.borderColor(), QColor(Qt::yellow));
        label.setBgColors(QColor(Qt::yellow), Qt::blue);
        QCOMPARE(label.borderColor(), QColor(Qt::blue));
    }

    void informationLabelBorder()
    {
        InformationLabel label;
        label.resize(120, 30);
        QSignalSpy changed(&label, &InformationLabel::showBorderChanged);
        // The rounded frame leaves the very corner free.
        QVERIFY(pixelAt(&label, 0, 0) != QColor(0xf5, 0xfb, 0xfd));
        QCOMPARE(pixelAt(&label, 60, 15), QColor(0xf5, 0xfb, 0xfd));
        label.setShowBorder(false);
        label.setShowBorder(false);
        // The second call changes nothing and must not emit again.
        QCOMPARE(changed.count(), 1);
        // Without the border the background fills the whole rectangle, so both opposite corners
        // take its colour.
        QCOMPARE(pixelAt(&label, 0, 0), QColor(0xf5, 0xfb, 0xfd));
        QCOMPARE(pixelAt(&label, 119, 29), QColor(0xf5, 0xfb, 0xfd));
    }

    // The icon stands at the start of the text's lines and the text beside it: at the left,
    // and at the right in a right-to-left layout, also after the direction changed.
    void informationLabelIconStartsTheLines_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void informationLabelIconStartsTheLines()
    {
        QFETCH(Qt::LayoutDirection, direction);
        PaintedTexts::Recorded<InformationLabel> label;
        label.setText(QStringLiteral("Put labels at the beginning of the areas."));
        // Sets the opposite direction first, so that the next call is a real change of direction
        // and not a repeat of the current one.
        label.setLayoutDirection(direction == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
        label.setLayoutDirection(direction);
        label.resize(400, 40);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        // The icon's blue, far bluer than the text's.
        const QImage picture = label.paintedPicture();
        QVERIFY(!picture.isNull());
        QRect icon;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                // The text colour 42 6a 7e fails both conditions: blue minus red is 126 - 66 = 60,
                // and green is 106. Matching pixels are joined into one bounding rectangle.
                if (c.blue() - c.red() > 90 && c.green() > 110)
                    icon |= QRect(x, y, 1, 1);
            }
        }
        // The icon column is 16 pixels wide and 4 from the starting edge: x 4 to 19 from the left,
        // or 400 - 4 - 16 = 380 to 395 from the right.
        const QRect start
            = direction == Qt::RightToLeft ? QRect(400 - 4 - 16, 0, 16, 40) : QRect(4, 0, 16, 40);
        QVERIFY2(!icon.isEmpty() && start.contains(icon),
            qPrintable(QStringLiteral("icon at %1..%2").arg(icon.left()).arg(icon.right())));
        const QVector<PaintedTexts::Text> texts = label.paintedTexts();
        QVERIFY(!texts.isEmpty());
        for (const PaintedTexts::Text& text : texts) {
            // QRect::right() is the last column inside the rectangle, so the strict comparison
            // means that text and icon share no column.
            QVERIFY2(direction == Qt::RightToLeft ? text.box.right() < start.left()
                                                  : text.box.left() > start.right(),
                qPrintable(text.text));
        }
    }

    void messagePanelTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("closeButton");
        QTest::addColumn<bool>("dontShow");
        QTest::addColumn<int>("rightMargin");
        QTest::newRow("device") << 0 << QColor(0xd3, 0x11, 0x45) << true << false << 0;
        QTest::newRow("waiting") << 1 << QColor(0x00, 0x96, 0xd6) << false << false << 16;
        QTest::newRow("tip") << 2 << QColor(0x00, 0x96, 0xd6) << true << true << 16;
        QTest::newRow("error") << 3 << QColor(0xd3, 0x11, 0x45) << true << false << 16;
        QTest::newRow("warning") << 4 << QColor(0xe8, 0x7d, 0x1d) << false << false << 16;
        // 9 matches none of the types above and gets the fallback look: white, with close button
        // and check box, and no right margin.
        QTest::newRow("other") << 9 << QColor(Qt::white) << true << true << 0;
    }

    void messagePanelTypes()
    {
        QFETCH(int, type);
        QFETCH(QColor, background);
        QFETCH(bool, closeButton);
        QFETCH(bool, dontShow);
        QFETCH(int, rightMargin);
        QWidget window;
        auto* form = new CustomMessageForm(static_cast<CustomMessageForm::MessageType>(type),
            QStringLiteral("Title"), QStringLiteral("Body"), &window);
        QVERIFY(form->isHidden());
        QCOMPARE(form->bgColor(), background);
        QCOMPARE(form->width(), 500);
        // The panel has not been shown, so isVisible() would be false for its children whatever
        // their state. isHidden() tells whether the child itself is hidden.
        QCOMPARE(!closeButtonOf(form)->isHidden(), closeButton);
        QCOMPARE(
            !form->findChild<QCheckBox*>(QStringLiteral("DontShowCheckBox"))->isHidden(), dontShow);
        QCOMPARE(form->layout()->contentsMargins().right(), rightMargin);
        QVERIFY(
            form->findChild<QWidget*>(QStringLiteral("BottomButtonContainerWidget"))->isHidden());
        // Only the tip frees itself on closing. The other types live on until their parent is
        // destroyed or someone deletes them.
        QCOMPARE(form->testAttribute(Qt::WA_DeleteOnClose), type == 2);
        QCOMPARE(pixelAt(form, 5, form->height() - 3), background);
    }

    void messagePanelTexts()
    {
        QWidget window;
        window.resize(800, 600);
        auto* form = new CustomMessageForm(
            CustomMessageForm::ErrorMessage, QString(), QStringLiteral("Body"), &window);
        auto* title = form->findChild<QLabel*>(QStringLiteral("TopTextLabel"));
        auto* body = form->findChild<QLabel*>(QStringLiteral("BottomTextLabel"));
        QVERIFY(title->isHidden());

        // While the window is hidden, resizeToParent() leaves the panel where it is.
        const QPoint hiddenPosition = form->pos();
        form->resizeToParent();
        QCOMPARE(form->pos(), hiddenPosition);

        window.show();
        form->show();
        form->setTopText(QStringLiteral("Device not found"));
        QVERIFY(!title->isHidden());
        QCOMPARE(title->text(), QStringLiteral("Device not found"));
        // QRect::center() arithmetic, where the right edge is width - 1. With a panel 500 wide, x
        // is 799 / 2 - 499 / 2 = 399 - 249 = 150; each half is rounded down before the
        // subtraction.
        QCOMPARE(form->pos(),
            QPoint(799 / 2 - (form->width() - 1) / 2, 599 / 2 - (form->height() - 1) / 2));
        QToolButton* close = closeButtonOf(form);
        QCOMPARE(close->pos(), QPoint(form->width() - close->width() - 1, 0));

        const QSize before = form->size();
        form->setBottomText(QString());
        QVERIFY(body->isHidden());
        // Emptying the text hides its label but does not shrink the panel.
        QCOMPARE(form->size(), before);

        window.resize(600, 400);
        form->resizeToParent();
        QCOMPARE(form->pos(),
            QPoint(599 / 2 - (form->width() - 1) / 2, 399 / 2 - (form->height() - 1) / 2));
    }

    void closingPanels()
    {
        QWidget window;
        QPointer<CustomMessageForm> tip = new CustomMessageForm(
            CustomMessageForm::TipMessage, QStringLiteral("Tip"), QString(), &window);
        QSignalSpy tipClosed(tip.data(), &CustomMessageForm::closedTip);
        tip->findChild<QCheckBox*>(QStringLiteral("DontShowCheckBox"))->setChecked(true);
        tip->show();
        // A click on the panel's surface closes a tip, and the signal carries the state of the
        // check box. Deletion on close is deferred, so the pointer becomes null only once events
        // are processed.
        QTest::mouseClick(tip, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
        QCOMPARE(tipClosed.count(), 1);
        QCOMPARE(tipClosed.first().at(0).toBool(), true);
        QTRY_VERIFY(tip.isNull());

        auto* error = new CustomMessageForm(
            CustomMessageForm::ErrorMessage, QStringLiteral("Error"), QString(), &window);
        QSignalSpy errorClosed(error, &CustomMessageForm::closedTip);
        QSignalSpy bottom(error, &CustomMessageForm::bottomToolButtonClicked);
        error->show();
        QTest::mouseClick(error, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
        // The same click leaves an error panel open; that type needs its close button.
        QVERIFY(!error->isHidden());
        QCOMPARE(errorClosed.count(), 0);
        closeButtonOf(error)->click();
        QCOMPARE(errorClosed.count(), 1);
        QCOMPARE(errorClosed.first().at(0).toBool(), false);
        QVERIFY(error->isHidden());
        // The closed error panel is hidden but still exists, and click() works on a hidden button
        // too.
        error->findChild<QToolButton*>(QStringLiteral("BottomToolButton"))->click();
        QCOMPARE(bottom.count(), 1);
    }

    void overlayFollowsItsParent()
    {
        QWidget window;
        window.resize(200, 100);
        auto* overlay = new OverlayWidget(&window);
        QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(overlay->alpha(), 96);
        QCOMPARE(overlay->iconSize(), QSize(64, 64));
        window.show();
        overlay->show();
        // Showing the overlay makes it cover its parent's whole area.
        QCOMPARE(overlay->geometry(), QRect(0, 0, 200, 100));
        window.resize(300, 150);
        QCOMPARE(overlay->size(), QSize(300, 150));
        auto* later = new QLabel(&window);
        later->show();
        // Qt keeps sibling widgets in stacking order, the topmost last. The overlay must move back
        // above a child that was added after it.
        QCOMPARE(
            window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).last(), overlay);

        QWidget other;
        other.resize(50, 40);
        other.show();
        // After the move the overlay has to follow the new parent and stop reacting to the old
        // one, whose later resize to 400 by 400 must not reach it.
        overlay->setParent(&other);
        other.resize(60, 50);
        QCOMPARE(overlay->size(), QSize(60, 50));
        window.resize(400, 400);
        QCOMPARE(overlay->size(), QSize(60, 50));
    }

    void overlayPainting()
    {
        QWidget window;
        window.resize(200, 200);
        auto* overlay = new OverlayWidget(&window);
        QSignalSpy alphaChanged(overlay, &OverlayWidget::alphaChanged);
        QSignalSpy textChanged(overlay, &OverlayWidget::textChanged);
        // Full opacity lets the background be compared as pure blue, with nothing of the window
        // mixed in.
        overlay->setAlpha(255);
        overlay->setAlpha(255);
        overlay->setBgColor(Qt::blue);
        overlay->setText(QStringLiteral("Loading"));
        overlay->setText(QStringLiteral("Loading"));
        QCOMPARE(alphaChanged.count(), 1);
        QCOMPARE(textChanged.count(), 1);
        QPixmap square(64, 64);
        square.fill(Qt::red);
        overlay->setIcon(QIcon(square));
        window.show();
        overlay->show();
        const QImage image = overlay->grab().toImage();
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(100, 100), QColor(Qt::red));
        // The text sits below the icon: white pixels only under it.
        bool textBelow = false;
        // The 64-pixel icon centred in 200 covers rows 68 to 131, so the search starts just below
        // it. Blue background has no red and the red icon no blue, so a pixel high in both must
        // come from the text.
        for (int y = 133; y < 200 && !textBelow; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).blue() > 200) {
                    textBelow = true;
                    break;
                }
            }
        }
        QVERIFY(textBelow);
    }

    void progressIndicator()
    {
        ProgressIndicator indicator;
        QCOMPARE(indicator.sizeHint(), QSize(24, 24));
        QCOMPARE(indicator.heightForWidth(40), 40);
        QVERIFY(!indicator.isAnimated());
        indicator.resize(24, 24);
        indicator.show();
        QVERIFY(indicator.isAnimated());
        for (int i = 0; i < 3; ++i) {
            // Sending the events directly advances the indicator without waiting for its timer.
            // Three steps of 30 degrees give 90.
            QTimerEvent tick(0);
            QCoreApplication::sendEvent(&indicator, &tick);
        }
        QCOMPARE(indicator.angle(), 90);

        QSignalSpy delayChanged(&indicator, &ProgressIndicator::animationDelayChanged);
        indicator.setAnimationDelay(100);
        indicator.setAnimationDelay(100);
        // Unlike the label's border signal, this one is emitted even when the value stays the
        // same.
        QCOMPARE(delayChanged.count(), 2);
        QVERIFY(indicator.isAnimated());
        QCOMPARE(indicator.property("delay").toInt(), 100);
        QTRY_VERIFY(indicator.angle() != 90);

        indicator.hide();
        QVERIFY(!indicator.isAnimated());
        indicator.show();
        QVERIFY(indicator.isAnimated());
        // Hiding stops the animation, and showing starts it again from angle 0.
        QCOMPARE(indicator.angle(), 0);

        indicator.stopAnimation();
        const QImage still = indicator.grab().toImage();
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x)
                QVERIFY(still.pixelColor(x, y) != indicator.palette().color(QPalette::WindowText));
        }
    }

    void quickInfoInToolMode()
    {
        QPointer<QuickInfoWidget> info = new QuickInfoWidget();
        QString html;
        // 300 paragraphs need more height than the screen offers, so the window's height must end
        // at the available screen height.
        for (int i = 0; i < 300; ++i)
            html += QStringLiteral("<p>Line %1</p>").arg(i);
        info->setContent(html, true);
        info->show();
        const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
        QTRY_COMPARE(info->height(), screenHeight);
        QCOMPARE(info->windowTitle(), QStringLiteral("Description"));
        QCOMPARE(info->textView()->property("class").toString(), QStringLiteral("tooltipclass"));
        info->close();
        QTRY_VERIFY(info.isNull());
    }

    void quickInfoPopupClosesOnClick()
    {
        QWidget owner;
        owner.resize(800, 500);
        owner.show();
        QPointer<QuickInfoWidget> info = new QuickInfoWidget(&owner);
        info->setContent(QStringLiteral("<p>Short text</p>"));
        info->show();
        // The view is fitted to its text after showing, hence the wait. Equal minimum and maximum
        // heights then fix it at that size.
        QTRY_VERIFY(info->textView()->maximumHeight() < 200);
        const int fitted = info->textView()->maximumHeight();
        QCOMPARE(info->textView()->minimumHeight(), fitted);
        QTRY_COMPARE(info->pos(),
            owner.mapToGlobal(QPoint(
                (owner.width() - info->width()) / 2, (owner.height() - info->height()) / 2)));
        // A scroll area receives its mouse events through the viewport, so the click has to go
        // there.
        QTest::mouseClick(info->textView()->viewport(), Qt::LeftButton);
        QTRY_VERIFY(info.isNull());
    }
};

GLIMORA_TEST_MAIN(TestMessageWidgets)
#include "tst_messagewidgets.moc"
