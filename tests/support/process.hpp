// Child processes, and the places that a process's output can go.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Asks until the answer is yes. The limit is only there so that a failure ends.
bool eventually(const std::function<bool()>& holds,
                std::chrono::seconds limit = std::chrono::seconds{30});

class Output {
 public:
  enum class Kind { file, pipe, terminal, full_disk, broken_pipe, closed };

  explicit Output(Kind kind = Kind::file);
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // Makes it this process's `stream`, for good or for the length of an action.
  void become(int stream) const;
  void capture(int stream, const std::function<void()>& action) const;

  // All that has been written so far.
  const std::string& text();

 private:
  int writing_end_ = -1;
  int reading_end_ = -1;
  std::string text_;
};

class Process {
 public:
  explicit Process(std::vector<std::string> command, Output::Kind output_kind = Output::Kind::file);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t id() const { return id_; }
  void signal(int number) const;
  bool running();
  // As a shell gives it: 128 and the number for a signal. Nothing if the process does not end.
  std::optional<int> await_exit_code();

  Output output;
  Output errors;

 private:
  pid_t id_;
  std::optional<int> exit_code_;
};
