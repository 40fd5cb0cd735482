/*
 * Draws the host's overlays and reports what the player does with them. create makes the canvas,
 * and Awake builds the six overlays once, hidden; after that, open and shut only toggle them.
 * Update first ends scripted showings from an earlier frame, then applies the host's waiting
 * commands, then moves the video and promo pictures on. Close and dialog buttons go through
 * answer, the same path answerOpenDialog uses, and the overlay is shut before the host is told.
 * Banner, promo and "Learn more" clicks go straight to the host.
 */
#include "bridge/desktop/DesktopScreen.h"

#include "bridge/desktop/DesktopButton.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace roadlet {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
const char* kFont = "fonts/Dosis-ExtraBold";
const Color kInk = Color::hex(0x2b3a55);
const Color kScreenBlue = Color::hex(0x1b2a4a);
} // namespace

DesktopScreen* DesktopScreen::create(DesktopHost& host) {
    GameObject* object = GameObject::createUI("DesktopHostScreen");
    GameObject::dontDestroyOnLoad(object);
    auto* canvas = object->addComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = object->addComponent<engine::CanvasScaler>();
    scaler->scaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {kCanvasWidth, kCanvasHeight};
    // Match 0 scales by width alone: the canvas stays 720 units wide in any window shape, and only
    // its height in units varies.
    scaler->match = 0.0f;
    return object->addComponent<DesktopScreen>(host);
}

bool DesktopScreen::answerOpenDialog(Answer answer) {
    // Without a live screen there is nothing to answer, so the result is false.
    return s_Current != nullptr && s_Current->answer(answer);
}

bool DesktopScreen::showing(const std::string& overlay) const {
    // An unknown name ends in a null pointer and so reads as not showing.
    const Overlay* o = overlay == "video"          ? &m_Video
                       : overlay == "interstitial" ? &m_Interstitial
                       : overlay == "banner"       ? &m_Banner
                       : overlay == "promo"        ? &m_Promo
                       : overlay == "exit"         ? &m_Exit
                       : overlay == "rating"       ? &m_Rating
                                                   : nullptr;
    return o != nullptr && o->open;
}

void DesktopScreen::Awake() {
    // The first screen keeps s_Current. A later one still builds its overlays, but
    // answerOpenDialog does not reach it.
    if (s_Current == nullptr) {
        s_Current = this;
    }
    build();
}

void DesktopScreen::OnDestroy() {
    // A screen destroyed during a video has to give the audio back, or the pause and the mute
    // would outlast it.
    if (m_AudioHeld) {
        holdAudio(false);
    }
    // Only the registered screen clears the pointer, so destroying another one leaves the
    // registered one reachable.
    if (s_Current == this) {
        s_Current = nullptr;
    }
}

// ---- building -------------------------------------------------------------------------------

GameObject* DesktopScreen::node(engine::Transform& parent, const char* name, Vector2 pos, Vector2 size) {
    GameObject* o = GameObject::createUI(name, &parent);
    o->rectTransform()->setAnchoredPosition(pos);
    o->rectTransform()->setSizeDelta(size);
    return o;
}

engine::Image* DesktopScreen::picture(GameObject* o, const char* sprite, Color color) {
    auto* image = o->addComponent<engine::Image>();
    image->setSprite(engine::Resources::loadSprite(sprite));
    image->color = color;
    return image;
}

engine::Text* DesktopScreen::label(engine::Transform& parent, const char* name, const std::string& text,
                                   int size, Vector2 pos, Vector2 box, Color color) {
    auto* t = node(parent, name, pos, box)->addComponent<engine::Text>();
    t->text = text;
    t->font = engine::Resources::loadFont(kFont);
    t->fontSize = size;
    t->color = color;
    t->bestFit = true;
    // Best fit may shrink the text down to half the asked size, for example from 40 to 20, to keep
    // a long string in its box.
    t->minSize = size / 2;
    return t;
}

GameObject* DesktopScreen::button(engine::Transform& parent, const char* name, const char* sprite,
                                  const std::string& text, Vector2 pos, Vector2 size,
                                  std::function<void()> onClick) {
    GameObject* b = node(parent, name, pos, size);
    picture(b, sprite);
    b->addComponent<DesktopButton>(std::move(onClick));
    if (!text.empty()) {
        // The label is 30 units narrower and 20 lower than its button: a 230 by 100 button gets a
        // 200 by 80 text box.
        engine::Text* t = label(b->transform(), "Label", text, 40, {0, 4}, {size.x - 30, size.y - 20});
        t->outlineWidth = 2.0f;
        t->outlineColor = Color(0, 0, 0, 0.35f);
    }
    return b;
}

GameObject* DesktopScreen::cover(engine::Transform& parent, const char* name, Color color) {
    GameObject* o = GameObject::createUI(name, &parent);
    o->rectTransform()->stretchToParent();
    picture(o, "ui/white_128", color); // a raycast target: the game beneath gets no pointer
    return o;
}

// Builds the overlays under one stretched layer. The button actions capture this and read an
// overlay's slot when they are clicked, not here, so one button serves whichever ad the overlay
// was last opened for.
void DesktopScreen::build() {
    m_Layer = GameObject::createUI("layer", &gameObject()->transform());
    m_Layer->rectTransform()->stretchToParent();
    engine::Transform& layer = m_Layer->transform();

    // Rewarded video.
    m_Video.root = cover(layer, "Video", Color(0.02f, 0.03f, 0.06f, 0.92f));
    engine::Transform& video = m_Video.root->transform();
    label(video, "Title", "SPONSORED VIDEO", 44, {0, 330}, {600, 70});
    GameObject* frame = node(video, "Frame", {0, 40}, {640, 460});
    picture(frame, "ui/panel_bg");
    GameObject* screen = node(frame->transform(), "Picture", {0, 30}, {570, 320});
    picture(screen, "ui/white_128", kScreenBlue);
    GameObject* beam = node(screen->transform(), "Beam", {-230, 0}, {110, 320});
    // The beam is decoration and takes no pointer. Its start at x -230 is the left end of the
    // sweep that Update computes.
    picture(beam, "ui/white_128", Color(0.55f, 0.8f, 1.0f, 0.30f))->raycastTarget = false;
    m_VideoBeam = beam->rectTransform();
    picture(node(screen->transform(), "Play", {0, 0}, {150, 150}), "ui/icon_video@2x")->raycastTarget = false;
    GameObject* bar = node(frame->transform(), "Progress", {0, -175}, {560, 30});
    picture(bar, "ui/bar_bg");
    GameObject* fill = node(bar->transform(), "Fill", {0, 0}, {560, 30});
    m_Progress = picture(fill, "ui/bar_fill");
    // A filled image shows progress through fillAmount, from 0 to 1, so Update never has to resize
    // the bar.
    m_Progress->type = engine::Image::Type::Filled;
    m_Progress->fillAmount = 0.0f;
    m_Countdown = label(video, "Countdown", "", 40, {0, -260}, {640, 60});
    GameObject* closeVideo =
        button(video, "Close", "ui/button_close", "", {0, 0}, {80, 80}, [this] { answer(Answer::Close); });
    // Moves the button from the centre to the top right corner, 60 units in from both edges, where
    // it stays whatever the canvas height is. The anchors come first because the position is
    // measured from them.
    closeVideo->rectTransform()->setAnchors({1, 1}, {1, 1});
    closeVideo->rectTransform()->setAnchoredPosition({-60, -60});

    // Interstitial.
    m_Interstitial.root = cover(layer, "Interstitial", Color(0.05f, 0.09f, 0.16f, 0.97f));
    engine::Transform& inter = m_Interstitial.root->transform();
    GameObject* tag =
        label(inter, "Tag", "ADVERTISEMENT", 28, {0, 0}, {300, 44}, Color(1, 1, 1, 0.6f))->gameObject();
    tag->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
    tag->rectTransform()->setAnchoredPosition({0, -60});
    GameObject* card = node(inter, "Card", {0, 0}, {600, 760});
    picture(card, "ui/panel_bg");
    label(card->transform(), "Headline", "Your ad here", 56, {0, 290}, {520, 80}, kInk);
    picture(node(card->transform(), "Gift", {0, 90}, {210, 210}), "ui/icon_gift@2x")->raycastTarget = false;
    label(card->transform(), "Body", "A full-screen ad plays here on a phone.", 32, {0, -90}, {520, 48},
          kInk);
    label(card->transform(), "Body2", "Close it to go back to the game.", 32, {0, -135}, {520, 48}, kInk);
    // This only reports a click; the interstitial stays open until it is closed or its ad is
    // forgotten.
    button(card->transform(), "LearnMore", "ui/button_green", "Learn more", {0, -260}, {320, 100},
           [this] { m_Host.playerClicked(m_Interstitial.slot); });
    GameObject* closeInter =
        button(inter, "Close", "ui/button_close", "", {0, 0}, {80, 80}, [this] { answer(Answer::Close); });
    closeInter->rectTransform()->setAnchors({1, 1}, {1, 1});
    closeInter->rectTransform()->setAnchoredPosition({-60, -60});

    // Banner.
    m_Banner.root = node(layer, "Banner", {0, 0}, {0, kBannerHeight});
    picture(m_Banner.root, "ui/white_128", Color::hex(0x24344f));
    m_Banner.root->addComponent<DesktopButton>([this] { m_Host.playerClicked(m_Banner.slot); });
    GameObject* adTag = node(m_Banner.root->transform(), "Tag", {-300, 0}, {70, 44});
    picture(adTag, "ui/button_orange");
    label(adTag->transform(), "Label", "AD", 26, {0, 2}, {60, 40});
    picture(node(m_Banner.root->transform(), "Icon", {-200, 0}, {76, 76}), "ui/icon_video@2x")
        ->raycastTarget = false;
    label(m_Banner.root->transform(), "Text", "Desktop test banner", 38, {90, 0}, {440, 70});

    // Promotional video window.
    m_Promo.root = node(layer, "Promo", {0, 0}, {250, 200});
    picture(m_Promo.root, "ui/panel_bg");
    m_Promo.root->addComponent<DesktopButton>([this] { m_Host.playerClicked(m_Promo.slot); });
    GameObject* promoScreen = node(m_Promo.root->transform(), "Picture", {0, 22}, {206, 116});
    // The picture, beam and play icon take no pointer, so a click on them reaches the window's
    // root, whose button reports it.
    picture(promoScreen, "ui/white_128", kScreenBlue)->raycastTarget = false;
    GameObject* promoBeam = node(promoScreen->transform(), "Beam", {0, 0}, {40, 116});
    picture(promoBeam, "ui/white_128", Color(0.55f, 0.8f, 1.0f, 0.30f))->raycastTarget = false;
    m_PromoBeam = promoBeam->rectTransform();
    picture(node(promoScreen->transform(), "Play", {0, 0}, {64, 64}), "ui/icon_video@2x")->raycastTarget =
        false;
    label(m_Promo.root->transform(), "Text", "Promo video", 24, {0, -60}, {200, 30}, kInk);

    // Exit dialog.
    m_Exit.root = cover(layer, "Exit", Color(0.02f, 0.03f, 0.06f, 0.85f));
    GameObject* exitPanel = node(m_Exit.root->transform(), "Panel", {0, 0}, {600, 460});
    picture(exitPanel, "ui/panel_bg");
    GameObject* exitHeader = node(exitPanel->transform(), "Header", {0, 220}, {420, 90});
    picture(exitHeader, "ui/panel_header");
    label(exitHeader->transform(), "Title", "Leaving?", 46, {0, 4}, {300, 70});
    label(exitPanel->transform(), "Text", "Do you want to quit the game?", 36, {0, 75}, {520, 54}, kInk);
    label(exitPanel->transform(), "Text2", "Your progress is saved.", 32, {0, 25}, {520, 48}, kInk);
    button(exitPanel->transform(), "Quit", "ui/button_red", "Quit", {-135, -120}, {230, 100},
           [this] { answer(Answer::Quit); });
    button(exitPanel->transform(), "Cancel", "ui/button_green", "Cancel", {135, -120}, {230, 100},
           [this] { answer(Answer::Cancel); });

    // Rating dialog.
    m_Rating.root = cover(layer, "Rating", Color(0.02f, 0.03f, 0.06f, 0.85f));
    GameObject* ratePanel = node(m_Rating.root->transform(), "Panel", {0, 0}, {600, 520});
    picture(ratePanel, "ui/panel_bg");
    GameObject* rateHeader = node(ratePanel->transform(), "Header", {0, 250}, {420, 90});
    picture(rateHeader, "ui/panel_header");
    label(rateHeader->transform(), "Title", "Rate us", 46, {0, 4}, {300, 70});
    label(ratePanel->transform(), "Text", "Enjoying the game?", 38, {0, 150}, {520, 56}, kInk);
    label(ratePanel->transform(), "Text2", "Give it five stars!", 32, {0, 100}, {520, 48}, kInk);
    for (int i = 0; i < 5; ++i) {
        // Centres five stars 96 units apart: x runs -192, -96, 0, 96, 192, which leaves 8 units
        // between stars 88 wide.
        picture(node(ratePanel->transform(), "Star", {static_cast<float>(i - 2) * 96.0f, 10}, {88, 88}),
                "ui/icon_star@2x")
            ->raycastTarget = false;
    }
    button(ratePanel->transform(), "Rate", "ui/button_green", "Rate now", {-135, -140}, {230, 100},
           [this] { answer(Answer::Rate); });
    button(ratePanel->transform(), "Later", "ui/button_gray", "Later", {135, -140}, {230, 100},
           [this] { answer(Answer::Later); });

    // Hides the roots to match the open flags, which start as false.
    for (Overlay* o : {&m_Video, &m_Interstitial, &m_Banner, &m_Promo, &m_Exit, &m_Rating}) {
        o->root->setActive(false);
    }
}

// ---- commands -------------------------------------------------------------------------------

void DesktopScreen::open(Overlay& o, int slot) {
    o.slot = slot;
    o.open = true;
    o.root->setActive(true);
    // The last sibling is drawn on top, so the overlay opened most recently covers the others.
    o.root->transform().setAsLastSibling();
}

void DesktopScreen::shut(Overlay& o) {
    // The slot is left as it was: finishVideo, closeInterstitial and answerExit still read it
    // after calling shut.
    o.open = false;
    o.root->setActive(false);
}

void DesktopScreen::placeAt(Overlay& o, const DesktopScreenCommand& c, float height) {
    engine::RectTransform* r = o.root->rectTransform();
    // The promo window is placed by point even when atPoint is false. Anchors and pivot both sit
    // at the centre, so x and y place the overlay's middle relative to the middle of the canvas.
    if (c.atPoint || &o == &m_Promo) {
        r->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r->setPivot({0.5f, 0.5f});
        r->setAnchoredPosition({static_cast<float>(c.x), static_cast<float>(c.y)});
        // Centre anchors give the banner no width of its own, so it gets the full 720 here. The
        // promo window keeps the size it was built with.
        if (&o == &m_Banner) {
            r->setSizeDelta({kCanvasWidth, height});
        }
        return;
    }
    // In anchor units 1 is the top edge and 0 the bottom. The pivot uses the same value, so the
    // strip grows inwards from the edge and stays on the screen.
    const float edge = c.edge == AdPosition::Top ? 1.0f : 0.0f;
    r->setAnchors({0, edge}, {1, edge});
    r->setPivot({0.5f, edge});
    r->setAnchoredPosition({0, 0});
    // The anchors already span the full width, so a width delta of 0 means as wide as the canvas.
    // The size must be set again because an earlier placing at a point may have left 720 here.
    r->setSizeDelta({0, height});
}

void DesktopScreen::apply(const DesktopScreenCommand& c) {
    using W = DesktopScreenCommand::What;
    switch (c.what) {
    case W::ShowVideo:
        open(m_Video, c.slot);
        // At least 0.1 seconds, because Update divides by this length: a command with 0 seconds
        // plays for 0.1.
        m_VideoLength = std::max(0.1f, c.seconds);
        m_VideoLeft = m_VideoLength;
        m_VideoPlayed = 0.0f;
        m_Scripted = c.scripted;
        // A second video that replaces a running one must not hold again: holdAudio would save the
        // held state, and the release would then leave the music paused and the sounds muted.
        if (!m_AudioHeld) {
            holdAudio(true);
        }
        break;
    case W::ShowInterstitial:
        open(m_Interstitial, c.slot);
        m_ScriptedInterstitial = c.scripted;
        break;
    case W::ShowBanner:
        placeAt(m_Banner, c, kBannerHeight);
        // A banner that is already up is only moved. It keeps the slot it was opened with and is
        // not raised above overlays opened since.
        if (!m_Banner.open) {
            open(m_Banner, c.slot);
        }
        break;
    case W::HideBanner:
        shut(m_Banner);
        break;
    case W::ShowPromo:
        // The height of 0 has no effect, since placeAt takes the point branch for the promo window
        // and sizes only the banner there.
        placeAt(m_Promo, c, 0);
        if (!m_Promo.open) {
            open(m_Promo, c.slot);
        }
        break;
    case W::HidePromo:
        shut(m_Promo);
        break;
    case W::ShowExit:
        open(m_Exit, c.slot);
        break;
    case W::HideExit:
        shut(m_Exit);
        break;
    case W::ShowRating:
        // The rating dialog belongs to no ad object: its slot is 0, its answer carries no slot,
        // and Forget leaves it up.
        open(m_Rating, 0);
        break;
    case W::Forget:
        for (Overlay* o : {&m_Video, &m_Interstitial, &m_Banner, &m_Promo, &m_Exit}) {
            // Both tests are needed, because a shut overlay still holds the slot of its last ad.
            if (o->open && o->slot == c.slot) {
                shut(*o);
                // A video taken down this way does not go through finishVideo and is not reported
                // to the host, so the audio is released here.
                if (o == &m_Video && m_AudioHeld) {
                    holdAudio(false);
                }
            }
        }
        break;
    }
}

void DesktopScreen::holdAudio(bool hold) {
    if (hold) {
        // The old state must be read before the two calls below change it, or the release would
        // restore the hold itself.
        m_MusicWasPaused = engine::Audio::musicPaused();
        m_SoundsWereMuted = engine::Audio::soundsMuted();
        engine::Audio::pauseMusic();
        engine::Audio::setSoundsMuted(true);
    } else {
        // Music the game had paused before the video stays paused, and sounds return to the mute
        // state they had.
        if (!m_MusicWasPaused) {
            engine::Audio::resumeMusic();
        }
        engine::Audio::setSoundsMuted(m_SoundsWereMuted);
    }
    m_AudioHeld = hold;
}

// ---- answers --------------------------------------------------------------------------------

bool DesktopScreen::answer(Answer a) {
    // The top-most open overlay answers: dialogs over full-screen ads.
    if (m_Rating.open && (a == Answer::Rate || a == Answer::Later || a == Answer::Close)) {
        // Later and Close both count as not rated.
        answerRating(a == Answer::Rate);
        return true;
    }
    if (m_Exit.open && (a == Answer::Quit || a == Answer::Cancel || a == Answer::Close)) {
        // Close counts as Cancel here, so only Quit reports that the player wants to leave.
        answerExit(a == Answer::Quit);
        return true;
    }
    // An open dialog passes over answers it does not know, so WatchToEnd reaches an open video
    // even with the exit dialog up.
    if (m_Video.open && (a == Answer::WatchToEnd || a == Answer::Close)) {
        // Close also counts as watched once the time has run out: with 3 seconds left it reports
        // false, with 0 left true.
        finishVideo(a == Answer::WatchToEnd || m_VideoLeft <= 0.0f);
        return true;
    }
    if (m_Interstitial.open && a == Answer::Close) {
        closeInterstitial();
        return true;
    }
    return false;
}

void DesktopScreen::finishVideo(bool watched) {
    // The overlay is down and the audio is back before the host hears of it, so anything the
    // report sets off finds the video closed.
    shut(m_Video);
    if (m_AudioHeld) {
        holdAudio(false);
    }
    m_Host.playerFinishedVideo(m_Video.slot, watched);
}

void DesktopScreen::closeInterstitial() {
    shut(m_Interstitial);
    m_Host.playerClosed(m_Interstitial.slot);
}

void DesktopScreen::answerExit(bool quit) {
    shut(m_Exit);
    m_Host.playerAnsweredExit(m_Exit.slot, quit);
}

void DesktopScreen::answerRating(bool rated) {
    shut(m_Rating);
    m_Host.playerAnsweredRating(rated);
}

// ---- per frame --------------------------------------------------------------------------------

void DesktopScreen::Update() {
    // A scripted showing ends one frame after it appeared, so it is drawn once.
    if (m_Video.open && m_Scripted != DesktopScreenCommand::Scripted::No) {
        // Only Watched reports a full viewing; Closed ends the video as not watched.
        finishVideo(m_Scripted == DesktopScreenCommand::Scripted::Watched);
    }
    if (m_Interstitial.open && m_ScriptedInterstitial != DesktopScreenCommand::Scripted::No) {
        closeInterstitial();
    }
    // Commands come after the scripted endings above. The other way round, a scripted showing
    // would be taken down in the frame that opened it, before it was drawn.
    for (const DesktopScreenCommand& c : m_Host.takeScreenCommands()) {
        apply(c);
    }
    // Ads play on real time: a paused game (time scale 0) does not stop them.
    const float dt = engine::Time::unscaledDeltaTime();
    if (m_Video.open) {
        m_VideoPlayed += dt;
        // The time left stops at 0 but does not close the video: an unscripted one stays up until
        // it is answered, replaced or forgotten.
        m_VideoLeft = std::max(0.0f, m_VideoLength - m_VideoPlayed);
        m_Progress->fillAmount = std::min(1.0f, m_VideoPlayed / m_VideoLength);
        // Rounded up, so 2.1 seconds left reads as 3 and the closing text appears only when
        // nothing is left.
        const int seconds = static_cast<int>(std::ceil(m_VideoLeft));
        m_Countdown->text =
            seconds > 0 ? "Reward in " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds")
                        : "Reward earned! Close to continue";
        // One sweep takes 1.6 seconds. At 2.0 seconds played the remainder is 0.4, the sweep 0.25
        // and the beam's x -230 + 115 = -115.
        const float sweep = std::fmod(m_VideoPlayed, 1.6f) / 1.6f;
        // 230 is half of the picture's width of 570 less the beam's 110, so the beam runs from
        // edge to edge without leaving the picture.
        m_VideoBeam->setAnchoredPosition({-230.0f + 460.0f * sweep, 0});
    }
    if (m_Promo.open) {
        // This clock is not reset when the window opens, so the beam goes on from where it
        // stopped.
        m_PromoPlayed += dt;
        const float sweep = std::fmod(m_PromoPlayed, 1.2f) / 1.2f;
        // 83 is half of 206 less 40, the widths of the promo picture and its beam, which keeps the
        // beam inside here too.
        m_PromoBeam->setAnchoredPosition({-83.0f + 166.0f * sweep, 0});
    }
}

} // namespace roadlet
