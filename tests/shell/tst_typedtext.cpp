/*
 * Feeds typed strings into many display places and checks that each one shows the string back
 * unchanged. places() maps a place's name to a function that builds the widget, menu, box or
 * document, hands it the text and returns what a reader would see as plain text. The data function
 * crosses those names with two sample strings, and the test looks the function up by name and
 * compares. Places for notes convert the text with storedNote() first; names, labels and file
 * names go in raw. Several functions return a sentence in parentheses when they can't reach their
 * text, so the failed comparison says why.
 */
#include "../compare/comparetestsupport.h"
#include "../results/resultstestsupport.h"
#include "app/htmlsafety.h"
#include "compare/comparewindow.h"
#include "compare/trackerwidget.h"
#include "document/datafile.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/expitem.h"
#include "lists/labelitem.h"
#include "modalwatcher.h"
#include "reports/report.h"
#include "reports/reportkeys.h"
#include "reports/smalltexteditorwidget.h"
#include "results/propertiesdialog.h"
#include "results/resultwindowhelpers.h"
#include "results/viewexpwidget.h"
#include "server/contentsourcemanager.h"
#include "shell/cardeditdialog.h"
#include "shell/explistcontainer.h"
#include "shell/explistwidget.h"
#include "shell/jsontablewidgets.h"
#include "shell/labelmenus.h"
#include "shell/mainwindow.h"
#include "shell/nofocusdelegate.h"
#include "widgets/custommessageform.h"
#include "widgets/legendwidget.h"

#include "testsupport.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>

#include <functional>

using namespace CompareTest;

namespace {
// Text a person typed: signs that are no tag, and a tag Qt knows.
const char* const RestNote = "After a 10 min rest & <no> coffee.";
// Both samples hold a lone "&", which a menu would take for its shortcut mark, so they test the
// label menu's escaping as well as the tags.
const char* const BoldName = "Kim <b>& Lee";

// A note as the plain fields (capture screen, card and session editors) store it.
QString storedNote(const QString& typed)
{
    return HtmlSafety::noteFromPlainText(typed);
}

// A menu entry's text as the menu draws it: "&&" is an "&", a lone "&" marks the shortcut.
QString menuText(const QString& text)
{
    QString shown;
    // "Kim <b>&& Lee" gives "Kim <b>& Lee", while an unescaped "Kim <b>& Lee" loses its sign and
    // gives "Kim <b> Lee". An "&" at the very end has nothing after it and is kept.
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

// The text of the message box the call shows over a window (run with exec() or only opened).
QString messageBoxText(const std::function<void(QWidget* parent)>& show, bool waited)
{
    QWidget parent;
    parent.show();
    // Stays as the result when no box turns up, so the comparison fails with a reason.
    QString shown = QStringLiteral("(no box)");
    const auto read = [&shown](QMessageBox* box) {
        shown = TestSupport::shownText(box->text(), box->textFormat());
    };
    // A box run with exec() blocks show() until it is closed, so its reader has to be in place
    // beforehand and must accept the box to let the call return.
    if (waited) {
        whenModal<QMessageBox>([read](QMessageBox* box) {
            read(box);
            box->accept();
        });
    }
    show(&parent);
    // A box that was merely opened is still a child of the parent after the call, so it can be
    // found, read and deleted here.
    if (auto* box = parent.findChild<QMessageBox*>(); box && !waited) {
        read(box);
        delete box;
    }
    return shown;
}

// The session viewer with a document whose person and note are the typed text; the
// properties dialog's widgets as the action reads them.
QString fromProperties(const QString& typed, const std::function<QString(QDialog*)>& read)
{
    ViewExpWidget viewer;
    if (!viewer.loadFile(TestSupport::dataPath(QStringLiteral("document/fullscan.gmd")), QString(),
            0, QDate(), 7, storedNote(typed)))
        return QStringLiteral("(no document)");
    // The name is set on the data file that loading created, so this has to follow a successful
    // loadFile().
    viewer.dataFile()->setUserName(typed);
    QString shown;
    // Registered before showProperties() because the widgets must be read while the dialog is up.
    // The result is still empty if no dialog appears, which no sample text equals.
    whenModal<PropertiesDialog>([&shown, read](PropertiesDialog* dialog) {
        shown = read(dialog);
        dialog->reject();
    });
    viewer.showProperties(false);
    return shown;
}

// The comment of the noted session in the comparison's legend, as the legend lays it out.
QString comparisonLegendComment(const QString& typed)
{
    CompareWindow window;
    const QSharedPointer<ExpItem> noted
        = cacheSession(QStringLiteral("fullscan.gmd"), 101, ExperimentTypes::FULL_SCAN, at(3));
    // The note goes onto the session before the window receives it. The second session is there to
    // give the comparison a partner.
    noted->setComments(storedNote(typed));
    window.addToCompare(card(QStringLiteral("Anna Berg")), noted);
    window.addToCompare(card(QStringLiteral("Bo Lind")),
        cacheSession(QStringLiteral("fullscan.gmd"), 102, ExperimentTypes::FULL_SCAN, at(4)));
    window.show();
    window.findChild<QToolButton*>(QStringLiteral("CompareButton"))->click();
    const auto* legend = window.findChild<QSplitter*>(QStringLiteral("FingersPageSplitter"))
                             ->findChild<LegendWidget*>();
    // A missing legend skips the loop and ends in the fallback text below. Rows without a comment
    // are passed over, and the first one that has a comment decides the result.
    for (int row = 0; legend && row < legend->rowCount(); ++row) {
        const QString comment = legend->item(row)->data(LegendWidget::CommentRole).toString();
        if (comment.isEmpty())
            continue;
        // The comment is laid out by the legend's own function and read back as plain text, so a
        // sign swallowed as a tag would be missing here.
        QTextDocument document;
        LegendWidget::layOutComment(document, comment, 300);
        return document.toPlainText();
    }
    return QStringLiteral("(no legend row with a note)");
}

using Place = std::function<QString(const QString& typed)>;

const QMap<QString, Place>& places()
{
    // Built on the first call and shared afterwards, so iterators taken from separate calls belong
    // to the same map. QMap sorts by key, which makes the test rows run in alphabetical order of
    // the places.
    static const QMap<QString, Place> all {
        {QStringLiteral("note pane of a session list"),
            [](const QString& typed) {
                ExpListWidget list(nullptr);
                list.model->appendItem(
                    session(5, ExperimentTypes::FULL_SCAN, at(3), storedNote(typed)));
                // Selecting the row is what brings the session's note into the editor read below.
                list.table->selectRow(0);
                return list.container->noteEditor()->findChild<QTextEdit*>()->toPlainText();
            }},
        {QStringLiteral("comparison legend"), comparisonLegendComment},
        {QStringLiteral("tracker tool tip"),
            [](const QString& typed) {
                // The note is expected on the tip's last line, so the text after the last line
                // break is taken. Fixed blanks are turned into ordinary ones, as the two look
                // alike but compare unequal.
                TrackerWidget tracker;
                const PlotValue value(1.0, QColor(),
                    {{QStringLiteral("comments"), storedNote(typed)},
                        {QStringLiteral("exptype"), 2}, {QStringLiteral("dt"), 1710244800},
                        {QStringLiteral("length"), 0}});
                // The tip keeps the note on its lines with fixed blanks.
                return TestSupport::shownText(tracker.pointToolTip(value))
                    .trimmed()
                    .section(QLatin1Char('\n'), -1)
                    .replace(QChar::Nbsp, QLatin1Char(' '));
            }},
        {QStringLiteral("note in the session properties"),
            [](const QString& typed) {
                return fromProperties(typed, [](QDialog* dialog) {
                    return dialog->findChild<QPlainTextEdit*>(QStringLiteral("CommentsEdit"))
                        ->toPlainText();
                });
            }},
        {QStringLiteral("file name in the session properties"),
            [](const QString& typed) {
                return fromProperties(typed, [](QDialog* dialog) {
                    const auto* label = dialog->findChild<QLabel*>(QStringLiteral("FilenameLabel"));
                    // The label is expected to read as a lead, " - ", the name and a suffix. The
                    // first cut keeps all that follows the first " - ", the second drops the part
                    // after the last dot. A name ending in a dot survives: "coffee..gmd" becomes
                    // "coffee.".
                    return TestSupport::shownText(label->text(), label->textFormat())
                        .section(QStringLiteral(" - "), 1)
                        .section(QLatin1Char('.'), 0, -2);
                });
            }},
        {QStringLiteral("note in the card editor"),
            [](const QString& typed) {
                CardsJSONModel cards;
                const QSharedPointer<CardItem> person = card(QStringLiteral("Anna Berg"));
                // The same id is passed to the dialog below to say which card of the model it
                // edits.
                person->setId(3);
                person->setComments(storedNote(typed));
                cards.appendItem(person);
                cardEditDialog dialog(&cards, 3);
                return dialog.findChild<QPlainTextEdit*>(QStringLiteral("CommentsEdit"))
                    ->toPlainText();
            }},
        {QStringLiteral("tool tip of a list cell"),
            [](const QString& typed) {
                QStandardItemModel model(1, 1);
                model.setData(model.index(0, 0), typed, Qt::ToolTipRole);
                QTableView view;
                view.setModel(&model);
                auto* delegate = new NoFocusDelegate(&view, false);
                view.setItemDelegate(delegate);
                view.show();
                const QRect cell = view.visualRect(model.index(0, 0));
                // The event is built by hand and passed straight to the delegate, so the tip
                // doesn't depend on a real mouse resting over the cell.
                QHelpEvent help(
                    QEvent::ToolTip, cell.center(), view.viewport()->mapToGlobal(cell.center()));
                QStyleOptionViewItem option;
                delegate->helpEvent(&help, &view, option, model.index(0, 0));
                // The tool tip's text belongs to the whole application, so it is copied before the
                // tip is hidden.
                const QString shown = TestSupport::shownText(QToolTip::text());
                QToolTip::hideText();
                return shown;
            }},
        {QStringLiteral("label menu"),
            [](const QString& typed) {
                QSharedPointer<LabelItem> label(new LabelItem());
                label->setId(4);
                label->setName(typed);
                QMenu menu;
                const QList<QAction*> entries = LabelMenus::fillFilterMenu(
                    &menu, {label}, QStringLiteral("All"), QStringLiteral("No label"));
                for (QAction* entry : entries) {
                    // Entries carry their label's id as data. Data that holds no number reads as
                    // 0, so such an entry can't be mistaken for label 4.
                    if (entry->data().toInt() == 4)
                        return menuText(entry->text());
                }
                return QStringLiteral("(no entry)");
            }},
        {QStringLiteral("name in a report"),
            [](const QString& typed) {
                DataFile file;
                file.setUserName(typed);
                // A template of the person's name alone.
                struct NameReport : Report
                {
                    NameReport()
                    {
                        // For a key K, arg() replaces %1 and leaves the outer percent signs,
                        // giving "[%K%]". The test expects the bare name, so the brackets have to
                        // vanish together with the key.
                        setTemplateText(
                            QStringLiteral("<p>[%%1%]</p>").arg(QLatin1String(ReportKeys::Name)));
                    }
                } report;
                report.setDataFile(&file);
                QTextDocument document;
                document.setHtml(report.content());
                return document.toPlainText();
            }},
        {QStringLiteral("Can't open box"),
            [](const QString& typed) {
                // No file of this name is expected in the home folder, so opening it fails and
                // brings up the box.
                const QString folder = TestSupport::homePath() + QLatin1Char('/');
                const QString shown = messageBoxText(
                    [&](QWidget* parent) { MainWindow::openFileFromDisk(folder + typed, parent); },
                    false);
                // Takes what follows the folder, up to the end of that line. This works because
                // the samples hold neither a slash nor a line break.
                return shown.section(folder, 1).section(QLatin1Char('\n'), 0, 0);
            }},
        {QStringLiteral("message overlay"),
            [](const QString& typed) {
                CustomMessageForm form(CustomMessageForm::ErrorMessage, typed, QString());
                form.setBottomText(typed);
                const auto* title = form.findChild<QLabel*>(QStringLiteral("TopTextLabel"));
                const auto* body = form.findChild<QLabel*>(QStringLiteral("BottomTextLabel"));
                const QString shown = TestSupport::shownText(title->text(), title->textFormat());
                // The title comes from the constructor and the body from setBottomText(). Both
                // must read the same, so that one returned string can stand for the two.
                return shown == TestSupport::shownText(body->text(), body->textFormat())
                    ? shown
                    : QStringLiteral("(title and body differ)");
            }},
        {QStringLiteral("account's caption in the comparison's tool tip"),
            [](const QString& typed) {
                QJsonObject functions = ResultsTest::fullFunctions();
                QJsonObject view = functions.value(QStringLiteral("view")).toObject();
                view.insert(QStringLiteral("analysis_name"), typed);
                // The object taken out above is a copy, so the changed view has to be put back
                // into the functions.
                functions.insert(QStringLiteral("view"), view);
                useFunctions(functions);
                QString shown;
                {
                    // The window is created after the changed functions are in force and destroyed
                    // before they are restored.
                    CompareWindow window;
                    shown = TestSupport::shownText(
                        child<QAction>(&window, "actionAnalysis")->toolTip());
                }
                // The functions are shared between the tests' places, so the full set is put back
                // for the rows that follow.
                useFunctions(ResultsTest::fullFunctions());
                return shown;
            }},
        {QStringLiteral("Can't write box"),
            [](const QString& typed) {
                const QString shown = messageBoxText(
                    [&typed](QWidget* parent) {
                        ResultWindows::reportUnwritten(parent, QStringLiteral("Save"), {typed});
                    },
                    true);
                // Cuts the 12 characters of the lead and one closing sign. A text with its own
                // full stop keeps it, since a single character is removed.
                return shown.mid(QStringLiteral("Can't write ").size()).chopped(1);
            }},
    };
    return all;
}
} // namespace

// Text a person typed (notes, names, labels, file names) is shown as it was typed, in every
// place it appears, whatever markup signs it holds.
class TestTypedText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepare();
        // Tool tips ask the headless platform for a stacking it does not know.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("does not support raise")));
    }

    void shownAsTyped_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("typed");
        for (auto it = places().cbegin(); it != places().cend(); ++it) {
            for (const char* typed : {RestNote, BoldName}) {
                // The text is passed as an argument and not as the format, so its signs can't be
                // read as format codes.
                QTest::addRow("%s: %s", qPrintable(it.key()), typed)
                    << it.key() << QString::fromUtf8(typed);
            }
        }
    }

    void shownAsTyped()
    {
        QFETCH(QString, place);
        QFETCH(QString, typed);
        // The key comes from the same map, so the lookup finds a function; an unknown key would
        // yield an empty one, and calling that throws.
        QCOMPARE(places().value(place)(typed), typed);
    }
};

GLIMORA_TEST_MAIN(TestTypedText)
#include "tst_typedtext.moc"
