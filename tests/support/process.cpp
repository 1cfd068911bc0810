/*
 * Starts child processes and collects what they, or this process, write. An `Output` owns a
 * writing end, which become() puts in place of a stream, and a reading end, which text() drains
 * into a growing string. A `Process` gives its child two of them and keeps the exit code once the
 * child has been reaped.
 */
#include "tests/support/process.hpp"

#include <fcntl.h>
#include <pty.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// For calls that report failure as -1 and give the reason in `errno`.
int checked(int result) {
  if (result == -1) {
    throw std::system_error(errno, std::generic_category());
  }
  return result;
}

}  // namespace

bool eventually(const std::function<bool()>& holds, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{2});
  }
  return true;
}

Output::Output(Kind kind) {
  if (kind == Kind::file) {
    writing_end_ = checked(memfd_create("output", MFD_CLOEXEC));
    // Opening the file anew gives the reader an offset of its own; a duplicate would share the
    // writer's.
    const std::string path = "/proc/self/fd/" + std::to_string(writing_end_);
    reading_end_ = checked(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  } else if (kind == Kind::pipe || kind == Kind::broken_pipe) {
    std::array<int, 2> ends{};
    checked(pipe2(ends.data(), O_CLOEXEC));
    reading_end_ = ends[0];
    writing_end_ = ends[1];
  } else if (kind == Kind::terminal) {
    // Raw mode keeps the terminal from turning LF into CR LF, so the text comes back as it was
    // written.
    termios raw{};
    cfmakeraw(&raw);
    checked(openpty(&reading_end_, &writing_end_, nullptr, &raw, nullptr));
  } else if (kind == Kind::full_disk) {
    writing_end_ = checked(open("/dev/full", O_WRONLY | O_CLOEXEC));
  }
  if (kind == Kind::broken_pipe) {
    close(std::exchange(reading_end_, -1));
  }
  // Lets text() return when nothing more is there, even while the writing end is open.
  fcntl(reading_end_, F_SETFL, O_NONBLOCK);
}

Output::~Output() {
  close(writing_end_);
  close(reading_end_);
}

void Output::become(int stream) const {
  if (writing_end_ == -1) {
    close(stream);
  } else {
    dup2(writing_end_, stream);
  }
}

void Output::capture(int stream, const std::function<void()>& action) const {
  // Text buffered before the action belongs to the original stream.
  std::fflush(nullptr);
  const int original = checked(dup(stream));
  become(stream);
  action();
  dup2(original, stream);
  close(original);
}

const std::string& Output::text() {
  std::array<char, 1024> buffer{};
  for (ssize_t count = 0; (count = read(reading_end_, buffer.data(), buffer.size())) > 0;) {
    text_.append(buffer.data(), count);
  }
  return text_;
}

// `output` and `errors` are declared before `id_`, so they exist by the time of the fork and the
// child inherits them.
Process::Process(std::vector<std::string> command, Output::Kind output_kind)
    : output(output_kind), id_(checked(fork())) {
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::signal(SIGINT, SIG_DFL);  // A shell has its background jobs ignore it.
    output.become(STDOUT_FILENO);
    errors.become(STDERR_FILENO);
    // The extra element stays null and ends the list for execvp().
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t index = 0; index < command.size(); ++index) {
      arguments[index] = command[index].data();
    }
    execvp(arguments[0], arguments.data());
    // Reached only if execvp() fails. 127 is a shell's code for a command not found, and _exit()
    // skips the exit handlers copied from the parent.
    _exit(127);
  }
}

Process::~Process() {
  if (running()) {
    signal(SIGTERM);
    if (!await_exit_code()) {
      signal(SIGKILL);
    }
  }
}

void Process::signal(int number) const {
  kill(id_, number);
}

bool Process::running() {
  int status = 0;
  // A child can be reaped only once, so its code is kept. Death by SIGTERM, 15, gives 143.
  if (!exit_code_ && waitpid(id_, &status, WNOHANG) == id_) {
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return !exit_code_;
}

std::optional<int> Process::await_exit_code() {
  eventually([this] { return !running(); });
  return exit_code_;
}
