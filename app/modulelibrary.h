#pragma once

#include <QString>

// Opens the program's loaded modules: shared libraries that carry a heavy outside library
// (the video codecs, the script engine, ...) which the program needs only for some actions,
// so that a start does not load them. A module "name" is the file libglimora<name>.so; it is
// looked for next to the program first, then in the folder the program was built in (where
// the tests find it). A module stays loaded once opened. Safe on any thread.
namespace ModuleLibrary {

// The address of the C function `symbol` of the module, or null with a text for the user in
// *error that names the module's file and why it could not be used.
void* resolve(const char* name, const char* symbol, QString* error);

// The interface of a module whose C entry function `entry` returns a const Api*; null with the
// reason in *error.
template<class Api>
const Api* api(const char* name, const char* entry, QString* error)
{
    using Entry = const Api* (*)();
    auto function = reinterpret_cast<Entry>(resolve(name, entry, error));
    return function ? function() : nullptr;
}

} // namespace ModuleLibrary
