/*
 * Turns the JSON description of the game's sounds into a SoundBook, collecting a message for each
 * fault instead of stopping. Read takes the sections in a fixed order: cues and loops come first,
 * because work, ambience and chime refer to them by name and are checked against what was
 * accepted. The Read helpers for single entries return an empty result for a bad one, and their
 * caller adds the fault text and leaves that entry out. A section that is missing is no fault, and
 * the rest of the book stays usable.
 */
#include "platform/sound/SoundBook.h"

#include <nlohmann/json.hpp>

namespace furrow {

namespace {

using Json = nlohmann::json;

// Reads the named numbers of an entry into their places; a number missing
// keeps its default, anything else is a fault of the whole entry.
struct NumberReader {
    const Json& entry;
    // Once false it stays false, so a reader can make all its reads and test this once at the end.
    bool good = true;

    void operator()(const char* key, float& into) {
        auto it = entry.find(key);
        if (it == entry.end()) return;
        if (it->is_number()) into = it->get<float>();
        else good = false;
    }
};

// Keeps the good names of a partly bad list: a list of "barn" and 3 yields barn and one fault.
std::vector<std::string> Texts(const Json& list, const std::string& where, std::vector<std::string>& faults) {
    std::vector<std::string> texts;
    if (!list.is_array()) {
        faults.push_back(where + ": not a list of names");
        return texts;
    }
    for (const Json& item : list)
        if (item.is_string()) texts.push_back(item.get<std::string>());
        else faults.push_back(where + ": a name is text");
    return texts;
}

// Names match exactly, in lower case. An unknown one gives nullopt, so that ReadCue refuses it and
// does not quietly play a sine.
std::optional<Waveform> WaveNamed(const std::string& name) {
    if (name == "sine") return Waveform::Sine;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "square") return Waveform::Square;
    if (name == "noise") return Waveform::Noise;
    return std::nullopt;
}

// One bad note refuses the whole cue, so a cue is never heard with some of its notes missing. An
// empty list is refused too.
std::optional<SoundCue> ReadCue(const Json& notes) {
    if (!notes.is_array() || notes.empty() || notes.size() > std::size_t(SoundCue::kMaxNotes)) return std::nullopt;
    SoundCue cue;
    for (const Json& n : notes) {
        if (!n.is_object()) return std::nullopt;
        CueNote note;
        NumberReader read{n};
        read("at", note.start);
        read("for", note.length);
        read("hz", note.frequency);
        read("to", note.glideTo);
        read("level", note.level);
        read("decay", note.decay);
        const std::optional<Waveform> wave = WaveNamed(n.value("wave", std::string("sine")));
        // A note may start at 0 and have level 0, but its length has to be above 0.
        if (!read.good || !wave || note.start < 0 || note.length <= 0 || note.level < 0) return std::nullopt;
        note.wave = *wave;
        cue.Add(note);
    }
    return cue;
}

std::optional<LoopShape> ReadLoop(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    LoopShape s;
    NumberReader read{j};
    read("noise", s.noise);
    read("lowpass", s.lowpass);
    read("highpass", s.highpass);
    read("tone", s.tone);
    read("toneLevel", s.toneLevel);
    read("wobble", s.wobble);
    read("wobbleDepth", s.wobbleDepth);
    read("pulse", s.pulse);
    read("pulseTone", s.pulseTone);
    read("pulseLevel", s.pulseLevel);
    read("pulseDecay", s.pulseDecay);
    read("chirps", s.chirps);
    read("chirpFrom", s.chirpFrom);
    read("chirpTo", s.chirpTo);
    read("chirpLevel", s.chirpLevel);
    // Defaults take part in this check: an entry giving only a lowpass of 80 is refused, because
    // highpass stays at 100. A wobbleDepth above 1 would turn the factor in LoopSound::Next
    // negative at its low.
    if (!read.good || s.highpass >= s.lowpass || s.wobbleDepth < 0 || s.wobbleDepth > 1) return std::nullopt;
    return s;
}

std::optional<EngineShape> ReadEngine(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    EngineShape e;
    NumberReader read{j};
    read("idle", e.idleFrequency);
    read("top", e.topFrequency);
    read("level", e.level);
    // An engine's pitch may not fall as it speeds up. An entry with only an idle of 150 is
    // refused, since the default top is 140.
    if (!read.good || e.idleFrequency <= 0 || e.topFrequency < e.idleFrequency || e.level < 0) return std::nullopt;
    return e;
}

std::shared_ptr<const MusicPattern> ReadMusic(const Json& j) {
    auto pattern = std::make_shared<MusicPattern>();
    // The file counts in beats per minute and the pattern in seconds per beat. Starting from the
    // default 0.75 gives a tempo of 80, so a file without a tempo keeps the default.
    float tempo = 60 / pattern->beatSeconds;
    NumberReader read{j};
    read("tempo", tempo);
    read("beats", pattern->lengthBeats);
    const Json* notes = j.contains("notes") ? &j.at("notes") : nullptr;
    if (!read.good || tempo <= 0 || pattern->lengthBeats <= 0 || !notes || !notes->is_array()) return nullptr;
    // Safe to divide, as the tempo was checked to be above 0: a tempo of 120 gives 0.5 seconds.
    pattern->beatSeconds = 60 / tempo;
    for (const Json& n : *notes) {
        // [beat, beats, hz, level]
        if (!n.is_array() || n.size() != 4) return nullptr;
        // The types are checked first because get throws on a text. One bad note drops the whole
        // tune.
        for (const Json& v : n)
            if (!v.is_number()) return nullptr;
        pattern->notes.push_back({n[0].get<float>(), n[1].get<float>(), n[2].get<float>(), n[3].get<float>()});
    }
    return pattern;
}

// Shared by the tables that map names to entries: read returns an optional T, and shape is the
// text telling an author what a good entry looks like. A bad entry costs only itself, with a fault
// such as "loops.wind: " followed by that text.
template <class T, class Reader>
void ReadTable(const Json& sounds, const char* key, std::map<std::string, T, std::less<>>& into, Reader read,
               const char* shape, std::vector<std::string>& faults) {
    auto it = sounds.find(key);
    if (it == sounds.end()) return;
    if (!it->is_object()) {
        faults.push_back(std::string(key) + ": not an object of names");
        return;
    }
    for (const auto& [name, value] : it->items()) {
        if (std::optional<T> made = read(value)) into[name] = *made;
        else faults.push_back(std::string(key) + "." + name + ": " + shape);
    }
}

// Needs book.loops filled beforehand, since an entry naming an unknown loop is refused. The fault
// gives the index in the list, counted from 0, because work entries have no names.
void ReadWork(const Json& list, SoundBook& book, std::vector<std::string>& faults) {
    if (!list.is_array()) {
        faults.push_back("work: not a list");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& w = list[i];
        // Yields an empty text for a missing key, a value of another type or an entry that is no
        // object, so the one check below covers all these cases.
        const auto text = [&](const char* key) {
            return w.is_object() && w.contains(key) && w.at(key).is_string() ? w.at(key).get<std::string>()
                                                                             : std::string();
        };
        WorkSound sound{text("type"), text("flag"), text("loop"), w.is_object() && w.value("moving", false)};
        if (sound.type.empty() || sound.flag.empty() || !book.FindLoop(sound.loop)) {
            faults.push_back("work[" + std::to_string(i) +
                             "]: {\"type\": component, \"flag\": field, \"loop\": a loop's name, \"moving\": bool}");
            continue;
        }
        book.work.push_back(std::move(sound));
    }
}

}  // namespace

const SoundCue* SoundBook::FindCue(std::string_view name) const {
    auto it = cues.find(name);
    return it == cues.end() ? nullptr : &it->second;
}

const LoopShape* SoundBook::FindLoop(std::string_view name) const {
    auto it = loops.find(name);
    return it == loops.end() ? nullptr : &it->second;
}

// A machine without an entry of its own gets the shared default, so a caller needs no null check.
// The reference points into the book and lasts no longer than it.
const EngineShape& SoundBook::EngineOf(std::string_view machine) const {
    auto it = engines.find(machine);
    return it == engines.end() ? engine : it->second;
}

SoundBook SoundBook::Read(const Json& sounds, std::vector<std::string>& faults) {
    SoundBook book;
    if (!sounds.is_object()) {
        faults.push_back("sounds: not an object");
        return book;
    }
    ReadTable(sounds, "cues", book.cues, ReadCue,
              "a cue is a list of 1-6 notes {\"at\", \"for\", \"hz\", \"to\", \"level\", \"decay\", \"wave\"}", faults);
    ReadTable(sounds, "loops", book.loops, ReadLoop, "a loop's numbers, highpass under lowpass", faults);
    // Read into a local table first so that the entry named "default" can be moved to book.engine.
    // Left in the table, it would also answer to a machine of that name.
    std::map<std::string, EngineShape, std::less<>> engines;
    ReadTable(sounds, "engines", engines, ReadEngine, "{\"idle\": Hz, \"top\": Hz not under idle, \"level\"}", faults);
    if (auto it = engines.find("default"); it != engines.end()) {
        book.engine = it->second;
        engines.erase(it);
    }
    book.engines = std::move(engines);
    if (sounds.contains("work")) ReadWork(sounds.at("work"), book, faults);
    if (auto it = sounds.find("ambience"); it != sounds.end() && it->is_object()) {
        book.ambienceScenes = Texts(it->value("scenes", Json::array()), "ambience.scenes", faults);
        // Loop names are checked against the accepted loops, so one whose own entry was refused is
        // reported here as well. Scene names are taken as they are.
        for (std::string& loop : Texts(it->value("loops", Json::array()), "ambience.loops", faults))
            if (book.FindLoop(loop)) book.ambienceLoops.push_back(std::move(loop));
            else faults.push_back("ambience.loops: no loop named " + loop);
    }
    if (auto it = sounds.find("music"); it != sounds.end() && it->is_object()) {
        book.musicScenes = Texts(it->value("scenes", Json::array()), "music.scenes", faults);
        // Null after a fault, so a book with bad music has none at all; the scene names are kept
        // even then.
        book.music = ReadMusic(*it);
        if (!book.music) faults.push_back("music: {\"tempo\", \"beats\", \"notes\": [[beat, beats, hz, level]...]}");
    }
    if (auto it = sounds.find("chime"); it != sounds.end() && it->is_object()) {
        book.chimePref = it->value("pref", std::string());
        book.chimeCue = it->value("cue", std::string());
        NumberReader read{*it};
        read("gap", book.chimeGap);
        // The cue has to be one accepted above, and a gap that is left out keeps its default. On a
        // fault the preference name is cleared, while the cue name and gap stay as read, so an
        // empty chimePref is the mark of a refused chime.
        if (book.chimePref.empty() || !book.FindCue(book.chimeCue) || !read.good) {
            faults.push_back("chime: {\"pref\": an int preference, \"cue\": a cue's name, \"gap\": seconds}");
            book.chimePref.clear();
        }
    }
    return book;
}

}  // namespace furrow
