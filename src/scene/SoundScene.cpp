// The sound table and the one-shot player, with every clip made by the
// synthesizer at start: short clicks and ticks for the interface, chimes for
// rewards, thuds and crunches for rocks, whooshes for transitions and two
// looping tunes for the menu and the credits.
#include <functional>
#include <vector>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Audio/AudioOptionsManager.h"
#include "game/Scripts/Audio/OverlappingSounds.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/Slider.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"

namespace scene {

namespace {

using pf::Envelope;
using pf::Note;
using pf::Synth;
using pf::Tone;
using pf::Waveform;
using Samples = std::vector<float>;

// Pitches in the tables below are MIDI note numbers, where 60 is middle C, 69 the A above it, and
// 12 steps make an octave; the tones themselves take hertz, so note numbers must pass through here
// first.
float hz(int midi) { return Synth::noteHz(midi); }

// ---- building blocks ----

Samples click(Synth& s, float freq, float seconds, float volume) {
    // The pitch falls to 0.6 of its start, so the 1400 Hz interface click ends at 840 Hz. The
    // envelope times are fixed and do not scale with the length, unlike those of whoosh and thud.
    return s.tone({Waveform::Triangle, freq, freq * 0.6f, seconds, volume, 0.25f, {0.001f, 0.01f, 0.2f, 0.02f}});
}

// Glides between two pitches with no noise mixed in. Passing the same pitch twice, as Click_1 does
// with note 84, gives a steady tone.
Samples blip(Synth& s, float from, float to, float seconds, float volume) {
    return s.tone({Waveform::Sine, from, to, seconds, volume, 0.0f, {0.003f, 0.02f, 0.5f, 0.03f}});
}

Samples whoosh(Synth& s, float from, float to, float seconds, float volume) {
    // The three times are fractions of the length, 0.4 + 0.2 + 0.4, so they fill it exactly at any
    // duration: 0.35 s splits into 0.14, 0.07 and 0.14 s. The third value, 0.6, is a level and
    // must not be scaled.
    Envelope e{seconds * 0.4f, seconds * 0.2f, 0.6f, seconds * 0.4f};
    return s.tone({Waveform::Sine, from, to, seconds, volume, 0.85f, e});
}

Samples thud(Synth& s, float from, float seconds, float volume, float noise) {
    // The pitch drops to 0.35 of its start, which gives the sense of weight: Dynamite falls from
    // 160 to 56 Hz. The noise share is left to the caller, since an explosion needs far more of it
    // than the body under a pickaxe hit.
    return s.tone({Waveform::Sine, from, from * 0.35f, seconds, volume, noise, {0.001f, seconds * 0.3f, 0.3f, seconds * 0.5f}});
}

/// Notes one after another, each ringing on over the next ones.
Samples arpeggio(Synth& s, std::vector<int> notes, float step, float ring, float volume, Waveform w) {
    // Starts empty and relies on mixInto to lengthen the buffer as later notes reach past its end.
    Samples out;
    float at = 0;
    for (int n : notes) {
        // A ring longer than the step makes neighbours overlap. FinishedCrafting starts its notes
        // at 0, 0.07, 0.14 and 0.21 s with a ring of 0.45 s, so the first still sounds when the
        // last one enters.
        Synth::mixInto(out, s.tone({w, hz(n), 0, ring, volume, 0.0f, {0.004f, 0.08f, 0.35f, ring * 0.6f}}), at);
        at += step;
    }
    return out;
}

Samples bell(Synth& s, int note, float seconds, float volume) {
    // The tone is kept in a variable because the partial below reuses it; only the pitch, volume
    // and length are changed, so the waveform and envelope carry over.
    Tone t{Waveform::Sine, hz(note), 0, seconds, volume, 0.0f, {0.002f, 0.1f, 0.25f, seconds * 0.7f}};
    Samples out = s.tone(t);
    t.startHz = hz(note) * 2.76f;  // an inharmonic partial makes it ring like glass
    t.volume = volume * 0.35f;
    // The partial is both quieter and shorter than the note: a bell of 0.6 s at volume 0.4 gets a
    // partial of 0.36 s at 0.14.
    t.seconds = seconds * 0.6f;
    Synth::mixInto(out, s.tone(t));
    return out;
}

// ---- the two tunes ----

Samples menuTune(Synth& s) {
    // A calm loop in A minor: a triangle melody over a soft sine bass.
    const std::vector<Note> melody = {
        {hz(69), 1}, {hz(72), 1}, {hz(76), 1}, {hz(72), 1}, {hz(74), 1}, {hz(77), 1}, {hz(76), 2},
        {hz(72), 1}, {hz(71), 1}, {hz(67), 1}, {hz(71), 1}, {hz(69), 3}, {0, 1},
    };
    // Four notes of 4 beats make 16, the same as the melody, whose two lines hold 8 beats each
    // once the closing one-beat entry without a pitch is counted. Change both parts together, or
    // one runs on past the other and the loop point shows.
    const std::vector<Note> bass = {
        {hz(45), 4}, {hz(50), 4}, {hz(43), 4}, {hz(45), 4},
    };
    // Pitch and length stay 0 in the tone because the note list carries them. The bass below must
    // be given the same tempo, 96, to stay in step.
    Samples out = s.tune(melody, 96, {Waveform::Triangle, 0, 0, 0, 0.32f, 0.0f, {0.01f, 0.12f, 0.55f, 0.18f}});
    Synth::mixInto(out, s.tune(bass, 96, {Waveform::Sine, 0, 0, 0, 0.3f, 0.0f, {0.05f, 0.3f, 0.6f, 0.5f}}));
    return out;
}

Samples creditsTune(Synth& s) {
    // A brighter, slower loop in C major for the rolling credits.
    const std::vector<Note> melody = {
        {hz(72), 2}, {hz(76), 1}, {hz(79), 1}, {hz(81), 2}, {hz(79), 2},
        {hz(77), 1}, {hz(76), 1}, {hz(74), 2}, {hz(72), 4},
    };
    // Again 16 beats against a melody of 8 + 8, so that both parts reach the loop point together.
    const std::vector<Note> bass = {
        {hz(48), 4}, {hz(53), 4}, {hz(55), 4}, {hz(48), 4},
    };
    Samples out = s.tune(melody, 80, {Waveform::Sine, 0, 0, 0, 0.35f, 0.0f, {0.02f, 0.2f, 0.6f, 0.3f}});
    // The same melody a second time as a square wave, at 0.05 against the sine's 0.35: it adds an
    // edge to the tone without being heard as another voice.
    Synth::mixInto(out, s.tune(melody, 80, {Waveform::Square, 0, 0, 0, 0.05f, 0.0f, {0.02f, 0.2f, 0.5f, 0.3f}}));
    Synth::mixInto(out, s.tune(bass, 80, {Waveform::Triangle, 0, 0, 0, 0.3f, 0.0f, {0.05f, 0.4f, 0.6f, 0.6f}}));
    return out;
}

// ---- the sound table ----

struct SoundDef {
    const char* name;
    Sounds::AudioTypes type;
    float volume;
    bool loop;
    // A recipe rather than finished samples: nothing is synthesized until buildSound calls it,
    // once for each row.
    std::function<Samples(Synth&)> make;
};

constexpr auto kEffect = Sounds::AudioTypes::soundEffect;
constexpr auto kMusic = Sounds::AudioTypes::music;
// The music's full volume; the finale's fades work between this and 0.
constexpr float kMusicVolume = 0.565f;

std::vector<SoundDef> soundTable() {
    return {
        {"UI_Click1", kEffect, 0.7f, false, [](Synth& s) { return click(s, 1400, 0.045f, 0.6f); }},
        {"Click_1", kEffect, 0.7f, false,
         [](Synth& s) {
             Samples out = click(s, 900, 0.05f, 0.55f);
             // Enters 0.02 s late, so the click's attack is heard before the tone.
             Synth::mixInto(out, blip(s, hz(84), hz(84), 0.08f, 0.25f), 0.02f);
             return out;
         }},
        {"HoverUI", kEffect, 0.35f, false, [](Synth& s) { return click(s, 2200, 0.025f, 0.35f); }},
        {"CantAfford", kEffect, 0.6f, false,
         [](Synth& s) {
             Tone t{Waveform::Square, 220, 200, 0.11f, 0.25f, 0.0f, {0.003f, 0.03f, 0.7f, 0.03f}};
             Samples out = s.tone(t);
             t.startHz = 165;
             t.endHz = 150;
             // The same tone, now lower, starts at 0.13 s. The first lasts 0.11 s, which leaves a
             // gap of 0.02 s and makes two separate buzzes.
             Synth::mixInto(out, s.tone(t), 0.13f);
             return out;
         }},
        {"CardHover", kEffect, 0.4f, false, [](Synth& s) { return blip(s, hz(88), hz(90), 0.06f, 0.3f); }},
        {"CardPop", kEffect, 0.7f, false, [](Synth& s) { return blip(s, 300, 900, 0.09f, 0.5f); }},
        {"CardWoosh", kEffect, 0.6f, false, [](Synth& s) { return whoosh(s, 400, 2400, 0.35f, 0.4f); }},
        {"Pop", kEffect, 0.7f, false, [](Synth& s) { return blip(s, 500, 1300, 0.07f, 0.5f); }},
        {"Merge", kEffect, 0.6f, false,
         [](Synth& s) {
             Samples out = blip(s, hz(60), hz(67), 0.25f, 0.3f);
             // One glide rises from note 60 and the other falls from 74; they meet on 67 after
             // 0.25 s. The bell comes in at 0.22 s, just before they meet.
             Synth::mixInto(out, blip(s, hz(74), hz(67), 0.25f, 0.3f));
             Synth::mixInto(out, bell(s, 79, 0.4f, 0.3f), 0.22f);
             return out;
         }},
        {"Crafting...", kEffect, 0.5f, true,
         [](Synth& s) {
             // Two hammer taps on metal per loop.
             Samples out(static_cast<std::size_t>(0.5f * pf::AudioClip::kSampleRate), 0.0f);
             for (float at : {0.0f, 0.25f}) {
                 Synth::mixInto(out, s.tone({Waveform::Square, 1800, 900, 0.06f, 0.2f, 0.5f, {0.001f, 0.02f, 0.2f, 0.03f}}), at);
                 Synth::mixInto(out, bell(s, 86, 0.18f, 0.15f), at);
             }
             // Mixing may have lengthened the buffer, so it is set back to exactly half a second.
             // With taps at 0 and 0.25 s, the wrap then keeps the same 0.25 s spacing; any extra
             // tail would make the hammering limp.
             out.resize(static_cast<std::size_t>(0.5f * pf::AudioClip::kSampleRate));
             return out;
         }},
        {"CraftingDone", kEffect, 0.7f, false,
         [](Synth& s) { return s.chord({hz(72), hz(76), hz(79)}, {Waveform::Triangle, 0, 0, 0.7f, 0.6f, 0, {0.005f, 0.1f, 0.5f, 0.45f}}); }},
        {"FinishedCrafting", kEffect, 0.7f, false,
         [](Synth& s) { return arpeggio(s, {72, 76, 79, 84}, 0.07f, 0.45f, 0.3f, Waveform::Triangle); }},
        {"Equip", kEffect, 0.7f, false,
         [](Synth& s) {
             Samples out = s.tone({Waveform::Square, 700, 280, 0.12f, 0.25f, 0.4f, {0.001f, 0.04f, 0.3f, 0.06f}});
             Synth::mixInto(out, bell(s, 81, 0.3f, 0.2f), 0.01f);
             return out;
         }},
        {"FoundArtifact", kEffect, 0.8f, false,
         [](Synth& s) { return arpeggio(s, {76, 79, 83, 88, 91}, 0.06f, 0.6f, 0.25f, Waveform::Sine); }},
        {"LevelUp", kEffect, 0.8f, false,
         [](Synth& s) {
             Samples out = arpeggio(s, {67, 72, 76}, 0.1f, 0.25f, 0.3f, Waveform::Square);
             // The chord lands at 0.3 s, where a fourth note of the 0.1 s steps would have fallen,
             // so it completes the run in rhythm.
             Synth::mixInto(out, s.chord({hz(72), hz(76), hz(79), hz(84)}, {Waveform::Triangle, 0, 0, 0.8f, 0.6f, 0, {0.01f, 0.1f, 0.6f, 0.5f}}), 0.3f);
             return out;
         }},
        {"DiamodSound1", kEffect, 0.7f, false, [](Synth& s) { return bell(s, 88, 0.6f, 0.4f); }},
        {"DiamodSound2", kEffect, 0.7f, false, [](Synth& s) { return bell(s, 91, 0.6f, 0.4f); }},
        {"DiamodSound3", kEffect, 0.7f, false, [](Synth& s) { return bell(s, 95, 0.7f, 0.4f); }},
        {"Dynamite", kEffect, 0.8f, false, [](Synth& s) { return thud(s, 160, 0.7f, 0.8f, 0.7f); }},
        {"EndingWoosh", kEffect, 0.7f, false, [](Synth& s) { return whoosh(s, 2000, 200, 1.3f, 0.45f); }},
        {"FadeIn", kEffect, 0.5f, false,
         [](Synth& s) {
             // The times 0.35, 0.05 and 0.2 add up to the chord's 0.6 s; adjust them together with
             // that length.
             Envelope e{0.35f, 0.05f, 0.9f, 0.2f};
             return s.chord({hz(64), hz(71)}, {Waveform::Sine, 0, 0, 0.6f, 0.5f, 0.15f, e});
         }},
        {"Transition", kEffect, 0.6f, false, [](Synth& s) { return whoosh(s, 300, 1800, 0.6f, 0.45f); }},
        {"Wave", kEffect, 0.4f, false, [](Synth& s) { return whoosh(s, 120, 400, 0.3f, 0.35f); }},
        {"StartMining", kEffect, 0.8f, false,
         [](Synth& s) {
             Samples out = s.tone({Waveform::Saw, hz(60), hz(67), 0.25f, 0.25f, 0, {0.02f, 0.05f, 0.8f, 0.05f}});
             // Starts as the 0.25 s glide ends, and contains note 67, the pitch that the glide
             // arrives at.
             Synth::mixInto(out, s.chord({hz(67), hz(72)}, {Waveform::Saw, 0, 0, 0.5f, 0.35f, 0, {0.01f, 0.1f, 0.6f, 0.3f}}), 0.25f);
             return out;
         }},
        {"OutOfTime", kEffect, 0.8f, false,
         [](Synth& s) {
             Samples out = s.tone({Waveform::Square, hz(67), hz(60), 0.3f, 0.22f, 0, {0.01f, 0.05f, 0.8f, 0.05f}});
             // Takes over at 0.3 s on note 60, where the first fall stops, and sinks another
             // octave to 48.
             Synth::mixInto(out, s.tone({Waveform::Square, hz(60), hz(48), 0.6f, 0.22f, 0, {0.01f, 0.1f, 0.6f, 0.4f}}), 0.3f);
             return out;
         }},
        {"MainMenuMusic", kMusic, kMusicVolume, true, menuTune},
        {"CreditsMusic", kMusic, kMusicVolume, true, creditsTune},
    };
}

}  // namespace

AudioManager& buildSound(pf::Engine& engine) {
    // The audio module has to be installed first: the manager and the one-shot sources below keep
    // pointers to this mixer's groups, so it must outlive them.
    pf::AudioMixer& mixer = pf::AudioModule::install(engine).mixer();
    pf::Scene& s = engine.scene();
    Synth synth;

    SceneObject& managerObject = s.create(object_names::kAudioManager);
    AudioManager& manager = managerObject.addComponent<AudioManager>();
    manager.musicEffectGroup = &mixer.music();
    manager.soundEffectsGroup = &mixer.effects();
    // The temporary table lives until the loop ends, so the reference to each row stays valid.
    // Rows enter the manager in table order.
    for (const SoundDef& d : soundTable()) {
        Sounds row;
        row.clipName = d.name;
        row.audioType = d.type;
        // The clip is rendered here, at start-up, so a longer or additional sound in the table
        // lengthens the start.
        row.audioClip = Synth::makeClip(d.name, d.make(synth));
        row.volume = d.volume;
        row.pitch = 1.0f;
        row.Loop = d.loop;
        manager.sounds.push_back(std::move(row));
    }

    SceneObject& oneShotObject = s.create(object_names::kOverlappingSounds);
    OverlappingSounds& oneShots = oneShotObject.addComponent<OverlappingSounds>();
    // Each kind of one-shot gets its own source on the shared object, with its own volume and
    // pitch. The returned pointers are kept, and all four go to the effects group, not the music.
    auto source = [&](float volume, float pitch) {
        pf::AudioSource& src = oneShotObject.addComponent<pf::AudioSource>();
        src.setVolume(volume);
        src.setPitch(pitch);
        src.setOutputGroup(&mixer.effects());
        return &src;
    };
    oneShots.pickaxeHitSource = source(0.5f, 1.0f);
    oneShots.rockBreakSource = source(0.6f, 1.0f);
    oneShots.popSource = source(0.45f, 1.0f);
    oneShots.beamSource = source(0.4f, 1.25f);
    // Pickaxe hits: a bright tick on stone, three slightly different strikes.
    auto hit = [&](float freq, float noise) {
        // Callers vary only the pitch and the noise share; the 180 Hz thud mixed in below is the
        // same for each strike, which keeps the three recognisable as one tool.
        Samples out = synth.tone({Waveform::Triangle, freq, freq * 0.5f, 0.09f, 0.5f, noise, {0.001f, 0.02f, 0.25f, 0.05f}});
        Synth::mixInto(out, thud(synth, 180, 0.08f, 0.3f, 0.3f));
        return out;
    };
    oneShots.pickaxeHitSound1 = Synth::makeClip("pickaxeHitSound1", hit(1500, 0.45f));
    oneShots.pickaxeHitSound2 = Synth::makeClip("pickaxeHitSound2", hit(1300, 0.55f));
    oneShots.pickaxeHitSound3 = Synth::makeClip("pickaxeHitSound3", hit(1750, 0.4f));
    // A rock breaking: a low crunch of noise.
    oneShots.rockBreakSound1 = Synth::makeClip("rockBreakSound1", thud(synth, 220, 0.35f, 0.7f, 0.75f));
    // A chest: a hollow wooden knock.
    oneShots.chestHitSound = Synth::makeClip(
        "chestHitSound", synth.tone({Waveform::Triangle, 320, 180, 0.14f, 0.6f, 0.2f, {0.001f, 0.03f, 0.3f, 0.08f}}));
    oneShots.popSound1 = Synth::makeClip("popSound1", blip(synth, 600, 1500, 0.06f, 0.45f));
    // A beam: a short electric zap.
    oneShots.beamSound1 = Synth::makeClip(
        "beamSound1", synth.tone({Waveform::Saw, 900, 300, 0.18f, 0.35f, 0.5f, {0.002f, 0.04f, 0.4f, 0.08f}}));

    // The returned reference is not needed here, because the component belongs to its scene
    // object.
    buildAudioOptions(s);
    return manager;
}

AudioOptionsManager& buildAudioOptions(pf::Scene& s) {
    SceneObject& optionsObject = s.create(object_names::kAudioOptionsManager);
    AudioOptionsManager& options = optionsObject.addComponent<AudioOptionsManager>();
    // The sliders stand at their minimum until the stored values are applied.
    auto slider = [&](const char* name, float y) {
        SceneObject& o = s.create(name, &optionsObject);
        o.setLocalPosition({0, y, 0});
        o.addComponent<pf::RectArea>(pf::Vec2{320, 24});
        o.addComponent<pf::Image>("", pf::Color{0.18f, 0.16f, 0.2f, 1});
        SceneObject& fillObject = s.create("Fill", &o);
        fillObject.addComponent<pf::RectArea>(pf::Vec2{320, 24});
        pf::Image& fill = fillObject.addComponent<pf::Image>("", pf::Color{0.95f, 0.74f, 0.25f, 1});
        // The fill lies over the track as its child, so it must let the pointer through to the
        // object that carries the slider.
        fill.raycastTarget = false;
        // Range and starting value: the lower bound is the manager's own constant, not 0, and the
        // value begins there.
        pf::Slider& sl = o.addComponent<pf::Slider>(AudioOptionsManager::kSliderMinimum, 1.0f,
                                                     AudioOptionsManager::kSliderMinimum);
        sl.fill = &fill;
        return &sl;
    };
    // The tracks are 24 high and centred at 20 and -20, which leaves 16 units between them.
    options.audioSlider = slider("AudioSlider", 20);
    options.musicSlider = slider("MusicSlider", -20);
    // The listeners outlive this function, so they copy a plain pointer; the manager must exist
    // for as long as its sliders can report changes.
    AudioOptionsManager* target = &options;
    // Listeners are attached only after both slider fields are set, so a handler never runs while
    // the sliders are still being built.
    options.audioSlider->onValueChanged.add([target](float v) { target->OnAudioSliderValueChange(v); });
    options.musicSlider->onValueChanged.add([target](float v) { target->OnMusicSliderValueChance(v); });
    return options;
}

}  // namespace scene
