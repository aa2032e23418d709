#pragma once

#include <gmock/gmock.h>

namespace voidhop {

/// Checks a table whose rows hold a result and what it should be.
template <class T>
void expectRows(std::initializer_list<std::pair<T, T>> rows) {
    int row = 0;
    for (const auto& [actual, expected] : rows) {
        ++row;
        EXPECT_EQ(actual, expected) << "in row " << row;
    }
}

}  // namespace voidhop
