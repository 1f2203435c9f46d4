/*
 * Turns the SFX and loop lists into audio sources, one for each clip, and plays, stops and fades
 * them by sound name. Init has to run first, as it fills the map that the other calls search.
 * Playing and fading in choose one source through PickSource, while Stop and the fade-out act on
 * whichever sources of that name PlayingSources finds busy at that moment. An unknown name makes
 * no sound and throws nothing.
 */
#include "game/core/SoundManager.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/R.h"

#include <fmt/core.h>

namespace fk {

void SoundManager::Init() {
    if (get) {
        gameObject().Destroy();
    } else {
        gameObject().KeepAcrossScenes();
        get = this;
    }
    sounds.clear();
    InitDico(dicoSFX);
    InitDico(dicoLoops);
}

void SoundManager::InitDico(const SoundList& list, bool loop) {
    for (const auto& [soundName, sound] : list) {
        const std::string& mixerName = sound.mixer.empty() ? DefaultSFXMixer : sound.mixer;
        // Sources keep a pointer to their group. Entries of a std::map stay where they are when
        // others are added, so the pointer holds for as long as the entry is not erased.
        const AudioGroup& mixer = mixers.try_emplace(mixerName, AudioGroup{.name = mixerName}).first->second;
        std::vector<Ref<AudioSource>> sources;
        for (const std::string& clip : sound.clips) {
            auto& source = gameObject().AddComponent<AudioSource>();
            source.clip = clip;
            source.loop = loop;
            source.volume = sound.volume;
            source.group = &mixer;
            sources.emplace_back(source);
        }
        sounds[soundName] = std::move(sources);
    }
}

void SoundManager::Play(const std::string& soundName, float delay) {
    if (!R::get->hasSFX)
        return;
    const auto last = lastPlayedDic.find(soundName);
    // A sound last played at 10.0 with a delay of 0.5 is dropped up to 10.5 and plays at 10.6. A
    // dropped call leaves the stored time alone, so steady requests cannot hold a sound back for
    // good.
    if (delay > 0 && last != lastPlayedDic.end() && Time::Now() <= last->second + delay)
        return;
    lastPlayedDic[soundName] = Time::Now();

    if (!sounds.contains(soundName))
        Report(fmt::format("<color=purple> Sound : <b>{}</b> doesnt exist in sound manager</color>", soundName));
    else if (const Ref<AudioSource> source = PickSource(soundName); source && !source->clip.empty())
        source->PlayOneShot();
    else
        Report(fmt::format("<color=purple> Should play : <b>{}</b> but clip is null </color>", soundName));
}

void SoundManager::Stop(const std::string& soundName) {
    for (const Ref<AudioSource>& source : PlayingSources(soundName))
        source->Stop();
}

void SoundManager::FadeIn(const std::string& soundName, float duration) {
    FadeInFrom(dicoLoops, soundName, duration);
}

void SoundManager::FadeInSFX(const std::string& soundName, float duration) {
    FadeInFrom(dicoSFX, soundName, duration);
}

void SoundManager::FadeInFrom(const SoundList& list, const std::string& soundName, float duration) {
    const Ref<AudioSource> source = PickSource(soundName);
    // The contains test keeps at() below from throwing when the name is only in the other list.
    if (!source || !list.contains(soundName))
        return;
    source->volume = 0;
    source->Play();
    // The target comes from the data, since the source's own volume has just been set to 0.
    tween::Field(*source, source->volume, list.at(soundName).volume, duration).Eased(Ease::OutQuad).Unscaled();
}

void SoundManager::FadeOutAndStop(const std::string& soundName, float duration) {
    for (const Ref<AudioSource>& source : PlayingSources(soundName)) {
        tween::Field(*source, source->volume, 0, duration)
            .Eased(Ease::InQuad)
            .Unscaled()
            .OnComplete([this, source, soundName, volume = source->volume] {
                StopFromFade(soundName, volume);
                // A clip that ran out during the fade would otherwise stay mute for good.
                source->volume = volume;
            });
    }
}

void SoundManager::StopFromFade(const std::string& soundName, float originalVolume) {
    // Takes in each source of the name that is playing now, even one that started after the fade
    // did.
    for (const Ref<AudioSource>& source : PlayingSources(soundName)) {
        source->volume = originalVolume;
        source->Stop();
    }
}

void SoundManager::TurnOnSFX() {
    R::get->hasSFX = true;
}

void SoundManager::TurnOffSFX() {
    R::get->hasSFX = false;
}

Ref<AudioSource> SoundManager::PickSource(const std::string& soundName) const {
    const auto found = sounds.find(soundName);
    return found == sounds.end() || found->second.empty() ? nullptr : cosmeticDice.Pick(found->second);
}

std::vector<Ref<AudioSource>> SoundManager::PlayingSources(const std::string& soundName) const {
    std::vector<Ref<AudioSource>> playing;
    if (const auto found = sounds.find(soundName); found != sounds.end())
        std::ranges::copy_if(found->second, std::back_inserter(playing), &AudioSource::IsPlaying);
    return playing;
}

void SoundManager::Report(const std::string& message) const {
    if (!ignoreSoundDebugLogs)
        console::Log(message);
}

} // namespace fk
