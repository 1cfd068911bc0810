#include "platform/standard_output.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace pc {

void guard_standard_streams() {
  std::signal(SIGPIPE, SIG_IGN);
  // The number of a closed stream would go to the next thing opened, and our text with it: down the
  // connection to the display, say. So we fill the gap with something that cannot be written.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) == -1) {
      open("/dev/null", O_RDONLY);
    }
  }
}

bool output_is_redirected() {
  struct stat output {};
  struct stat errors {};
  if (fstat(STDOUT_FILENO, &output) != 0) {
    return false;
  }
  const bool is_log = fstat(STDERR_FILENO, &errors) == 0 && errors.st_dev == output.st_dev &&
                      errors.st_ino == output.st_ino;
  return (S_ISREG(output.st_mode) || S_ISFIFO(output.st_mode)) && !is_log;
}

bool write_output(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace pc
