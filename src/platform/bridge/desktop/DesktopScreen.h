#pragma once
// What the desktop host shows in the game window: one canvas above the game's own (sorting order
// 1000, kept across scene loads) with the host's overlays, built with the engine's UI toolkit from
// the game's UI pictures. It takes the host's screen commands every frame and reports what the
// player does back to the host:
//   - rewarded video: full screen (dark cover, a playing "video" panel, the seconds left, a close
//     button); closing before the end is not watched to the end. The game's music and sounds hold
//     while it plays.
//   - interstitial: full screen with a close button (and a "Learn more" click).
//   - banner: a strip at the top or bottom edge, or centred at a point.
//   - promotional video window: a small playing window centred at a point.
//   - exit dialog: Quit or Cancel; rating dialog: Rate now or Later.
// Points (banner, promotional window) are canvas units from the screen's centre, y up (a 720-wide
// canvas). Full-screen overlays and dialogs take the pointer while they are up.
//
// Tests and the playtest runner answer the top-most open overlay with `answerOpenDialog`:
//     DesktopScreen::answerOpenDialog(DesktopScreen::Answer::Quit);   // exit dialog: quit
// WatchToEnd and Close answer a video; Close an interstitial; Quit and Cancel (or Close) the exit
// dialog; Rate and Later (or Close) the rating dialog. It returns false when nothing open takes it.

#include "bridge/desktop/DesktopHost.h"
#include "bridge/desktop/DesktopScreenCommand.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Text.h"
#include "engine/Transform.h"

#include <functional>
#include <string>

namespace roadlet {

class DesktopScreen : public engine::Component {
public:
    static constexpr float kCanvasWidth = 720.0f;
    static constexpr float kCanvasHeight = 1280.0f;
    static constexpr float kBannerHeight = 100.0f;
    static constexpr int kSortingOrder = 1000;

    enum class Answer { WatchToEnd, Close, Quit, Cancel, Rate, Later };

    explicit DesktopScreen(DesktopHost& host) : m_Host(host) {}

    // The screen object "DesktopHostScreen" with its canvas (main thread; once per host).
    static DesktopScreen* create(DesktopHost& host);
    static DesktopScreen* current() { return s_Current; }
    static bool answerOpenDialog(Answer answer);

    // What is up now (for tests and dumps): "video", "interstitial", "banner", "promo", "exit",
    // "rating".
    bool showing(const std::string& overlay) const;
    // Seconds the open video still runs.
    float videoSecondsLeft() const { return m_VideoLeft; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Overlay {
        engine::GameObject* root = nullptr;
        int slot = 0;
        bool open = false;
    };
    void build();
    void apply(const DesktopScreenCommand& c);
    void open(Overlay& o, int slot);
    void shut(Overlay& o);
    bool answer(Answer a);
    void finishVideo(bool watched);
    void closeInterstitial();
    void answerExit(bool quit);
    void answerRating(bool rated);
    void holdAudio(bool hold);
    void placeAt(Overlay& o, const DesktopScreenCommand& c, float height);

    engine::GameObject* node(engine::Transform& parent, const char* name, engine::Vector2 pos,
                             engine::Vector2 size);
    engine::Image* picture(engine::GameObject* o, const char* sprite,
                           engine::Color color = engine::Color::white());
    engine::Text* label(engine::Transform& parent, const char* name, const std::string& text, int size,
                        engine::Vector2 pos, engine::Vector2 box,
                        engine::Color color = engine::Color::white());
    engine::GameObject* button(engine::Transform& parent, const char* name, const char* sprite,
                               const std::string& text, engine::Vector2 pos, engine::Vector2 size,
                               std::function<void()> onClick);
    engine::GameObject* cover(engine::Transform& parent, const char* name, engine::Color color);

    static inline DesktopScreen* s_Current = nullptr;
    DesktopHost& m_Host;
    engine::GameObject* m_Layer = nullptr;
    Overlay m_Video, m_Interstitial, m_Banner, m_Promo, m_Exit, m_Rating;

    float m_VideoLength = 0.0f;
    float m_VideoLeft = 0.0f;
    float m_VideoPlayed = 0.0f;
    DesktopScreenCommand::Scripted m_Scripted = DesktopScreenCommand::Scripted::No;
    DesktopScreenCommand::Scripted m_ScriptedInterstitial = DesktopScreenCommand::Scripted::No;
    engine::Text* m_Countdown = nullptr;
    engine::Image* m_Progress = nullptr;
    engine::RectTransform* m_VideoBeam = nullptr;
    engine::RectTransform* m_PromoBeam = nullptr;
    float m_PromoPlayed = 0.0f;
    engine::GameObject* m_BannerTop = nullptr;

    bool m_AudioHeld = false;
    bool m_MusicWasPaused = false;
    bool m_SoundsWereMuted = false;
};

} // namespace roadlet
