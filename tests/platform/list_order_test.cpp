// The exchange sort and the removal of near repeats of the 1-based lists, on small lists worked
// by hand.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/fixed_array.h"
#include "platform/list_order.h"
#include "support/reset_records.h"

namespace {

using Numbers = Fixed_Array<double, 1, 6>;

std::vector<double> First(const Numbers& list, int n) {
    std::vector<double> values;
    for (int i = 1; i <= n; ++i) values.push_back(list(i));
    return values;
}

struct Tagged {
    double Key;
    int Tag;
};

TEST(List_Order, NumbersSortAscendingAndLeaveTheRestAlone) {
    Reset_All_Records();
    Numbers list{{5.0, -1.0, 3.0, 3.0, 0.0, 9.0}};
    Exchange_Sort(list, 5);
    EXPECT_EQ(First(list, 6), (std::vector<double>{-1.0, 0.0, 3.0, 3.0, 5.0, 9.0}));
    Numbers one{{2.0, 1.0}};
    Exchange_Sort(one, 1);  // a list of one entry is already in order
    EXPECT_EQ(First(one, 2), (std::vector<double>{2.0, 1.0}));
}

// Keys 2, 1, 2, 1 tagged a, b, c, d. i = 1: 2 > 1 swaps in b (b a c d); i = 2: a(2) > d(1)
// swaps (b d c a); i = 3: c(2) = a(2) stays. The equal keys end as b d and c a.
// A count of zero or below, as a reader may pass on from its input, sorts and thins nothing;
// the lowest count must not be stepped below (under the sanitizers an overflow stops the test).
TEST(List_Order, CountsOfZeroOrBelowLeaveTheListAlone) {
    Reset_All_Records();
    for (int n : {0, -1, std::numeric_limits<int>::min()}) {
        Numbers list{{5.0, -1.0, 3.0, 3.0, 0.0, 9.0}};
        Exchange_Sort(list, n);
        EXPECT_EQ(Remove_Near_Repeats(list, n, 1e-6), n);
        EXPECT_EQ(First(list, 6), (std::vector<double>{5.0, -1.0, 3.0, 3.0, 0.0, 9.0})) << n;
    }
}

TEST(List_Order, EqualKeysTakeTheOrderOfTheExchanges) {
    Reset_All_Records();
    Fixed_Array<Tagged, 1, 4> list{{{2.0, 'a'}, {1.0, 'b'}, {2.0, 'c'}, {1.0, 'd'}}};
    Exchange_Sort(list, 4, [](const Tagged& t) { return t.Key; });
    EXPECT_EQ(list(1).Tag, 'b');
    EXPECT_EQ(list(2).Tag, 'd');
    EXPECT_EQ(list(3).Tag, 'c');
    EXPECT_EQ(list(4).Tag, 'a');
}

// 1.0, 1.05, 1.15, 2.0 with tolerance 0.1: 1.05 repeats 1.0; then 1.15 is 0.15 from 1.0 and
// stays. The entries after the new count keep what the closing up left there.
TEST(List_Order, NearRepeatsGoToTheEntryTheyRepeat) {
    Reset_All_Records();
    Numbers list{{1.0, 1.05, 1.15, 2.0, 2.0, 7.0}};
    const int count = Remove_Near_Repeats(list, 5, 0.1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(First(list, 6), (std::vector<double>{1.0, 1.15, 2.0, 2.0, 2.0, 7.0}));
    EXPECT_EQ(Remove_Near_Repeats(list, 0, 0.1), 0);
}

}  // namespace
