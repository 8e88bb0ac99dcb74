/*
 * Sets up a message panel from the generated form, with its look taken from a table by message
 * type. Showing the panel or setting a text that is not empty leads to adjustContents, which fits
 * the panel and has resizeToParent centre it and place the close button. The close button, and a
 * press anywhere on a tip, call close(), which ends in closeEvent and the closedTip signal.
 */
#include "widgets/custommessageform.h"

#include "app/colortable.h"
#include "ui_custommessageform.h"

#include <QCloseEvent>
#include <QPainter>

namespace {
struct TypeLook
{
    QColor background;
    const char* icon;
    int rightMargin;
    bool closeButton;
    bool dontShowBox;
};

// Indexed by MessageType, so the rows must keep the order of the enum. A new type needs a row here
// and a wider range check in the constructor.
const TypeLook Looks[] = {
    {ProgramColors::PRed, ":/images/icons/usb.svg", 0, true, false},
    {ProgramColors::PLightBlue, ":/images/icons/progress-clock_white.svg", 16, false, false},
    {ProgramColors::PLightBlue, ":/images/icons/lightbulb.svg", 16, true, true},
    {ProgramColors::PRed, ":/images/icons/alert-circle-outline_white.svg", 16, true, false},
    {ProgramColors::POrange, ":/images/icons/alert-circle-outline_white.svg", 16, false, false},
};
} // namespace

CustomMessageForm::CustomMessageForm(
    MessageType type, const QString& topText, const QString& bottomText, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CustomMessageForm>())
    , m_type(type)
{
    m_ui->setupUi(this);

    // This button is in no layout, so resizeToParent has to place it by hand.
    m_closeButton = new QToolButton(this);
    m_closeButton->setProperty("class", QStringLiteral("btn-transparent"));
    m_closeButton->setFixedSize(20, 20);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/icons/close_white.svg")));
    m_closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_closeButton->setToolTip(tr("Close"));
    connect(m_closeButton, &QToolButton::clicked, this, &CustomMessageForm::close);
    connect(m_ui->BottomToolButton, &QToolButton::clicked, this,
        &CustomMessageForm::bottomToolButtonClicked);
    m_ui->BottomButtonContainerWidget->hide();

    // Guards the table lookup; a type outside the range keeps the white background and the form's
    // own settings.
    if (type >= DeviceMessage && type <= WarningMessage) {
        const TypeLook& look = Looks[type];
        m_bgColor = look.background;
        m_ui->IconWidget->load(QString::fromLatin1(look.icon));
        m_ui->verticalLayout->setContentsMargins(16, 8, look.rightMargin, 8);
        m_closeButton->setVisible(look.closeButton);
        m_ui->DontShowCheckBox->setVisible(look.dontShowBox);
        // A tip deletes itself after closing, so its owner must drop the pointer once closedTip
        // arrives.
        if (type == TipMessage)
            setAttribute(Qt::WA_DeleteOnClose);
    }

    // The texts name files and carry the camera's and the service's words: shown as text.
    m_ui->TopTextLabel->setTextFormat(Qt::PlainText);
    m_ui->BottomTextLabel->setTextFormat(Qt::PlainText);
    m_ui->TopTextLabel->setText(topText);
    m_ui->TopTextLabel->setVisible(!topText.isEmpty());
    m_ui->BottomTextLabel->setText(bottomText);
    m_ui->BottomTextLabel->setVisible(!bottomText.isEmpty());

    adjustSize();
    // From here on the layout holds the panel at its size hint.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // An explicit hide keeps the panel from appearing together with its parent. As it was not
    // visible before, no events are processed here.
    setVisible(false);
}

CustomMessageForm::~CustomMessageForm() = default;

void CustomMessageForm::setTopText(const QString& text)
{
    setLineText(m_ui->TopTextLabel, text);
}

void CustomMessageForm::setBottomText(const QString& text)
{
    setLineText(m_ui->BottomTextLabel, text);
}

void CustomMessageForm::setLineText(QLabel* line, const QString& text)
{
    if (text.isEmpty()) {
        line->hide();
        return;
    }
    line->setText(text);
    line->show();
    adjustContents();
}

void CustomMessageForm::adjustContents()
{
    adjustSize();
    resizeToParent();
}

void CustomMessageForm::resizeToParent()
{
    // isHidden looks at the panel's own state, so a panel that is shown inside a parent not yet on
    // screen is still placed.
    if (isHidden())
        return;
    adjustSize();
    if (const QWidget* owner = parentWidget()) {
        // For a parent 800 wide and a panel 300 wide, x is 399 - 149 = 250.
        move((owner->width() - 1) / 2 - (width() - 1) / 2,
            (owner->height() - 1) / 2 - (height() - 1) / 2);
    }
    if (!m_closeButton->isHidden())
        m_closeButton->move(width() - m_closeButton->width() - 1, 0);
}

// Pending events can run before this returns, so slots and timers may act in the middle of the
// caller's work; callers must allow for that.
void CustomMessageForm::setVisible(bool visible)
{
    // Read before the base call, which changes it.
    const bool wasVisible = isVisible();
    QWidget::setVisible(visible);
    // Fitted only after the base call, because resizeToParent does nothing while the panel is
    // hidden.
    if (visible)
        adjustContents();
    // A panel shown or hidden before a long operation on this thread is drawn at once; one
    // that was not on screen has nothing to draw (and a window being built is left alone).
    if (visible || wasVisible)
        QCoreApplication::processEvents();
}

void CustomMessageForm::mousePressEvent(QMouseEvent* event)
{
    if (m_type == TipMessage)
        close();
    else
        QWidget::mousePressEvent(event);
}

void CustomMessageForm::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_bgColor);
}

// Hiding the panel with setVisible(false) does not come through here, so it sends no closedTip.
void CustomMessageForm::closeEvent(QCloseEvent* event)
{
    emit closedTip(m_ui->DontShowCheckBox->isChecked());
    event->accept();
}
