#pragma once
// Random operations on lists, all drawing from the shared random source so a seed replays them.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace AFramework::ExtensionMethods {

class IListExtensions {
public:
    // The distinct elements of both lists in first-seen order, the first list's first.
    template <class T>
    static std::vector<T> MergeLists(const std::vector<T>& existingList,
                                     const std::vector<T>& newList) {
        std::vector<T> out;
        auto take = [&out](const std::vector<T>& from) {
            for (const T& e : from)
                if (std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
        };
        take(existingList);
        take(newList);
        return out;
    }

    // Throws std::out_of_range on an empty list.
    template <class T>
    static T& RandomItem(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
        return list[Index(list.size())];
    }

    // Throws std::out_of_range on an empty list.
    template <class T>
    static T RemoveRandom(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
        const size_t i = Index(list.size());
        T item = std::move(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return item;
    }

    // min(n, count) distinct elements in random order; a negative n gives none.
    template <class T>
    static std::vector<T> SelectRandomElements(const std::vector<T>& list, int n) {
        std::vector<T> copy = list;
        Shuffle(copy);
        copy.resize(std::min(copy.size(), static_cast<size_t>(std::max(n, 0))));
        return copy;
    }

    // Up to n elements of baseList that are not in inputList, in random order: each element
    // gets a random key, the list is stably sorted by key, and the excluded ones are dropped.
    template <class T>
    static std::vector<T> SelectRandomElements(const std::vector<T>& baseList,
                                               const std::vector<T>& inputList, int n) {
        auto& rng = engine::Random::Shared();
        std::vector<std::pair<int, size_t>> keyed;
        keyed.reserve(baseList.size());
        for (size_t i = 0; i < baseList.size(); ++i) keyed.emplace_back(rng.Range(0, INT32_MAX), i);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> out;
        for (const auto& [key, i] : keyed) {
            if (static_cast<int>(out.size()) >= n) break;
            const T& e = baseList[i];
            if (std::find(inputList.begin(), inputList.end(), e) == inputList.end())
                out.push_back(e);
        }
        return out;
    }

    // Fisher-Yates from the end.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        auto& rng = engine::Random::Shared();
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = rng.Range(0, n);
            --n;
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }

private:
    static size_t Index(size_t count) {
        return static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(count)));
    }
};

}  // namespace AFramework::ExtensionMethods
