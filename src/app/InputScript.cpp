/*
 * Reads a text of timed commands and replays them into the engine's input and UI. Load reads the
 * file and Parse turns each line into a Command, stopping at the first bad line, then sorts by
 * time. Feed is meant to be called once a frame with the game's clock: it runs the commands that
 * have come due and moves next_ past them, so each runs once. A tap is spread over two calls, with
 * pendingRelease_ holding the point to release in the second.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "core/ui/UIManager.h"
#include "engine/core/Input.h"
#include "engine/core/KeyNames.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace Orvane {

namespace {

constexpr float kScriptWidth = 1920;
constexpr float kScriptHeight = 1080;

// The whole word must be a finite number, so "1.5s", "nan" and a missing word all fail. Callers
// must not use out after a false result.
bool ReadNumber(std::istringstream& words, double& out) {
  std::string word;
  if (!(words >> word)) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

bool NothingLeft(std::istringstream& words) {
  std::string extra;
  return !(words >> extra);
}

// One command from one line, or the reason it is not one.
std::variant<InputScript::Command, std::string> ParseLine(const std::string& line) {
  std::istringstream words(line);
  InputScript::Command command;
  if (!ReadNumber(words, command.at) || command.at < 0) return "a line must start with a time in seconds";
  std::string verb;
  words >> verb;
  if (verb == "tap") {
    double x = 0, y = 0;
    if (!ReadNumber(words, x) || !ReadNumber(words, y)) return "tap needs X and Y";
    command.kind = InputScript::Kind::Tap;
    command.point = {static_cast<float>(x), static_cast<float>(y)};
  } else if (verb == "click") {
    if (!(words >> command.name)) return "click needs an object path";
    command.kind = InputScript::Kind::Click;
  } else if (verb == "key") {
    std::string direction;
    words >> direction;
    if (direction != "down" && direction != "up") return "key needs down or up";
    if (!(words >> command.name)) return "key needs a key name";
    if (!engine::IsKeyName(command.name)) return "unknown key name '" + command.name + "'";
    command.kind = direction == "down" ? InputScript::Kind::KeyDown : InputScript::Kind::KeyUp;
  } else if (verb == "show") {
    if (!(words >> command.name)) return "show needs a screen name";
    command.kind = InputScript::Kind::Show;
  } else if (verb == "tilt") {
    double tilt = 0;
    if (!ReadNumber(words, tilt)) return "tilt needs a number";
    command.kind = InputScript::Kind::Tilt;
    command.tilt = static_cast<float>(tilt);
  } else if (verb == "type") {
    // The text is the rest of the line after one space, spaces and all.
    std::string rest;
    std::getline(words, rest);
    // The first space only separates, so "3 type  hi" with two spaces types " hi". A size below 2
    // means that there is no text after the separator.
    if (rest.size() < 2 || rest[0] != ' ') return "type needs the text to type";
    command.kind = InputScript::Kind::Type;
    command.name = rest.substr(1);
    // Returns early because the text has used up the line; the check for extra words below is for
    // the other commands.
    return command;
  } else {
    return verb.empty() ? "a command must follow the time" : "unknown command '" + verb + "'";
  }
  if (!NothingLeft(words)) return "unexpected words after the " + verb + " command";
  return command;
}

void ShowScreen(const std::string& name) {
  // Null entries in the list are skipped and the first popup with the name wins. An unknown name
  // only logs a warning, since it cannot be checked while the script is being parsed.
  for (const auto& popup : UIManager::PopupList) {
    if (popup && popup->gameObject()->name() == name) {
      popup->Show();
      return;
    }
  }
  engine::Log::Warning("[InputScript] No screen named " + name);
}

}  // namespace

std::variant<InputScript, std::string> InputScript::Parse(const std::string& text, const std::string& sourceName) {
  InputScript script;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The mark has to go before the first line is read, or it would stick to that line's time and
  // make it unreadable as a number.
  std::istringstream lines(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // The carriage return counts as blank because Load opens the file in binary, where an empty
    // line with Windows line ends still holds one.
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    auto parsed = ParseLine(line);
    if (auto* error = std::get_if<std::string>(&parsed)) {
      return sourceName + ":" + std::to_string(number) + ": " + *error;
    }
    Command command = std::get<Command>(parsed);
    command.line = number;
    script.commands_.push_back(std::move(command));
  }
  // A stable sort keeps file order for equal times, so a key down and up written for the same
  // second stay in that order.
  std::stable_sort(script.commands_.begin(), script.commands_.end(),
                   [](const Command& a, const Command& b) { return a.at < b.at; });
  return script;
}

std::variant<InputScript, std::string> InputScript::Load(const std::filesystem::path& file) {
  std::error_code error;
  // Tested first because some systems let a folder be opened as a stream. A missing file is no
  // folder and falls through to the read error below; the error code argument keeps the test from
  // throwing.
  if (std::filesystem::is_directory(file, error)) return "the script " + file.string() + " is a folder, not a file";
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read the script " + file.string();
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

// The release of the last tap comes before any new command, so the press has been visible for the
// time between two calls. The tiny tolerance in the loop lets a command run on its frame when the
// summed clock falls a rounding error short. After a long frame all overdue commands run in one
// call.
void InputScript::Feed(engine::Input& input, double now) {
  if (pendingRelease_) {
    input.PointerUp(*pendingRelease_);
    pendingRelease_.reset();
  }
  while (next_ < commands_.size() && commands_[next_].at <= now + 1e-9) Run(commands_[next_++], input);
}

void InputScript::Run(const Command& command, engine::Input& input) {
  switch (command.kind) {
    case Kind::Tap: {
      // Two taps can come due in the same call. The first is released here, as its point would
      // otherwise be overwritten and never released.
      if (pendingRelease_) input.PointerUp(*pendingRelease_);
      engine::Vec2 screen = input.ScreenSize();
      // Scales from the script's 1920x1080 units to the real window: (960, 540) becomes (640, 360)
      // at 1280x720.
      engine::Vec2 pixel{command.point.x * screen.x / kScriptWidth, command.point.y * screen.y / kScriptHeight};
      input.PointerDown(pixel);
      pendingRelease_ = pixel;
      break;
    }
    case Kind::Click:
      engine::EventSystem::Current().Click(command.name);
      break;
    case Kind::Type:
      engine::EventSystem::Current().TypeText(command.name);
      break;
    case Kind::KeyDown: input.PressKey(command.name); break;
    case Kind::KeyUp: input.ReleaseKey(command.name); break;
    case Kind::Show:
      ShowScreen(command.name);
      break;
    case Kind::Tilt: {
      // Only x is replaced; y and z keep what the input already held.
      engine::Vec3 acceleration = input.Acceleration();
      acceleration.x = command.tilt;
      input.SetAcceleration(acceleration);
      break;
    }
  }
}

}  // namespace Orvane
