// The topic readers, the deeds screen and the recording list as they look
// on the sample disc.
#include "tour_fixture.h"

#include "readers/deeds.h"
#include "readers/recording_list.h"
#include "readers/topic_reader.h"

namespace {

using tour::TourTest;

// Opens the topic readers one after another, brings each to the wanted look with its buttons and
// saves a picture. Most are opened directly from menu(), so the selectors in shared::state that
// pick their content are set first. Each screen is left before the next one opens, because the
// clicks go to whatever screen is active().
TEST_F(TourTest, TopicReaderShots) {
    runTour([this] {
        // Looks up active() at the time of the call, so one lambda serves different screens; a
        // screen that names no exit control is left through m6.
        auto leave = [this] { ui::click(active(), active()->exitControl().isEmpty() ? QStringLiteral("m6") : active()->exitControl()); };

        shared::openScreen<readers::Tform19>(menu());
        advance(1500);
        ui::click(active(), QStringLiteral("lls1"));
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform19"));
        leave();

        shared::openScreen<readers::Tform20>(menu());
        advance(1500);
        ui::click(active(), QStringLiteral("lls2"));
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform20"));
        leave();

        shared::state.groupSelector = 11;
        shared::openScreen<readers::Tform26>(menu());
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform26-shown"));
        ui::click(active(), QStringLiteral("md1"));
        ui::click(active(), QStringLiteral("lls1"));
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform26"));
        leave();

        // A title wider than its label, whole in the overflow strip: the
        // selections of group 5 hold one, too wide for form26's labels.
        shared::state.groupSelector = 5;
        auto* selections = shared::openScreen<readers::Tform26>(menu());
        ui::click(selections, QStringLiteral("md1"));
        // Searches at most 11 positions of the list, three labels at each, so up to 33 titles. The
        // strip shows while the mouse is over a title that is too wide, so the search has to stop
        // with the mouse still there.
        for (int step = 0; step < 11 && !selections->labels().stripShows(); ++step) {
            // Once the strip shows, the remaining labels are passed over: if label 1 raises it,
            // label 2 is not hovered and the strip stays up for the picture.
            for (int i = 0; i < 3; ++i)
                if (!selections->labels().label(i)->isHidden() && !selections->labels().stripShows())
                    ui::moveOver(selections->labels().label(i));
            // Scrolls only when none of the three raised the strip, so a title that was found is
            // not moved away.
            if (!selections->labels().stripShows()) selections->scroll().topicDown();
        }
        // An EXPECT lets the walk go on after a failure, so this reader is still left and the
        // later pictures are taken.
        EXPECT_TRUE(selections->labels().stripShows()) << "no title of group 5 is wider than its label";
        tour::saveShot(selections, QStringLiteral("Tform26-overflow"));
        leave();

        // A group of one: its topic arrows covered, its third button gone.
        shared::state.groupSelector = 422;
        shared::openScreen<readers::Tform26>(menu());
        ui::click(active(), QStringLiteral("md2"));
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform26-short"));
        leave();

        shared::state.listSelector = 406;
        shared::openScreen<readers::Tform47>(menu());
        ui::click(active(), QStringLiteral("lls2"));
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform47"));
        leave();

        shared::openScreen<readers::Tform51>(menu());
        ui::click(active(), QStringLiteral("md1"));
        ui::click(active(), QStringLiteral("lls1"));
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform51"));
        // Its close request is refused: only its exit leaves.
        ui::click(active(), QStringLiteral("m6"));

        shared::openScreen<readers::Tform46>(menu());
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform46"));
        ui::click(active(), QStringLiteral("lls4"));
        tour::saveShot(active(), QStringLiteral("Tform46-chooser"));
        ui::click(active(), QStringLiteral("img3"));
        tour::saveShot(active(), QStringLiteral("Tform46-special"));
        ui::click(active(), QStringLiteral("img2"));
        // From Tform46 these clicks lead on to a reader in front of it, pictured as Tform26-deeds.
        // Two exits follow: leave() for that reader, then m4 for Tform46 itself.
        ui::click(active(), QStringLiteral("lls2"));
        ui::click(active(), QStringLiteral("Label2"));
        ui::click(active(), QStringLiteral("md1"));
        ui::click(active(), QStringLiteral("lls1"));
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform26-deeds"));
        leave();
        ui::click(active(), QStringLiteral("m4"));

        ui::click(menu(), QStringLiteral("Img7"));
        advance(1500);
        ui::click(active(), QStringLiteral("lls3"));
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform21"));
        ui::click(active(), QStringLiteral("m6"));
    });
}

}  // namespace
