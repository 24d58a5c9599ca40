#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {
class Input;
}

namespace Orvane {

// Timed input that drives a run the way a player would. One command a line, AT being the time in
// seconds of the game's clock at which it happens:
//   AT tap X Y             press and release at (X, Y) in 1920x1080 screen units, origin bottom left
//   AT click OBJECT-PATH   click the named UI object ("Canvas/MenuMainUI/BtnPlay")
//   AT key down|up KEY     press or release a key (named as in engine/core/KeyNames.h)
//   AT tilt X              tilt the device sideways (accelerometer x, -1 left to 1 right)
//   AT type TEXT           type TEXT (the rest of the line) into the focused input field
//   AT show SCREEN         show a screen by its root's name ("DailyRewardsUI") over the others, as the
//                          menu button that opens it would
// Blank lines, lines starting with # and a UTF-8 byte-order mark are skipped. Commands run in time
// order, in file order when their times are equal.
class InputScript {
 public:
  enum class Kind { Tap, Click, KeyDown, KeyUp, Tilt, Type, Show };
  struct Command {
    double at = 0;
    Kind kind = Kind::Tap;
    engine::Vec2 point;  // tap, in 1920x1080 units
    std::string name;    // click: object path; key: key name; type: the text; show: screen name
    float tilt = 0;
    int line = 0;
  };

  // The script, or a message naming the first bad line.
  static std::variant<InputScript, std::string> Parse(const std::string& text, const std::string& sourceName);
  static std::variant<InputScript, std::string> Load(const std::filesystem::path& file);

  // Feeds the commands due at time now; a tap's release follows in the next frame.
  void Feed(engine::Input& input, double now);
  bool Finished() const { return next_ >= commands_.size() && !pendingRelease_; }
  const std::vector<Command>& commands() const { return commands_; }

 private:
  void Run(const Command& command, engine::Input& input);

  std::vector<Command> commands_;
  size_t next_ = 0;
  std::optional<engine::Vec2> pendingRelease_;
};

}  // namespace Orvane
