#pragma once
// A pseudo-terminal for driving the terminal backend in-process: the backend
// gets the slave side, the test reads what it wrote and types on the master.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace stk::textui::testing {

class Pty {
 public:
  Pty(int rows = 25, int cols = 80) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master_);
    unlockpt(master_);
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    Resize(rows, cols);
    StartReader();
  }
  ~Pty() {
    Hangup();
    if (slave_ >= 0) close(slave_);
  }
  // Closes the master side: for the slave the terminal has hung up.
  void Hangup() {
    if (master_ < 0) return;
    StopReader();
    close(master_);
    master_ = -1;
  }
  // fork() with the reader thread stopped meanwhile: a child forked while
  // another thread holds a lock of the allocator (a sanitizer's above all)
  // could never take it.
  pid_t Fork() {
    StopReader();
    pid_t pid = fork();
    if (pid != 0) StartReader();
    return pid;
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  int slave() const { return slave_; }
  int master() const { return master_; }

  void Resize(int rows, int cols) {
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    ioctl(master_, TIOCSWINSZ, &ws);
  }

  // Everything the backend has written so far (waits briefly for stragglers).
  // Returns once nothing has come for quietMs and nothing waits unread.
  std::string Read(int quietMs = 50) {
    auto quiet = std::chrono::milliseconds(quietMs);
    auto start = std::chrono::steady_clock::now();
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      std::lock_guard<std::mutex> lock(mutex_);
      int unread = 0;
      if (ioctl(master_, FIONREAD, &unread) != 0) unread = 0;
      auto now = std::chrono::steady_clock::now();
      if (unread == 0 && now - std::max(lastData_, start) >= quiet) {
        std::string out;
        out.swap(pending_);
        return out;
      }
    }
  }

  void Type(const std::string& bytes) {
    [[maybe_unused]] ssize_t n = write(master_, bytes.data(), bytes.size());
  }

 private:
  // The terminal's reader: a backend writing a whole screen must never
  // block on a full pty buffer.
  void StartReader() {
    stop_ = false;
    reader_ = std::thread([this] {
      while (!stop_) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, 5) <= 0) continue;
        if (!(p.revents & POLLIN)) {
          if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
          continue;
        }
        char buf[8192];
        std::lock_guard<std::mutex> lock(mutex_);
        ssize_t n = read(master_, buf, sizeof buf);
        if (n > 0) {
          pending_.append(buf, static_cast<std::size_t>(n));
          lastData_ = std::chrono::steady_clock::now();
        }
      }
    });
  }
  void StopReader() {
    if (!reader_.joinable()) return;
    stop_ = true;
    reader_.join();
  }

  int master_ = -1;
  int slave_ = -1;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string pending_;
  std::chrono::steady_clock::time_point lastData_{};
  std::thread reader_;
};

}  // namespace stk::textui::testing
