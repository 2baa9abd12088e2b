/*
 * Turns the text of .art files into palettes, fonts and clips. Lines are gathered into a queue of
 * words until the next statement keyword appears; then the whole statement is read from the front
 * of the queue. A clip or rig statement becomes the current clip, and the part, limb and emit
 * statements after it add to that clip. Their options go through a reader of their own, which
 * fills one part. Words left over at the end of a statement are an error.
 */
#include "baker/Script.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <set>
#include <sstream>

namespace baker {
namespace {

// The span given to motions that come before any `during`.
constexpr Range ALWAYS{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};

const std::map<std::string, Channel> CHANNELS{
    {"x", Channel::x},         {"y", Channel::y},         {"rot", Channel::rot},
    {"skew", Channel::skew},   {"sx", Channel::sx},       {"sy", Channel::sy},
    {"scale", Channel::scale}, {"alpha", Channel::alpha}, {"frame", Channel::frame}};

/// The words of one statement, taken from the front.
class Words {
public:
    // The line ends stay in the queue because `names` stops at them. The other readers skip them
    // through `more`.
    void append(const std::vector<std::string>& line) {
        _words.insert(_words.end(), line.begin(), line.end());
        _words.emplace_back(LINE_END);
    }

    // Drops leading line ends, so a statement can run over several lines. After a true result the
    // front is a real word.
    bool more() {
        while (!_words.empty() && _words.front() == LINE_END)
            _words.pop_front();
        return !_words.empty();
    }

    std::string word() {
        if (!more()) throw Error("the statement ends too early");
        auto first = std::move(_words.front());
        _words.pop_front();
        return first;
    }

    bool accept(std::string_view expected) {
        if (!more() || _words.front() != expected) return false;
        _words.pop_front();
        return true;
    }

    // Works on a view of the front word, so nothing is taken from the queue. A number at the start
    // is enough: "6:open" counts too.
    bool atNumber() {
        if (!more()) return false;
        std::string_view first = _words.front();
        return takeNumber(first).has_value();
    }

    // Tells a key such as "0:5" from a plain number such as "5".
    bool atKey() { return atNumber() && _words.front().find(':') != std::string::npos; }
    double number() { return toNumber(word()); }
    // Braces evaluate from left to right, so x is read before y. Arguments in a plain function
    // call would have no such order.
    Point point() { return {number(), number()}; }

    double positive() {
        const double value = number();
        if (value <= 0) throw Error("expected a number above 0, found " + toText(value));
        return value;
    }

    // "2..5" gives 2 to 5, and a single "3" gives 3 to 3.
    Range range() {
        const auto text = word();
        const auto dots = text.find("..");
        if (dots == text.npos) return {toNumber(text), toNumber(text)};
        return {toNumber(text.substr(0, dots)), toNumber(text.substr(dots + 2))};
    }

    /// Names up to the end of the line or the next option.
    std::vector<std::string> names(const std::set<std::string>& options) {
        // The first name is taken whatever it is, even if it is also an option. Looking at the
        // front afterwards is valid because the line's end mark is still in the queue.
        std::vector<std::string> list{word()};
        while (_words.front() != LINE_END && !options.contains(_words.front()) && !CHANNELS.contains(_words.front()))
            list.push_back(word());
        return list;
    }

    /// Keys written TIME:VALUE[:EASE], each value read by `valueOf`.
    Track keys(const std::function<double(const std::string&)>& valueOf, Ease ease = Ease::smooth) {
        std::vector<Key> list;
        // Takes at least one key and goes on while the next word looks like one, even on the next
        // line.
        do {
            const auto text = word();
            auto fields = split(text, ":");
            // The colon in "@Clip:6" belongs to the picture.
            if (fields.size() > 2 && fields[1][0] == '@' && std::isdigit(static_cast<unsigned char>(fields[2][0]))) {
                // "0:@Clip:6:hold" splits into four fields and is joined back to "0", "@Clip:6"
                // and "hold". In "0:@Clip:hold" the third field does not start with a digit, so it
                // stays an ease.
                fields[1] += ":" + fields[2];
                fields.erase(fields.begin() + 2);
            }
            if (fields.size() < 2 || fields.size() > 3) throw Error(inQuotes(text) + " is not a key");
            list.push_back({toNumber(fields[0]), valueOf(fields[1]), fields.size() > 2 ? easeNamed(fields[2]) : ease});
        } while (atKey());
        return Track::keyed(list);
    }

private:
    // Cannot clash with a real word, since the lines are split at this character before their
    // words are added.
    static constexpr std::string_view LINE_END = "\n";
    std::deque<std::string> _words;
};

/// Reads the options of a `part`, `limb` or `emit` statement.
class PartReader {
public:
    PartReader(Words& words, Part& part) : _words(words), _part(part) {}

    // Offers each option to the groups in turn. A group that does not know the option must return
    // false without taking any words, or the next group would read from the wrong place. Limb and
    // emitter options are tried only on parts that have those members.
    void run() {
        while (_words.more()) {
            const auto option = _words.word();
            if (!(placement(option) || look(option) || motion(option) || (_part.limb && limb(option)) ||
                  (_part.emitter && emitter(option))))
                throw Error(inQuotes(option) + " is not an option here");
        }
    }

private:
    bool placement(const std::string& option) {
        if (option == "on")
            _part.parent = _words.word();
        else if (option == "pivot")
            _part.pivot = _words.point();
        else if (option == "at")
            _part.at = _words.point();
        else if (option == "loop")
            _part.loop = _words.positive();
        else if (option == "delay")
            _part.delay = _words.number();
        else
            return false;
        return true;
    }

    bool look(const std::string& option) {
        if (option == "show")
            show();
        else if (option == "morph")
            pictureKeys(Ease::smooth);
        else if (option == "mask")
            _part.mask = _words.word();
        else if (option == "filter")
            _part.filter = _words.word();
        else if (option == "blend")
            _part.blend = _words.word();
        else
            return false;
        return true;
    }

    // A `during` applies to the motions that follow it in the statement, not to those already
    // added.
    bool motion(const std::string& option) {
        if (CHANNELS.contains(option))
            track(CHANNELS.at(option));
        else if (option == "during")
            _during = {_words.number(), _words.number()};
        else if (option == "move")
            move();
        else if (option == "walk")
            walk();
        else if (option == "tint")
            tint();
        else
            return false;
        return true;
    }

    bool limb(const std::string& option) {
        // The numbers after `width` are joined into one brush text, so "width 4 6 4" gives "4 6 4
        // ". A second `width` adds to it.
        Limb& limb = *_part.limb;
        if (option == "from")
            limb.from = {_words.word(), _words.point()};
        else if (option == "to")
            limb.to = {_words.word(), _words.point()};
        else if (option == "length")
            limb.length = _words.number();
        else if (option == "open")
            limb.style["open"] = "true";
        else if (option == "paint" || option == "shade" || option == "shine" || option == "line")
            limb.style[option] = _words.word();
        else if (option == "width")
            while (_words.atNumber())
                limb.style["brush"] += _words.word() + " ";
        else
            return false;
        return true;
    }

    bool emitter(const std::string& option) {
        Emitter& emitter = *_part.emitter;
        // Holds pointers into this part's emitter, so the map is built anew on each call and
        // cannot be static.
        const std::map<std::string_view, Range*> ranges{{"birth", &emitter.birth}, {"angle", &emitter.angle},
                                                        {"speed", &emitter.speed}, {"size", &emitter.size},
                                                        {"turn", &emitter.turn},   {"spin", &emitter.spin}};
        if (ranges.contains(option))
            *ranges.at(option) = _words.range();
        else if (option == "life")
            emitter.life = _words.range();
        else if (option == "count")
            emitter.count = static_cast<int>(_words.positive());
        else if (option == "seed")
            emitter.seed = static_cast<int>(_words.number());
        else if (option == "gravity")
            emitter.gravity = _words.number();
        else if (option == "drag")
            emitter.drag = std::clamp(_words.number(), 0.0, .99);
        else if (option == "aim")
            emitter.aim = true;
        else if (option == "flip")
            emitter.flip = true;
        else if (option == "sorted")
            emitter.sorted = true;
        else if (option == "fanned")
            emitter.fanned = true;
        else if (option == "area" || option == "disc") {
            // Both words give the same two extents; only `round` tells a disc from a rectangle.
            emitter.area = _words.point();
            emitter.round = option == "disc";
        } else
            return false;
        return true;
    }

    // What follows decides the meaning: keys switch pictures over time, an emitter takes a list to
    // choose from, and any other part takes one picture.
    void show() {
        // These words end an emitter's list of pictures. Channel names are left out because
        // `names` checks them itself. A new emitter option must be added here, or it is read as
        // another picture when it follows on the same line.
        static const std::set<std::string> EMITTER_OPTIONS{
            "on",   "pivot", "at",    "loop",  "delay", "mask",   "filter",  "blend", "during", "move",
            "tint", "birth", "angle", "speed", "size",  "turn",   "spin",    "life",  "count",  "seed",
            "drag", "aim",   "flip",  "area",  "disc",  "sorted", "gravity", "fanned"};
        if (_words.atKey())
            pictureKeys(Ease::hold);
        else if (_part.emitter)
            _part.emitter->choices = _words.names(EMITTER_OPTIONS);
        else
            _part.showing = {{_words.word()}};
    }

    // Replaces each picture by its index, so that a track of numbers can drive it. "0:a 6:b" gives
    // the pictures a and b with the keys 0 to 0 and 6 to 1. With the hold ease the index jumps at
    // a key; with the smooth one it passes through fractions between two pictures. A picture named
    // twice gets two indices.
    void pictureKeys(Ease ease) {
        std::vector<std::string> pictures;
        auto position = _words.keys(
            [&](const std::string& picture) {
                pictures.push_back(picture);
                return pictures.size() - 1.0;
            },
            ease);
        _part.showing = {pictures, position};
    }

    void add(Channel channel, Track track) { _part.motions.push_back({channel, std::move(track), _during}); }

    // Accepts a wave, a row of keys or one constant value.
    void track(Channel channel) {
        if (_words.accept("wave")) {
            const double amplitude = _words.number(), period = _words.positive();
            const double phase = _words.atNumber() ? _words.number() : 0;
            // A wave swings around the value that changes nothing: 1 where the channel multiplies,
            // 0 where it adds. The phase counts in whole turns, so .25 starts at the peak.
            add(channel, Track::wave(isMultiplied(channel) ? 1 : 0, amplitude, period, phase));
        } else {
            // A track with a single key returns that key's value at all times, which makes it a
            // constant.
            add(channel, _words.atKey() ? _words.keys(toNumber) : Track::keyed({{0, _words.number()}}));
        }
    }

    void tint() {
        _part.tint = _words.word();
        track(Channel::tint);
    }

    // Splits keys such as "0:0,0 12:30,-5" into an x track (0, then 30) and a y track (0, then
    // -5).
    void move() {
        const auto coordinate = [](std::size_t index) {
            return [index](const std::string& pair) {
                const auto numbers = split(pair, ",");
                if (numbers.size() != 2) throw Error("expected X,Y, found " + inQuotes(pair));
                return toNumber(numbers[index]);
            };
        };
        // The x pass reads from a copy of the queue, so the same keys are still there for y. The y
        // pass must come second, as it takes them for good.
        add(Channel::x, Words(_words).keys(coordinate(0)));
        add(Channel::y, _words.keys(coordinate(1)));
    }

    // The four numbers are read in the order of the braces. All three tracks sample the same gait,
    // which keeps position and turn in step.
    void walk() {
        const Gait gait{_words.number(), _words.positive(), _words.number(), _words.number()};
        add(Channel::x, Track([gait](double time) { return gait.at(time).x; }));
        add(Channel::y, Track([gait](double time) { return gait.at(time).y; }));
        add(Channel::rot, Track([gait](double time) { return gait.at(time).degrees; }));
    }

    Words& _words;
    Part& _part;
    Range _during = ALWAYS;
};

/// Reads the statements of one .art file into a script.
class FileReader {
public:
    FileReader(Script& script, std::string name) : _script(script), _name(std::move(name)) {}

    void run(std::string_view text) {
        static const std::set<std::string> STATEMENTS{"atlas", "clip",   "rig",      "part", "limb",
                                                      "emit",  "colour", "material", "font"};
        std::istringstream lines{std::string(text)};
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            const auto words = split(line.substr(0, line.find("//")));
            if (words.empty()) continue;
            // A line with any other first word continues the statement before it. As "atlas" is
            // both a statement and a clip option, the option cannot stand first on a line. The
            // test for an empty source makes a file's first line start a statement even if its
            // word is unknown, so the error has a place to name.
            if (STATEMENTS.contains(words.front()) || _source.empty()) {
                finishStatement();
                _source = _name + ".art:" + std::to_string(number);
            }
            _words.append(words);
        }
        // No keyword follows the last statement, so it has to be finished here.
        finishStatement();
    }

private:
    // Does nothing when no words are waiting, as at the first statement of a file.
    void finishStatement() {
        if (_words.more()) within(_source, [this] { statement(_words.word()); });
    }

    void statement(const std::string& kind) {
        if (kind == "atlas")
            _atlas = atlas();
        else if (kind == "clip" || kind == "rig")
            clip(kind == "rig");
        else if (kind == "part" || kind == "limb" || kind == "emit")
            part(kind);
        else if (kind == "font")
            _script.fonts.push_back({_words.word(), _words.word()});
        else if (kind == "colour" || kind == "material") {
            // Taken before the calls below, because C++ does not fix the order in which a
            // function's arguments are evaluated.
            const auto name = _words.word();
            if (kind == "colour")
                _script.palette.addColour(name, _words.word());
            else
                _script.palette.addMaterial(name, {_words.word(), _words.word(), _words.word()});
        } else
            throw Error(inQuotes(kind) + " does not start a statement");
        if (_words.more()) throw Error("unexpected " + inQuotes(_words.word()));
    }

    // Numbers start at 1, since a clip uses 0 for having no atlas.
    int atlas() {
        const double number = _words.number();
        if (number < 1 || number > ATLAS_COUNT) throw Error("there is no atlas " + toText(number));
        return static_cast<int>(number);
    }

    // "120x80" gives a box of that size at 0, 0. "fit" gives none.
    std::optional<Rect> box() {
        const auto text = _words.word();
        if (text == "fit") return std::nullopt;
        const auto sides = split(text, "x");
        if (sides.size() != 2 || toNumber(sides[0]) < 1 || toNumber(sides[1]) < 1)
            throw Error("expected WIDTHxHEIGHT or fit, found " + inQuotes(text));
        return Rect{0, 0, static_cast<int>(toNumber(sides[0])), static_cast<int>(toNumber(sides[1]))};
    }

    void clip(bool isRig) {
        // Designated initialisers run in order, so the name is read before the box. The atlas
        // starts as the one last set in this file, and an option may replace it.
        Clip clip{
            .name = _words.word(), .source = _source, .home = _name, .box = box(), .atlas = _atlas, .isRig = isRig};
        while (_words.more())
            clipOption(clip, _words.word());
        // Checked after the options, as either can be set there. A rig needs neither.
        if (!isRig && clip.atlas == 0 && clip.file.empty()) throw Error(clip.name + " needs an atlas or a file");

        // On a duplicate name, emplace keeps the earlier clip, whose source then goes into the
        // message.
        const auto [entry, isNew] = _script.clips.emplace(clip.name, clip);
        if (!isNew) throw Error(clip.name + " is already defined at " + entry->second.source);
        // Entries of a std::map stay in place when others are added, so the pointer remains valid.
        _clip = &entry->second;
    }

    void clipOption(Clip& clip, const std::string& option) {
        if (option == "frames")
            clip.frames = static_cast<int>(std::ceil(_words.positive()));
        else if (option == "atlas")
            clip.atlas = atlas();
        else if (option == "file")
            clip.file = _words.word();
        else if (option == "twos")
            clip.onTwos = true;
        else if (option == "origin")
            clip.origin = _words.point();
        else if (option == "zoom")
            clip.zoom = _words.positive();
        else if (option == "pictures") {
            std::vector<std::string> pictures;
            static const std::set<std::string> OPTIONS{"frames", "atlas", "file", "origin", "zoom", "twos"};
            // The first word is a picture whatever it is. Later words are looked at through a copy
            // of the queue, so an option that ends the list is still there to be read.
            do
                pictures.push_back(_words.word());
            while (_words.more() && !OPTIONS.contains(Words(_words).word()));
            // Raises the frame count to the number of pictures but never lowers it: "frames 10
            // pictures a b" stays at 10. A `frames` option after the list replaces the result.
            clip.frames = std::max(clip.frames, static_cast<int>(pictures.size()));
            clip.parts.push_back(slideshow(pictures));
            clip.parts.back().source = _source;
        } else
            throw Error(inQuotes(option) + " is not an option of a clip");
    }

    void part(const std::string& kind) {
        if (!_clip) throw Error("a " + kind + " must follow a clip");
        Part part{.name = _words.word(), .source = _source};
        // A part shows the picture of its own name unless an option says otherwise.
        part.showing.pictures = {part.name};
        // These must exist before the options are read, because the reader checks them to see
        // which options are allowed.
        if (kind == "limb") part.limb.emplace();
        if (kind == "emit") part.emitter.emplace();
        PartReader(_words, part).run();
        _clip->parts.push_back(std::move(part));
    }

    Script& _script;
    std::string _name, _source;
    Words _words;
    int _atlas = 0;
    Clip* _clip = nullptr;
};

} // namespace

Script Script::load(const std::filesystem::path& folder) {
    // The set sorts the paths, so files are read in the same order whatever order the folder is
    // listed in.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".art") files.insert(entry.path());
    Script script;
    for (const auto& file : files)
        script.read(file.lexically_relative(folder).replace_extension().string(), readFile(file));
    return script;
}

// Each file gets a fresh reader, so neither the default atlas nor the current clip carries over
// from another file.
void Script::read(const std::string& name, std::string_view text) {
    FileReader(*this, name).run(text);
}

const Clip& Script::clip(const std::string& name) const {
    const auto found = clips.find(name);
    if (found == clips.end()) throw Error("there is no clip " + inQuotes(name));
    return found->second;
}

// The time itself serves as the picture's index: time 3 gives index 3.
Part slideshow(const std::vector<std::string>& pictures) {
    return {.showing = {pictures, Track([](double time) { return time; })}};
}

} // namespace baker
