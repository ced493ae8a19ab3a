// The banner slice arithmetic on plain images: which strip slice lands in
// which label slice on each tick, checked pixel by pixel.
#include "effects/banner.h"

#include <gtest/gtest.h>

#include <QImage>

#include <ostream>
#include <utility>
#include <vector>

namespace effects {
// Plans print as their motion and numbers in test names and failures.
void PrintTo(const BannerPlan& plan, std::ostream* os) {
    static const char* const motions[] = {"rightward", "leftward", "upward"};
    *os << motions[int(plan.motion)] << " " << plan.slicesShown << " slices from phase " << plan.startPhase;
}
}  // namespace effects

namespace {

using effects::BannerPlan;

// A strip whose every slice has its own colour, so a pixel tells which slice
// it came from: red and green carry the slice number, blue the row parity.
QImage numberedStrip(int slice, int thickness, bool vertical) {
    const int extent = slice * effects::kStripSlices;
    QImage strip(vertical ? thickness : extent, vertical ? extent : thickness,
                 QImage::Format_RGB32);
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const int along = (vertical ? y : x) / slice;
            const int across = vertical ? x : y;
            strip.setPixel(x, y, qRgb(along & 0xff, along >> 8, across & 1 ? 200 : 100));
        }
    }
    return strip;
}

int sliceAt(const QImage& surface, int x, int y) {
    const QRgb px = surface.pixel(x, y);
    if (qAlpha(px) == 0) return -1;  // nothing copied there
    return qRed(px) | (qGreen(px) << 8);
}

// The strip slice shown in each label slice, read off the surface.
std::vector<int> shownSlices(const QImage& surface, const BannerPlan& plan, int slice) {
    std::vector<int> shown;
    for (int i = 0; i < plan.slicesShown; ++i) {
        shown.push_back(plan.vertical() ? sliceAt(surface, 0, i * slice)
                                        : sliceAt(surface, i * slice, 0));
    }
    return shown;
}

QImage emptySurface(QSize size) {
    QImage surface(size, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    return surface;
}

struct FirstTickCase {
    const char* name;
    BannerPlan plan;
    int slice;
    QSize label;
    int firstShown;   // strip slice in label slice 0 after the first tick
    int phaseAfter;   // where the second tick starts
    int secondFirst;  // strip slice in label slice 0 after the second tick
};

void PrintTo(const FirstTickCase& c, std::ostream* os) { *os << c.name; }

class BannerFirstTicks : public ::testing::TestWithParam<FirstTickCase> {};

TEST_P(BannerFirstTicks, ShowTheirRunOfSlicesAndMoveOneSliceATick) {
    const auto& c = GetParam();
    const QImage strip = numberedStrip(c.slice, c.plan.vertical() ? c.label.width() : c.label.height(),
                                       c.plan.vertical());
    QImage surface = emptySurface(c.label);
    int phase = c.plan.startPhase;

    effects::drawTick(surface, strip, c.plan, phase);
    auto shown = shownSlices(surface, c.plan, c.slice);
    for (int i = 0; i < c.plan.slicesShown; ++i) ASSERT_EQ(shown[size_t(i)], c.firstShown + i) << "label slice " << i;
    EXPECT_EQ(phase, c.phaseAfter);

    effects::drawTick(surface, strip, c.plan, phase);
    shown = shownSlices(surface, c.plan, c.slice);
    EXPECT_EQ(shown.front(), c.secondFirst);
    EXPECT_EQ(shown.back(), c.secondFirst + c.plan.slicesShown - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, BannerFirstTicks,
    ::testing::Values(
        // Activation at 750: slices 450 to 749 in label slices 0 to 299, then
        // the same run one slice further right.
        FirstTickCase{"title", effects::kTitleBannerPlan, 1, {300, 60}, 450, 749, 449},
        FirstTickCase{"short", effects::kShortBannerPlan, 2, {300, 60}, 615, 749, 614},
        // The side banner starts at 0 and moves up: row 0 shows slice 1, then 2.
        FirstTickCase{"side", effects::kSideBannerPlan, 1, {72, 400}, 1, 1, 2},
        // The games menu's pair slide in opposite directions.
        FirstTickCase{"gamesLeft", effects::kGamesLeftBannerPlan, 1, {300, 125}, 1, 1, 2},
        FirstTickCase{"gamesRight", effects::kGamesRightBannerPlan, 1, {300, 125}, 450, 749, 449}),
    [](const auto& info) { return std::string(info.param.name); });

// Over two full turns of the strip, every tick shows the previous picture
// moved by exactly one slice (right, left or up) with one new slice coming
// in, slice 0 never appears and the picture repeats every 749 ticks.
class BannerTurns : public ::testing::TestWithParam<BannerPlan> {};

std::string turnName(const ::testing::TestParamInfo<BannerPlan>& info) {
    static const char* const names[] = {"title", "short", "side", "gamesLeft"};
    return names[info.index];
}

TEST_P(BannerTurns, MoveOneSliceEveryTickAndRepeatEvery749Ticks) {
    const BannerPlan plan = GetParam();
    const QSize label = plan.vertical() ? QSize(4, plan.slicesShown) : QSize(plan.slicesShown, 4);
    const QImage strip = numberedStrip(1, 4, plan.vertical());
    QImage surface = emptySurface(label);
    int phase = plan.startPhase;
    std::vector<std::vector<int>> history;
    for (int tick = 0; tick < 2 * 749 + 3; ++tick) {
        effects::drawTick(surface, strip, plan, phase);
        history.push_back(shownSlices(surface, plan, 1));
    }
    const int step = plan.motion == effects::BannerMotion::Rightward ? 1 : -1;
    for (size_t t = 1; t < history.size(); ++t) {
        const auto& before = history[t - 1];
        const auto& now = history[t];
        for (int i = 0; i < plan.slicesShown; ++i) {
            ASSERT_NE(now[size_t(i)], 0) << "tick " << t;
            const int from = i - step;
            if (from >= 0 && from < plan.slicesShown) {
                ASSERT_EQ(now[size_t(i)], before[size_t(from)]) << "tick " << t << " slice " << i;
            }
        }
    }
    EXPECT_EQ(history[749], history[0]);
    EXPECT_NE(history[748], history[0]);
}

INSTANTIATE_TEST_SUITE_P(Plans, BannerTurns,
                         ::testing::Values(effects::kTitleBannerPlan, effects::kShortBannerPlan,
                                           effects::kSideBannerPlan, effects::kGamesLeftBannerPlan),
                         turnName);

TEST(BannerSlices, AStripNarrowerThan750PixelsShowsNothing) {
    const BannerPlan plan = effects::kTitleBannerPlan;
    QImage strip(749, 60, QImage::Format_RGB32);
    strip.fill(Qt::yellow);
    QImage surface = emptySurface({300, 60});
    const QImage before = surface;
    int phase = plan.startPhase;
    EXPECT_EQ(effects::sliceSize(strip, plan), 0);
    EXPECT_TRUE(effects::drawTick(surface, strip, plan, phase).isEmpty());
    EXPECT_EQ(surface, before);
    // The phase walks on as usual.
    EXPECT_EQ(phase, 749);
}

TEST(BannerSlices, SliceSizeIsRoundedDownAlongTheMovingAxis) {
    EXPECT_EQ(effects::sliceSize(QImage(1500, 60, QImage::Format_RGB32), effects::kShortBannerPlan), 2);
    EXPECT_EQ(effects::sliceSize(QImage(1499, 60, QImage::Format_RGB32), effects::kTitleBannerPlan), 1);
    EXPECT_EQ(effects::sliceSize(QImage(72, 2249, QImage::Format_RGB32), effects::kSideBannerPlan), 2);
    EXPECT_EQ(effects::sliceSize(QImage(2249, 10, QImage::Format_RGB32), effects::kSideBannerPlan), 0);
    EXPECT_EQ(effects::sliceSize(QImage(), effects::kTitleBannerPlan), 0);
}

TEST(BannerSlices, CopiesReplaceThePixelsWithoutBlending) {
    // A translucent strip over a surface that already holds a picture: the
    // surface takes the strip's pixels exactly, alpha and all.
    const BannerPlan plan = effects::kTitleBannerPlan;
    QImage strip(750, 10, QImage::Format_ARGB32_Premultiplied);
    strip.fill(qPremultiply(qRgba(200, 40, 90, 128)));
    QImage surface(300, 20, QImage::Format_ARGB32_Premultiplied);
    surface.fill(qRgba(0, 0, 255, 255));
    int phase = plan.startPhase;
    const QRect changed = effects::drawTick(surface, strip, plan, phase);
    EXPECT_EQ(changed, QRect(0, 0, 300, 10));
    for (int x = 0; x < 300; x += 37) {
        EXPECT_EQ(surface.pixel(x, 5), strip.pixel(0, 0)) << x;
        EXPECT_EQ(surface.pixel(x, 15), qRgba(0, 0, 255, 255)) << "below the strip";
    }
}

TEST(BannerSlices, AStripOfAnotherFormatLandsWithTheSameColours) {
    // Pictures replaced from the disc come in any format.
    const BannerPlan plan = effects::kTitleBannerPlan;
    QImage strip = numberedStrip(1, 60, false).convertToFormat(QImage::Format_RGB888);
    QImage surface = emptySurface({300, 60});
    int phase = plan.startPhase;
    effects::drawTick(surface, strip, plan, phase);
    EXPECT_EQ(sliceAt(surface, 0, 0), 450);
    EXPECT_EQ(sliceAt(surface, 299, 59), 749);
}

// The games menu's left banner, step by step as its tick is written: 300
// slices from a rising phase, then down by 299 when above 299, else up by 450.
TEST(BannerWalk, LeftwardPhaseFollowsItsTickAsWrittenFromEveryStart) {
    for (int start = 0; start < effects::kStripSlices; ++start) {
        int written = start;
        std::vector<std::pair<int, int>> writtenSlices;
        for (int i = 1; i <= 300; ++i) {
            ++written;
            if (written == 750) written = 1;
            writtenSlices.emplace_back(written, i - 1);
        }
        if (written > 299)
            written -= 299;
        else
            written += 450;

        int phase = start;
        std::vector<std::pair<int, int>> walked;
        effects::walkTick(effects::kGamesLeftBannerPlan, phase,
                          [&](int strip, int label) { walked.emplace_back(strip, label); });
        ASSERT_EQ(walked, writtenSlices) << "from phase " << start;
        ASSERT_EQ(phase, written) << "from phase " << start;
    }
}

}  // namespace
