#pragma once
// The topic browsers' trees, the question store and the source store, made
// from disc/topictree:
//
//   text-tree-1.txt, text-tree-2.txt      the two text trees (Tform33)
//   question-tree-1.txt … -3.txt           the three question trees (Tform34)
//   questions.txt                          the question store
//   sources.tsv                            the fourteen source books and the topics
//                                          each is cited for
//
// A tree file is an outline: a line of n stars and a title opens a topic of
// level n; the paragraphs after it are its text (text trees), or a line
// "questions: 160, 161" files those question store records under it
// (question trees). questions.txt holds blocks "[record]" with "title:",
// then up to three "answer:" lines, each followed by "refs: book/entry …"
// ("answer: -" is an absent answer). sources.tsv rows are "book", number,
// title, author; "topic", entry number, what entry that of every book
// treats; or "note", the sentence every source note ends with.
//
// Also the three row icons of the browsers, data1\1\1.bmp to 3.bmp.

#include "discmaker/layout.h"
#include "discmaker/output.h"

#include <filesystem>
#include <string>
#include <vector>

namespace discmaker {

// Every file the recipe writes, as the program names them.
std::vector<std::string> topicTreeOutputs();

// Reads the sources and writes the files. Throws platform::Error naming the
// source file and line for any fault: a tree beyond what the browsers show,
// a question filed twice or outside its tree's range, a reference to a
// source entry that does not exist.
void writeTopicTrees(const std::filesystem::path& sourceDir, const Shaper& shape, const GlyphMetrics& metrics,
                     const DiscFolder& disc);

}  // namespace discmaker
