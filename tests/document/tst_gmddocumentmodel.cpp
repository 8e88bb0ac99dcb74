/*
 * Checks how a tree of GMD nodes and values is presented through Qt's item model interface, with
 * names in column 0 and values in column 1. The first two tests build small node trees by hand,
 * and the last loads a document from a fixture. Each test finishes its tree before constructing
 * the model, because the model takes a snapshot and does not follow later changes. A
 * QAbstractItemModelTester is attached to each model, so breaches of Qt's general model rules fail
 * the test alongside the explicit comparisons.
 */
#include "document/gmddocument.h"
#include "document/gmddocumentmodel.h"
#include "document/gmdnode.h"

#include "resulttesthelpers.h"
#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSortFilterProxyModel>

class TestGMDDocumentModel : public QObject
{
    Q_OBJECT

private slots:
    void valuesOnly()
    {
        GMDNode node;
        node.appendValue(QStringLiteral("name"), QStringLiteral("Anna"));
        // Stored as an integer but expected below as the display text "1".
        node.appendValue(QStringLiteral("sex"), 1);
        GMDDocumentModel model(&node);
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("Anna"));
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("sex"));
        QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("1"));
        // Two values give rows 0 and 1, so row 2 is the first one out of range.
        QVERIFY(!model.index(2, 0).isValid());
        QVERIFY(!model.index(0, 0).data(Qt::EditRole).isValid());
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
        QCOMPARE(model.flags(model.index(0, 0)),
            Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    }

    // Child nodes come before the values of their level; paths run from the top row down.
    void nodesAndPaths()
    {
        GMDNode node;
        // Appended before the child "a", yet expected at row 1, since nodes precede values
        // whatever the insertion order.
        node.appendValue(QStringLiteral("top"), 2.5);
        GMDNode* a = node.appendChild(QStringLiteral("a"));
        a->appendValue(QStringLiteral("b"), QStringLiteral("text"));
        a->appendChild(QStringLiteral("c"))->appendValue(QStringLiteral("d"), 4);
        GMDDocumentModel model(&node);
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QModelIndex aIndex = model.index(0, 0);
        QCOMPARE(aIndex.data().toString(), QStringLiteral("a"));
        QCOMPARE(model.index(0, 1).data().toString(), QString());
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("top"));
        QCOMPARE(model.rowCount(aIndex), 2);
        // Only the column 0 index of a row has children; the same row in column 1 must report
        // none, although "a" has two.
        QCOMPARE(model.rowCount(model.index(0, 1)), 0);
        const QModelIndex c = model.index(0, 0, aIndex);
        const QModelIndex b = model.index(1, 0, aIndex);
        // This index is in the value column, so the checks below show that its path still uses the
        // name "d" and that its parent is the column 0 index of "c".
        const QModelIndex d = model.index(0, 1, c);
        QCOMPARE(GMDDocumentModel::paramPath(b), QStringLiteral("a.b"));
        QCOMPARE(GMDDocumentModel::paramPath(d), QStringLiteral("a.c.d"));
        QCOMPARE(GMDDocumentModel::paramPath(b.sibling(1, 1)), QStringLiteral("a.b"));
        QCOMPARE(GMDDocumentModel::paramPath(QModelIndex()), QString());
        QCOMPARE(model.parent(d), c);
        QVERIFY(!model.parent(aIndex).isValid());

        // Rows selected in both columns drag out once each, as their paths.
        QCOMPARE(model.mimeTypes(), QStringList {QStringLiteral("text/plain")});
        // The caller owns the returned mime data, hence the unique_ptr. Five indexes go in: two
        // for row "a", two for row "b" and one invalid, which adds no line, so two paths come out.
        const std::unique_ptr<QMimeData> data(
            model.mimeData({aIndex, model.index(0, 1), b, b.sibling(1, 1), QModelIndex()}));
        QCOMPARE(data->text(), QStringLiteral("a\na.b"));

        // A proxy's indexes give the same paths.
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        // Descending order puts "top" ahead of "a", so the proxy's top-level rows differ from the
        // source rows and a path built from source positions would be wrong.
        proxy.sort(0, Qt::DescendingOrder);
        const QModelIndex proxied = proxy.mapFromSource(d);
        QCOMPARE(GMDDocumentModel::paramPath(proxied), QStringLiteral("a.c.d"));
    }

    void wholeDocument()
    {
        GMDDocument document;
        // A failed load ends the test here, before the root is used.
        QVERIFY(document.load(ResultTest::fixture(QStringLiteral("fullscan"))));
        GMDDocumentModel model(document.root());
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 1);
        const QModelIndex top = model.index(0, 0);
        QCOMPARE(top.data().toString(), QStringLiteral("glimora"));
        // "userinfo" and its "name" value.
        const QModelIndex user = model.index(0, 0, top);
        QCOMPARE(GMDDocumentModel::paramPath(model.index(0, 1, user)),
            QStringLiteral("glimora.userinfo.name"));
        QCOMPARE(model.index(0, 1, user).data().toString(), QStringLiteral("Anna Berg"));
        const GMDNode* glimora = document.root()->child(QStringLiteral("glimora"));
        // Read before the document is changed, so it can serve as the reference for the snapshot
        // check at the end.
        const int rows = model.rowCount(top);
        QCOMPARE(rows, glimora->childCount() + glimora->valueCount());
        // The tree is a snapshot: changing the document later does not reach it.
        document.root()->child(QStringLiteral("glimora"))->appendChild(QStringLiteral("new"));
        QCOMPARE(model.rowCount(top), rows);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestGMDDocumentModel)
#include "tst_gmddocumentmodel.moc"
