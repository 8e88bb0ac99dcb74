/*
 * Ties a text edit to its row of formatting actions in both directions. Triggered actions change
 * the text, mostly through the TextFormatting helpers, while the text edit's cursor and format
 * signals bring the buttons and colour lines back in step with the text at the cursor. The on_
 * slots have no connect call: setupUi links them by object and signal name, so renaming a slot or
 * a form object breaks the link without a compile error.
 */
#include "reports/smalltexteditorwidget.h"

#include "app/utilsgui.h"
#include "reports/textformatting.h"
#include "ui_smalltexteditorwidget.h"
#include "widgets/toolbaractions.h"

#include <QActionGroup>
#include <QFile>
#include <QFontDialog>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

namespace {

const char* const ColorLineStyle = "padding-bottom: -1px; border-bottom: 2px solid %1;";

// The document of a comment: pictures and style sheets come only from the program's own
// resources, never from the disk or the network; anything else shows as nothing.
class CommentDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    // Maps the name to a resource path: "qrc:/a.png" becomes ":/a.png", and a name without a
    // scheme counts only when it starts with ":/". Everything else leaves the path empty and gets
    // a blank answer of the requested type.
    QVariant loadResource(int type, const QUrl& name) override
    {
        const QString scheme = name.scheme().toLower();
        QString path;
        if (scheme == QLatin1String("qrc"))
            path = QLatin1Char(':') + name.path();
        else if (scheme.isEmpty() && name.path().startsWith(QLatin1String(":/")))
            path = name.path();
        if (path.isEmpty()) {
            // Not empty: the text layout would load an empty answer's name from the disk.
            if (type != QTextDocument::ImageResource)
                return QString(QLatin1String(""));
            // One transparent pixel is a valid image that shows nothing. It must be filled, since
            // a new QImage holds uninitialised memory.
            QImage nothing(1, 1, QImage::Format_ARGB32_Premultiplied);
            nothing.fill(Qt::transparent);
            return nothing;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QVariant();
        const QByteArray bytes = file.readAll();
        if (type == QTextDocument::ImageResource)
            return QImage::fromData(bytes);
        return QString::fromUtf8(bytes);
    }
};

} // namespace

SmallTextEditorWidget::SmallTextEditorWidget(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_SmallTextEditorWidget>())
{
    ui->setupUi(this);
    // The resource rule belongs to the document, so it has to be in place before any text is set.
    // The text edit is its parent and deletes it.
    ui->textEdit->setDocument(new CommentDocument(ui->textEdit));
    ui->textEdit->setWordWrapMode(QTextOption::WordWrap);
    ui->textEdit->setProperty("class", QStringLiteral("notop_border"));

    // Checking one alignment unchecks the other two, so checkAlignment needs to check only the
    // matching action.
    auto* alignGroup = new QActionGroup(this);
    alignGroup->addAction(ui->actionAlign_left);
    alignGroup->addAction(ui->actionAlign_center);
    alignGroup->addAction(ui->actionAlign_right);
    alignGroup->setExclusive(true);

    auto* toolBar = new QToolBar(this);
    toolBar->setAutoFillBackground(false);
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar->setFloatable(false);
    ui->verticalLayout->insertWidget(0, toolBar);

    const QString buttonClass = QStringLiteral("right_border");
    for (QAction* action : {ui->actionFont, ui->actionBold, ui->actionItalic, ui->actionAlign_left,
             ui->actionAlign_center, ui->actionAlign_right}) {
        addActionToToolBar(toolBar, action, buttonClass, Qt::ToolButtonIconOnly);
    }
    // These two buttons are kept because their style sheets later carry the line in the current
    // colour.
    m_fontColorButton
        = addActionToToolBar(toolBar, ui->actionFont_color, buttonClass, Qt::ToolButtonIconOnly);
    m_backgroundButton
        = addActionToToolBar(toolBar, ui->actionBackground, buttonClass, Qt::ToolButtonIconOnly);
    correctToolBar(toolBar, false);
}

// Defined here, where Ui_SmallTextEditorWidget is a complete type: the header only declares it,
// and unique_ptr needs the full type to delete it.
SmallTextEditorWidget::~SmallTextEditorWidget() = default;

QString SmallTextEditorWidget::text() const
{
    return cutHtmlBody(ui->textEdit->toHtml(), 0);
}

void SmallTextEditorWidget::setText(const QString& html)
{
    // setHtml also resets the undo history, so undo cannot bring back the text shown before. The
    // modified flag is cleared last, after the filling.
    ui->textEdit->setHtml(html);
    setModified(false);
}

void SmallTextEditorWidget::clear()
{
    ui->textEdit->clear();
    setModified(false);
}

bool SmallTextEditorWidget::isModified() const
{
    return ui->textEdit->document()->isModified();
}

void SmallTextEditorWidget::setModified(bool modified)
{
    ui->textEdit->document()->setModified(modified);
}

void SmallTextEditorWidget::setPlaceholderText(const QString& text)
{
    ui->textEdit->setPlaceholderText(text);
}

void SmallTextEditorWidget::mergeFormatOnWordOrSelection(const QTextCharFormat& format)
{
    TextFormatting::mergeOnWordOrSelection(ui->textEdit, format);
}

// Changes only the button's line, not the text. It serves both a newly chosen colour and the
// colour found at the cursor.
void SmallTextEditorWidget::fontColorChanged(const QColor& color)
{
    TextFormatting::setColorLine(m_fontColorButton, QLatin1String(ColorLineStyle), color);
}

void SmallTextEditorWidget::fontBgColorChanged(const QColor& color)
{
    TextFormatting::setColorLine(m_backgroundButton, QLatin1String(ColorLineStyle), color);
}

// Alignment belongs to the paragraph and not to the character format, so it is followed here and
// not in on_textEdit_currentCharFormatChanged. setChecked does not emit triggered, so following
// the cursor never realigns the text.
void SmallTextEditorWidget::on_textEdit_cursorPositionChanged()
{
    TextFormatting::checkAlignment(ui->textEdit->alignment(), ui->actionAlign_left,
        ui->actionAlign_center, ui->actionAlign_right);
}

void SmallTextEditorWidget::on_actionAlign_left_triggered()
{
    ui->textEdit->setAlignment(Qt::AlignLeft);
}

void SmallTextEditorWidget::on_actionAlign_center_triggered()
{
    // AlignCenter includes AlignHCenter, the bit that checkAlignment tests.
    ui->textEdit->setAlignment(Qt::AlignCenter);
}

void SmallTextEditorWidget::on_actionAlign_right_triggered()
{
    ui->textEdit->setAlignment(Qt::AlignRight);
}

void SmallTextEditorWidget::on_actionFont_color_triggered()
{
    // chooseColor has already coloured the text when it returns. An invalid colour means
    // cancelled, and the line stays as it was.
    const QColor color = TextFormatting::chooseColor(ui->textEdit, this, false);
    if (color.isValid())
        fontColorChanged(color);
}

void SmallTextEditorWidget::on_actionBackground_triggered()
{
    const QColor color = TextFormatting::chooseColor(ui->textEdit, this, true);
    if (color.isValid())
        fontBgColorChanged(color);
}

void SmallTextEditorWidget::on_actionBold_triggered()
{
    // A checkable action toggles before it emits triggered, so isChecked is already the wanted
    // state.
    TextFormatting::applyBold(ui->textEdit, ui->actionBold->isChecked());
}

void SmallTextEditorWidget::on_actionItalic_triggered()
{
    TextFormatting::applyItalic(ui->textEdit, ui->actionItalic->isChecked());
}

void SmallTextEditorWidget::on_actionFont_triggered()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, ui->textEdit->currentFont(), this, QString());
    if (!ok)
        return;
    QTextCharFormat format;
    // setFont sets every font property, so a selection of mixed sizes and weights becomes uniform.
    format.setFont(font);
    mergeFormatOnWordOrSelection(format);
}

void SmallTextEditorWidget::on_textEdit_currentCharFormatChanged(const QTextCharFormat& format)
{
    const QFont font = format.font();
    // Medium still counts as not bold, DemiBold and heavier as bold. Below, oblique counts as
    // italic as well.
    ui->actionBold->setChecked(font.weight() > QFont::Medium);
    ui->actionItalic->setChecked(font.style() != QFont::StyleNormal);
    // A format without a brush gives a transparent colour, which removes the line.
    fontColorChanged(TextFormatting::brushColor(format.foreground()));
    fontBgColorChanged(TextFormatting::brushColor(format.background()));
}
