#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace brontor::test {

// A program run with pipes on its standard input and output (standard error goes to a file, or
// nowhere), so that a test can feed it, read it and kill it at a moment of its choosing.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& args, const std::string& errorFile = "/dev/null") {
    // A child that has ended must not end the test with it when the test writes on.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (err >= 0) ::dup2(err, 2);
      std::vector<char*> argv;
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    out_ = out[0];
    ::fcntl(in_, F_SETFL, O_NONBLOCK);
    ::fcntl(out_, F_SETFL, O_NONBLOCK);
  }
  ~ChildProcess() {
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // Queues text for its standard input; Pump writes it as the pipe takes it.
  void Send(const std::string& text) { pending_ += text; }
  size_t Unsent() const { return pending_.size(); }
  // Moves bytes both ways for at most `timeoutMs`; complete output lines are appended to `lines`.
  // False once its output has ended.
  bool Pump(std::vector<std::string>& lines, int timeoutMs) {
    pollfd fds[2] = {{out_, POLLIN, 0}, {in_, static_cast<short>(pending_.empty() ? 0 : POLLOUT), 0}};
    ::poll(fds, in_ >= 0 ? 2 : 1, timeoutMs);
    if (!pending_.empty() && in_ >= 0) {
      const ssize_t n = ::write(in_, pending_.data(), pending_.size());
      if (n > 0) pending_.erase(0, static_cast<size_t>(n));
    }
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(out_, buffer, sizeof buffer);
      // A line cut short by the end is no answer, so it is dropped.
      if (n == 0) return false;
      if (n < 0) return true;
      partial_.append(buffer, static_cast<size_t>(n));
      for (size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1))
        lines.push_back(partial_.substr(0, end));
    }
  }
  void Kill() { ::kill(pid_, SIGKILL); }
  // Waits for it to end; its exit status, or 128 + the signal that ended it.
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  bool waited_ = false;
  std::string pending_, partial_;
};

}  // namespace brontor::test
