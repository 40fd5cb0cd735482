/*
 * Passes the game's sound calls to one exchangeable backend and keeps the settings that outlive a
 * single call: volumes, mute, pause and the name of the music. The state starts with a silent
 * backend that only logs, so the calls work before a device is open. useMixer swaps in the
 * SDL_mixer backend, or a silent one if no device opens. The backend pointer is never left null,
 * which is why the functions use it unchecked.
 */
#include "engine/Audio.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>

#if defined(__linux__)
// ALSA's library prints its own complaints straight to stderr (a dozen lines on a machine without
// a sound card) before SDL can tell us anything. Its messages go to our log file instead, at debug
// level; the one line a player sees is ours.
extern "C" {
// Formats one message into a fixed buffer, so text beyond 511 characters is cut. A missing file or
// function name becomes "?", and the error number is added only when it is not 0.
static void roadletAlsaMessage(const char* file, int line, const char* function, int err, const char* fmt,
                               ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    roadlet::engine::logDebug(std::string("ALSA ") + (file != nullptr ? file : "?") + ":" +
                              std::to_string(line) + " " + (function != nullptr ? function : "?") + ": " +
                              text + (err != 0 ? " (" + std::to_string(err) + ")" : ""));
}
}
#endif

namespace roadlet::engine {
namespace {

void quietAlsa() {
#if defined(__linux__)
    // Only when SDL will load ALSA at all; the library stays loaded for SDL to use.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) {
        return;
    }
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // Looked up at run time, so the program needs no link to ALSA and still starts on a machine
    // without it.
    auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set != nullptr) {
        set(&roadletAlsaMessage);
    }
#endif
}

// Plays nothing and writes each call down for Audio::silentLog, for example "music theme loop" for
// looping music called theme. Volumes are not recorded.
class SilentAudio final : public AudioBackend {
public:
    std::vector<std::string> log;
    void playSound(std::string_view name, float) override { log.push_back("sound " + std::string(name)); }
    void playMusic(std::string_view name, bool loop, float) override {
        log.push_back("music " + std::string(name) + (loop ? " loop" : ""));
    }
    void stopMusic() override { log.emplace_back("stop"); }
    void pauseMusic() override { log.emplace_back("pause"); }
    void resumeMusic() override { log.emplace_back("resume"); }
    void setMusicVolume(float) override {}
};

class MixerAudio final : public AudioBackend {
public:
    // False, with the reason in `why`, when there is no sound to be had.
    bool open(std::string& why) {
        // Has to come before SDL starts its audio, since ALSA may complain as soon as SDL looks
        // for devices.
        quietAlsa();
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
            return false;
        }
        Mix_Init(MIX_INIT_OGG);
        // Stereo at 44100 Hz with a buffer of 1024 sample frames, which is about 23 ms of sound.
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            why = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(16);
        m_Open = true;
        return true;
    }
    ~MixerAudio() override {
        // A failed open has already undone its own steps, so there is nothing to close.
        if (!m_Open) {
            return;
        }
        // Playback stops first, then the sounds and music are freed, and the device closes last,
        // so the mixer never reads freed data.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [name, chunk] : m_Chunks) {
            Mix_FreeChunk(chunk);
        }
        if (m_Music != nullptr) {
            Mix_FreeMusic(m_Music);
        }
        Mix_CloseAudio();
        Mix_Quit();
    }

    void playSound(std::string_view name, float volume) override {
        Mix_Chunk* chunk = chunkFor(name);
        if (chunk == nullptr) {
            return;
        }
        // Takes any free channel of the 16. When all are busy the result is negative and the sound
        // is dropped.
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0) {
            // The volume belongs to the channel, which is known only after the sound has started.
            // A reused channel would otherwise keep the volume of its last sound.
            Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
        }
    }
    void playMusic(std::string_view name, bool loop, float volume) override {
        // Looked up before the old music is halted, so an unknown name leaves that music playing.
        auto clip = Resources::loadAudio("music/" + std::string(name), true);
        if (!clip) {
            return;
        }
        Mix_HaltMusic();
        if (m_Music != nullptr) {
            Mix_FreeMusic(m_Music);
        }
        // The old music is already freed, so a failed load must leave null here; the next call or
        // the destructor would otherwise free it again.
        m_Music = Mix_LoadMUS(clip->file.c_str());
        if (m_Music == nullptr) {
            logError("cannot play the music " + clip->file.string() + ": " + Mix_GetError());
            return;
        }
        Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
        Mix_PlayMusic(m_Music, loop ? -1 : 1);
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME)); }

private:
    // Loads each sound on first use and keeps it until the backend is destroyed. Failures are
    // cached as null too, so a missing sound is not searched for and logged at each play.
    Mix_Chunk* chunkFor(std::string_view name) {
        if (auto it = m_Chunks.find(name); it != m_Chunks.end()) {
            return it->second;
        }
        Mix_Chunk* chunk = nullptr;
        if (auto clip = Resources::loadAudio("sounds/" + std::string(name), false)) {
            chunk = Mix_LoadWAV(clip->file.c_str());
            if (chunk == nullptr) {
                logError("cannot load the sound " + clip->file.string() + ": " + Mix_GetError());
            }
        }
        m_Chunks.emplace(std::string(name), chunk);
        return chunk;
    }

    bool m_Open = false;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Mix_Chunk*, std::less<>> m_Chunks;
    Mix_Music* m_Music = nullptr;
};

struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudio>();
    bool muted = false;
    bool musicPaused = false;
    float soundVolume = 1.0f;
    float musicVolume = 0.6f;
    std::string music;
};

AudioState& audio() {
    static AudioState s;
    return s;
}

} // namespace

// Mute covers sounds only, and music goes on. A muted sound is dropped, not kept for later.
void Audio::playSound(std::string_view name) {
    if (!audio().muted) {
        audio().backend->playSound(name, audio().soundVolume);
    }
}

void Audio::playMusic(std::string_view name, bool loop) {
    audio().music = name;
    audio().backend->playMusic(name, loop, audio().musicVolume);
    // The pause outlasts a change of music: a new piece is started and paused at once, so
    // resumeMusic has something to continue.
    if (audio().musicPaused) {
        audio().backend->pauseMusic();
    }
}

void Audio::stopMusic() {
    audio().music.clear();
    audio().backend->stopMusic();
}

void Audio::pauseMusic() {
    audio().musicPaused = true;
    audio().backend->pauseMusic();
}

void Audio::resumeMusic() {
    audio().musicPaused = false;
    audio().backend->resumeMusic();
}

bool Audio::musicPaused() {
    return audio().musicPaused;
}
const std::string& Audio::currentMusic() {
    return audio().music;
}
void Audio::setSoundsMuted(bool muted) {
    audio().muted = muted;
}
bool Audio::soundsMuted() {
    return audio().muted;
}
void Audio::setSoundVolume(float volume) {
    audio().soundVolume = std::clamp(volume, 0.0f, 1.0f);
}
// The clamped value is stored as well as passed on, because playMusic hands it over again with
// each new piece. The mixer scales it to whole steps of 128, so 0.6 becomes 76.
void Audio::setMusicVolume(float volume) {
    audio().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    audio().backend->setMusicVolume(audio().musicVolume);
}
float Audio::soundVolume() {
    return audio().soundVolume;
}
float Audio::musicVolume() {
    return audio().musicVolume;
}

void Audio::useMixer() {
    auto mixer = std::make_unique<MixerAudio>();
    std::string why;
    if (mixer->open(why)) {
        audio().backend = std::move(mixer);
    } else {
        logWarning("no sound device (" + why + "): playing without sound");
        useSilent();
    }
}

void Audio::useSilent() {
    audio().backend = std::make_unique<SilentAudio>();
}

// Null selects the silent backend, which keeps the pointer usable at all times.
void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    audio().backend = backend ? std::move(backend) : std::make_unique<SilentAudio>();
}

// The list belongs to the silent backend, so the reference ends when that backend is replaced.
// With another backend it is a shared empty list.
const std::vector<std::string>& Audio::silentLog() {
    static const std::vector<std::string> none;
    auto* silent = dynamic_cast<SilentAudio*>(audio().backend.get());
    return silent != nullptr ? silent->log : none;
}

void Audio::resetToStartup() {
    // The sound device stays open (a game started again opens the same one); everything the game
    // set goes back to the start-up state, and a silent backend forgets what it heard.
    AudioState& s = audio();
    s.backend->stopMusic();
    // Taken out before the state is overwritten, because assigning a fresh AudioState would
    // destroy the backend and close the device with it.
    std::unique_ptr<AudioBackend> backend = std::move(s.backend);
    if (dynamic_cast<SilentAudio*>(backend.get()) != nullptr) {
        backend = std::make_unique<SilentAudio>();
    }
    s = AudioState{};
    s.backend = std::move(backend);
    // A kept device still has the volume the game set, so the start-up value is sent to it.
    s.backend->setMusicVolume(s.musicVolume);
}

} // namespace roadlet::engine
