#pragma once
// A weighted random chooser: items are added with weights and drawn in proportion to them.
#include <cmath>
#include <cstdint>
#include <map>
#include <random>

template <class T>
class RandomCollection {
public:
    // Running total of the weights -> item, in ascending key order.
    std::map<double, T> map;
    std::mt19937_64 random;
    double total = 0;

    RandomCollection() : random(std::random_device{}()) {}
    // A fixed seed, so a draw sequence can be repeated.
    explicit RandomCollection(uint64_t seed) : random(seed) {}

    // Weights of 0 or less (and weights that are not finite numbers) are ignored.
    void Add(double weight, const T& item) {
        if (!(weight > 0) || !std::isfinite(weight) || !std::isfinite(total + weight)) return;
        total += weight;
        map[total] = item;
    }

    // Gives what is left of a 100-point scale to one item.
    void SetDefault(const T& item) {
        if (100 - total > 0) {
            total = 100;
            map[100] = item;
        }
    }

    bool IsEmpty() const { return map.empty(); }

    // The item of the first entry whose key lies above a uniform draw in [0, total);
    // the type's default value when nothing was added.
    T Next() {
        if (map.empty()) return T{};
        const double v = std::uniform_real_distribution<double>(0.0, 1.0)(random) * total;
        return Pick(v);
    }

    // The item for a given point v on the scale of the running totals.
    T Pick(double v) const {
        if (map.empty()) return T{};
        auto it = map.upper_bound(v);
        // A draw that rounds up to the total itself still belongs to the last item.
        if (it == map.end()) --it;
        return it->second;
    }
};
