#pragma once
// Named sound effects and music. The game plays sounds by name ("click" plays sounds/click) and
// music by name (music/garage). Muting the effects keeps the music; pausing the music keeps the
// effects. The real backend plays through SDL_mixer; the silent one (tests, headless runs without
// sound) only keeps a record of what was asked.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet::engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playSound(std::string_view name, float volume) = 0;
    virtual void playMusic(std::string_view name, bool loop, float volume) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

class Audio {
public:
    static void playSound(std::string_view name);
    static void playMusic(std::string_view name, bool loop = true);
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();
    static bool musicPaused();
    static const std::string& currentMusic();
    static void setSoundsMuted(bool muted);
    static bool soundsMuted();
    static void setSoundVolume(float volume);
    static void setMusicVolume(float volume);
    static float soundVolume();
    static float musicVolume();

    // The SDL_mixer backend; falls back to the silent one (with a log line) when no audio device
    // can be opened.
    static void useMixer();
    static void useSilent();
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    // What the silent backend heard ("sound click", "music garage", "pause", ...).
    static const std::vector<std::string>& silentLog();
    static void resetToStartup();
};

} // namespace roadlet::engine
