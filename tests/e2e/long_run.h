// Runs of simulated play that last an hour or more, or that run whole plays
// again and again, check what the program does, which is the same in every
// build. Under the sanitizers they would cost ten times
// as much and find nothing the shorter runs there do not; the release build
// runs them. It builds only the test files that include this header (see
// cmake/linux.cmake), so a test file with a long run includes it.
#pragma once

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#define QUILL_LONG_RUN() GTEST_SKIP() << "a long run: checked in the release build"
#else
#define QUILL_LONG_RUN() static_cast<void>(0)
#endif
