/*
 * Turns the component settings of one layout node into components on one game object. Add is the
 * only public way in, and the private adders each deal with a single kind of component. Their
 * signatures split them in two: the toggle, slider, dropdown, input field and scroll rect adders
 * receive the fixups list and can put work off, while the others have to finish within the call.
 */
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// The component keys of a layout node (see UiLayout): each adds and sets one component.
// References to objects under the node are resolved by the fixups once the whole tree exists.
class UiLayoutComponents {
 public:
  using Json = nlohmann::json;
  using Fixups = std::vector<std::function<void()>>;

  // The list is filled by reference because its closures run after this call has returned, so
  // whatever they capture must still be alive then.
  static void Add(const Json& node, GameObject& object, Fixups& fixups, const std::string& where);

 private:
  static void AddImage(const Json& settings, GameObject& object, const std::string& where);
  static void AddText(const Json& settings, GameObject& object, const std::string& where);
  static void AddButton(const Json& settings, GameObject& object, const std::string& where);
  static void AddToggle(const Json& settings, GameObject& object, Fixups& fixups, const std::string& where);
  static void AddSlider(const Json& settings, GameObject& object, Fixups& fixups, const std::string& where);
  static void AddDropdown(const Json& settings, GameObject& object, Fixups& fixups, const std::string& where);
  static void AddInputField(const Json& settings, GameObject& object, Fixups& fixups, const std::string& where);
  static void AddScrollRect(const Json& settings, GameObject& object, Fixups& fixups, const std::string& where);
  // Without a fixups list, this one cannot wait for objects that are built later.
  static void AddScrollSnap(const Json& settings, GameObject& object, const std::string& where);
  static void AddCanvasGroup(const Json& settings, GameObject& object, const std::string& where);
  static void AddLayout(const Json& settings, GameObject& object, const std::string& where);
  static void AddFitter(const Json& settings, GameObject& object, const std::string& where);
  static void AddAnimator(const Json& settings, GameObject& object, const std::string& where);
  static void AddTween(const Json& settings, GameObject& object, const std::string& where);
  static void AddParticles(const Json& settings, GameObject& object, const std::string& where);
};

}  // namespace engine
