#pragma once

// Service methods, parameters and reply keys of the server-backed lists, spelled as the
// service spells them.
namespace ListKeys {

// Labels of cards or sessions.
constexpr char MethodGetLabels[] = "labels_getLabels";
constexpr char MethodAddLabel[] = "labels_addLabel";
constexpr char MethodEditLabel[] = "labels_editLabel";
constexpr char MethodDeleteLabel[] = "labels_deleteLabel";

// Person cards.
constexpr char MethodGetCards[] = "cards_getCards";
constexpr char MethodGetCard[] = "cards_getCard";
constexpr char MethodAddCard[] = "cards_addCard";
constexpr char MethodEditCard[] = "cards_editCard";
constexpr char MethodDeleteCard[] = "cards_deleteCard";
constexpr char MethodFindCard[] = "cards_findCard";

// Sessions.
constexpr char MethodGetExpList[] = "exp_getExpList";
constexpr char MethodGetLastExpList[] = "exp_getLastExpList";
constexpr char MethodGetReceivedExpList[] = "exp_getReceivedExpList";
constexpr char MethodEditExp[] = "exp_editExp";
constexpr char MethodEditExpFields[] = "exp_editExpFields";
constexpr char MethodMoveExp[] = "exp_moveExp";
constexpr char MethodDeleteExp[] = "exp_deleteExp";
constexpr char MethodSendExp[] = "exp_sendExp";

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
constexpr char KeyErrorCode[] = "errorcode";
constexpr char KeyTotal[] = "total";
constexpr char KeyLabelList[] = "labellist";
constexpr char KeyCardsList[] = "cardslist";
constexpr char KeyExpList[] = "explist";
constexpr char KeyAlphabet[] = "alphabet";
constexpr char KeyPageNum[] = "pagenum";

// Dragged rows: their record ids.
constexpr char MimeType[] = "application/jsondata.list";

} // namespace ListKeys
