/*
 * Turns a layout's JSON into a tree of UI objects in two passes. Fill walks the nodes depth first,
 * giving each object its rectangle and components, and the queued fixups then join components that
 * refer to other objects by path. Those links wait because their targets lie under the owner and
 * do not exist while it is being filled. Faults travel up as exceptions, and Build and
 * BuildTemplate turn them into one log line and a null result, so a caller gets a whole tree or
 * nothing.
 */
#include "engine/ui/UiLayout.h"

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiLayoutComponents.h"
#include "engine/ui/UiObject.h"

namespace engine {

namespace {

std::string NameOf(const nlohmann::json& node, const std::string& where) {
  if (!node.is_object()) throw UiLayoutError(where + ": a node should be an object");
  if (!node.contains("name")) throw UiLayoutError(where + ": a node needs a \"name\"");
  return UiJson::String(node["name"], "name");
}

// Runs the fixups in the order queued, a parent's before its children's; the first failure
// abandons the rest. Only the source is added to the message, since a failed path lookup names its
// object itself.
void RunFixups(const std::vector<std::function<void()>>& fixups, const std::string& source) {
  try {
    for (const auto& fixup : fixups) fixup();
  } catch (const std::exception& error) {
    throw UiLayoutError(source + ": " + error.what());
  }
}

}  // namespace

GameObject* UiLayout::Build(const Json& node, GameObject* parent, const std::string& source) {
  BuildScope scope;
  // Declared outside the try so that the handler can remove a half-built tree; still null when the
  // node's name was faulty.
  GameObject* root = nullptr;
  try {
    Fixups fixups;
    root = UiObject::Create(NameOf(node, source), parent);
    Fill(node, *root, fixups, source + ": " + root->name());
    RunFixups(fixups, source);
    return root;
  } catch (const std::exception& error) {
    Log::Error(std::string("[UiLayout] ") + error.what());
    if (root) GameObject::DestroyImmediate(root);
    return nullptr;
  }
}

GameObject* UiLayout::BuildFile(const std::string& path, GameObject* parent) {
  Json node = ReadFile(path);
  return node.is_null() ? nullptr : Build(node, parent, path);
}

std::unique_ptr<GameObject> UiLayout::BuildTemplate(const Json& node, const std::string& source) {
  try {
    Fixups fixups;
    // Owned by the unique_ptr, so an exception frees the half-built template without the explicit
    // destruction Build needs.
    auto root = GameObject::CreateDetached(NameOf(node, source));
    root->AddComponent<RectTransform>();
    Fill(node, *root, fixups, source + ": " + root->name());
    RunFixups(fixups, source);
    return root;
  } catch (const std::exception& error) {
    Log::Error(std::string("[UiLayout] ") + error.what());
    return nullptr;
  }
}

UiLayout::Json UiLayout::ReadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Error("[UiLayout] Cannot read " + path);
    return nullptr;
  }
  // The false turns parse exceptions off; bad text comes back as a discarded value instead.
  Json node = Json::parse(in, nullptr, false);
  if (node.is_discarded()) {
    Log::Error("[UiLayout] " + path + " is not valid JSON");
    return nullptr;
  }
  return node;
}

void UiLayout::Fill(const Json& node, GameObject& object, Fixups& fixups, const std::string& where) {
  UiJson::WarnUnknownKeys(
      node,
      {"name",       "active",     "anchor", "anchorMin",   "anchorMax", "pivot",  "pos",      "size",     "scale",
       "rotation",   "children",   "image",  "text",        "button",    "toggle", "slider",   "dropdown", "inputField",
       "scrollRect", "scrollSnap", "mask",   "canvasGroup", "layout",    "fit",    "animator", "tween",    "particles"},
      where);
  // Covers this object's own settings only. A child's Fill labels its own faults, as in
  // "menu.json: Root/Panel: ...", and they should not gather a prefix from every ancestor.
  try {
    ApplyRect(node, object);
    UiLayoutComponents::Add(node, object, fixups, where);
  } catch (const std::exception& error) {
    throw UiLayoutError(where + ": " + error.what());
  }
  if (node.contains("children")) {
    if (!node["children"].is_array()) throw UiLayoutError(where + ": \"children\" should be a list");
    for (const Json& child : node["children"]) {
      GameObject* made = UiObject::Create(NameOf(child, where), &object);
      Fill(child, *made, fixups, where + "/" + made->name());
    }
  }
  if (node.contains("active")) object.SetActive(UiJson::Flag(node["active"], "active"));
}

// The object must already have a RectTransform, which is why BuildTemplate adds one before Fill.
// "anchor" goes first so that the narrower keys can override it: anchor [0.5, 0] with anchorMax
// [0.5, 1] ends as min (0.5, 0) and max (0.5, 1).
void UiLayout::ApplyRect(const Json& node, GameObject& object) {
  auto* rect = object.GetComponent<RectTransform>();
  if (node.contains("anchor")) {
    Vec2 anchor = UiJson::Vector2(node["anchor"], "anchor");
    rect->SetAnchors(anchor, anchor);
  }
  if (node.contains("anchorMin")) rect->SetAnchorMin(UiJson::Vector2(node["anchorMin"], "anchorMin"));
  if (node.contains("anchorMax")) rect->SetAnchorMax(UiJson::Vector2(node["anchorMax"], "anchorMax"));
  if (node.contains("pivot")) rect->SetPivot(UiJson::Vector2(node["pivot"], "pivot"));
  if (node.contains("size")) rect->SetSizeDelta(UiJson::Vector2(node["size"], "size"));
  if (node.contains("pos")) rect->SetAnchoredPosition(UiJson::Vector2(node["pos"], "pos"));
  if (node.contains("scale")) object.transform().localScale = UiJson::Vector3(node["scale"], "scale");
  if (node.contains("rotation"))
    object.transform().SetLocalEulerAngles({0, 0, UiJson::Number(node["rotation"], "rotation")});
}

}  // namespace engine
