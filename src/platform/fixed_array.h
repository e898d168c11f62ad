// Fixed-bounds arrays that keep the engine's own index ranges (nodes -1..506, sections 1..20),
// so that formulas read as written. In builds with VESKA_BOUNDS_CHECK every index is checked
// and a bad one stops the process with the array's bounds and the index.
#pragma once

#include <cstddef>

namespace veska_detail {
[[noreturn]] void Report_Bad_Index(long index, long low, long high);
}

template <class T, int Lo, int Hi>
struct Fixed_Array {
    static_assert(Hi >= Lo, "empty fixed-bounds array");
    static constexpr int Low = Lo;
    static constexpr int High = Hi;
    static constexpr std::size_t Size = static_cast<std::size_t>(Hi - Lo + 1);

    T Items[Size];

    T& operator()(long i) { return Items[Offset(i)]; }
    const T& operator()(long i) const { return Items[Offset(i)]; }
    T& operator[](long i) { return Items[Offset(i)]; }
    const T& operator[](long i) const { return Items[Offset(i)]; }

    void Fill(const T& value) {
        for (auto& item : Items) item = value;
    }
    // Sets the elements first..last (inclusive) to value.
    void Fill(long first, long last, const T& value) {
        for (long i = first; i <= last; ++i) (*this)(i) = value;
    }

    static std::size_t Offset(long i) {
#if VESKA_BOUNDS_CHECK
        if (i < Lo || i > Hi) veska_detail::Report_Bad_Index(i, Lo, Hi);
#endif
        return static_cast<std::size_t>(i - Lo);
    }
};

// Two-index table, first index varying over rows (Lo1..Hi1), second over columns (Lo2..Hi2).
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
struct Fixed_Array2 {
    static constexpr std::size_t Rows = static_cast<std::size_t>(Hi1 - Lo1 + 1);
    static constexpr std::size_t Cols = static_cast<std::size_t>(Hi2 - Lo2 + 1);

    T Items[Rows * Cols];

    T& operator()(long i, long j) { return Items[Offset(i, j)]; }
    const T& operator()(long i, long j) const { return Items[Offset(i, j)]; }

    void Fill(const T& value) {
        for (auto& item : Items) item = value;
    }

    static std::size_t Offset(long i, long j) {
#if VESKA_BOUNDS_CHECK
        if (i < Lo1 || i > Hi1) veska_detail::Report_Bad_Index(i, Lo1, Hi1);
        if (j < Lo2 || j > Hi2) veska_detail::Report_Bad_Index(j, Lo2, Hi2);
#endif
        return static_cast<std::size_t>(i - Lo1) * Cols + static_cast<std::size_t>(j - Lo2);
    }
};

// Three-index table (section, thrust, point of the moment-curvature tables and the like).
template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
struct Fixed_Array3 {
    static constexpr std::size_t N1 = static_cast<std::size_t>(Hi1 - Lo1 + 1);
    static constexpr std::size_t N2 = static_cast<std::size_t>(Hi2 - Lo2 + 1);
    static constexpr std::size_t N3 = static_cast<std::size_t>(Hi3 - Lo3 + 1);

    T Items[N1 * N2 * N3];

    T& operator()(long i, long j, long k) { return Items[Offset(i, j, k)]; }
    const T& operator()(long i, long j, long k) const { return Items[Offset(i, j, k)]; }

    void Fill(const T& value) {
        for (auto& item : Items) item = value;
    }

    static std::size_t Offset(long i, long j, long k) {
#if VESKA_BOUNDS_CHECK
        if (i < Lo1 || i > Hi1) veska_detail::Report_Bad_Index(i, Lo1, Hi1);
        if (j < Lo2 || j > Hi2) veska_detail::Report_Bad_Index(j, Lo2, Hi2);
        if (k < Lo3 || k > Hi3) veska_detail::Report_Bad_Index(k, Lo3, Hi3);
#endif
        return (static_cast<std::size_t>(i - Lo1) * N2 + static_cast<std::size_t>(j - Lo2)) * N3 +
               static_cast<std::size_t>(k - Lo3);
    }
};
