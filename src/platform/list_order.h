// Ordering of the engine's 1-based lists: the exchange sort the readers and the LRFD echo use,
// and the removal of near repeats from a sorted list. Both work in place on entries 1..n.
#pragma once

#include <cmath>

// Sorts entries 1..n ascending by key(entry): each entry i is exchanged with every later entry j
// whose key is smaller, so entries of equal keys keep the order this exchange gives them.
// A count below zero sorts nothing (and n - 1 would overflow for the lowest one).
template <class List, class Key>
void Exchange_Sort(List& list, int n, Key key) {
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (key(list(i)) > key(list(j))) {
                const auto kept = list(i);
                list(i) = list(j);
                list(j) = kept;
            }
        }
    }
}

// A list of numbers sorted by their own value.
template <class List>
void Exchange_Sort(List& list, int n) {
    Exchange_Sort(list, n, [](double value) { return value; });
}

// Removes from entries 1..count every entry whose key lies within the tolerance of a kept
// entry before it, closing up the list; returns the count left. The entries after the new
// count keep what they held.
template <class List, class Key>
int Remove_Near_Repeats(List& list, int count, Key key, double tolerance) {
    for (int i = 1; i <= count; ++i) {
        int j = i + 1;
        while (j <= count) {
            if (std::fabs(key(list(i)) - key(list(j))) < tolerance) {
                for (int k = j; k <= count - 1; ++k) list(k) = list(k + 1);
                count = count - 1;
            } else {
                j = j + 1;
            }
        }
    }
    return count;
}

// A sorted list of numbers thinned by their own value.
template <class List>
int Remove_Near_Repeats(List& list, int count, double tolerance) {
    return Remove_Near_Repeats(list, count, [](double value) { return value; }, tolerance);
}
