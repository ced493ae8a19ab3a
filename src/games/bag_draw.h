#pragma once
// The no-repeat draw of the games: the quiz's questions, the puzzle's
// pictures and tray pieces (and the word game's puzzles) are each taken from
// a bag of the numbers not yet used. A draw takes a uniform position in the
// bag, removes that entry (the later ones move down a place) and, when the
// bag is then empty, fills it again, so every number comes once a cycle and
// the one that ended a cycle may start the next.
//
// Every draw seeds its generator afresh from the platform clock, so a game
// on the virtual clock draws the same sequence every run. The seed also
// takes the number of draws the bag has made: two draws in the same
// millisecond (a test, or a quick double click) still differ.

#include <cstdint>
#include <vector>

namespace games {

// A uniform position in 1..n (n >= 1) from a generator seeded with the clock
// time and salt.
int clockSeededPosition(int n, std::uint64_t salt);

class NoRepeatBag {
public:
    // What a full bag holds, in order (0..N-1, 1..50, …). A bag filled with
    // nothing draws 0 and stays empty.
    explicit NoRepeatBag(std::vector<int> fill = {});

    // Takes one number; refills the bag when that emptied it.
    int draw();

    // The numbers a refill puts back (the puzzle's tray refills with the
    // pieces still unplaced). refill() makes the bag that full now.
    void setFill(std::vector<int> fill) { fill_ = std::move(fill); }
    void refill() { entries_ = fill_; }

    // The numbers not yet drawn this cycle, in bag order.
    const std::vector<int>& entries() const { return entries_; }
    int remaining() const { return static_cast<int>(entries_.size()); }

private:
    std::vector<int> fill_;
    std::vector<int> entries_;
    std::uint64_t draws_ = 0;
};

// 0, 1, …, n-1 and first, first+1, …, last: the fills the games use.
std::vector<int> countFrom0(int n);
std::vector<int> range(int first, int last);

}  // namespace games
