#pragma once
// The figures of the register's benchmarks: each step timed over several
// runs, printed as the median and the worst against its target, beside the
// median processor time. Eight builds may share the machine: the load is
// printed before and after, and processor time shows what the step costs
// when waiting for a processor does not count.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace stk::bench {

class Figures {
 public:
  explicit Figures(double targetMs) : targetMs_(targetMs) {}

  void Add(const std::function<void()>& step) {
    const double cpu0 = CpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    step();
    wallMs_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    cpuMs_.push_back(CpuMs() - cpu0);
  }

  void Print(const char* what, const std::string& result = "") {
    std::sort(wallMs_.begin(), wallMs_.end());
    std::sort(cpuMs_.begin(), cpuMs_.end());
    std::printf("%-36s median %7.2f ms   max %7.2f ms   cpu %7.2f ms   (target %g ms)  %s\n", what,
                wallMs_[wallMs_.size() / 2], wallMs_.back(), cpuMs_[cpuMs_.size() / 2], targetMs_, result.c_str());
  }

 private:
  static double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  }
  double targetMs_;
  std::vector<double> wallMs_, cpuMs_;
};

// The machine's load over the last minute, beside its processors.
inline void PrintLoad(const char* when) {
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) < 1) return;
  std::printf("load %s: %.2f (1 min), %.2f (5 min) on %ld processors\n", when, load[0], load[1],
              sysconf(_SC_NPROCESSORS_ONLN));
}

}  // namespace stk::bench
