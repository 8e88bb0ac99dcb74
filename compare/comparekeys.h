#pragma once

#include "lists/listkeys.h"
#include "server/accountkeys.h"

#include <QLatin1String>
#include <QString>

// Names of the comparison and the tracker in one place: the service's parameter calls, the
// cache file, settings groups and the pictures they show. Account switches are in
// server/accountkeys.h, the list request keys in lists/listkeys.h.
namespace CompareKeys {

// "exp_getExpList" of the tracker: every session of the card in the range, of the full-scan
// and stress-test kinds.
inline constexpr int TrackerTypeFilter = 2402;
inline constexpr char TrackerOrderField[] = "id|0";
// "exp_getParams": the session ids joined by "," and the paths joined by "|||"; the reply's
// "values" object holds one object of path to value per session id.
inline constexpr char KeyIdList[] = "idlist";
inline constexpr char KeyParams[] = "params";
inline constexpr char KeyValues[] = "values";
inline constexpr char IdSeparator[] = ",";
inline constexpr char ParamSeparator[] = "|||";

// The parameter cache: one file per login below the local cache folder.
inline constexpr char CacheFolder[] = "cache";
inline constexpr char ParamsCacheFile[] = "exp_params_cache.bin";

// The tracker's parameters.
inline constexpr char EnergyPath[] = "//*/params/common/Energy";
inline constexpr char StressPath[] = "//*/params/common/Stress";

// The comparison list's own columns, beside the list fields of lists/listkeys.h: the session
// type (a property of the row), the column the delete button is drawn in (no value of the
// row) and the type as a number (a role the model computes).
inline constexpr char ColumnType[] = "type";
inline constexpr char ColumnDelete[] = "emptycolumn";
inline constexpr char RoleIType[] = "itype";

// Pictures.
inline constexpr char AccountIcon[] = ":/images/icons/account.svg";
inline constexpr char DeleteIcon[] = ":/images/icons/delete.svg";
inline constexpr char PrinterIcon[] = ":/images/icons/printer.svg";
inline constexpr char DownloadIcon[] = ":/images/icons/cloud-download.svg";

// A name above as a text.
inline QString key(const char* name)
{
    return QLatin1String(name);
}

} // namespace CompareKeys
