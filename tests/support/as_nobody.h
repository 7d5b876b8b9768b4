#pragma once
// Access rights can only be tried as a user they bind: root reads and writes
// every file. As root the check runs in a forked child that drops to the
// user nobody; as anyone else it runs here.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace stk::test {

// The user and group nobody of Debian.
inline constexpr uid_t kNobody = 65534;

// check() says whether the program did right; seen() what it showed, for
// the failure message.
inline void ExpectAsNobody(const std::function<bool()>& check, const std::function<std::string()>& seen) {
  if (geteuid() != 0) {
    EXPECT_TRUE(check()) << seen();
    return;
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    const bool ok = check();
    if (!ok) std::fprintf(stderr, "%s", seen().c_str());
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_NE(WEXITSTATUS(status), 2) << "could not drop to nobody";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace stk::test
