// A property list in storage of its own, built from texts that may be
// read-only literals: the property search writes into the strings it is
// given, so no literal may reach it.
#pragma once

#include "cm/cm_types.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class prop_store {
public:
    prop_store(std::initializer_list<std::string_view> entries);
    explicit prop_store(const std::vector<std::string>& entries);
    // The list points into this store: copying would leave the copy's list
    // pointing at the original.
    prop_store(const prop_store&) = delete;
    prop_store& operator=(const prop_store&) = delete;

    prop_list list() { return entries_.empty() ? nullptr : entries_.data(); }
    // Capped at the largest count a list can carry.
    std::int16_t count() const;
    // The text of entry i as the search has left it.
    const char* entry(int i) const { return entries_.at(static_cast<std::size_t>(i)); }

private:
    void link();
    std::vector<std::string> texts_;
    std::vector<char*> entries_;
};
