// The topic browsers, the question list and the question book as they look
// on the sample disc.
#include "tour_fixture.h"

#include "topictree/browser_walk.h"
#include "topictree/screens.h"

namespace {

using tour::TourTest;
using topictree::TopicBrowser;

// Chooses, column after column, the entries at those positions of each
// column.
void descend(TopicBrowser* b, std::initializer_list<int> positions) {
    int k = 1;
    for (int position : positions) {
        treewalk::choose(b, k, b->columnRecords(k).at(std::size_t(position)));
        ++k;
    }
}

TEST_F(TourTest, TopicTreeShots) {
    runTour([this] {
        shared::state.treeSelector = 1;
        shared::openScreen<topictree::Tform33>(menu());
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform33"));
        auto* tree = dynamic_cast<TopicBrowser*>(active());
        ASSERT_TRUE(tree);
        ASSERT_GT(tree->tree().count(), 0) << lastError();
        // Salat al-Eid, its description, the first rak'ah, the extra
        // takbirs, the schools' counts: six levels and a wrapped path.
        descend(tree, {3, 2, 0, 0, 0, 0});
        advance(200);
        tour::saveShot(active(), QStringLiteral("Tform33-deep"));
        ui::click(active(), QStringLiteral("m6"));

        // Tree 2 has its own narration, and its bar shows.
        shared::state.treeSelector = 2;
        shared::openScreen<topictree::Tform33>(menu());
        advance(1500);
        descend(static_cast<TopicBrowser*>(active()), {3, 1, 0});
        advance(200);
        tour::saveShot(active(), QStringLiteral("Tform33-tree2"));
        ui::click(active(), QStringLiteral("m6"));

        shared::state.treeSelector = 1;
        shared::openScreen<topictree::Tform34>(menu());
        advance(500);
        auto* questions = dynamic_cast<TopicBrowser*>(active());
        ASSERT_TRUE(questions);
        descend(questions, {2, 1, 0, 0, 0});
        auto* list = static_cast<topictree::Tform34*>(questions)->list();
        list->setItemIndex(0);
        advance(200);
        tour::saveShot(active(), QStringLiteral("Tform34"));
        ui::pressKey(active(), Qt::Key_Return);
        advance(200);
        auto* book = dynamic_cast<topictree::Tform36*>(active());
        ASSERT_TRUE(book);
        tour::saveShot(book, QStringLiteral("Tform36"));
        book->selectTab(1);
        advance(200);
        tour::saveShot(book, QStringLiteral("Tform36-answer"));
        ui::click(book, QStringLiteral("m8"));
        ui::click(active(), QStringLiteral("m6"));

        shared::state.treeSelector = 1;
        shared::openScreen<topictree::Tform35>(menu());
        advance(200);
        auto* flat = dynamic_cast<topictree::Tform35*>(active());
        ASSERT_TRUE(flat);
        flat->list()->setItemIndex(17);
        tour::saveShot(flat, QStringLiteral("Tform35"));
        ui::pressKey(flat, Qt::Key_Return);
        advance(200);
        auto* general = dynamic_cast<topictree::Tform36*>(active());
        ASSERT_TRUE(general);
        general->selectTab(1);
        advance(200);
        tour::saveShot(general, QStringLiteral("Tform36-three-references"));
        ui::click(general, QStringLiteral("m8"));
        ui::click(active(), QStringLiteral("m6"));
    });
}

}  // namespace
