/*
 * Finds drawings and clip frames by name and turns each into a definition that is written once and
 * then shared. picture sends names that start with @ to clipFrame and looks the others up with
 * find, which loads SVG files through file as they are needed. These paths, and blend, end in
 * define, which keeps the finished fragments and notes them among the user's needs. Writing a
 * definition can lead back here for further pictures, so these calls nest.
 */
#include "baker/Library.h"

#include "baker/Expander.h"
#include "baker/Poser.h"

#include <algorithm>

namespace baker {
namespace {

const std::string SHARED_FILE = "shared";

void indexDrawings(pugi::xml_node parent, std::map<std::string, pugi::xml_node>& drawings) {
    for (const auto node : parent.children()) {
        if (const auto id = node.attribute("id"); id && !drawings.emplace(id.value(), node).second)
            throw Error("the id " + inQuotes(id.value()) + " is used twice");
        indexDrawings(node, drawings);
    }
}

} // namespace

Library::Library(std::filesystem::path folder) : _folder(std::move(folder)), _script(Script::load(_folder)) {}

const Lettering& Library::font(const std::string& name) {
    // An empty name takes the first font. The Lettering is built inside the map on first use, as
    // it can be neither copied nor moved.
    for (const auto& font : _script.fonts)
        if (name.empty() || font.name == name) return _fonts.try_emplace(font.name, _folder / font.path).first->second;
    throw Error("the palette has no font " + inQuotes(name));
}

std::string Library::picture(const std::string& name, const std::string& home, Fragment& user, double time) {
    if (name.starts_with('@')) return clipFrame(name.substr(1), user, time);
    const Drawing drawing = find(name, home);
    return define(drawing.key(), user, [&](Fragment& out) {
        within(drawing.file + ".svg#" + drawing.id,
               [&] { Expander(*this, drawing.file, drawing.key(), out).write(drawing.node); });
    });
}

std::string Library::blend(const std::string& from, const std::string& to, double share, const std::string& home,
                           Fragment& user) {
    const Drawing first = find(from, home), second = find(to, home);
    const auto id = first.key() + "-" + second.key() + "-" + toText(share);
    return define(id, user, [&](Fragment& out) {
        pugi::xml_document scratch;
        const auto copy = scratch.append_copy(first.node);
        morph(copy, second.node, share);
        Expander(*this, first.file, id, out).write(copy);
    });
}

std::string Library::define(const std::string& id, Fragment& user, const std::function<void(Fragment&)>& write) {
    if (!_definitions.contains(id)) {
        // The id counts as unfinished while write runs, so meeting it again at a deeper level
        // means that the definition needs itself.
        if (!_unfinished.insert(id).second) throw Error(inQuotes(id) + " contains itself");
        Fragment definition;
        write(definition);
        definition.seal();
        _definitions.emplace(id, std::move(definition));
        _unfinished.erase(id);
    }
    // Entries of a std::map keep their address as others are added, so this pointer stays good.
    user.needs[id] = &_definitions.at(id);
    return id;
}

Fragment Library::frame(const Clip& clip, int index) {
    Fragment fragment;
    // On twos, an even frame repeats the odd one before it: 0, 1, 1, 3, 3. Frame 0 stands alone.
    const bool isHeld = clip.onTwos && index > 0 && index % 2 == 0;
    Poser(*this, clip, isHeld ? index - 1 : index, fragment).write();
    fragment.seal();
    return fragment;
}

std::string Library::Drawing::key() const {
    auto key = file + "--" + id;
    std::ranges::replace(key, '/', '.');
    return key;
}

const Library::File* Library::file(const std::string& name) {
    if (const auto found = _files.find(name); found != _files.end()) return &found->second;
    const auto path = _folder / (name + ".svg");
    if (!std::filesystem::exists(path)) return nullptr;

    File& file = _files[name];
    const auto text = readFile(path);
    if (const auto result = file.document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw Error(name + ".svg:" + std::to_string(line) + ": " + result.description());
    }
    within(name + ".svg", [&] { indexDrawings(file.document, file.drawings); });
    file.drawings[""] = file.document.document_element();
    return &file;
}

Library::Drawing Library::find(const std::string& name, const std::string& home) {
    const auto mark = name.find('#');
    const auto id = mark == name.npos ? name : name.substr(mark + 1);
    const bool isLocal = mark == name.npos || mark == 0;
    // A bare id, or one after a leading #, is sought in the home file first and then in the shared
    // one, so a file's own drawing wins. A name such as a#b is sought in a alone.
    const auto places = isLocal ? std::vector{home, SHARED_FILE} : std::vector{name.substr(0, mark)};
    for (const auto& place : places)
        if (const File* source = file(place); source && source->drawings.contains(id))
            return {place, id, source->drawings.at(id)};
    throw Error("there is no drawing " + inQuotes(id) + " in " + places.front() + ".svg");
}

std::string Library::clipFrame(const std::string& name, Fragment& user, double time) {
    const auto colon = name.find(':');
    const Clip& clip = _script.clip(name.substr(0, colon));
    // A name such as walk:3 fixes the frame, while a bare clip name plays, its time rounded and
    // wrapped to the clip's length.
    const double wanted =
        colon == name.npos ? wrapped(std::round(time), clip.frames) : toNumber(name.substr(colon + 1));
    if (wanted < 0 || wanted >= clip.frames) throw Error(clip.name + " has no frame " + toText(wanted));

    const int index = static_cast<int>(wanted);
    const auto id = clip.name + fourDigits(index);
    return define(id, user, [&](Fragment& out) {
        out = frame(clip, index);
        out.text = "<g" + attribute("id", id) + ">" + out.text + "</g>";
    });
}

} // namespace baker
