#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/deployment.h"
#include "app/experimenttypes.h"
#include "app/themeicon.h"
#include "app/thememanager.h"
#include "capture/newexpwindow.h"
#include "fakeservice.h"
#include "lists/cardsjsonmodel.h"
#include "server/logindialog.h"
#include "server/userdata.h"
#include "shell/cardlistwidget.h"
#include "shell/explistwidget.h"
#include "shell/mainwindow.h"
#include "widgets/informationlabel.h"

#include "testsupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <cmath>
#include <memory>

namespace {

// WCAG 2 relative luminance of an sRGB colour.
double luminance(const QColor& colour)
{
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A colour with transparency as it shows over the background.
QColor over(const QColor& colour, const QColor& background)
{
    const double alpha = colour.alphaF();
    return QColor::fromRgbF(colour.redF() * alpha + background.redF() * (1 - alpha),
        colour.greenF() * alpha + background.greenF() * (1 - alpha),
        colour.blueF() * alpha + background.blueF() * (1 - alpha));
}

// Widgets that paint their own face under their text.
bool paintsItsBackground(const QWidget* widget)
{
    return widget->isWindow() || widget->autoFillBackground()
        || qobject_cast<const QAbstractButton*>(widget) != nullptr
        || qobject_cast<const QLineEdit*>(widget) != nullptr
        || qobject_cast<const QComboBox*>(widget) != nullptr
        || qobject_cast<const QMenuBar*>(widget) != nullptr;
}

// The colour of the face a widget paints; a translucent face shows what lies
// behind it.
QColor faceOf(const QWidget* widget);

// The colour behind a widget's text: its own face, or that of the nearest
// ancestor with one.
QColor backgroundOf(const QWidget* widget)
{
    if (auto* info = qobject_cast<const InformationLabel*>(widget))
        return info->bgColor();
    // A check box and a radio button paint no face; their text stands on their
    // parent.
    const bool ownFace = paintsItsBackground(widget) && !qobject_cast<const QCheckBox*>(widget);
    const QWidget* painter = ownFace ? widget : widget->parentWidget();
    while (painter && !paintsItsBackground(painter))
        painter = painter->parentWidget();
    return faceOf(painter ? painter : widget);
}

QColor faceOf(const QWidget* widget)
{
    const QColor face = widget->palette().color(QPalette::Active, widget->backgroundRole());
    const QWidget* behind = widget->parentWidget();
    if (face.alpha() == 255 || !behind)
        return face;
    return over(face, backgroundOf(behind));
}

// The colour an icon draws with: the most common of its opaque pixels, as the
// style makes them for the mode (the style recolours one-colour icons per
// theme). Invalid for an empty icon.
QColor iconColour(const QIcon& icon, const QSize& size, QIcon::Mode mode)
{
    const QImage image = icon.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) >= 200)
                ++counts[pixel | 0xff000000u];
        }
    }
    QRgb most = 0;
    int mostCount = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return mostCount > 0 ? QColor(most) : QColor();
}

// WCAG AA: 4.5 for ordinary text, 3 for large text (24 px, or 18.66 px bold).
double needed(const QWidget* widget)
{
    const QFontInfo info(widget->font());
    const bool large = info.pixelSize() >= 24 || (info.bold() && info.pixelSize() >= 19);
    return large ? 3.0 : 4.5;
}

} // namespace

// Every text of the login window, the offline window and the main window stands
// out from its background in both themes by WCAG's contrast ratio: the theme's
// palette and style sheet as the widgets get them, the colours of the logo and of
// the icons included.
class TestThemeContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        AppEngineWidgets::instance();
        // The main window loads its lists from the fake service; its account has no
        // addresses, so no update check leaves the machine.
        QVERIFY(m_service.listen());
        AppConfig::instance()->setValue(
            QLatin1String(Deployment::KeyServiceHost), m_service.address());
        const int card = m_service.lists().addCard(QStringLiteral("Anna Berg"));
        const ExperimentTypes::Type types[] = {ExperimentTypes::ENVIRONMENT_SCAN,
            ExperimentTypes::FULL_SCAN, ExperimentTypes::CALIBRATION_SCAN,
            ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::BA_SCAN,
            ExperimentTypes::MEDITATION_SCAN, ExperimentTypes::ONEFINGER_SCAN};
        for (const ExperimentTypes::Type type : types)
            m_service.lists().addSession(card, int(type), 1710000000 - 86400 * m_sessionTypes++);
    }

    void cleanupTestCase()
    {
        ThemeManager::instance()->setDarkTheme(false);
        AppEngineWidgets::free();
    }

    void texts_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void texts()
    {
        QFETCH(bool, dark);
        ThemeManager::instance()->setDarkTheme(dark);
        m_failures.clear();

        LoginDialog login(nullptr, nullptr, AppEngineWidgets::instance());
        // The error line and the way back of a busy login are part of the window
        // too.
        auto* status = login.findChild<InformationLabel*>(QStringLiteral("StatusLabel"));
        status->setText(QStringLiteral("Incorrect password, please try again."));
        status->show();
        login.findChild<QWidget*>(QStringLiteral("CancelLoginButton"))->show();
        login.show();
        checkWindow(&login);
        checkLogo(login.findChild<QLabel*>(QStringLiteral("TopLogoLabel")));

        // The offline window carries the logo as well.
        std::unique_ptr<NewExperimentWindow> offline(new NewExperimentWindow());
        offline->setAttribute(Qt::WA_DeleteOnClose, false);
        offline->show();
        checkWindow(offline.get());
        checkLogo(offline->findChild<QLabel*>(QStringLiteral("TopLogoLabel")));
        offline.reset();

        UserData::instance()->parseFunctions({{QStringLiteral("functions"),
            QJsonObject {{QStringLiteral("scan"), QJsonObject {{QStringLiteral("full_scan"), 1}}},
                {QStringLiteral("view"), QJsonObject()}}}});
        MainWindow main;
        main.show();
        // A person with sessions of every kind, listed and chosen: the session
        // types' icons and the scan buttons, usable, are part of the window.
        QTRY_VERIFY(main.cardList()->cardsModel->rowCount() > 0);
        main.cardList()->cardsTable->selectRow(0);
        QTRY_COMPARE(main.databaseSessions()->model->rowCount(), m_sessionTypes);
        checkWindow(&main);
        for (QMenu* menu : main.findChildren<QMenu*>()) {
            menu->ensurePolished();
            check(menu, QStringLiteral("menu %1").arg(menu->title()),
                menu->palette().color(QPalette::Active, QPalette::WindowText),
                menu->palette().color(QPalette::Active, QPalette::Window));
        }
        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
    }

    void twoToneIcons_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("background");
        QTest::newRow("dark") << true << int(QIcon::Normal) << int(QPalette::Window);
        QTest::newRow("dark, active") << true << int(QIcon::Active) << int(QPalette::Window);
        QTest::newRow("dark, selected") << true << int(QIcon::Selected) << int(QPalette::Highlight);
        QTest::newRow("light, selected")
            << false << int(QIcon::Selected) << int(QPalette::Highlight);
    }

    // A grey icon with white paper inside it (the light half of the yin-yang, the bolt in the
    // heart, the hole of a cog) keeps its ink and its paper apart wherever the theme recolours
    // it, and its ink stands out from the background, as the parts of a control do (3:1).
    void twoToneIcons()
    {
        QFETCH(bool, dark);
        QFETCH(int, mode);
        QFETCH(int, background);
        ThemeManager::instance()->setDarkTheme(dark);
        const QColor behind
            = QApplication::palette().color(QPalette::Active, QPalette::ColorRole(background));
        const QSize size(24, 24);
        m_failures.clear();
        QStringList twoTone;
        QDirIterator icons(QStringLiteral(":/images/icons"), {QStringLiteral("*.svg")});
        while (icons.hasNext()) {
            const QString path = icons.next();
            const QImage drawn
                = QIcon(path).pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage shown = themeIcon(path)
                                     .pixmap(size, QIcon::Mode(mode))
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            if (drawn.size() != shown.size())
                continue;
            // Mean colours as seen over the background, of the pixels drawn in ink and of
            // those drawn as paper; a coloured icon is not recoloured and is left out.
            double sums[2][3] = {};
            int counts[2] = {};
            bool grey = true;
            for (int y = 0; y < drawn.height() && grey; ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QColor pixel = drawn.pixelColor(x, y);
                    const int high = qMax(pixel.red(), qMax(pixel.green(), pixel.blue()));
                    const int low = qMin(pixel.red(), qMin(pixel.green(), pixel.blue()));
                    if (pixel.alpha() >= 32 && high - low > 8) {
                        grey = false;
                        break;
                    }
                    if (pixel.alpha() < 255 || (high > 0x90 && high < 0xf0))
                        continue;
                    const int part = high <= 0x90 ? 0 : 1;
                    const QColor seen = over(shown.pixelColor(x, y), behind);
                    sums[part][0] += seen.redF();
                    sums[part][1] += seen.greenF();
                    sums[part][2] += seen.blueF();
                    ++counts[part];
                }
            }
            if (!grey || counts[0] < 6 || counts[1] < 6)
                continue;
            const QString name = path.section(QLatin1Char('/'), -1);
            twoTone.append(name);
            QColor parts[2];
            for (int part = 0; part < 2; ++part) {
                parts[part] = QColor::fromRgbF(sums[part][0] / counts[part],
                    sums[part][1] / counts[part], sums[part][2] / counts[part]);
            }
            checkPart(name + QStringLiteral(" ink"), parts[0], behind, 3.0);
            checkPart(name + QStringLiteral(" paper"), parts[1], parts[0], 3.0);
        }
        QVERIFY2(twoTone.contains(QStringLiteral("yin-yang.svg"))
                && twoTone.contains(QStringLiteral("organs_energy.svg")),
            qPrintable(twoTone.join(QLatin1Char(' '))));
        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
    }

private:
    void checkWindow(QWidget* window)
    {
        QVERIFY(QTest::qWaitForWindowExposed(window, TestSupport::PatienceMs));
        const QList<QWidget*> widgets = window->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            if (!widget->isVisibleTo(window))
                continue;
            const QString name = QStringLiteral("%1 %2").arg(
                QLatin1String(widget->metaObject()->className()), widget->objectName());
            const QColor background = backgroundOf(widget);
            const QPalette palette = widget->palette();
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                if (label->text().isEmpty())
                    continue;
                check(label, name, palette.color(QPalette::Active, label->foregroundRole()),
                    background);
                if (label->text().contains(QLatin1String("<a ")))
                    check(label, name + QStringLiteral(" (link)"),
                        palette.color(QPalette::Active, QPalette::Link), background);
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                if (!button->text().isEmpty())
                    check(button, name, palette.color(QPalette::Active, button->foregroundRole()),
                        background);
                checkStates(button, name, background);
            } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                check(edit, name, palette.color(QPalette::Active, QPalette::Text), background);
                if (!edit->placeholderText().isEmpty())
                    check(edit, name + QStringLiteral(" (placeholder)"),
                        palette.color(QPalette::Active, QPalette::PlaceholderText), background);
            } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                if (!combo->isEditable())
                    check(combo, name, palette.color(QPalette::Active, QPalette::ButtonText),
                        background);
                QAbstractItemView* list = combo->view();
                list->ensurePolished();
                check(list, name + QStringLiteral(" (list)"),
                    list->palette().color(QPalette::Active, QPalette::Text),
                    list->palette().color(QPalette::Active, QPalette::Base));
            } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
                check(bar, name, palette.color(QPalette::Active, QPalette::ButtonText), background);
            }
            if (auto* view = qobject_cast<QAbstractItemView*>(widget))
                checkItemIcons(view, name);
        }
    }

    // A button's icon stands out from the button's face as WCAG asks of the parts
    // of a control (3:1), and a disabled button reads clearly weaker than an
    // enabled one: its icon and its text stand out from its face at most two
    // thirds as much as when enabled.
    void checkStates(const QAbstractButton* button, const QString& name, const QColor& face)
    {
        const QColor disabledFace = faceIn(button, QPalette::Disabled, face);
        const QIcon icon = button->icon();
        if (!icon.isNull()) {
            const QColor enabled = iconColour(icon, button->iconSize(), QIcon::Normal);
            const QColor disabled = iconColour(icon, button->iconSize(), QIcon::Disabled);
            if (enabled.isValid())
                checkPart(name + QStringLiteral(" (icon)"), enabled, face, 3.0);
            if (enabled.isValid() && disabled.isValid())
                checkWeaker(name + QStringLiteral(" (disabled icon)"), enabled, face, disabled,
                    disabledFace);
        }
        if (!button->text().isEmpty()) {
            const QPalette palette = button->palette();
            checkWeaker(name + QStringLiteral(" (disabled text)"),
                over(palette.color(QPalette::Active, button->foregroundRole()), face), face,
                over(palette.color(QPalette::Disabled, button->foregroundRole()), disabledFace),
                disabledFace);
        }
    }

    // The face a button shows in a colour group: its own where it paints one,
    // else the one behind it.
    static QColor faceIn(
        const QAbstractButton* button, QPalette::ColorGroup group, const QColor& activeFace)
    {
        const QColor own = button->palette().color(group, button->backgroundRole());
        if (qobject_cast<const QCheckBox*>(button) || !button->parentWidget())
            return activeFace;
        return over(own, backgroundOf(button->parentWidget()));
    }

    // The icons of a list's rows (the session types among them) on the rows'
    // background, and on the selection's.
    void checkItemIcons(QAbstractItemView* view, const QString& name)
    {
        const QAbstractItemModel* model = view->model();
        if (!model)
            return;
        const QPalette palette = view->palette();
        const QSize size = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
        for (int row = 0; row < qMin(model->rowCount(), 20); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QVariant decoration = model->index(row, column).data(Qt::DecorationRole);
                if (decoration.userType() != QMetaType::QIcon)
                    continue;
                const QIcon icon = decoration.value<QIcon>();
                const QString item
                    = QStringLiteral("%1 row %2 column %3 (icon)").arg(name).arg(row).arg(column);
                const QColor base = palette.color(QPalette::Active,
                    view->alternatingRowColors() && row % 2 ? QPalette::AlternateBase
                                                            : QPalette::Base);
                const QColor normal = iconColour(icon, size, QIcon::Normal);
                if (normal.isValid())
                    checkPart(item, normal, base, 3.0);
                const QColor selected = iconColour(icon, size, QIcon::Selected);
                if (selected.isValid())
                    checkPart(item + QStringLiteral(" selected"), selected,
                        palette.color(QPalette::Active, QPalette::Highlight), 3.0);
            }
        }
    }

    void checkPart(const QString& name, const QColor& part, const QColor& background, double needed)
    {
        const double ratio = contrast(part, background);
        if (ratio < needed)
            m_failures.append(QStringLiteral("%1: %2 on %3: %4")
                                  .arg(name, part.name(), background.name())
                                  .arg(ratio, 0, 'f', 2));
    }

    void checkWeaker(const QString& name, const QColor& enabled, const QColor& enabledFace,
        const QColor& disabled, const QColor& disabledFace)
    {
        const double enabledRatio = contrast(enabled, enabledFace);
        const double disabledRatio = contrast(disabled, disabledFace);
        if (disabledRatio * 1.5 <= enabledRatio)
            return;
        m_failures.append(QStringLiteral("%1: enabled %2 on %3 (%4), disabled %5 on %6 (%7)")
                              .arg(name, enabled.name(), enabledFace.name())
                              .arg(enabledRatio, 0, 'f', 2)
                              .arg(disabled.name(), disabledFace.name())
                              .arg(disabledRatio, 0, 'f', 2));
    }

    // The logo is lettering too: each of the colours along its outline (where it
    // meets the window) that covers a noticeable part of it stands out from the
    // window (3:1, as large text). Colours inside the emblem stand on the emblem,
    // not on the window.
    void checkLogo(const QLabel* logo)
    {
        const QImage image
            = logo->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
        const QColor background = backgroundOf(logo);
        auto clear = [&image](int x, int y) {
            return x < 0 || y < 0 || x >= image.width() || y >= image.height()
                || qAlpha(image.pixel(x, y)) < 128;
        };
        QHash<QRgb, int> outline;
        int total = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) < 200
                    || !(clear(x - 2, y) || clear(x + 2, y) || clear(x, y - 2) || clear(x, y + 2)))
                    continue;
                ++total;
                ++outline[pixel | 0xff000000u];
            }
        }
        QVERIFY(total > 0);
        for (auto it = outline.constBegin(); it != outline.constEnd(); ++it) {
            if (it.value() * 20 < total)
                continue;
            const double ratio = contrast(QColor(it.key()), background);
            if (ratio < 3.0)
                m_failures.append(QStringLiteral("logo colour %1 on %2: %3")
                                      .arg(QColor(it.key()).name(), background.name())
                                      .arg(ratio, 0, 'f', 2));
        }
    }

    void check(
        const QWidget* widget, const QString& name, const QColor& text, const QColor& background)
    {
        const QColor seen = over(text, background);
        const double ratio = contrast(seen, background);
        if (ratio < needed(widget))
            m_failures.append(QStringLiteral("%1: %2 on %3: %4")
                                  .arg(name, text.name(), background.name())
                                  .arg(ratio, 0, 'f', 2));
    }

    QStringList m_failures;
    FakeService m_service;
    int m_sessionTypes = 0;
};

GLIMORA_TEST_MAIN(TestThemeContrast)
#include "tst_themecontrast.moc"
