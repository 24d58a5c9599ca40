#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Screen layouts as data: what an editor would hold (positions, sizes, anchors, colours, texts,
// sprites, the controls and their wiring), kept in JSON files apart from the screens' code,
// which finds its parts by child path after building. A layout is one node; a node makes one
// UI object:
//
//   { "name": "BtnNext",                       (required; the only required key)
//     "active": true,
//     "anchor": [x, y]  or  "anchorMin": [x, y], "anchorMax": [x, y],   (default centre)
//     "pivot": [x, y], "pos": [x, y], "size": [w, h],     (size is sizeDelta: the size when the
//     "scale": [x, y, z] or n, "rotation": degrees,        anchors meet, the excess when not)
//     "image": { "sprite": "btn_next", "color": "#FFFFFF", "type": "simple|sliced|tiled|filled",
//                "fillMethod": "horizontal|vertical|radial360", "fillOrigin": 0, "fillAmount": 1,
//                "clockwise": true, "preserveAspect": false, "raycastTarget": true, "nativeSize": false },
//     "text": { "text": "NEXT", "fontSize": 40, "color": "#FFF", "alignment": "MiddleCenter",
//               "richText": true, "raycastTarget": false },
//     "button": { "interactable": true },
//     "toggle": { "isOn": true, "graphic": "Checkmark" },
//     "slider": { "min": 0, "max": 1, "value": 0, "wholeNumbers": false,
//                 "direction": "leftToRight|rightToLeft|bottomToTop|topToBottom",
//                 "fill": "Fill Area/Fill", "handle": "Handle Area/Handle" },
//     "dropdown": { "options": ["Tilt", "Buttons"], "value": 0, "caption": "Label" },
//     "inputField": { "text": "", "characterLimit": 12, "textComponent": "Text", "placeholder": "Hint" },
//     "scrollRect": { "content": "Viewport/Content", "viewport": "Viewport", "horizontal": true,
//                     "vertical": false, "movement": "elastic|clamped|unrestricted", "elasticity": 0.1,
//                     "inertia": true, "decelerationRate": 0.135 },
//     "scrollSnap": { "speed": 12 },                      (after "scrollRect": snaps it to its panels)
//     "mask": true,
//     "canvasGroup": { "alpha": 1, "interactable": true, "blocksRaycasts": true, "ignoreParentGroups": false },
//     "layout": { "type": "horizontal|vertical|grid", "padding": [left, right, top, bottom],
//                 "spacing": 10 (grid: [x, y]), "childAlignment": "UpperLeft",
//                 "controlChildWidth": false, "controlChildHeight": false,
//                 "cellSize": [w, h], "startAxis": "horizontal|vertical",
//                 "constraint": "flexible|columns|rows", "constraintCount": 2 },
//     "fit": { "horizontal": true, "vertical": false },
//     "animator": { "entry": "Idle", "speed": 1, "realTime": false,
//                   "states": { "CountDown": { "length": 3, "loop": false,
//                               "events": [[1.0, "TimeDownSound"], [3.0, "TimeHide"]],
//                               "tracks": [{ "path": "Three", "property": "scale",
//                                            "keys": [[0, [0, 0, 1]], [0.5, 1]] }] } } },
//     "tween": { "property": "scale", "to": [1.2, 1.2, 1], "duration": 0.5, "delay": 0,
//                "ease": "InOutSine", "loops": -1, "loopType": "yoyo", "relative": false,
//                "from": false, "realTime": false, "autoPlay": true },
//     "children": [ ... ] }
//
// Paths ("graphic", "content"...) lead from the node to an object under it. Animated properties
// are "position" (anchored), "scale", "rotation", "alpha", "color", "active"; their values are
// written as for the node's keys. Colours are "#RRGGBB", "#RRGGBBAA", a name or [r, g, b, a].
// Unknown keys are logged as warnings; a wrong value logs an error naming the node and builds
// nothing.
class UiLayout {
 public:
  using Json = nlohmann::json;

  // Builds the tree under parent (the canvas, or a screen's root); null when it is faulty.
  static GameObject* Build(const Json& node, GameObject* parent, const std::string& source = "layout");
  static GameObject* BuildFile(const std::string& path, GameObject* parent);
  // Builds a detached template, to clone with GameObject::Instantiate; null when it is faulty.
  static std::unique_ptr<GameObject> BuildTemplate(const Json& node, const std::string& source = "template");
  // The JSON of a layout file; null (logged) when it cannot be read or parsed.
  static Json ReadFile(const std::string& path);

 private:
  using Fixups = std::vector<std::function<void()>>;
  static void Fill(const Json& node, GameObject& object, Fixups& fixups, const std::string& where);
  static void ApplyRect(const Json& node, GameObject& object);
};

}  // namespace engine
