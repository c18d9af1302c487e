// SPDX-License-Identifier: MIT
// A failed start says one line, however many threads fail at once: two
// threads that run out of memory together (the window's and the fonts') must
// not say "not enough memory to start" twice. Each trial is a child process
// whose threads all end the start at the same moment; its standard error is
// a pipe read whole after it ended.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "startup/start_output.h"

namespace vantorel {
namespace {

struct TEnded {
  int status = -1;
  std::string said;
};

// A child whose `threads` threads, released together, each end the start.
TEnded EndTogether(int threads) {
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::atomic<bool> go{false};
    std::vector<std::thread> failing;
    failing.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i) {
      failing.emplace_back([&go] {
        while (!go) {
        }
        static constexpr char kLine[] = "vantorel: not enough memory to start\n";
        EndStart(kLine, sizeof kLine - 1);
      });
    }
    go = true;
    for (std::thread& thread : failing) thread.join();
    _exit(0);  // not reached: the first EndStart ends the process
  }
  close(pipeEnds[1]);
  TEnded ended;
  std::array<char, 256> buffer{};
  for (ssize_t n; (n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
    ended.said.append(buffer.data(), static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  waitpid(child, &ended.status, 0);
  return ended;
}

TEST(EndStart, ThreadsThatFailTogetherSayOneLine) {
  for (int trial = 0; trial < 40; ++trial) {
    const TEnded ended = EndTogether(4);
    ASSERT_TRUE(WIFEXITED(ended.status)) << "trial " << trial;
    EXPECT_EQ(WEXITSTATUS(ended.status), 1) << "trial " << trial;
    EXPECT_EQ(ended.said, "vantorel: not enough memory to start\n") << "trial " << trial;
  }
}

}  // namespace
}  // namespace vantorel
