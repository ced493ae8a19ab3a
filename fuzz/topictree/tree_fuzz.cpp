// Tree indexes: any file, loaded as the browsers load it, in both record
// layouts; then every column a user could open. Only the platform error may
// come out, and a loaded tree must hold what its format allows.
#include "content/lists.h"
#include "platform/error.h"
#include "topictree/tree_model.h"

#include <cstdint>
#include <string_view>

namespace {

void walk(const topictree::TopicTree& tree, int record, int column, int depth) {
    if (depth > topictree::kColumns) __builtin_trap();
    for (int child : tree.children(record, column)) {
        if (tree.level(child - 1) != column + 1) __builtin_trap();
        walk(tree, child, column + 1, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = content::joinLines(content::splitListText(bytes));
    for (const auto* format : {&topictree::kTextTreeFormat, &topictree::kQuestionTreeFormat}) {
        try {
            const auto tree = topictree::TopicTree::load(text, "data2\\ram0019", *format,
                                                         [](std::int64_t offset, std::int64_t length) {
                                                             return std::to_string(offset + length);
                                                         });
            if (tree.count() > format->maxRecords) __builtin_trap();
            const auto top = tree.topLevel();
            if (int(top.size()) > format->maxTopLevel) __builtin_trap();
            for (int n : top) walk(tree, n, 1, 1);
        } catch (const platform::Error&) {
        }
    }
    return 0;
}
