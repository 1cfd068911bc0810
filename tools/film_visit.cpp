// film_visit FOLDER: plays a visit on the scripted host, and saves the frames worth keeping.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/formats.hpp"
#include "show/show.hpp"
#include "tests/support/png_file.hpp"
#include "tests/support/scripted_host.hpp"
#include "tests/support/visit.hpp"

namespace {

// Long enough for anything that a click starts.
constexpr int five_seconds = 300;

void film(const std::filesystem::path& folder) {
  Visit visit(run_show);
  // The program stands still except during a wait, so the screen cannot change while it is being
  // written.
  const auto save = [&](const std::string& name) {
    write_png(folder / (name + ".png"), scripted::screen(), pc::frame_width);
  };
  const auto save_at = [&](int frame, const char* name) {
    // The frame is an absolute count, so calls must come in rising order: 2'040 after 340 waits
    // 1'700.
    visit.wait(frame - scripted::frames_shown());
    save(name);
  };
  const auto click = [&](pc::Point place) {
    visit.click(place);
    visit.wait(five_seconds);
  };

  visit.move_to(button::next);
  save_at(340, "tag-line");
  save_at(2'040, "logotype");
  save_at(2'500, "cabling");
  save_at(2'800, "hands");
  save_at(3'100, "hall");

  // However many frames the stills took, this lands on frame 3'504 + 300 = 3'804.
  visit.wait(intro_frames + five_seconds - scripted::frames_shown());
  for (int page = 1; page <= page_count; ++page) {
    std::array<char, 20> name{};
    std::snprintf(name.data(), name.size(), "page-%02d", page);
    save(name.data());
    // Each page is saved before the click, so the first needs none and the last is followed by one
    // too.
    click(button::next);
  }

  click(button::index);
  visit.move_to(menu_line(9));
  visit.wait(five_seconds);
  save("contents");
  click(menu_line(9));
  for (const auto& [place, name] : {std::pair{button::map, "map"}, {button::about, "about"}}) {
    click(place);
    // The pointer leaves the button before the shot, and the click after it falls at this same
    // place.
    visit.move_to({625, 25});
    visit.wait(1);
    save(name);
    click(visit.pointer());
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: film_visit FOLDER\n", stderr);
    return EXIT_FAILURE;
  }
  std::filesystem::create_directories(argv[1]);
  film(argv[1]);
}
