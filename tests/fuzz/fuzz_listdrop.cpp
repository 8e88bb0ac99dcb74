// List drops and pastes from other programs: the input is the data under the lists' own type,
// dropped on a row of the cards list (the first byte picks the row and the action) and read
// back as the sessions list's paste reads it. Each session named is moved at most once, onto
// the card of the row it was dropped on, and a drop beside the rows moves nothing.
#include "fakesource.h"
#include "fuzzsupport.h"
#include "lists/cardsjsonmodel.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QSet>

#include <memory>

namespace {
const QByteArray Cards = R"({"errorcode": 0, "total": 3, "cardslist": [)"
                         R"({"id": 5, "name": "Ann", "sex": 1, "birthday": "1980-05-04"},)"
                         R"({"id": 6, "name": "Bob", "sex": 0, "birthday": "1981-06-05"},)"
                         R"({"id": -7, "name": "Eve", "sex": 1, "birthday": "1982-07-06"}]})";

std::unique_ptr<CardsJSONModel> s_cards;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::init(argc, argv);
    FakeSource::install();
    FakeSource::setAnswers({Cards}, 1);
    s_cards = std::make_unique<CardsJSONModel>();
    s_cards->setNumLines(10);
    s_cards->refreshData();
    while (s_cards->isBusy() || s_cards->queuedRequests() > 0)
        QCoreApplication::processEvents();
    FUZZ_CHECK(s_cards->getCount() == 3);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CardsJSONModel& cards = *s_cards;
    const uchar choice = data[0];
    QMimeData mime;
    mime.setData(cards.mimeTypes().value(0), FuzzSupport::bytes(data + 1, size - 1));

    QVector<int> moved;
    QSet<int> targets;
    const QMetaObject::Connection connection
        = QObject::connect(&cards, &JSONModel::dropped, [&moved, &targets](int id, int target) {
              moved.append(id);
              targets.insert(target);
          });
    const int row = choice % 4; // 3 is beside the rows
    const QModelIndex parent = cards.index(row, 0);
    const Qt::DropAction action = choice & 0x80 ? Qt::CopyAction : Qt::MoveAction;
    const bool taken = cards.dropMimeData(&mime, action, -1, -1, parent);
    QObject::disconnect(connection);

    FUZZ_CHECK(taken == parent.isValid());
    const QVector<int> ids = cards.getIdListFromMimeData(&mime);
    FUZZ_CHECK(ids.size() <= int(size - 1) / 4);
    FUZZ_CHECK(QSet<int>(ids.cbegin(), ids.cend()).size() == ids.size());
    if (!parent.isValid()) {
        FUZZ_CHECK(moved.isEmpty());
        return 0;
    }
    FUZZ_CHECK(moved == ids);
    FUZZ_CHECK(targets.size() <= 1 && (moved.isEmpty() || targets.contains(cards.getIdByRow(row))));
    return 0;
}
