// The baseline of the start benchmark: a plain window with a label, set up like the program
// (the same application attributes before the application object) and ended like it under
// GLIMORA_EXIT_WHEN_SHOWN, right after its first paint.
#include "app/applicationattributes.h"
#include "app/exitwhenshown.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    setApplicationAttributes();
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Hello, world"));
    window.resize(400, 300);
    window.installEventFilter(new ExitWhenShown(&window));
    window.show();
    return QApplication::exec();
}
