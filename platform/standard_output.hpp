// The process's real standard output.
#pragma once

#include <string_view>

namespace pc {

// Sees to it that writing to a closed output or a broken pipe fails, and does nothing worse.
void guard_standard_streams();

// True of a file or a pipe, unless standard error goes to the same one: that is a log, such as a
// desktop gives the programs that it starts.
bool output_is_redirected();

[[nodiscard]] bool write_output(std::string_view bytes);

}  // namespace pc
