#include "engine/ui/UiLayoutComponents.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads spec[key] with read when it is there.
template <class Read>
void IfHas(const Json& spec, const char* key, Read read) {
  if (spec.contains(key)) read(spec[key]);
}

const Json& Spec(const Json& node, const char* key) {
  const Json& spec = node[key];
  if (!spec.is_object()) throw UiLayoutError(std::string("\"") + key + "\" should be an object");
  return spec;
}

// The component T on the object at path under base.
template <class T>
T* Find(GameObject& base, const Json& path, const char* what) {
  std::string relative = UiJson::String(path, what);
  GameObject* target = base.FindChild(relative);
  if (!target) throw UiLayoutError(base.name() + ": no object \"" + relative + "\" for the " + what);
  T* component = target->GetComponent<T>();
  if (!component) throw UiLayoutError(base.name() + ": \"" + relative + "\" has nothing to serve as the " + what);
  return component;
}

AnimationClipPtr ReadClip(const Json& spec, const std::string& where) {
  UiJson::WarnUnknownKeys(spec, {"length", "loop", "events", "tracks"}, where);
  auto clip = std::make_shared<AnimationClip>(UiJson::Number(spec.value("length", Json(0)), "length"),
                                              UiJson::Flag(spec.value("loop", Json(false)), "loop"));
  for (const Json& event : spec.value("events", Json::array())) {
    if (!event.is_array() || event.size() != 2) throw UiLayoutError("an event should be [time, \"name\"]");
    clip->AddEvent(UiJson::Number(event[0], "event time"), UiJson::String(event[1], "event name"));
  }
  for (const Json& track : spec.value("tracks", Json::array())) {
    AnimationClip::Track made{track.contains("path") ? UiJson::String(track["path"], "track path") : "",
                              UiJson::Property(track.at("property")),
                              {}};
    for (const Json& key : track.at("keys")) {
      if (!key.is_array() || key.size() != 2) throw UiLayoutError("a key should be [time, value]");
      made.keys.push_back({UiJson::Number(key[0], "key time"), UiJson::Value(made.property, key[1])});
    }
    clip->AddTrack(std::move(made));
  }
  return clip;
}

}  // namespace

void UiLayoutComponents::Add(const Json& node, GameObject& object, Fixups& fixups, const std::string& where) {
  if (node.contains("image")) AddImage(Spec(node, "image"), object, where);
  if (node.contains("text")) AddText(Spec(node, "text"), object, where);
  if (node.contains("button")) AddButton(Spec(node, "button"), object, where);
  if (node.contains("toggle")) AddToggle(Spec(node, "toggle"), object, fixups, where);
  if (node.contains("slider")) AddSlider(Spec(node, "slider"), object, fixups, where);
  if (node.contains("dropdown")) AddDropdown(Spec(node, "dropdown"), object, fixups, where);
  if (node.contains("inputField")) AddInputField(Spec(node, "inputField"), object, fixups, where);
  if (node.contains("scrollRect")) AddScrollRect(Spec(node, "scrollRect"), object, fixups, where);
  if (node.contains("mask") && UiJson::Flag(node["mask"], "mask")) object.AddComponent<RectMask>();
  if (node.contains("canvasGroup")) AddCanvasGroup(Spec(node, "canvasGroup"), object, where);
  if (node.contains("layout")) AddLayout(Spec(node, "layout"), object, where);
  if (node.contains("fit")) AddFitter(Spec(node, "fit"), object, where);
  if (node.contains("animator")) AddAnimator(Spec(node, "animator"), object, where);
  if (node.contains("tween")) AddTween(Spec(node, "tween"), object, where);
}

void UiLayoutComponents::AddImage(const Json& spec, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(spec,
                          {"sprite", "color", "type", "fillMethod", "fillOrigin", "fillAmount", "clockwise",
                           "preserveAspect", "raycastTarget", "nativeSize"},
                          where + " image");
  static const std::map<std::string, Image::Type> types{{"simple", Image::Type::Simple},
                                                        {"sliced", Image::Type::Sliced},
                                                        {"tiled", Image::Type::Tiled},
                                                        {"filled", Image::Type::Filled}};
  static const std::map<std::string, Image::FillMethod> methods{{"horizontal", Image::FillMethod::Horizontal},
                                                                {"vertical", Image::FillMethod::Vertical},
                                                                {"radial360", Image::FillMethod::Radial360}};
  auto* image = object.AddComponent<Image>();
  IfHas(spec, "sprite", [&](const Json& v) { image->sprite = UiJson::String(v, "sprite"); });
  IfHas(spec, "color", [&](const Json& v) { image->color = UiJson::ColorOf(v, "color"); });
  IfHas(spec, "type", [&](const Json& v) { image->type = UiJson::Named(v, types, "image type"); });
  IfHas(spec, "fillMethod", [&](const Json& v) { image->fillMethod = UiJson::Named(v, methods, "fill method"); });
  IfHas(spec, "fillOrigin", [&](const Json& v) { image->fillOrigin = UiJson::Integer(v, "fillOrigin"); });
  IfHas(spec, "fillAmount", [&](const Json& v) { image->SetFillAmount(UiJson::Number(v, "fillAmount")); });
  IfHas(spec, "clockwise", [&](const Json& v) { image->fillClockwise = UiJson::Flag(v, "clockwise"); });
  IfHas(spec, "preserveAspect", [&](const Json& v) { image->preserveAspect = UiJson::Flag(v, "preserveAspect"); });
  IfHas(spec, "raycastTarget", [&](const Json& v) { image->raycastTarget = UiJson::Flag(v, "raycastTarget"); });
  if (spec.contains("nativeSize") && UiJson::Flag(spec["nativeSize"], "nativeSize")) image->SetNativeSize();
}

void UiLayoutComponents::AddText(const Json& spec, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(spec, {"text", "fontSize", "color", "alignment", "richText", "raycastTarget"},
                          where + " text");
  auto* text = object.AddComponent<Text>();
  IfHas(spec, "text", [&](const Json& v) { text->text = UiJson::String(v, "text"); });
  IfHas(spec, "fontSize", [&](const Json& v) { text->fontSize = UiJson::Integer(v, "fontSize"); });
  IfHas(spec, "color", [&](const Json& v) { text->color = UiJson::ColorOf(v, "color"); });
  IfHas(spec, "alignment", [&](const Json& v) { text->alignment = UiJson::Anchor(v); });
  IfHas(spec, "richText", [&](const Json& v) { text->richText = UiJson::Flag(v, "richText"); });
  IfHas(spec, "raycastTarget", [&](const Json& v) { text->raycastTarget = UiJson::Flag(v, "raycastTarget"); });
}

void UiLayoutComponents::AddButton(const Json& spec, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(spec, {"interactable"}, where + " button");
  auto* button = object.AddComponent<Button>();
  button->targetGraphic = object.GetComponent<Graphic>();
  IfHas(spec, "interactable", [&](const Json& v) { button->interactable = UiJson::Flag(v, "interactable"); });
}

void UiLayoutComponents::AddToggle(const Json& spec, GameObject& object, Fixups& fixups, const std::string& where) {
  UiJson::WarnUnknownKeys(spec, {"isOn", "graphic", "interactable"}, where + " toggle");
  auto* toggle = object.AddComponent<Toggle>();
  toggle->targetGraphic = object.GetComponent<Graphic>();
  IfHas(spec, "isOn", [&](const Json& v) { toggle->SetIsOnWithoutNotify(UiJson::Flag(v, "isOn")); });
  IfHas(spec, "interactable", [&](const Json& v) { toggle->interactable = UiJson::Flag(v, "interactable"); });
  IfHas(spec, "graphic", [&](const Json& v) {
    fixups.push_back([toggle, &object, v] { toggle->graphic = Find<Graphic>(object, v, "toggle graphic"); });
  });
}

void UiLayoutComponents::AddSlider(const Json& spec, GameObject& object, Fixups& fixups, const std::string& where) {
  UiJson::WarnUnknownKeys(spec, {"min", "max", "value", "wholeNumbers", "direction", "fill", "handle", "interactable"},
                          where + " slider");
  static const std::map<std::string, Slider::Direction> directions{{"lefttoright", Slider::Direction::LeftToRight},
                                                                   {"righttoleft", Slider::Direction::RightToLeft},
                                                                   {"bottomtotop", Slider::Direction::BottomToTop},
                                                                   {"toptobottom", Slider::Direction::TopToBottom}};
  auto* slider = object.AddComponent<Slider>();
  IfHas(spec, "direction", [&](const Json& v) { slider->direction = UiJson::Named(v, directions, "direction"); });
  IfHas(spec, "min", [&](const Json& v) { slider->SetMinValue(UiJson::Number(v, "min")); });
  IfHas(spec, "max", [&](const Json& v) { slider->SetMaxValue(UiJson::Number(v, "max")); });
  IfHas(spec, "wholeNumbers", [&](const Json& v) { slider->SetWholeNumbers(UiJson::Flag(v, "wholeNumbers")); });
  IfHas(spec, "value", [&](const Json& v) { slider->SetValueWithoutNotify(UiJson::Number(v, "value")); });
  IfHas(spec, "interactable", [&](const Json& v) { slider->interactable = UiJson::Flag(v, "interactable"); });
  fixups.push_back([slider, &object, spec] {
    if (spec.contains("fill")) slider->fillRect = Find<RectTransform>(object, spec["fill"], "slider fill");
    if (spec.contains("handle")) slider->handleRect = Find<RectTransform>(object, spec["handle"], "slider handle");
  });
}

void UiLayoutComponents::AddDropdown(const Json& spec, GameObject& object, Fixups& fixups, const std::string& where) {
  UiJson::WarnUnknownKeys(spec, {"options", "value", "caption", "interactable"}, where + " dropdown");
  auto* dropdown = object.AddComponent<Dropdown>();
  for (const Json& option : spec.value("options", Json::array())) {
    dropdown->options.push_back(UiJson::String(option, "option"));
  }
  IfHas(spec, "value", [&](const Json& v) { dropdown->SetValueWithoutNotify(UiJson::Integer(v, "value")); });
  IfHas(spec, "interactable", [&](const Json& v) { dropdown->interactable = UiJson::Flag(v, "interactable"); });
  IfHas(spec, "caption", [&](const Json& v) {
    fixups.push_back([dropdown, &object, v] { dropdown->captionText = Find<Text>(object, v, "dropdown caption"); });
  });
}

void UiLayoutComponents::AddInputField(const Json& spec, GameObject& object, Fixups& fixups, const std::string& where) {
  UiJson::WarnUnknownKeys(spec, {"text", "characterLimit", "textComponent", "placeholder", "interactable"},
                          where + " inputField");
  auto* field = object.AddComponent<InputField>();
  IfHas(spec, "characterLimit", [&](const Json& v) { field->characterLimit = UiJson::Integer(v, "characterLimit"); });
  IfHas(spec, "interactable", [&](const Json& v) { field->interactable = UiJson::Flag(v, "interactable"); });
  fixups.push_back([field, &object, spec] {
    if (spec.contains("textComponent")) field->textComponent = Find<Text>(object, spec["textComponent"], "input text");
    if (spec.contains("placeholder")) field->placeholder = Find<Graphic>(object, spec["placeholder"], "placeholder");
    field->SetTextWithoutNotify(spec.contains("text") ? UiJson::String(spec["text"], "text") : std::string());
  });
}

void UiLayoutComponents::AddScrollRect(const Json& spec, GameObject& object, Fixups& fixups, const std::string& where) {
  UiJson::WarnUnknownKeys(
      spec, {"content", "viewport", "horizontal", "vertical", "movement", "elasticity", "inertia", "decelerationRate"},
      where + " scrollRect");
  static const std::map<std::string, ScrollRect::MovementType> movements{
      {"elastic", ScrollRect::MovementType::Elastic},
      {"clamped", ScrollRect::MovementType::Clamped},
      {"unrestricted", ScrollRect::MovementType::Unrestricted}};
  auto* scroll = object.AddComponent<ScrollRect>();
  IfHas(spec, "horizontal", [&](const Json& v) { scroll->horizontal = UiJson::Flag(v, "horizontal"); });
  IfHas(spec, "vertical", [&](const Json& v) { scroll->vertical = UiJson::Flag(v, "vertical"); });
  IfHas(spec, "movement", [&](const Json& v) { scroll->movementType = UiJson::Named(v, movements, "movement"); });
  IfHas(spec, "elasticity", [&](const Json& v) { scroll->elasticity = UiJson::Number(v, "elasticity"); });
  IfHas(spec, "inertia", [&](const Json& v) { scroll->inertia = UiJson::Flag(v, "inertia"); });
  IfHas(spec, "decelerationRate",
        [&](const Json& v) { scroll->decelerationRate = UiJson::Number(v, "decelerationRate"); });
  fixups.push_back([scroll, &object, spec] {
    if (spec.contains("content")) scroll->content = Find<RectTransform>(object, spec["content"], "scroll content");
    if (spec.contains("viewport")) scroll->viewport = Find<RectTransform>(object, spec["viewport"], "scroll viewport");
  });
}

void UiLayoutComponents::AddCanvasGroup(const Json& spec, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(spec, {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"},
                          where + " canvasGroup");
  auto* group = object.AddComponent<CanvasGroup>();
  IfHas(spec, "alpha", [&](const Json& v) { group->alpha = UiJson::Number(v, "alpha"); });
  IfHas(spec, "interactable", [&](const Json& v) { group->interactable = UiJson::Flag(v, "interactable"); });
  IfHas(spec, "blocksRaycasts", [&](const Json& v) { group->blocksRaycasts = UiJson::Flag(v, "blocksRaycasts"); });
  IfHas(spec, "ignoreParentGroups",
        [&](const Json& v) { group->ignoreParentGroups = UiJson::Flag(v, "ignoreParentGroups"); });
}

void UiLayoutComponents::AddLayout(const Json& spec, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(spec,
                          {"type", "padding", "spacing", "childAlignment", "controlChildWidth", "controlChildHeight",
                           "cellSize", "startAxis", "constraint", "constraintCount"},
                          where + " layout");
  std::string type = UiJson::String(spec.at("type"), "layout type");
  LayoutGroup* group = nullptr;
  if (type == "horizontal" || type == "vertical") {
    HorizontalOrVerticalLayoutGroup* line =
        type == "horizontal"
            ? static_cast<HorizontalOrVerticalLayoutGroup*>(object.AddComponent<HorizontalLayoutGroup>())
            : object.AddComponent<VerticalLayoutGroup>();
    IfHas(spec, "spacing", [&](const Json& v) { line->spacing = UiJson::Number(v, "spacing"); });
    IfHas(spec, "controlChildWidth",
          [&](const Json& v) { line->controlChildWidth = UiJson::Flag(v, "controlChildWidth"); });
    IfHas(spec, "controlChildHeight",
          [&](const Json& v) { line->controlChildHeight = UiJson::Flag(v, "controlChildHeight"); });
    group = line;
  } else if (type == "grid") {
    static const std::map<std::string, GridLayoutGroup::Axis> axes{{"horizontal", GridLayoutGroup::Axis::Horizontal},
                                                                   {"vertical", GridLayoutGroup::Axis::Vertical}};
    static const std::map<std::string, GridLayoutGroup::Constraint> constraints{
        {"flexible", GridLayoutGroup::Constraint::Flexible},
        {"columns", GridLayoutGroup::Constraint::FixedColumnCount},
        {"rows", GridLayoutGroup::Constraint::FixedRowCount}};
    auto* grid = object.AddComponent<GridLayoutGroup>();
    IfHas(spec, "spacing", [&](const Json& v) { grid->spacing = UiJson::Vector2(v, "spacing"); });
    IfHas(spec, "cellSize", [&](const Json& v) { grid->cellSize = UiJson::Vector2(v, "cellSize"); });
    IfHas(spec, "startAxis", [&](const Json& v) { grid->startAxis = UiJson::Named(v, axes, "start axis"); });
    IfHas(spec, "constraint", [&](const Json& v) { grid->constraint = UiJson::Named(v, constraints, "constraint"); });
    IfHas(spec, "constraintCount",
          [&](const Json& v) { grid->constraintCount = UiJson::Integer(v, "constraintCount"); });
    group = grid;
  } else {
    throw UiLayoutError("unknown layout type \"" + type + "\"");
  }
  IfHas(spec, "childAlignment", [&](const Json& v) { group->childAlignment = UiJson::Anchor(v); });
  IfHas(spec, "padding", [&](const Json& v) {
    if (!v.is_array() || v.size() != 4) throw UiLayoutError("padding should be [left, right, top, bottom]");
    group->padding = {UiJson::Number(v[0], "padding"), UiJson::Number(v[1], "padding"), UiJson::Number(v[2], "padding"),
                      UiJson::Number(v[3], "padding")};
  });
}

void UiLayoutComponents::AddFitter(const Json& spec, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(spec, {"horizontal", "vertical"}, where + " fit");
  auto* fitter = object.AddComponent<ContentSizeFitter>();
  auto mode = [](bool fit) {
    return fit ? ContentSizeFitter::FitMode::PreferredSize : ContentSizeFitter::FitMode::Unconstrained;
  };
  IfHas(spec, "horizontal", [&](const Json& v) { fitter->horizontalFit = mode(UiJson::Flag(v, "fit horizontal")); });
  IfHas(spec, "vertical", [&](const Json& v) { fitter->verticalFit = mode(UiJson::Flag(v, "fit vertical")); });
}

void UiLayoutComponents::AddAnimator(const Json& spec, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(spec, {"entry", "speed", "realTime", "states"}, where + " animator");
  auto* animator = object.AddComponent<Animator>();
  const Json states = spec.value("states", Json::object());
  for (const auto& state : states.items()) {
    animator->AddState(state.key(), ReadClip(state.value(), where + " state " + state.key()));
  }
  IfHas(spec, "entry", [&](const Json& v) { animator->SetEntryState(UiJson::String(v, "entry")); });
  IfHas(spec, "speed", [&](const Json& v) { animator->speed = UiJson::Number(v, "speed"); });
  IfHas(spec, "realTime", [&](const Json& v) { animator->useRealTime = UiJson::Flag(v, "realTime"); });
}

void UiLayoutComponents::AddTween(const Json& spec, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(
      spec,
      {"property", "to", "duration", "delay", "ease", "loops", "loopType", "relative", "from", "realTime", "autoPlay"},
      where + " tween");
  auto* tween = object.AddComponent<TweenAnimation>();
  tween->property = UiJson::Property(spec.at("property"));
  if (tween->property == AnimatedProperty::Active) throw UiLayoutError("a tween cannot drive \"active\"");
  AnimatedValue to = UiJson::Value(tween->property, spec.at("to"));
  tween->endValue = {to[0], to[1], to[2]};
  tween->endColor = {to[0], to[1], to[2], to[3]};
  IfHas(spec, "duration", [&](const Json& v) { tween->duration = UiJson::Number(v, "duration"); });
  IfHas(spec, "delay", [&](const Json& v) { tween->delay = UiJson::Number(v, "delay"); });
  IfHas(spec, "ease", [&](const Json& v) { tween->ease = UiJson::EaseOf(v); });
  IfHas(spec, "loops", [&](const Json& v) { tween->loops = UiJson::Integer(v, "loops"); });
  IfHas(spec, "loopType", [&](const Json& v) { tween->loopType = UiJson::Loop(v); });
  IfHas(spec, "relative", [&](const Json& v) { tween->isRelative = UiJson::Flag(v, "relative"); });
  IfHas(spec, "from", [&](const Json& v) { tween->isFrom = UiJson::Flag(v, "from"); });
  IfHas(spec, "realTime", [&](const Json& v) { tween->realTime = UiJson::Flag(v, "realTime"); });
  IfHas(spec, "autoPlay", [&](const Json& v) { tween->autoPlay = UiJson::Flag(v, "autoPlay"); });
}

}  // namespace engine
