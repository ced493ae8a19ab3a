#pragma once
// The quiz's two question sets, from disc/games/quiz1.tsv (jurisprudence:
// data2\ram0041 and ram0042) and quiz2.tsv (Quran: ram0056 and ram0057).
// A row is a question, its three answers in the order shown, and the number
// of the right one (1 to 3). Each question is stored shaped, followed by the
// byte that ends it; its record in the index is nine 8-digit fields (offset
// and length of the question and of each answer, then the right answer),
// all records back to back on one line.

#include "discmaker/layout.h"
#include "discmaker/output.h"

#include <filesystem>
#include <string>
#include <vector>

namespace discmaker {

struct QuizSetSource {
    const char* table;  // under disc/games
    const char* index;
    const char* texts;
};
const std::vector<QuizSetSource>& quizSetSources();

// The widest a question may be (three lines: two in the question label and
// the popup's third, less the ordinal the screen adds) and an answer (one
// line of its label), in pixels of the 27-pixel body font.
inline constexpr int kQuizQuestionBudget = 3 * 560;
inline constexpr int kQuizAnswerBudget = 540;
// The question bag of the quiz holds this many.
inline constexpr int kQuizSetCapacity = 900;

// Writes both sets; a row that is malformed, too wide or beyond the set's
// capacity throws, naming the file and line.
void writeQuizSets(const std::filesystem::path& gamesDir, const Shaper& shape, const GlyphMetrics& metrics,
                   const DiscFolder& disc);

}  // namespace discmaker
