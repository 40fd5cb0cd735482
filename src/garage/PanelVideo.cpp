#include "garage/PanelVideo.h"

#include "ads/TarvoAds.h"
#include "ads/TarvoVideoAd.h"
#include "engine/Object.h"
#include "garage/UI_TIP.h"
#include "state/G.h"
#include "ui/UIPanel.h"

namespace roadlet {

void PanelVideo::request(UIPanel& panel, std::function<void()> watched) {
    panel.setIsLock(true);
    engine::Handle<UIPanel> self(&panel);
    auto noVideo = [self] {
        if (UIPanel* p = self.get()) {
            UI_TIP::Show("NO AVAILABLE VIDEOS!", 0.0f);
            p->setIsLock(false);
        }
    };
    TarvoVideoAd* video = TarvoAds::videoAd();
    if (video == nullptr) {
        noVideo();
        return;
    }
    video->Show(
        [self, watched = std::move(watched)](bool completed) {
            UIPanel* p = self.get();
            if (p == nullptr) {
                return;
            }
            if (!completed) {
                UI_TIP::Show("VIDEO PLAY FAILURE!", 0.0f);
                p->setIsLock(false);
                return;
            }
            G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_LOOKAD);
            if (watched) {
                watched();
            }
        },
        noVideo);
}

} // namespace roadlet
