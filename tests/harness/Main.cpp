/*
 * Runs all the tests inside one Sandbox, made before the first.
 */
#include <gmock/gmock.h>

#include "harness/Folders.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const voidhop::Sandbox sandbox;
    return RUN_ALL_TESTS();
}
