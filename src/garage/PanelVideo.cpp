/*
 * Locks a panel, asks for a video and turns the outcome into a reward or a tip. Both failure paths
 * share one lambda, which unlocks the panel; after a full view the lock stays on, and `watched`
 * decides what happens to the panel.
 */
#include "garage/PanelVideo.h"

#include "ads/TarvoAds.h"
#include "ads/TarvoVideoAd.h"
#include "engine/Object.h"
#include "garage/UI_TIP.h"
#include "state/G.h"
#include "ui/UIPanel.h"

namespace roadlet {

void PanelVideo::request(UIPanel& panel, std::function<void()> watched, std::function<void()> failed) {
    panel.setIsLock(true);
    // The video may end after the panel is gone, so the callbacks hold a handle and test it first.
    engine::Handle<UIPanel> self(&panel);
    auto fail = [self, failed = std::move(failed)](const char* tip) {
        if (UIPanel* p = self.get()) {
            UI_TIP::Show(tip, 0.0f);
            p->setIsLock(false);
            if (failed) {
                failed();
            }
        }
    };
    TarvoVideoAd* video = TarvoAds::videoAd();
    if (video == nullptr) {
        fail("NO AVAILABLE VIDEOS!");
        return;
    }
    video->Show(
        [self, watched = std::move(watched), fail](bool completed) {
            // The panels' `watched` lambdas capture a bare `this`, so this test must come before
            // they run.
            if (self.get() == nullptr) {
                return;
            }
            if (!completed) {
                fail("VIDEO PLAY FAILURE!");
                return;
            }
            G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_LOOKAD);
            if (watched) {
                watched();
            }
        },
        [fail] { fail("NO AVAILABLE VIDEOS!"); });
}

} // namespace roadlet
