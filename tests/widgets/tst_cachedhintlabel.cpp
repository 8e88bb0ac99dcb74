/*
 * Compares a CachedHintLabel with a plain QLabel of the same text: both must report equal
 * sizeHint() and minimumSizeHint(), at first and after changes of font, text, style sheet and
 * margin. The plain label is the reference, so it gets each change that the second cached label
 * gets, while the first cached label keeps its original state.
 */
#include "widgets/cachedhintlabel.h"

#include "testsupport.h"

#include <QLabel>

namespace {
const QString Legend = QStringLiteral(
    "<table align=\"center\" border=\"0\" cellspacing=\"0\" cellpadding=\"2\"><tr><td width=\"15\" "
    "bgcolor=\"#e6859f\"></td><td>Low</td><td>&nbsp;&nbsp;</td><td width=\"15\" "
    "bgcolor=\"#b3d79c\"></td><td>Optimal</td></tr></table>");
} // namespace

// Labels of one text share their measured size hints; whatever changes the size measures again.
class TestCachedHintLabel : public QObject
{
    Q_OBJECT

private slots:
    void hintsAsAPlainLabel()
    {
        QLabel plain(Legend);
        CachedHintLabel first(Legend);
        CachedHintLabel second(Legend);
        const auto sameAsPlain = [&plain](const QLabel& label) {
            return label.sizeHint() == plain.sizeHint()
                && label.minimumSizeHint() == plain.minimumSizeHint();
        };
        QVERIFY(sameAsPlain(first));
        QVERIFY(sameAsPlain(second));

        QFont larger = second.font();
        larger.setPointSize(larger.pointSize() * 2);
        // The braced list needs one element type, so the derived pointer is cast to QLabel.
        for (QLabel* label : {static_cast<QLabel*>(&second), &plain})
            label->setFont(larger);
        QVERIFY(sameAsPlain(second));
        // The first label kept the old font, so it must still report the narrower hint.
        QVERIFY(second.sizeHint().width() > first.sizeHint().width());

        for (QLabel* label : {static_cast<QLabel*>(&second), &plain}) {
            label->setText(Legend + QStringLiteral("<p>More</p>"));
            label->setStyleSheet(QStringLiteral("padding: 9px;"));
        }
        QVERIFY(sameAsPlain(second));
        second.setMargin(5);
        plain.setMargin(5);
        QVERIFY(sameAsPlain(second));
    }
};

GLIMORA_TEST_MAIN(TestCachedHintLabel)
#include "tst_cachedhintlabel.moc"
