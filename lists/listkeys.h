#pragma once

#include "server/servicemethods.h"

// Request parameters and reply keys of the server-backed lists, spelled as the service
// spells them; the methods are in server/servicemethods.h.
namespace ListKeys {

// Request parameters.
constexpr char KeyFromPos[] = "frompos";
constexpr char KeyLimit[] = "limit";
constexpr char KeyOrderField[] = "orderfield";
constexpr char KeyQFilter[] = "qfilter";
constexpr char KeyQLabelFilter[] = "qlabelfilter";
constexpr char KeyLabelFilter[] = "labelfilter";
constexpr char KeyTypeFilter[] = "typefilter";
constexpr char KeyYmdFilter[] = "ymdfilter";
constexpr char KeyAddData[] = "adddata";
constexpr char KeyFieldsArray[] = "fieldsarray";
constexpr char KeyFields[] = "fields";
constexpr char KeyId[] = "id";
constexpr char KeyExpId[] = "expid";
constexpr char KeyCardId[] = "cardid";
constexpr char KeyDestCardId[] = "destcardid";
constexpr char KeyIsExp[] = "isexp";
constexpr char KeyFName[] = "fname";
constexpr char KeyPageSize[] = "pagesize";
constexpr char KeySendLogin[] = "sendlogin";

// Reply keys.
constexpr const char* KeyErrorCode = ServiceMethods::ErrorCode;
constexpr char KeyTotal[] = "total";
constexpr char KeyLabelList[] = "labellist";
constexpr char KeyCardsList[] = "cardslist";
constexpr char KeyExpList[] = "explist";
constexpr char KeyAlphabet[] = "alphabet";
constexpr char KeyPageNum[] = "pagenum";

// Dragged rows: their record ids.
constexpr char MimeType[] = "application/jsondata.list";

} // namespace ListKeys
