// The list models' service replies: every model that pages through the service (cards, the
// three session lists, both label lists) runs a script of user actions (pages, find, edits,
// moves, deletes) whose requests are answered with the input's replies. The first line picks
// the model and holds the script; each further line is the "result" of the next answer (a
// line starting with "!" answers with an error). Every row is then read through every role.
#include "app/jsontext.h"
#include "fakesource.h"
#include "fuzzsupport.h"
#include "lists/cardsjsonmodel.h"
#include "lists/explastmodel.h"
#include "lists/explistmodel.h"
#include "lists/exprecvmodel.h"
#include "lists/labeljsonmodel.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <memory>

namespace {
// At most this many answers a run: a model that asks for ever ends there.
constexpr int MaxAnswers = 64;

std::unique_ptr<JSONModel> makeModel(int kind)
{
    switch (kind % 6) {
    case 0:
        return std::make_unique<CardsJSONModel>();
    case 1:
        return std::make_unique<ExpLastModel>();
    case 2:
        return std::make_unique<ExpListModel>();
    case 3:
        return std::make_unique<ExpRecvModel>();
    case 4:
        return std::make_unique<LabelJSONModel>();
    default: {
        auto labels = std::make_unique<LabelJSONModel>();
        labels->setIsExperimentLabels(true);
        return labels;
    }
    }
}

void settle(JSONModel& model)
{
    for (int round = 0; round < 4 * MaxAnswers; ++round) {
        if (model.queuedRequests() == 0 && !model.isBusy())
            return;
        QCoreApplication::processEvents();
    }
}

// The fields of an edit: the next reply line read as an object.
QVariantMap fields()
{
    return JsonText::read(FakeSource::peek()).object().toVariantMap();
}

void readEverything(const JSONModel& model)
{
    const QHash<int, QByteArray> roles = model.roleNames();
    for (int row = 0; row < model.rowCount(QModelIndex()); ++row) {
        const QModelIndex index = model.index(row, 0);
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            model.data(index, it.key());
        model.getByRow(row);
    }
    model.getTotalPages();
    model.getIdByFindValue();
}
} // namespace

GLIMORA_FUZZ_INIT_WITH_FAKE_SOURCE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    const int lineEnd = input.indexOf('\n');
    const QByteArray script = lineEnd < 0 ? input : input.left(lineEnd);
    FakeSource::setAnswers(
        lineEnd < 0 ? QList<QByteArray>() : input.mid(lineEnd + 1).split('\n'), MaxAnswers);
    if (script.isEmpty())
        return 0;

    std::unique_ptr<JSONModel> model = makeModel(uchar(script.at(0)));
    model->setFetchmode(uchar(script.at(0)) & 0x80 ? JSONModel::FetchPaging : JSONModel::FetchMore);
    for (int i = 1; i < script.size() && i < 32; ++i) {
        const int firstId = model->getCount() > 0 ? model->getIdByRow(0) : 1;
        switch (script.at(i)) {
        case 'L':
            model->refreshData();
            break;
        case 'R':
            model->fullRefresh();
            break;
        case 'M':
            model->fetchMore(QModelIndex());
            break;
        case 'N':
            model->incPage();
            break;
        case 'P':
            model->decPage();
            break;
        case 'E':
            model->toLast();
            break;
        case 'n':
            model->setNumLines(1 + (i % 7));
            break;
        case 'F':
            model->setFindFieldValue(QStringLiteral("Ann"));
            break;
        case 'A':
            model->append(fields());
            break;
        case 'e':
            model->edit(fields());
            break;
        case 'd':
            model->editdiff(model->getByRow(0), fields());
            break;
        case 'g':
            model->fetch(firstId);
            break;
        case 'x':
            model->remove(firstId);
            break;
        case 'l':
            if (auto* filtered = qobject_cast<LFJSONModel*>(model.get()))
                filtered->setLabel(firstId, 2);
            break;
        case 'm':
            if (auto* sessions = qobject_cast<ExpModel*>(model.get()))
                sessions->moveExperiment(firstId, 7);
            break;
        case 't':
            if (auto* sessions = qobject_cast<ExpModel*>(model.get()))
                sessions->setTypeFilter(i % 10 - 1);
            break;
        default:
            break;
        }
        settle(*model);
        readEverything(*model);
    }
    FUZZ_CHECK(model->getCount() >= 0 && model->getPageNum() >= 1);
    return 0;
}
