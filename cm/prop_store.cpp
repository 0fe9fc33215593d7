/*
 * Copies the given texts into strings the store owns, then collects a writable pointer to each for
 * the property search.
 */
#include "cm/prop_store.h"

#include <algorithm>
#include <limits>

prop_store::prop_store(std::initializer_list<std::string_view> entries)
{
    texts_.reserve(entries.size());
    for (std::string_view e : entries)
        texts_.emplace_back(e);
    link();
}

prop_store::prop_store(const std::vector<std::string>& entries) : texts_(entries)
{
    link();
}

// Only once every text is in place: growing texts_ would move them.
void prop_store::link()
{
    entries_.reserve(texts_.size());
    for (std::string& t : texts_)
        entries_.push_back(t.data());
}

std::int16_t prop_store::count() const
{
    const std::size_t cap = std::numeric_limits<std::int16_t>::max();
    // A store of 40000 texts reports 32767, where the cast alone would give a negative count.
    return static_cast<std::int16_t>(std::min(entries_.size(), cap));
}
