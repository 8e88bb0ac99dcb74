#include "document/scripttypes.h"

#include "document/analysisparams.h"
#include "document/auraparams.h"
#include "document/calibrationparams.h"
#include "document/chakrainfo.h"
#include "document/chakraparams.h"
#include "document/datafile.h"
#include "document/diagramparams.h"
#include "document/doshainfo.h"
#include "document/fingerparams.h"
#include "document/fingerproperty.h"
#include "document/organsparams.h"

#include <QtQml/qqml.h>

namespace {
const char* const Module = "Glimora.Document";

// Also registers the list type, so list properties of T read as arrays.
template<class T>
void registerListed()
{
    qmlRegisterAnonymousType<T>(Module, 1);
}
} // namespace

namespace ScriptTypes {

void registerDocumentTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<DataFile*>();
        qRegisterMetaType<AuraParams*>();
        qRegisterMetaType<AnalysisParams*>();
        qRegisterMetaType<CalibrationParams*>();
        qRegisterMetaType<ChakraParams*>();
        qRegisterMetaType<DiagramParams*>();
        qRegisterMetaType<FingerParams*>();
        qRegisterMetaType<OrgansParams*>();
        registerListed<ChakraParam>();
        registerListed<ChakraInfo>();
        registerListed<DoshaInfo>();
        registerListed<FingerParam>();
        registerListed<FingerSector>();
        registerListed<FingerProperty>();
        registerListed<System>();
        registerListed<Dosha>();
        registerListed<Organ>();
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace ScriptTypes
