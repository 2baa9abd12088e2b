#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// An ordered list of shared objects that may be changed in the middle of a walk over it. A walk skips what has been
/// removed and holds the entry it stands on. A plain range-for sees the entries that were there when it began;
/// `growing()` also sees those added on the way.
template <class T>
class SafeList {
public:
    using Entry = std::shared_ptr<T>;
    struct End {};

    class Walk {
    public:
        Walk(const SafeList& list, std::size_t limit) : _list(list), _limit(limit) {
            ++_list._walks;
            settle();
        }
        ~Walk() {
            if (--_list._walks == 0) _list.compact();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        const Entry& operator*() const { return _held; }
        bool operator!=(End) const { return _held != nullptr; }
        Walk& operator++() {
            settle();
            return *this;
        }

    private:
        void settle() {
            const auto& entries = _list._entries;
            const std::size_t limit = std::min(_limit, entries.size());
            while (_next < limit && !entries[_next])
                ++_next;
            _held = _next < limit ? entries[_next++] : nullptr;
        }

        const SafeList& _list;
        std::size_t _limit;
        std::size_t _next = 0;
        Entry _held;
    };

    struct Growing {
        const SafeList& list;
        Walk begin() const { return {list, std::numeric_limits<std::size_t>::max()}; }
        End end() const { return {}; }
    };

    SafeList() = default;
    SafeList(const SafeList&) = delete;
    SafeList& operator=(const SafeList&) = delete;

    Walk begin() const { return {*this, _entries.size()}; }
    End end() const { return {}; }
    Growing growing() const { return {*this}; }

    std::size_t size() const { return _entries.size() - _holes; }
    bool empty() const { return size() == 0; }
    bool contains(const T* object) const { return find(object) != _entries.end(); }

    /// The entries as they are now, for indexing or for walking backwards.
    std::vector<Entry> snapshot() const {
        std::vector<Entry> entries = _entries;
        if (_holes > 0) std::erase(entries, nullptr);
        return entries;
    }

    /// The first entry that `test` accepts, or null.
    template <class Test>
    Entry findIf(Test test) const {
        for (const Entry& entry : *this)
            if (test(*entry)) return entry;
        return nullptr;
    }

    void add(Entry entry) {
        if (entry) _entries.push_back(std::move(entry));
    }

    /// Removes the first entry that is `object`, and says whether there was one.
    bool remove(const T* object) {
        const auto found = find(object);
        if (found == _entries.end()) return false;
        const Entry removed = std::exchange(*found, nullptr);
        ++_holes;
        if (_walks == 0) compact();
        return true;
    }

    template <class Test>
    void removeIf(Test test) {
        for (Entry& entry : _entries) {
            if (!entry || !test(*entry)) continue;
            entry = nullptr;
            ++_holes;
        }
        if (_walks == 0) compact();
    }

    /// Entries that `less` does not tell apart keep their order. Not for the middle of a walk.
    template <class Less>
    void stableSort(Less less) {
        const auto byObject = [&less](const Entry& a, const Entry& b) { return less(*a, *b); };
        if (!std::is_sorted(_entries.begin(), _entries.end(), byObject))
            std::stable_sort(_entries.begin(), _entries.end(), byObject);
    }

    void clear() {
        removeIf([](const T&) { return true; });
    }

private:
    auto find(const T* object) const {
        return std::find_if(_entries.begin(), _entries.end(),
                            [object](const Entry& entry) { return entry && entry.get() == object; });
    }

    void compact() const {
        if (std::exchange(_holes, 0) > 0) std::erase(_entries, nullptr);
    }

    // A removal during a walk leaves a hole, so that indices hold; the last walk to end closes them.
    mutable std::vector<Entry> _entries;
    mutable std::size_t _holes = 0;
    mutable int _walks = 0;
};

} // namespace engine
