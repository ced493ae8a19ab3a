/*
 * Maps a topic's kind number to the screen that shows it. openTopicKind finds the row, writes the
 * target into the shared state field the row names, and only then opens the screen, because a
 * reader such as Tform26 takes its group from that field when it loads.
 */
#include "readers/topic_kinds.h"

#include "shared/screens.h"
#include "shared/state.h"
#include "readers/readers.h"
#include "readers/topic_reader.h"
#include "bookpages/page_viewer.h"
#include "topictree/screens.h"

namespace readers {

namespace {

using shared::state;

template <class T>
void open(platform::Screen* caller) {
    shared::openScreen<T>(caller);
}

// A screen joining the program puts its opener in its row, e.g.
// open<topictree::Tform34>.
const TopicKind kKinds[] = {
    {1, "Tform48", [](int t) { state.textSelector = t; }, open<Tform48>},
    {2, "Tform16", [](int t) { state.itemSelector = t; }, open<bookpages::Tform16>},
    {3, "Tform26", [](int t) { state.groupSelector = t; }, open<Tform26>},
    {4, "Tform53", [](int t) { state.narratedTextSelector = t; }, open<Tform53>},
    {5, "Tform47", [](int t) { state.listSelector = t; }, open<Tform47>},
    {6, "Tform51", {}, open<Tform51>},
    {7, "Tform34", [](int t) { state.treeSelector = t; }, open<topictree::Tform34>},
    {8, "Tform35", [](int t) { state.treeSelector = t; }, open<topictree::Tform35>},
};

}  // namespace

const TopicKind* topicKind(int kind) {
    for (const TopicKind& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

bool openTopicKind(int kind, int target, platform::Screen* caller) {
    const TopicKind* k = topicKind(kind);
    if (!k || !k->open) return false;
    // Kind 6 has no selector: Tform51 lists a fixed group, so its target is dropped. Kinds 7 and 8
    // write the same treeSelector and differ in the screen alone.
    if (k->select) k->select(target);
    k->open(caller);
    return true;
}

}  // namespace readers
