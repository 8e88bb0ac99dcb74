#pragma once

// User scripts (the calculation window's JavaScript engine) reach the session record, its
// results and the catalogues through their properties and invokable operations. The engine
// hands out objects and lists only of registered classes; this registers those of the
// document model, once, from any of the objects that scripts start from.
namespace ScriptTypes {
void registerDocumentTypes();
}
