/*
 * Drives the session and card list widgets against a fake service and checks both what the tables
 * show and which requests the service received. Before each test the service is filled anew with
 * two cards, dated sessions and notes, and the tests rely on that order and those texts. A test
 * usually shows a page, acts on it, waits with settle and only then reads rows or requests.
 * Answers to modal dialogs are set up before the action that opens them, because the dialog runs
 * inside that action.
 */
#include "app/appconfig.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "lists/cardsjsonmodel.h"
#include "lists/explistmodel.h"
#include "lists/labeljsonmodel.h"
#include "lists/listkeys.h"
#include "modalwatcher.h"
#include "paintedtexts.h"
#include "reports/smalltexteditorwidget.h"
#include "shell/cardlabelsdialog.h"
#include "shell/cardlistwidget.h"
#include "shell/explastwidget.h"
#include "shell/explistcontainer.h"
#include "shell/exprecvwidget.h"
#include "shelltestsupport.h"
#include "tools/calcscriptwindow.h"
#include "widgets/datefilterpopup.h"

#include <QClipboard>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

#include <QToolButton>
#include <algorithm>

using namespace ListsTestSupport;
using namespace ShellTestSupport;

namespace {
const char* const SendExp = "exp_sendExp";
const char* const MoveExp = "exp_moveExp";
// Seconds since 1970. At noon UTC the date is 12 March in zones from UTC-12 up to UTC+11, and
// adding 86400 moves to the same hour of the next day, which the date filter tests depend on.
const qint64 March = 1710244800; // 2024-03-12 12:00 UTC

// The per-card list of a card, beside its card list.
struct CardPage
{
    // The order of the two members matters: the session list takes the address of the card list,
    // so the card list must be built first, and it is destroyed last.
    CardListWidget cards {true};
    ExpListWidget sessions {&cards};

    bool show(int cardId)
    {
        // The card is chosen before showLoaded waits for the list, so the rows a test reads
        // afterwards are those of this card.
        qobject_cast<ExpListModel*>(sessions.model)->setCardId(cardId);
        return showLoaded(sessions, *sessions.model);
    }
    ExpListContainer* container() const { return sessions.container; }
};

// Finds a menu entry by the number in its data, which serves for label ids as well as session
// types. Entries that open a submenu are passed over. The result is null when nothing matches. An
// entry without data reads as 0, so a search for 0 could hit one.
QAction* typeEntry(QMenu* menu, int type)
{
    for (QAction* action : menu->actions()) {
        if (!action->menu() && action->data().toInt() == type)
            return action;
    }
    return nullptr;
}

// Answers the send dialog with the login (and keeps its preselected text), then the result box.
void answerSend(const QString& login, QString* preselected, QStringList* boxes)
{
    // Only registers the answers; the dialogs open later, during the send. The two pointers are
    // written at that time, so the variables behind them must outlive the send.
    whenModal<QInputDialog>([login, preselected](QInputDialog* dialog) {
        *preselected = dialog->textValue();
        // The offered text has to be read before this line, which replaces it.
        dialog->setTextValue(login);
        dialog->accept();
    });
    whenModal<QMessageBox>([boxes](QMessageBox* box) {
        *boxes << box->text();
        box->accept();
    });
}

// Much longer than the value 600 shown below it, so a column sized by its caption can be told from
// one sized by its texts.
const char* const LengthCaption = "Length of the session in seconds";

// The per-card list with two columns of its own after the others: the length shown as wide as
// its texts, the session type not shown.
class WiderSessionModel : public ExpListModel
{
public:
    WiderSessionModel()
    {
        appendColumn(ListKeys::FieldLength, QLatin1String(LengthCaption), ColumnView::Contents);
        appendColumn(ListKeys::FieldExpType, QStringLiteral("Type"), ColumnView::Hidden);
    }
};

// Types at the end of the note panel's text, as the user does.
void typeNote(ExpListContainer* container, const QString& text)
{
    // The caret is put at the end first, so that " and more" typed after "note 2" gives "note 2
    // and more" wherever the caret stood. Key events are used rather than setText, so the editor
    // sees an edit made by the user.
    auto* edit = container->noteEditor()->findChild<QTextEdit*>();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, text);
}

QString shownNote(ExpListContainer* container)
{
    return container->noteEditor()->findChild<QTextEdit*>()->toPlainText();
}

// The middle of a row's first shown cell, where a click chooses the row.
QPoint rowCentre(JSONTableView* table, int row)
{
    // A hidden column has no visible rectangle, so a click aimed at it would miss the row. In the
    // per-card list column 0 is hidden and column 1 is shown, so the loop stops at 1.
    int column = 0;
    while (table->isColumnHidden(column))
        ++column;
    return table->visualRect(table->model()->index(row, column)).center();
}

void selectRows(JSONTableView* table, const QVector<int>& rows)
{
    // Select without Clear adds each row to the selection, so the old one has to be removed first.
    // Each row also becomes current in turn and the last one stays so: {0, 1} selects two rows and
    // leaves row 1 current. An empty list only clears the selection.
    table->clearSelection();
    for (int row : rows) {
        table->selectionModel()->setCurrentIndex(
            table->model()->index(row, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}
} // namespace

class TestSessionLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        tolerateWindowNoise();
        QVERIFY(start(m_service));
        qRegisterMetaType<QAction*>();
        m_service.addAccount(QStringLiteral("olga"), QStringLiteral("pw"), QJsonObject());
        // The fake accepts this one login as an existing account; the sending tests all send to
        // it.
        m_service.lists().accountExists
            = [](const QString& login) { return login == QLatin1String("olga"); };
    }

    void init()
    {
        useAccount(true);
        // The clipboard and the remembered logins live outside the service, so clearing its lists
        // does not reset them. Qt runs init before each data row, and a login left by a successful
        // row of the sending test would make the failing rows, which expect none, fail.
        QApplication::clipboard()->clear();
        AppConfig::instance()->remove(QStringLiteral("sendlogins"));
        FakeLists& lists = m_service.lists();
        lists.clear();
        m_anna = lists.addCard(QStringLiteral("Anna"));
        m_boris = lists.addCard(QStringLiteral("Boris"));
        m_sessions.clear();
        for (int i = 0; i < 3; ++i) {
            // The sessions lie on 12, 13 and 14 March, each 600 seconds long, with types 2, 1 and
            // 2. A filter on type 2 therefore leaves two rows and one on 13 March leaves one. The
            // ids are kept oldest first while the table shows the newest first, so table row 0 is
            // m_sessions.at(2).
            m_sessions << lists.addSession(
                m_anna, i == 1 ? 1 : 2, March + i * 86400, 600, QStringLiteral("note %1").arg(i));
        }
        m_borisSession = lists.addSession(m_boris, 2, March - 86400);
        lists.addReceived(
            QStringLiteral("demo"), QStringLiteral("olga"), QStringLiteral("Petra"), 2, March);
        // This comes last, so that a test which counts requests does not start with any from the
        // preparation.
        m_service.clearRequests();
    }

    void cleanupTestCase() { stop(); }

    // The time part is as wide as its text needs; the name keeps at least a third of the row.
    void rowSplit_data()
    {
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("timeWidth");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QRect>("leading");
        QTest::addColumn<QRect>("trailing");
        // Both ends are inclusive: 0 to 299 is 300 columns, and a time of 180 starts at 299 - 180
        // + 1 = 120. The two parts share that boundary column.
        QTest::newRow("room for the time")
            << 299 << 180 << int(Qt::LeftToRight) << QRect(QPoint(0, 0), QPoint(120, 9))
            << QRect(QPoint(120, 0), QPoint(299, 9));
        // A third of the 500 columns would be about 166, but the name gets all that the time
        // leaves over: the time starts at 499 - 180 + 1 = 320.
        QTest::newRow("wide: the time no wider than it needs")
            << 499 << 180 << int(Qt::LeftToRight) << QRect(QPoint(0, 0), QPoint(320, 9))
            << QRect(QPoint(320, 0), QPoint(499, 9));
        // With 150 columns a time of 180 would have to start at -30. The name keeps 150 / 3 = 50
        // instead, and the time is cut to columns 50 to 149.
        QTest::newRow("narrow: the name keeps a third")
            << 149 << 180 << int(Qt::LeftToRight) << QRect(QPoint(0, 0), QPoint(50, 9))
            << QRect(QPoint(50, 0), QPoint(149, 9));
        // The sides are swapped: the time takes the 180 columns 0 to 179 on the left, and the name
        // runs from the shared column 179 to the right end.
        QTest::newRow("right to left")
            << 499 << 180 << int(Qt::RightToLeft) << QRect(QPoint(179, 0), QPoint(499, 9))
            << QRect(QPoint(0, 0), QPoint(179, 9));
    }

    void rowSplit()
    {
        QFETCH(int, x2);
        QFETCH(int, timeWidth);
        QFETCH(int, direction);
        QFETCH(QRect, leading);
        QFETCH(QRect, trailing);
        const SessionRowParts parts
            = splitSessionRow(0, x2, 0, 9, Qt::LayoutDirection(direction), timeWidth);
        QCOMPARE(parts.leading, leading);
        QCOMPARE(parts.trailing, trailing);
    }

    void perCardTableShowsNewestFirst()
    {
        CardPage page;
        QVERIFY(page.show(m_anna));
        JSONTableView* table = page.sessions.table;
        QCOMPARE(page.sessions.model->getIdByRow(0), m_sessions.last());
        QVERIFY(table->isColumnHidden(0));
        QVERIFY(!table->isColumnHidden(1));
        QVERIFY(table->isColumnHidden(2));
        QVERIFY(page.container()->searchPanel()->isHidden());
    }

    // Each list's table shows the columns its model declares shown and sorts as it says.
    void tablesShowWhatTheirModelsDeclare_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("sortColumn");
        QTest::addColumn<int>("sortOrder");
        const int newestFirst = Qt::DescendingOrder;
        QTest::newRow("per card") << "per card" << QStringList {"createdlength"} << "dt"
                                  << newestFirst;
        // An empty sort column stands for a list that declares none. The order beside it is a
        // filler, since the test compares the order only when a sort column is named.
        QTest::newRow("recent") << "recent" << QStringList {"name"} << "" << 0;
        QTest::newRow("received") << "received" << QStringList {"dt"} << "" << 0;
        QTest::newRow("cards") << "cards" << QStringList {"name"} << "name"
                               << int(Qt::AscendingOrder);
        QTest::newRow("labels") << "labels" << QStringList {"color", "name"} << "" << 0;
    }

    void tablesShowWhatTheirModelsDeclare()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, shown);
        QFETCH(QString, sortColumn);
        QFETCH(int, sortOrder);
        // Declared before the owner because the labels dialog is built on this model: locals are
        // destroyed in reverse order, so the dialog goes first.
        LabelJSONModel labels;
        // Holds whichever widget the data row asks for. The table pointer points into that widget,
        // so it is valid only while the owner keeps it.
        std::unique_ptr<QWidget> owner;
        JSONTableView* table = nullptr;
        if (list == QLatin1String("per card")) {
            auto* sessions = new ExpListWidget(nullptr);
            owner.reset(sessions);
            table = sessions->table;
        } else if (list == QLatin1String("recent")) {
            auto* recent = new ExpLastWidget();
            owner.reset(recent);
            table = recent->table;
        } else if (list == QLatin1String("received")) {
            auto* received = new ExpRecvWidget();
            owner.reset(received);
            table = received->table;
        } else if (list == QLatin1String("cards")) {
            auto* cards = new CardListWidget(true);
            owner.reset(cards);
            table = cards->cardsTable;
        } else {
            auto* dialog = new cardLabelsDialog(&labels);
            owner.reset(dialog);
            table = dialog->table();
        }
        // The column numbers are looked up by name in the model, so the test still holds when a
        // model moves its columns.
        const JSONModel* model = table->jsonModel();
        QList<int> expected;
        for (const QString& name : qAsConst(shown))
            expected << model->columnOf(name.toLatin1().constData());
        QList<int> visible;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (!table->isColumnHidden(column))
                visible << column;
        }
        // The visible columns were collected in rising order, while the names in the data row may
        // stand in another order, so the expected numbers are sorted before the comparison.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(visible, expected);
        QCOMPARE(model->getSortColumn(), sortColumn);
        if (!sortColumn.isEmpty())
            QCOMPARE(int(model->getSortOrder()), sortOrder);
        QVERIFY(settle(*model));
    }

    // A column shows when its model declares it shown, wherever it stands, with the width it
    // declares, and stays hidden otherwise: the table names no column of its own. The last
    // column does not take the room of the stretched one, and the caption of the hidden header
    // does not widen it.
    void aColumnShowsWhenItsModelSaysSo()
    {
        // The model is declared before the table that uses it and so outlives it.
        WiderSessionModel model;
        ExpListJSONTable table(&model);
        model.setCardId(m_anna);
        QVERIFY(showLoaded(table, model));
        const int length = model.columnOf(ListKeys::FieldLength);
        const int time = model.columnOf(ListKeys::RoleCreatedLength);
        QVERIFY(!table.isColumnHidden(length));
        QCOMPARE(model.index(0, length).data().toInt(), 600);
        const QFontMetrics metrics = table.fontMetrics();
        // The column takes its width from the loaded texts, possibly some time after the load, so
        // the width is polled rather than read once.
        QTRY_VERIFY(table.columnWidth(length) >= metrics.horizontalAdvance(QStringLiteral("600")));
        QVERIFY(
            table.columnWidth(length) < metrics.horizontalAdvance(QLatin1String(LengthCaption)));
        // The shown columns together must fill the viewport exactly: a smaller sum would leave a
        // gap and a larger one would need scrolling sideways. The next check, that the time column
        // is wider than the length, tells that the spare room went to the time.
        int shownWidth = 0;
        for (int column = 0; column < model.columnCount(); ++column)
            shownWidth += table.isColumnHidden(column) ? 0 : table.columnWidth(column);
        QCOMPARE(shownWidth, table.viewport()->width());
        QVERIFY(table.columnWidth(time) > table.columnWidth(length));
        QVERIFY(table.isColumnHidden(model.columnOf(ListKeys::FieldExpType)));
        // The columns and the order of the list it extends stay.
        QVERIFY(!table.isColumnHidden(model.columnOf(ListKeys::RoleCreatedLength)));
        QVERIFY(table.isColumnHidden(model.columnOf(ListKeys::FieldId)));
        QVERIFY(table.isColumnHidden(model.columnOf(ListKeys::FieldDt)));
        QCOMPARE(model.getIdByRow(0), m_sessions.last());
    }

    void filtersTravelWithTheListRequest()
    {
        CardPage page;
        QVERIFY(page.show(m_anna));
        ExpListContainer* container = page.container();
        QAction* byType = container->action("actionFilterByType");
        QAction* byDate = container->action("actionFilterByDate");

        // Types 2, 1 and 2 were stored, so this filter should leave two of the three rows. The
        // entry is checked for null before it is triggered.
        QVERIFY(typeEntry(container->typeFilterMenu(), 2));
        typeEntry(container->typeFilterMenu(), 2)->trigger();
        QVERIFY(settle(*page.sessions.model));
        QVERIFY(byType->isChecked());
        QCOMPARE(sent(m_service, "exp_getExpList").last().value("typefilter").toInt(), 2);
        QCOMPARE(page.sessions.model->rowCount(), 2);
        // The entry with -1 takes the type filter away again: all three rows return and the button
        // is no longer checked.
        typeEntry(container->typeFilterMenu(), -1)->trigger();
        QVERIFY(settle(*page.sessions.model));
        QVERIFY(!byType->isChecked());
        QCOMPARE(page.sessions.model->rowCount(), 3);

        // The popup is never opened; its signal is emitted as if the day had been chosen there. 13
        // March is the day of the second session alone, hence one row.
        emit container->dateFilterPopup()->applyFilter(2024, 3, 13);
        QVERIFY(settle(*page.sessions.model));
        QVERIFY(byDate->isChecked());
        // Only the start of the filter is compared, because the request carries something more
        // after the last bar.
        QVERIFY(sent(m_service, "exp_getExpList")
                    .last()
                    .value("ymdfilter")
                    .toString()
                    .startsWith(QStringLiteral("2024|03|13|")));
        QCOMPARE(page.sessions.model->rowCount(), 1);
        // Three zeros mean no date: the button is released and the request carries an empty
        // filter.
        emit container->dateFilterPopup()->applyFilter(0, 0, 0);
        QVERIFY(settle(*page.sessions.model));
        QVERIFY(!byDate->isChecked());
        QCOMPARE(sent(m_service, "exp_getExpList").last().value("ymdfilter").toString(), QString());

        // A label filter never checks the type button.
        const int red = m_service.lists().addLabel(true, QStringLiteral("Red"), 0xff0000);
        // The label was added on the service after the page had been shown, so the model has to
        // fetch its list again before the filter menu can offer it.
        container->labelModel()->refreshData();
        QVERIFY(settle(*container->labelModel()));
        // The menu is not opened here, so the signal it would send on opening is emitted by hand,
        // after the labels have arrived.
        emit container->labelFilterMenu()->aboutToShow();
        QVERIFY(typeEntry(container->labelFilterMenu(), red));
        typeEntry(container->labelFilterMenu(), red)->trigger();
        QVERIFY(settle(*page.sessions.model));
        QCOMPARE(sent(m_service, "exp_getExpList").last().value("labelfilter").toString(),
            QString::number(red));
        QVERIFY(!byType->isChecked());
    }

    // Squeezed to the least width the list keeps, the note caption beside its Save button
    // still shows its whole text, on two lines where one is too short.
    void noteCaptionStaysWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"en", "de", "ru", "el", "ar"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void noteCaptionStaysWhole()
    {
        QFETCH(QString, language);
        QTranslator catalogue;
        // English needs no catalogue, since the texts in the source are English already.
        if (language != QLatin1String("en")) {
            QVERIFY(catalogue.load(QStringLiteral(":/lang/glimora_%1.qm").arg(language)));
            QApplication::installTranslator(&catalogue);
        }
        {
            // The inner scope destroys the page before the catalogue is removed, so no widget of
            // this page has to change its texts back.
            CardPage page;
            QVERIFY(page.show(m_anna));
            ExpListContainer* container = page.container();
            // The width is cut to the least the page allows. The layout passes this on to the
            // container later, so the next line waits until the container has come down to its own
            // minimum.
            page.sessions.resize(page.sessions.minimumSizeHint().width(), page.sessions.height());
            QTRY_COMPARE(container->width(), container->minimumWidth());
            QToolButton* save = container->saveNoteButton();
            auto* caption
                = save->parentWidget()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(caption);
            // The height the text needs when wrapped at the present width must fit into the label.
            // Polled, because the layout may still be moving.
            QTRY_VERIFY(caption->heightForWidth(caption->width()) <= caption->height());
            // What the caption paints, line by line: all of its letters.
            QVector<PaintedTexts::Text> runs = PaintedTexts::ownTexts(caption);
            for (QWidget* inner : caption->findChildren<QWidget*>())
                runs += PaintedTexts::ownTexts(inner);
            // The runs were collected widget by widget, so they are sorted by their top edge to
            // read from the first line down. The sort is stable, so runs on the same height keep
            // the order in which they were collected.
            std::stable_sort(runs.begin(), runs.end(),
                [](const auto& a, const auto& b) { return a.box.top() < b.box.top(); });
            QString painted;
            for (const PaintedTexts::Text& run : qAsConst(runs))
                painted += run.text;
            // A line break may swallow the space between two words, so spaces are dropped on both
            // sides: "Add a" and "note" on two lines give "Addanote", as the unbroken caption
            // does. The expected text goes through tr and so is in the language installed above.
            QCOMPARE(painted.remove(QLatin1Char(' ')),
                ExpListContainer::tr("Add a note").remove(QLatin1Char(' ')));
            QVERIFY2(caption->width() >= caption->minimumSizeHint().width(),
                qPrintable(QStringLiteral("%1 < %2")
                               .arg(caption->width())
                               .arg(caption->minimumSizeHint().width())));
            // Caption and button have the same parent, so their rectangles use the same
            // coordinates and can be compared directly.
            QVERIFY(!caption->geometry().intersects(save->geometry()));
            QVERIFY(caption->parentWidget()->rect().contains(caption->geometry()));
        }
        QApplication::removeTranslator(&catalogue);
    }

    void notesAreSavedEvenUnchanged()
    {
        CardPage page;
        QVERIFY(page.show(m_anna));
        ExpListContainer* container = page.container();
        // Row 2 is the oldest of the three sessions, the one with "note 0".
        page.sessions.table->selectRow(2);
        QCOMPARE(toPlainText(container->noteEditor()->text()), QStringLiteral("note 0"));
        QVERIFY(container->saveNoteButton()->isEnabled());
        container->saveNoteButton()->click();
        // The first save sent the note as it was; this one sends changed text with markup. Neither
        // click waits for the other's answer, and both edits must still reach the service.
        container->noteEditor()->setText(QStringLiteral("<b>better</b> note"));
        container->saveNoteButton()->click();
        QVERIFY(settle(*page.sessions.model));
        const QList<QJsonObject> edits = sent(m_service, "exp_editExp");
        QCOMPARE(edits.size(), 2);
        QCOMPARE(edits.at(0).value("expid").toInt(), m_sessions.first());
        // The note may come as rich text, so its plain text is compared.
        QCOMPARE(toPlainText(edits.at(0).value("comments").toString()), QStringLiteral("note 0"));
        QVERIFY(edits.at(1).value("comments").toString().contains(QStringLiteral("better")));
    }

    void movingOnAsksAboutTheTypedNote_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("saved, by a click") << int(QMessageBox::Save) << false;
        QTest::newRow("discarded, by a click") << int(QMessageBox::Discard) << false;
        QTest::newRow("kept, by a click") << int(QMessageBox::Cancel) << false;
        QTest::newRow("saved, by a key") << int(QMessageBox::Save) << true;
        QTest::newRow("kept, by a key") << int(QMessageBox::Cancel) << true;
    }

    // A note typed and not saved asks before another session becomes current: Save sends it
    // for the session it was typed for and moves on, Discard moves on, Cancel keeps that
    // session current and selected with the typed text, and nothing follows the move.
    void movingOnAsksAboutTheTypedNote()
    {
        QFETCH(int, answer);
        QFETCH(bool, byKey);
        CardPage page;
        QVERIFY(page.show(m_anna));
        ExpListContainer* container = page.container();
        JSONTableView* table = page.sessions.table;
        // The newest session is in row 0 and is current once the list has loaded, without a row
        // being chosen. The typed text therefore belongs to m_sessions.at(2), "note 2".
        const int typedFor = m_sessions.at(2);
        QCOMPARE(table->currentId(), typedFor);
        QVERIFY(!container->hasUnsavedNote());
        typeNote(container, QStringLiteral(" and more"));
        QVERIFY(container->hasUnsavedNote());
        // Created after the list has loaded, so that only a move caused by the key or the click is
        // recorded.
        QSignalSpy moves(table->selectionModel(), &QItemSelectionModel::currentRowChanged);
        QString asked;
        {
            // Must exist before the key or the click, as the question comes up while that event is
            // handled. Its text is copied out before the scope ends.
            const QuestionWatch question {QMessageBox::StandardButton(answer)};
            if (byKey)
                QTest::keyClick(table, Qt::Key_Down);
            else
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCentre(table, 1));
            asked = question.text();
        }
        // The question has to name the session that is being left, on 14 March, and not the one on
        // 13 March that was clicked.
        QCOMPARE(asked,
            QStringLiteral("The note of the session of %1 is not saved.\nDo you want to save it?")
                .arg(formatExpTimes(quint32(March + 2 * 86400), 0)));
        // A saved note goes out once the move is done.
        if (answer == QMessageBox::Save)
            QTRY_COMPARE(sent(m_service, "exp_editExp").size(), 1);
        QVERIFY(settle(*page.sessions.model));

        const QString stored = toPlainText(m_service.lists().session(typedFor)->comments);
        if (answer == QMessageBox::Cancel) {
            // After Cancel there must be no change of the current row at all; moving on and then
            // back would be recorded here, and whatever follows the current row would have reacted
            // to it.
            QVERIFY(moves.isEmpty());
            QCOMPARE(table->currentId(), typedFor);
            QCOMPARE(table->selectedIds(), QVector<int> {typedFor});
            QCOMPARE(shownNote(container), QStringLiteral("note 2 and more"));
            QVERIFY(container->hasUnsavedNote());
            QVERIFY(sent(m_service, "exp_editExp").isEmpty());
            return;
        }
        // The list that reloads after the save keeps the session moved to.
        QCOMPARE(table->currentId(), m_sessions.at(1));
        QCOMPARE(table->selectedIds(), QVector<int> {m_sessions.at(1)});
        QCOMPARE(shownNote(container), QStringLiteral("note 1"));
        QVERIFY(!container->hasUnsavedNote());
        const QList<QJsonObject> edits = sent(m_service, "exp_editExp");
        if (answer == QMessageBox::Discard) {
            QVERIFY(edits.isEmpty());
            QCOMPARE(stored, QStringLiteral("note 2"));
            return;
        }
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.first().value("expid").toInt(), typedFor);
        QCOMPARE(stored, QStringLiteral("note 2 and more"));
        // The session moved to keeps its own note, which rules out that the typed text was sent
        // for the wrong one.
        QCOMPARE(m_service.lists().session(m_sessions.at(1))->comments, QStringLiteral("note 1"));
    }

    void reloadsKeepTheTypedNote_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<int>("answer");
        // No question comes up in this row. The answer is set to Cancel so that one reload is
        // expected and the checks for a kept note are used.
        QTest::newRow("refreshed, the session stays") << false << int(QMessageBox::Cancel);
        QTest::newRow("filtered away, saved") << true << int(QMessageBox::Save);
        QTest::newRow("filtered away, kept") << true << int(QMessageBox::Cancel);
    }

    // A reload that brings the session back keeps the typed note and asks nothing; one that
    // would make another session current asks. Kept, the note stays with its session while
    // no row is current, and the panel's Save sends it there.
    void reloadsKeepTheTypedNote()
    {
        QFETCH(bool, filtered);
        QFETCH(int, answer);
        CardPage page;
        QVERIFY(page.show(m_anna));
        ExpListContainer* container = page.container();
        JSONTableView* table = page.sessions.table;
        const int typedFor = m_sessions.at(2);
        typeNote(container, QStringLiteral(" and more"));
        // Drops the requests of the first load, so that the reloads can be counted below.
        m_service.clearRequests();
        {
            const QuestionWatch question {QMessageBox::StandardButton(answer)};
            if (filtered)
                emit container->dateFilterPopup()->applyFilter(2024, 3, 13);
            else
                page.sessions.tableWidget->refreshAction()->trigger();
            QVERIFY(settle(*page.sessions.model));
            // The refresh brings back all three sessions, so nothing is asked. The filter on 13
            // March leaves out the session of 14 March that the note belongs to, and so the
            // question has to come.
            QCOMPARE(question.asked(), filtered);
        }
        // The reload asked for, and after a saved note the one that follows its edit.
        QCOMPARE(sent(m_service, "exp_getExpList").size(), answer == QMessageBox::Save ? 2 : 1);
        // Asks the service anew at each call, so that QTRY_COMPARE can poll until the edit has
        // arrived.
        const auto stored = [this, typedFor] {
            return toPlainText(m_service.lists().session(typedFor)->comments);
        };
        if (answer == QMessageBox::Save) {
            QTRY_COMPARE(stored(), QStringLiteral("note 2 and more"));
            QVERIFY(settle(*page.sessions.model));
            QCOMPARE(table->currentId(), m_sessions.at(1));
            QCOMPARE(shownNote(container), QStringLiteral("note 1"));
            return;
        }
        // After the filter the only listed session is that of 13 March, and Cancel keeps it from
        // becoming current, hence -1. Without the filter the session typed for is current again.
        QCOMPARE(table->currentId(), filtered ? -1 : typedFor);
        QCOMPARE(shownNote(container), QStringLiteral("note 2 and more"));
        QVERIFY(container->hasUnsavedNote());
        QVERIFY(container->saveNoteButton()->isEnabled());
        // In the filtered case no row is current at this point, so the id cannot come from the
        // table: the panel has to remember which session its text belongs to.
        container->saveNoteButton()->click();
        QVERIFY(settle(*page.sessions.model));
        QCOMPARE(stored(), QStringLiteral("note 2 and more"));
        QVERIFY(!container->hasUnsavedNote());
    }

    // A session clicked while the note of another is being saved stays current when the
    // service answers and the list reloads, with its own note in the panel; the note went to
    // the session it was typed for.
    void sessionChosenWhileANoteIsSavedStays()
    {
        CardPage page;
        QVERIFY(page.show(m_anna));
        ExpListContainer* container = page.container();
        JSONTableView* table = page.sessions.table;
        const int typedFor = m_sessions.at(2);
        QCOMPARE(table->currentId(), typedFor);
        typeNote(container, QStringLiteral(" and more"));
        m_service.clearRequests();
        // Answers are held back from before the click, so the edit stays unanswered while another
        // row is chosen.
        m_service.setHoldAnswers(true);
        container->saveNoteButton()->click();
        // Waits until the service has the edit in hand; only then is the click below sure to fall
        // between request and answer.
        QTRY_COMPARE(m_service.heldCount(), 1);
        // No answer to a question is prepared here: the note is already on its way, so moving on
        // must not ask.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCentre(table, 1));
        QCOMPARE(table->currentId(), m_sessions.at(1));

        // Holding is switched off before the held answer is released. Otherwise the list request
        // that follows the edit would be held as well and the list would not finish loading.
        m_service.setHoldAnswers(false);
        m_service.releaseHeld();
        QVERIFY(settle(*page.sessions.model));
        QCOMPARE(sent(m_service, "exp_getExpList").size(), 1);
        QCOMPARE(table->currentId(), m_sessions.at(1));
        QCOMPARE(table->selectedIds(), QVector<int> {m_sessions.at(1)});
        QCOMPARE(shownNote(container), QStringLiteral("note 1"));
        QCOMPARE(toPlainText(m_service.lists().session(typedFor)->comments),
            QStringLiteral("note 2 and more"));
    }

    void withoutRightsEverythingIsReadOnly()
    {
        // Set before the page is built, so the page starts without rights. The next test gets them
        // back from init.
        useAccount(false);
        CardPage page;
        QVERIFY(page.show(m_anna));
        ExpListContainer* container = page.container();
        // A row is selected, so that the actions cannot be disabled merely because nothing is
        // chosen.
        page.sessions.table->selectRow(0);
        for (const char* name : {"actionSend", "actionDelete", "actionCut", "actionExpLabel"})
            QVERIFY2(!container->action(name)->isEnabled(), name);
        QVERIFY(!container->noteEditor()->isEnabled());
        QVERIFY(!container->saveNoteButton()->isEnabled());
    }

    void cutAndPasteMoveOnlyListedSessions()
    {
        CardPage annas;
        QVERIFY(annas.show(m_anna));
        // Rows 0 and 1 are the sessions of 14 and 13 March, so the clipboard must list
        // m_sessions.at(2) before m_sessions.at(1).
        selectRows(annas.sessions.table, {0, 1});
        annas.container()->action("actionCut")->trigger();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QCOMPARE(annas.sessions.model->getIdListFromMimeData(data),
            (QVector<int> {m_sessions.at(2), m_sessions.at(1)}));

        // Boris's list pastes; a stale id on the clipboard is not sent.
        CardPage boris;
        QVERIFY(boris.show(m_boris));
        QApplication::clipboard()->setMimeData(
            ShellTestSupport::sessionIdsData({qint32(m_sessions.at(2)), 9999}));
        // The lookup below keeps these pointers, so both pages have to live as long as it may be
        // called.
        const QVector<ExpModel*> loaded {annas.sessions.expModel(), boris.sessions.expModel()};
        // An id counts as known when either of the two loaded lists holds it. 9999 is in neither,
        // so of the two ids on the clipboard only one leads to a move request.
        boris.container()->setSessionLookup([loaded](int id) {
            for (const ExpModel* model : loaded) {
                if (model->itemExists(id))
                    return true;
            }
            return false;
        });
        // No menu is opened, so the call that brings the actions up to date with the clipboard is
        // made by hand, here and after each later change.
        boris.container()->prepareContextMenu();
        QVERIFY(boris.container()->action("actionPaste")->isEnabled());
        QSignalSpy changed(&boris.sessions, &ExpListWidgetBase::dataChanged);
        boris.container()->action("actionPaste")->trigger();
        QVERIFY(settle(*boris.sessions.model));
        const QList<QJsonObject> moves = sent(m_service, MoveExp);
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.first().value("expid").toInt(), m_sessions.at(2));
        QCOMPARE(moves.first().value("destcardid").toInt(), m_boris);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_service.lists().session(m_sessions.at(2))->cardId, m_boris);
        boris.container()->prepareContextMenu();
        QVERIFY(!boris.container()->action("actionPaste")->isEnabled());

        // The recent list has no card to paste into.
        ExpLastWidget recent;
        QVERIFY(showLoaded(recent, *recent.model));
        // The id is a real one, so an action that stays disabled cannot be explained by a stale
        // clipboard.
        QApplication::clipboard()->setMimeData(
            ShellTestSupport::sessionIdsData({qint32(m_sessions.at(0))}));
        recent.container->prepareContextMenu();
        QVERIFY(!recent.container->action("actionPaste")->isEnabled());
    }

    void draggedSessionsMoveToTheCard()
    {
        CardPage page;
        QVERIFY(page.show(m_anna));
        QVERIFY(showLoaded(page.cards, *page.cards.cardsModel));
        page.sessions.enableDragAndDrop(true, QAbstractItemView::DragOnly);
        QVERIFY(page.sessions.table->dragEnabled());
        QCOMPARE(page.sessions.table->dragDropMode(), QAbstractItemView::DragOnly);
        page.sessions.expModel()->moveExperiment(0, 0);
        QVERIFY(settle(*page.sessions.model));
        // Drops what the loads and the call above may have sent, so the count at the end covers
        // the drop alone.
        m_service.clearRequests();

        // What the table drags and what the card table does with the drop.
        selectRows(page.sessions.table, {1});
        // The caller owns the data that mimeData returns; the drop only reads it.
        std::unique_ptr<QMimeData> data(page.sessions.model->mimeData(
            page.sessions.table->selectionModel()->selectedIndexes()));
        // The two lists of the page are not connected to each other here. The card model only
        // reports the drop, and this connection turns the report into a move.
        QObject::connect(page.cards.cardsModel, &JSONModel::dropped, &page.sessions,
            &ExpListWidgetBase::moveExperiment);
        const QModelIndex target
            = page.cards.cardsModel->index(page.cards.cardsModel->getRowById(m_boris), 1);
        // Row and column -1 with a valid index mean, in Qt, a drop on that item itself and not
        // between two rows. The target is Boris's row, so his card id must be in the request.
        QVERIFY(page.cards.cardsModel->dropMimeData(data.get(), Qt::MoveAction, -1, -1, target));
        QVERIFY(settle(*page.sessions.model));
        const QList<QJsonObject> moves = sent(m_service, MoveExp);
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.first().value("expid").toInt(), m_sessions.at(1));
        QCOMPARE(moves.first().value("destcardid").toInt(), m_boris);
    }

    void sending_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("remembered");
        QTest::newRow("all sent") << QList<int> {0, 0, 0} << 3 << "Experiment has been sent."
                                  << true;
        // Three sessions are selected, but the second answer is an error and sending stops there:
        // two calls, not three. The login is not remembered, although the first session did go
        // out.
        QTest::newRow("second already sent")
            << QList<int> {0, 20} << 2 << "Error sending experiment. Experiment already sent."
            << false;
        QTest::newRow("invalid login")
            << QList<int> {10} << 1 << "Error sending experiment. Invalid login." << false;
        // An answer that is no result code is no confirmation.
        QTest::newRow("unexpected answer")
            << QList<int> {-2} << 1 << "Error sending experiment." << false;
    }

    void sending()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, calls);
        QFETCH(QString, box);
        QFETCH(bool, remembered);
        // The replies are queued before the send starts, one for each call expected. The number -2
        // is a marker of this test and is not sent itself: it is replaced by an object, which is
        // no result code.
        for (int answer : answers) {
            m_service.addReply(QLatin1String(SendExp),
                answer == -2 ? FakeReply::ofResult(QJsonObject {{"sent", true}})
                             : FakeReply::ofResult(answer));
        }
        CardPage page;
        QVERIFY(page.show(m_anna));
        selectRows(page.sessions.table, {0, 1, 2});
        QString preselected;
        QStringList boxes;
        answerSend(QStringLiteral("olga"), &preselected, &boxes);
        page.container()->on_actionSend_triggered();
        QTRY_COMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first(), box);
        QCOMPARE(sent(m_service, SendExp).size(), calls);
        QCOMPARE(
            sent(m_service, SendExp).first().value("sendlogin").toString(), QStringLiteral("olga"));
        // The container must be usable again after a failed send as well as after a good one.
        QVERIFY(page.container()->isEnabled());
        // The config object is shared, so the group opened here has to be closed again; otherwise
        // later keys would be looked up inside it.
        AppConfig::instance()->beginGroup(QStringLiteral("sendlogins"));
        const QStringList logins = AppConfig::instance()->childKeys();
        AppConfig::instance()->endGroup();
        QCOMPARE(logins, remembered ? QStringList {"olga"} : QStringList());
        QCOMPARE(page.container()->lastSendLogin(), remembered ? "olga" : QString());
        if (!remembered)
            return;

        // The next dialog offers the login sent to last; sending again adds no second key.
        m_service.clearRequests();
        selectRows(page.sessions.table, {0});
        // The boxes are added to the same list, so two are expected after this send. The offered
        // text is overwritten and must now be the login stored by the first send.
        answerSend(QStringLiteral("olga"), &preselected, &boxes);
        page.container()->on_actionSend_triggered();
        QTRY_COMPARE(boxes.size(), 2);
        QCOMPARE(preselected, QStringLiteral("olga"));
        AppConfig::instance()->beginGroup(QStringLiteral("sendlogins"));
        QCOMPARE(AppConfig::instance()->childKeys(), QStringList {"olga"});
        AppConfig::instance()->endGroup();
    }

    void sendingIsNotEnteredTwice()
    {
        CardPage annas;
        QVERIFY(annas.show(m_anna));
        CardPage boris;
        QVERIFY(boris.show(m_boris));
        // The delay keeps the first send waiting long enough for the second attempt to fall into
        // that wait.
        m_service.setAnswerDelay(300);
        QString preselected;
        QStringList boxes;
        answerSend(QStringLiteral("olga"), &preselected, &boxes);
        bool secondDialog = false;
        bool secondTried = false;
        // Once the first send's request has reached the service, the first send waits for the
        // answer: a second one would nest its loop. Its dialog would open within the call.
        QMetaObject::Connection watch = connect(
            &m_service, &FakeService::requestReceived, this, [&](const FakeRequest& request) {
                // The handler sees each request the service receives; the others say nothing about
                // a send that is waiting.
                if (request.method != QLatin1String(SendExp))
                    return;
                // The second attempt starts from the event loop and not from within the service's
                // signal, so the service can finish handling the request first.
                QTimer::singleShot(0, this, [&boris, &secondDialog, &secondTried] {
                    whenModal<QInputDialog>(
                        [&secondDialog](QInputDialog* dialog) {
                            // Reached only if the second send opens its dialog. It is noted as the
                            // failure to report, and the dialog is closed so that the test can go
                            // on.
                            secondDialog = true;
                            dialog->reject();
                        },
                        500);
                    boris.container()->on_actionSend_triggered();
                    // Set after the call has returned. Together with secondDialog still false it
                    // shows that the second send was tried and turned away, and not merely that it
                    // had not run yet.
                    secondTried = true;
                });
            });
        annas.container()->on_actionSend_triggered();
        // The handler refers to local variables of this test while the service outlives it, so the
        // connection must end here.
        disconnect(watch);
        m_service.setAnswerDelay(0);
        QTRY_COMPARE(boxes, QStringList {"Experiment has been sent."});
        QTRY_VERIFY(secondTried);
        QVERIFY(!secondDialog);
        QCOMPARE(sent(m_service, SendExp).size(), 1);
    }

    void deleteActsOnTheCurrentRowOnly()
    {
        CardPage page;
        QVERIFY(page.show(m_anna));
        // Two rows are selected, and the last one, row 1, is left current. One delete request for
        // that session shows that the selection plays no part.
        selectRows(page.sessions.table, {0, 1});
        QCOMPARE(page.sessions.table->currentRow(), 1);
        QSignalSpy changed(&page.sessions, &ExpListWidgetBase::dataChanged);
        QSignalSpy listed(&page.sessions, &ExpListWidgetBase::listChanged);
        // Both signals write to one list, which keeps their order relative to each other; two
        // separate counts could not show which came first.
        QStringList order;
        connect(&page.sessions, &ExpListWidgetBase::dataChanged, this,
            [&order] { order << QStringLiteral("data"); });
        connect(&page.sessions, &ExpListWidgetBase::listChanged, this,
            [&order] { order << QStringLiteral("list"); });
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        page.container()->on_actionDelete_triggered();
        QVERIFY(settle(*page.sessions.model));
        const QList<QJsonObject> deletes = sent(m_service, "exp_deleteExp");
        QCOMPARE(deletes.size(), 1);
        QCOMPARE(deletes.first().value("expid").toInt(), m_sessions.at(1));
        // The Delete ends with data then list; the page reload adds a list.
        QCOMPARE(order.mid(0, 2), (QStringList {"data", "list"}));
        // Looks at what followed the first two entries. Further list signals are allowed, but a
        // second data signal would report the same delete twice.
        QVERIFY(!order.mid(2).contains(QStringLiteral("data")));
    }

    void requestsBecomeListSignals_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QStringList>("signalsSeen");
        QTest::newRow("list") << int(JSONRequest::List) << false << QStringList {"list"};
        QTest::newRow("edit") << int(JSONRequest::Edit) << false << QStringList {"data"};
        // A delete that failed is announced like one that worked, the data first and then the
        // list.
        QTest::newRow("failed delete")
            << int(JSONRequest::Delete) << true << QStringList {"data", "list"};
        QTest::newRow("move") << int(JSONRequest::Move) << false << QStringList {"data"};
        QTest::newRow("find") << int(JSONRequest::Find) << false << QStringList();
    }

    void requestsBecomeListSignals()
    {
        QFETCH(int, type);
        QFETCH(bool, failed);
        QFETCH(QStringList, signalsSeen);
        ExpRecvWidget received;
        QStringList order;
        connect(&received, &ExpListWidgetBase::dataChanged, this,
            [&order] { order << QStringLiteral("data"); });
        connect(&received, &ExpListWidgetBase::listChanged, this,
            [&order] { order << QStringLiteral("list"); });
        // The end of a request is reported by hand, with no request sent, so that signals are seen
        // for this type and outcome alone.
        received.endLoading(failed, QString(), JSONRequest::JSONRequestType(type));
        QCOMPARE(order, signalsSeen);
    }

    void compareHandsOverThePerson()
    {
        CardPage page;
        QVERIFY(page.show(m_anna));
        QSignalSpy compare(&page.sessions, &ExpListWidgetBase::compareClicked);
        // The card list has not been loaded and no card is chosen yet, so there is no person to
        // hand over and no signal may come.
        page.container()->compareAction()->trigger();
        QCOMPARE(compare.size(), 0);
        QVERIFY(showLoaded(page.cards, *page.cards.cardsModel));
        page.cards.cardsTable->selectRow(page.cards.cardsModel->getRowById(m_anna));
        selectRows(page.sessions.table, {0, 2});
        page.container()->compareAction()->trigger();
        QCOMPARE(compare.size(), 1);
        // The signal's arguments are read by position: 0 is the compare button, 2 the card and 3
        // the sessions. A change of their order has to be followed here.
        const auto card = compare.first().at(2).value<QSharedPointer<CardItem>>();
        QCOMPARE(card->id(), m_anna);
        const auto items = compare.first().at(3).value<QVector<QSharedPointer<ExpItem>>>();
        QCOMPARE(items.size(), 2);
        QCOMPARE(compare.first().at(0).value<QWidget*>(), page.container()->compareButton());

        ExpLastWidget recent;
        QVERIFY(showLoaded(recent, *recent.model));
        QSignalSpy recentCompare(&recent, &ExpListWidgetBase::compareClicked);
        recent.container->compareAction()->trigger();
        QCOMPARE(recentCompare.size(), 1);
        // The recent list belongs to no card. It still hands over a card object, with id -1, and
        // not a null pointer.
        QCOMPARE(recentCompare.first().at(2).value<QSharedPointer<CardItem>>()->id(), -1);
    }

    void ctrlCOpensTheScriptWindow()
    {
        CardPage page;
        QVERIFY(page.show(m_anna));
        QAction* calc = page.container()->action("actionCalcScript");
        QCOMPARE(calc->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        // With no row selected the action must do nothing, although it can still be triggered.
        page.sessions.table->clearSelection();
        calc->trigger();
        QVERIFY(page.container()->findChildren<CalcScriptWindow*>().isEmpty());
        selectRows(page.sessions.table, {0, 1});
        calc->trigger();
        // The window is found as a child of the container, which therefore deletes it, yet it has
        // to be a window of its own and not a part of the page.
        const auto windows = page.container()->findChildren<CalcScriptWindow*>();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isWindow());
        windows.first()->close();
    }

    void labelEditorAnnouncesChanges()
    {
        CardPage page;
        QVERIFY(page.show(m_anna));
        // The spy is in place before the labels are fetched, so the single signal expected at the
        // end also shows that fetching them announces nothing.
        QSignalSpy changed(page.container(), &ExpListContainer::labelListChanged);
        page.container()->labelModel()->refreshData();
        QVERIFY(settle(*page.container()->labelModel()));
        QAction* edit = nullptr;
        for (QAction* action : page.container()->labelMenu()->actions()) {
            // The number -100 marks the entry that opens the label editor, set apart from the
            // entries that carry a label id.
            if (action->data().toInt() == -100)
                edit = action;
        }
        QVERIFY(edit);
        // The dialog is left by cancelling, and one signal is expected all the same: closing the
        // editor announces the list whatever the result.
        whenModal<cardLabelsDialog>([](cardLabelsDialog* dialog) { dialog->reject(); });
        edit->trigger();
        QCOMPARE(changed.size(), 1);
    }

private:
    // One service is started for the whole class and shared by its tests; its lists are emptied
    // and filled again before each one.
    FakeService m_service;
    int m_anna = 0;
    int m_boris = 0;
    // Oldest first, the reverse of the table: in an unfiltered list of Anna's, row r shows
    // m_sessions.at(2 - r).
    QList<int> m_sessions;
    int m_borisSession = 0;
};

GLIMORA_TEST_MAIN(TestSessionLists)
#include "tst_sessionlists.moc"
