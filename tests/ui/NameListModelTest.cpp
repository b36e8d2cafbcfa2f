// The entries of a name list, kept as the model's own texts or as numbers of
// a text table's texts: both kinds show, find and reorder alike.

#include "ui/common/NameListModel.h"

#include "core/text/TextTable.h"

#include <QTest>
#include <string>
#include <string_view>
#include <vector>

using namespace sippora;

namespace {

// Repeated names, names that differ only in case, an accented letter
// (Windows-1252 0xC4) and an empty name.
const std::vector<std::string> Names = {"Bo", "bob",  "Anna", "\xC4rger", "",
                                        "Bo", "BOB!", "Ann",  "anna",     "Bo"};

// The same entries twice: the model's own texts, and table numbers of a
// table that also holds texts no entry has (as the norn table holds the
// monikers).
struct BothKinds {
    TextTable table;
    NameListModel owned;
    NameListModel numbered;

    explicit BothKinds(const std::vector<std::string>& names) {
        table.add("m0000001");
        std::vector<TextId> ids;
        for (const auto& name : names)
            ids.push_back(table.add(name));
        table.add("Anna Lena");
        owned.setNames(names);
        numbered.setTexts(table, std::move(ids));
    }
};

QStringList Shown(const NameListModel& model) {
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.data(model.index(row)).toString();
    return shown;
}

} // namespace

class NameListModelTest : public QObject {
    Q_OBJECT

private slots:
    void bothKindsShowAndFindAlike_data();
    void bothKindsShowAndFindAlike();
    void clearedNumberedEntriesLeaveNoRows();
};

void NameListModelTest::bothKindsShowAndFindAlike_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("reordered");
    for (const bool reordered : {false, true}) {
        const char* order = reordered ? ", reordered" : "";
        for (const char* text : {"Bo", "bob", "BOB", "anna", "Ann", "nn", "\xC4rger", "\xE4rger",
                                 "", "b", "m0000001", "Anna Lena", "Bob!", "Annabel", "x"}) {
            QTest::addRow("'%s'%s", text, order) << QByteArray(text) << reordered;
        }
    }
}

void NameListModelTest::bothKindsShowAndFindAlike() {
    QFETCH(QByteArray, text);
    QFETCH(bool, reordered);
    BothKinds lists(Names);
    if (reordered) {
        const std::vector<std::size_t> order = {9, 4, 2, 7, 0, 3, 8, 1, 6, 5};
        lists.owned.reorder(order);
        lists.numbered.reorder(order);
    }
    const std::string_view wanted(text.constData(), static_cast<std::size_t>(text.size()));
    for (const NameListModel* model : {&lists.owned, &lists.numbered}) {
        const bool numbered = model == &lists.numbered;
        QCOMPARE(model->count(), static_cast<int>(Names.size()));
        std::vector<std::string_view> expected;
        for (int row = 0; row < lists.owned.count(); ++row)
            expected.push_back(lists.owned.name(row));
        QVERIFY2(model->names() == expected, numbered ? "numbered" : "owned");
        QCOMPARE(Shown(*model), Shown(lists.owned));
        // The reference: a walk from the top over the texts the rows show;
        // an empty part is contained in no text.
        const auto contains = [](std::string_view in, std::string_view part) {
            return !part.empty() && in.find(part) != std::string_view::npos;
        };
        const auto upper = [](std::string_view from) {
            std::string to(from);
            for (char& c : to)
                if (c >= 'a' && c <= 'z')
                    c = static_cast<char>(c - 'a' + 'A');
            return to;
        };
        int equal = NameListModel::NotFound;
        int containing = NameListModel::NotFound;
        int folded = NameListModel::NotFound;
        int containedIn = NameListModel::NotFound;
        for (int row = static_cast<int>(expected.size()) - 1; row >= 0; --row) {
            const std::string_view entry = expected[static_cast<std::size_t>(row)];
            if (entry == wanted)
                equal = row;
            if (contains(entry, wanted))
                containing = row;
            if (contains(upper(entry), upper(wanted)))
                folded = row;
            if (contains(wanted, entry))
                containedIn = row;
        }
        QCOMPARE(model->firstEqual(wanted), equal);
        QCOMPARE(model->firstContaining(wanted), containing);
        QCOMPARE(model->firstContainingFolded(wanted), folded);
        QCOMPARE(model->firstContainedIn(wanted), containedIn);
    }
}

void NameListModelTest::clearedNumberedEntriesLeaveNoRows() {
    BothKinds lists(Names);
    lists.numbered.clear();
    QCOMPARE(lists.numbered.count(), 0);
    QCOMPARE(lists.numbered.firstEqual("Bo"), NameListModel::NotFound);
    QCOMPARE(lists.numbered.firstContainingFolded("B"), NameListModel::NotFound);
    // Own texts after numbered ones show as themselves.
    lists.numbered.setNames({"?"});
    QCOMPARE(Shown(lists.numbered), QStringList{"?"});
    QCOMPARE(lists.numbered.firstEqual("?"), 0);
}

QTEST_MAIN(NameListModelTest)

#include "NameListModelTest.moc"
