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

// Record fields, spelled as the service spells them in its rows. Each is also the name of the
// row class's property (lists/*item.h), of the model's role and table column that show it and
// of the sort field a list sends ("orderfield").
constexpr char FieldId[] = "id";
constexpr char FieldName[] = "name";
constexpr char FieldDt[] = "dt";
constexpr char FieldLength[] = "length";
constexpr char FieldExpType[] = "exptype";
constexpr char FieldFromLogin[] = "fromlogin";
constexpr char FieldSex[] = "sex";
constexpr char FieldBirthday[] = "birthday";
constexpr char FieldColor[] = "color";

// Roles the models compute from the fields, named as their columns: a table sorted by one sends
// its name as the sort field.
constexpr char RoleCreatedLength[] = "createdlength";
constexpr char RoleSexName[] = "sexname";
constexpr char RoleBirthdayString[] = "birthdaystring";
constexpr char RoleLabelName[] = "labelname";
constexpr char RoleLabelColor[] = "labelcolor";

// Dragged rows: their record ids.
constexpr char MimeType[] = "application/jsondata.list";

} // namespace ListKeys
