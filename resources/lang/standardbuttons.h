// The texts of Qt's standard buttons that the program's windows show (dialog button boxes,
// message boxes, input dialogs), in the context where Qt looks them up. Qt's own catalogues
// lack them for some of the program's languages; the program's catalogue is searched first, so
// these translations hold in every language. lupdate reads this file; nothing compiles it.
#pragma once

#include <QtGlobal>

static const char* const StandardButtonTexts[] = {
    //: Standard button: confirms a dialog
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    //: Standard button: closes a dialog without doing anything
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    //: Standard button: closes a window or message
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    //: Standard button: saves the changes (verb)
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    //: Standard button: throws the changes away without saving them
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    //: Standard button: answer to a question; & marks the keyboard shortcut
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    //: Standard button: answer to a question; & marks the keyboard shortcut
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    //: Standard button: stops the operation or the program (verb)
    QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),
    //: Standard button: goes on despite the problem (verb)
    QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),
    //: Standard button: sets the settings of the page back to their default values
    QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults"),
};
