/*
 * Runs all the tests while one environment object stays alive.
 */
#include "support/environment.h"

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const mirelta::test::Environment environment(argc, argv);
    return RUN_ALL_TESTS();
}
