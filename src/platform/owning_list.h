// SPDX-License-Identifier: GPL-3.0-or-later
// An ordered list that owns its entries: insertion order, indexed access, the first entry
// that passes a test, an operation on every entry; destroying the list destroys the entries.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

template <typename T>
class TIArray {
public:
    // Appends at the end and takes ownership.
    void Add(T* entry) { entries_.emplace_back(entry); }
    void Add(std::unique_ptr<T> entry) { entries_.push_back(std::move(entry)); }
    int Count() const { return int(entries_.size()); }
    T* operator[](int index) const { return entries_[std::size_t(index)].get(); }
    T* Last() const { return entries_.empty() ? nullptr : entries_.back().get(); }

    template <typename Test>
    T* FirstThat(Test test) const
    {
        for (const auto& entry : entries_)
            if (test(entry.get()))
                return entry.get();
        return nullptr;
    }

    template <typename Operation>
    void ForEach(Operation operation) const
    {
        for (const auto& entry : entries_)
            operation(entry.get());
    }

    bool Contains(const T* entry) const
    {
        return FirstThat([entry](const T* e) { return e == entry; }) != nullptr;
    }

    // Deletes every entry.
    void Flush() { entries_.clear(); }
    // Deletes the last entry.
    void DestroyLast() { entries_.pop_back(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::unique_ptr<T>> entries_;
};
