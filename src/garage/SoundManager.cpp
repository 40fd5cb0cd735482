/*
 * Turns a sound enumerator into the text the audio player takes; Click goes through the enum
 * overload, while the text overload hands its name on unchecked.
 */
#include "garage/SoundManager.h"

#include "engine/Audio.h"

namespace roadlet {

std::string_view SoundManager::nameOf(SoundName sound) {
    switch (sound) {
    case SoundName::click:
        return "click";
    case SoundName::soundAddCounts:
        return "soundAddCounts";
    case SoundName::buyNewEle:
        return "buyNewEle";
    case SoundName::unlockMapUnit:
        return "unlockMapUnit";
    case SoundName::unlockEle:
        return "unlockEle";
    case SoundName::composeEle:
        return "composeEle";
    }
    // Reached only by a value cast from outside the enumerators, which then sounds as a click.
    return "click";
}

void SoundManager::Click() {
    PlaySound(SoundName::click);
}

void SoundManager::PlaySound(SoundName sound) {
    engine::Audio::playSound(nameOf(sound));
}

void SoundManager::PlaySound(std::string_view name) {
    engine::Audio::playSound(name);
}

} // namespace roadlet
