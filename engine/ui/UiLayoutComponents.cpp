/*
 * Turns the component keys of one layout node into components on its object, in a fixed order that
 * later ones rely on. Each kind of component with settings of its own warns about unknown keys,
 * adds the component and then writes the settings that are present, so an absent key generally
 * leaves the component's default. References to other objects are queued as fixups, which hold the
 * component's address and a copy of the JSON they need, and run once the whole tree stands. A
 * wrong value throws and leaves the object half configured, so the caller has to discard the tree.
 */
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
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiParticleSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads settings[key] with read when it is there.
template <class Read>
void IfHas(const Json& settings, const char* key, Read read) {
  // A key written with null still counts as present: the reader gets the null, and the default is
  // not silently kept.
  if (settings.contains(key)) read(settings[key]);
}

// The key must be present, as operator[] on a const object does not check for it; Add tests
// contains first. The result refers into node and lives no longer than it. An empty object is
// enough to ask for a component with its defaults, while "button": true is refused.
const Json& Settings(const Json& node, const char* key) {
  const Json& settings = node[key];
  if (!settings.is_object()) throw UiLayoutError(std::string("\"") + key + "\" should be an object");
  return settings;
}

// The component T on the object at path under base.
template <class T>
T* Find(GameObject& base, const Json& path, const char* what) {
  // The path is followed downwards from base, so this works only once the children are built: call
  // it from a fixup, not while the node is being filled. A missing object and an object without
  // the wanted component give different messages, which tells a misspelt path from a wrong target.
  std::string relative = UiJson::String(path, what);
  GameObject* target = base.FindChild(relative);
  if (!target) throw UiLayoutError(base.name() + ": no object \"" + relative + "\" for the " + what);
  T* component = target->GetComponent<T>();
  if (!component) throw UiLayoutError(base.name() + ": \"" + relative + "\" has nothing to serve as the " + what);
  return component;
}

// Builds the clip of one animator state. Everything in a state is optional, but a track that is
// given must have "property" and "keys", since at throws without them. Those library exceptions
// reach the same handler in UiLayout::Fill as the layout errors thrown here, and get the node's
// location there.
AnimationClipPtr ReadClip(const Json& settings, const std::string& where) {
  UiJson::WarnUnknownKeys(settings, {"length", "loop", "events", "tracks"}, where);
  // The defaults are wrapped as Json so that written and missing values pass through the same
  // readers; a missing length reads as 0 and a missing loop as false.
  auto clip = std::make_shared<AnimationClip>(UiJson::Number(settings.value("length", Json(0)), "length"),
                                              UiJson::Flag(settings.value("loop", Json(false)), "loop"));
  // value returns a copy, which the range-for keeps alive for the whole loop; a missing list is
  // simply an empty one.
  for (const Json& event : settings.value("events", Json::array())) {
    if (!event.is_array() || event.size() != 2) throw UiLayoutError("an event should be [time, \"name\"]");
    clip->AddEvent(UiJson::Number(event[0], "event time"), UiJson::String(event[1], "event name"));
  }
  for (const Json& track : settings.value("tracks", Json::array())) {
    // The property has to be known before the keys are read, because it decides what form their
    // values take.
    AnimationClip::Track made{track.contains("path") ? UiJson::String(track["path"], "track path") : "",
                              UiJson::Property(track.at("property")),
                              {}};
    for (const Json& key : track.at("keys")) {
      if (!key.is_array() || key.size() != 2) throw UiLayoutError("a key should be [time, value]");
      // In a "scale" track the key [0.5, 1] means scale 1 on all three axes at time 0.5, since one
      // number stands for the whole vector; in a "position" track the second entry would have to
      // be a point.
      made.keys.push_back({UiJson::Number(key[0], "key time"), UiJson::Value(made.property, key[1])});
    }
    clip->AddTrack(std::move(made));
  }
  return clip;
}

// Takes a fixed value or a pair of bounds: 2 becomes the range 2 to 2, and [1, 3] the range 1 to
// 3. Anything that is not a number is read as a pair, so the error for a bad value speaks of that
// form.
FloatRange RangeOf(const Json& value, const char* what) {
  if (value.is_number()) return {UiJson::Number(value, what), UiJson::Number(value, what)};
  Vec2 range = UiJson::Vector2(value, what);
  return {range.x, range.y};
}

// A point or size on the rectangle ([x, y]) in the emitter's space, where up is +z.
Vec3 OnRect(const Json& value, const char* what) {
  // The rectangle's y moves to z and the middle component stays 0, which keeps everything in one
  // plane: [10, 20] becomes (10, 0, 20).
  Vec2 v = UiJson::Vector2(value, what);
  return {v.x, 0, v.y};
}

}  // namespace

// The order of these lines counts, not the order of keys in the JSON. Image and text come before
// button and toggle, which look up a graphic on the same object, and the scroll rectangle comes
// before the snap that works on it. Only components that name other objects receive fixups. The
// where argument serves the warnings; errors thrown below get their location from UiLayout::Fill.
void UiLayoutComponents::Add(const Json& node, GameObject& object, Fixups& fixups, const std::string& where) {
  if (node.contains("image")) AddImage(Settings(node, "image"), object, where);
  if (node.contains("text")) AddText(Settings(node, "text"), object, where);
  if (node.contains("button")) AddButton(Settings(node, "button"), object, where);
  if (node.contains("toggle")) AddToggle(Settings(node, "toggle"), object, fixups, where);
  if (node.contains("slider")) AddSlider(Settings(node, "slider"), object, fixups, where);
  if (node.contains("dropdown")) AddDropdown(Settings(node, "dropdown"), object, fixups, where);
  if (node.contains("inputField")) AddInputField(Settings(node, "inputField"), object, fixups, where);
  if (node.contains("scrollRect")) AddScrollRect(Settings(node, "scrollRect"), object, fixups, where);
  if (node.contains("scrollSnap")) AddScrollSnap(Settings(node, "scrollSnap"), object, where);
  // A mask has no settings, so it is written as a plain flag, and false means the same as leaving
  // the key out.
  if (node.contains("mask") && UiJson::Flag(node["mask"], "mask")) object.AddComponent<RectMask>();
  if (node.contains("canvasGroup")) AddCanvasGroup(Settings(node, "canvasGroup"), object, where);
  if (node.contains("layout")) AddLayout(Settings(node, "layout"), object, where);
  if (node.contains("fit")) AddFitter(Settings(node, "fit"), object, where);
  if (node.contains("animator")) AddAnimator(Settings(node, "animator"), object, where);
  if (node.contains("tween")) AddTween(Settings(node, "tween"), object, where);
  if (node.contains("particles")) AddParticles(Settings(node, "particles"), object, where);
}

void UiLayoutComponents::AddImage(const Json& settings, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(settings,
                          {"sprite", "color", "type", "fillMethod", "fillOrigin", "fillAmount", "clockwise",
                           "preserveAspect", "raycastTarget", "nativeSize"},
                          where + " image");
  // The keys of such tables must be in lower case, because UiJson::Named lowers the written name
  // before looking it up: "Sliced" finds "sliced", but an entry spelt with a capital could not be
  // found. Being static, each table is built once, on the first call.
  static const std::map<std::string, Image::Type> types{{"simple", Image::Type::Simple},
                                                        {"sliced", Image::Type::Sliced},
                                                        {"tiled", Image::Type::Tiled},
                                                        {"filled", Image::Type::Filled}};
  static const std::map<std::string, Image::FillMethod> methods{{"horizontal", Image::FillMethod::Horizontal},
                                                                {"vertical", Image::FillMethod::Vertical},
                                                                {"radial360", Image::FillMethod::Radial360}};
  auto* image = object.AddComponent<Image>();
  IfHas(settings, "sprite", [&](const Json& v) { image->sprite = UiJson::String(v, "sprite"); });
  IfHas(settings, "color", [&](const Json& v) { image->color = UiJson::ColorOf(v, "color"); });
  IfHas(settings, "type", [&](const Json& v) { image->type = UiJson::Named(v, types, "image type"); });
  IfHas(settings, "fillMethod", [&](const Json& v) { image->fillMethod = UiJson::Named(v, methods, "fill method"); });
  IfHas(settings, "fillOrigin", [&](const Json& v) { image->fillOrigin = UiJson::Integer(v, "fillOrigin"); });
  IfHas(settings, "fillAmount", [&](const Json& v) { image->SetFillAmount(UiJson::Number(v, "fillAmount")); });
  IfHas(settings, "clockwise", [&](const Json& v) { image->fillClockwise = UiJson::Flag(v, "clockwise"); });
  IfHas(settings, "preserveAspect", [&](const Json& v) { image->preserveAspect = UiJson::Flag(v, "preserveAspect"); });
  IfHas(settings, "raycastTarget", [&](const Json& v) { image->raycastTarget = UiJson::Flag(v, "raycastTarget"); });
  // Comes last, when the sprite is already set. The node's rectangle has been applied by then too,
  // so a size set here comes after the one from "size".
  if (settings.contains("nativeSize") && UiJson::Flag(settings["nativeSize"], "nativeSize")) image->SetNativeSize();
}

// Concerns this object alone, so it needs no fixups. It has to run before the controls, so that a
// text on the same node can be found when they look for their graphic.
void UiLayoutComponents::AddText(const Json& settings, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(settings, {"text", "fontSize", "color", "alignment", "richText", "raycastTarget"},
                          where + " text");
  auto* text = object.AddComponent<Text>();
  IfHas(settings, "text", [&](const Json& v) { text->text = UiJson::String(v, "text"); });
  IfHas(settings, "fontSize", [&](const Json& v) { text->fontSize = UiJson::Integer(v, "fontSize"); });
  IfHas(settings, "color", [&](const Json& v) { text->color = UiJson::ColorOf(v, "color"); });
  IfHas(settings, "alignment", [&](const Json& v) { text->alignment = UiJson::Anchor(v); });
  IfHas(settings, "richText", [&](const Json& v) { text->richText = UiJson::Flag(v, "richText"); });
  IfHas(settings, "raycastTarget", [&](const Json& v) { text->raycastTarget = UiJson::Flag(v, "raycastTarget"); });
}

void UiLayoutComponents::AddButton(const Json& settings, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(settings, {"interactable"}, where + " button");
  auto* button = object.AddComponent<Button>();
  // Finds a graphic that Add has already put on this object. Without one the pointer is null,
  // which is accepted here, unlike a failed path lookup, which throws.
  button->targetGraphic = object.GetComponent<Graphic>();
  IfHas(settings, "interactable", [&](const Json& v) { button->interactable = UiJson::Flag(v, "interactable"); });
}

// A toggle deals with two graphics: targetGraphic is taken from its own object at once, while
// "graphic" names one on an object below it and has to wait for the children.
void UiLayoutComponents::AddToggle(const Json& settings, GameObject& object, Fixups& fixups, const std::string& where) {
  UiJson::WarnUnknownKeys(settings, {"isOn", "graphic", "interactable"}, where + " toggle");
  auto* toggle = object.AddComponent<Toggle>();
  toggle->targetGraphic = object.GetComponent<Graphic>();
  // Sets the starting state without notifying, so building a layout does not look like a change
  // made by the user.
  IfHas(settings, "isOn", [&](const Json& v) { toggle->SetIsOnWithoutNotify(UiJson::Flag(v, "isOn")); });
  IfHas(settings, "interactable", [&](const Json& v) { toggle->interactable = UiJson::Flag(v, "interactable"); });
  IfHas(settings, "graphic", [&](const Json& v) {
    // The path is copied into the fixup, while the toggle and its object are held by address. Both
    // must outlive the run, and they do: the fixups are run inside the build call, before the tree
    // is handed over or destroyed.
    fixups.push_back([toggle, &object, v] { toggle->graphic = Find<Graphic>(object, v, "toggle graphic"); });
  });
}

void UiLayoutComponents::AddSlider(const Json& settings, GameObject& object, Fixups& fixups, const std::string& where) {
  UiJson::WarnUnknownKeys(settings, {"min", "max", "value", "wholeNumbers", "direction", "fill", "handle", "interactable"},
                          where + " slider");
  static const std::map<std::string, Slider::Direction> directions{{"lefttoright", Slider::Direction::LeftToRight},
                                                                   {"righttoleft", Slider::Direction::RightToLeft},
                                                                   {"bottomtotop", Slider::Direction::BottomToTop},
                                                                   {"toptobottom", Slider::Direction::TopToBottom}};
  auto* slider = object.AddComponent<Slider>();
  IfHas(settings, "direction", [&](const Json& v) { slider->direction = UiJson::Named(v, directions, "direction"); });
  // The range and the whole-number setting go in before the value, so that the value is set
  // against the layout's own limits. With "max": 10 and "value": 5, setting the value first would
  // measure 5 against the component's default range.
  IfHas(settings, "min", [&](const Json& v) { slider->SetMinValue(UiJson::Number(v, "min")); });
  IfHas(settings, "max", [&](const Json& v) { slider->SetMaxValue(UiJson::Number(v, "max")); });
  IfHas(settings, "wholeNumbers", [&](const Json& v) { slider->SetWholeNumbers(UiJson::Flag(v, "wholeNumbers")); });
  IfHas(settings, "value", [&](const Json& v) { slider->SetValueWithoutNotify(UiJson::Number(v, "value")); });
  IfHas(settings, "interactable", [&](const Json& v) { slider->interactable = UiJson::Flag(v, "interactable"); });
  // One fixup serves both paths and carries its own copy of the settings. It is queued even when
  // neither key is given, and then does nothing. Paths start at the slider's object, so "Fill
  // Area/Fill" is a grandchild of it.
  fixups.push_back([slider, &object, settings] {
    if (settings.contains("fill")) slider->fillRect = Find<RectTransform>(object, settings["fill"], "slider fill");
    if (settings.contains("handle")) slider->handleRect = Find<RectTransform>(object, settings["handle"], "slider handle");
  });
}

void UiLayoutComponents::AddDropdown(const Json& settings, GameObject& object, Fixups& fixups, const std::string& where) {
  UiJson::WarnUnknownKeys(settings, {"options", "value", "caption", "interactable"}, where + " dropdown");
  auto* dropdown = object.AddComponent<Dropdown>();
  // The options are filled in before the value is set, so that the selection refers to a complete
  // list. An option that is not a string throws and ends the build.
  for (const Json& option : settings.value("options", Json::array())) {
    dropdown->options.push_back(UiJson::String(option, "option"));
  }
  IfHas(settings, "value", [&](const Json& v) { dropdown->SetValueWithoutNotify(UiJson::Integer(v, "value")); });
  IfHas(settings, "interactable", [&](const Json& v) { dropdown->interactable = UiJson::Flag(v, "interactable"); });
  IfHas(settings, "caption", [&](const Json& v) {
    // The caption is looked up as a Text, not as any graphic, so a path leading to an object with
    // only an image is an error.
    fixups.push_back([dropdown, &object, v] { dropdown->captionText = Find<Text>(object, v, "dropdown caption"); });
  });
}

// Splits the work in two: the limit and the interactable flag are set at once, while the text
// waits for the fixup, because the components that take part in showing it are on other objects.
void UiLayoutComponents::AddInputField(const Json& settings, GameObject& object, Fixups& fixups, const std::string& where) {
  UiJson::WarnUnknownKeys(settings, {"text", "characterLimit", "textComponent", "placeholder", "interactable"},
                          where + " inputField");
  auto* field = object.AddComponent<InputField>();
  // Set now, well before the fixup sets the text, so that the limit is already in place for the
  // starting text.
  IfHas(settings, "characterLimit", [&](const Json& v) { field->characterLimit = UiJson::Integer(v, "characterLimit"); });
  IfHas(settings, "interactable", [&](const Json& v) { field->interactable = UiJson::Flag(v, "interactable"); });
  fixups.push_back([field, &object, settings] {
    if (settings.contains("textComponent")) field->textComponent = Find<Text>(object, settings["textComponent"], "input text");
    if (settings.contains("placeholder")) field->placeholder = Find<Graphic>(object, settings["placeholder"], "placeholder");
    // Must follow the two lookups above, so that the field knows its text component and
    // placeholder when the text arrives. It is called even when the layout gives no text, so every
    // field passes through the setter once in its final wiring.
    field->SetTextWithoutNotify(settings.contains("text") ? UiJson::String(settings["text"], "text") : std::string());
  });
}

void UiLayoutComponents::AddScrollSnap(const Json& settings, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(settings, {"speed"}, where + " scrollSnap");
  // A ScrollRect from the same node is already on the object here, but its content is not: that is
  // joined only when the fixups run. Code run on adding the snap therefore cannot count on the
  // panels.
  auto* snap = object.AddComponent<ScrollSnap>();
  IfHas(settings, "speed", [&](const Json& v) { snap->snapSpeed = UiJson::Number(v, "speed"); });
}

void UiLayoutComponents::AddScrollRect(const Json& settings, GameObject& object, Fixups& fixups, const std::string& where) {
  UiJson::WarnUnknownKeys(
      settings, {"content", "viewport", "horizontal", "vertical", "movement", "elasticity", "inertia", "decelerationRate"},
      where + " scrollRect");
  static const std::map<std::string, ScrollRect::MovementType> movements{
      {"elastic", ScrollRect::MovementType::Elastic},
      {"clamped", ScrollRect::MovementType::Clamped},
      {"unrestricted", ScrollRect::MovementType::Unrestricted}};
  auto* scroll = object.AddComponent<ScrollRect>();
  IfHas(settings, "horizontal", [&](const Json& v) { scroll->horizontal = UiJson::Flag(v, "horizontal"); });
  IfHas(settings, "vertical", [&](const Json& v) { scroll->vertical = UiJson::Flag(v, "vertical"); });
  IfHas(settings, "movement", [&](const Json& v) { scroll->movementType = UiJson::Named(v, movements, "movement"); });
  IfHas(settings, "elasticity", [&](const Json& v) { scroll->elasticity = UiJson::Number(v, "elasticity"); });
  IfHas(settings, "inertia", [&](const Json& v) { scroll->inertia = UiJson::Flag(v, "inertia"); });
  IfHas(settings, "decelerationRate",
        [&](const Json& v) { scroll->decelerationRate = UiJson::Number(v, "decelerationRate"); });
  // Both paths start at the scroll rectangle's object, not at each other: content inside the
  // viewport is written "Viewport/Content" even when "viewport" is given as well. An absent key
  // leaves its pointer untouched.
  fixups.push_back([scroll, &object, settings] {
    if (settings.contains("content")) scroll->content = Find<RectTransform>(object, settings["content"], "scroll content");
    if (settings.contains("viewport")) scroll->viewport = Find<RectTransform>(object, settings["viewport"], "scroll viewport");
  });
}

// The settings are stored directly in fields, without setters or links to other objects, so their
// order here is free.
void UiLayoutComponents::AddCanvasGroup(const Json& settings, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(settings, {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"},
                          where + " canvasGroup");
  auto* group = object.AddComponent<CanvasGroup>();
  IfHas(settings, "alpha", [&](const Json& v) { group->alpha = UiJson::Number(v, "alpha"); });
  IfHas(settings, "interactable", [&](const Json& v) { group->interactable = UiJson::Flag(v, "interactable"); });
  IfHas(settings, "blocksRaycasts", [&](const Json& v) { group->blocksRaycasts = UiJson::Flag(v, "blocksRaycasts"); });
  IfHas(settings, "ignoreParentGroups",
        [&](const Json& v) { group->ignoreParentGroups = UiJson::Flag(v, "ignoreParentGroups"); });
}

void UiLayoutComponents::AddLayout(const Json& settings, GameObject& object, const std::string& where) {
  // The known keys are those of all the layout types together, so "cellSize" on a horizontal
  // layout brings no warning and is not read.
  UiJson::WarnUnknownKeys(settings,
                          {"type", "padding", "spacing", "childAlignment", "controlChildWidth", "controlChildHeight",
                           "cellSize", "startAxis", "constraint", "constraintCount"},
                          where + " layout");
  // The type is the one required key, and at throws without it. It is compared as written, not
  // through UiJson::Named, so it must be in lower case.
  std::string type = UiJson::String(settings.at("type"), "layout type");
  LayoutGroup* group = nullptr;
  if (type == "horizontal" || type == "vertical") {
    // Rows and columns share their settings through the common base class. The cast on one branch
    // is needed because the conditional operator finds no common type for two sibling pointers;
    // the other branch then converts by itself.
    HorizontalOrVerticalLayoutGroup* line =
        type == "horizontal"
            ? static_cast<HorizontalOrVerticalLayoutGroup*>(object.AddComponent<HorizontalLayoutGroup>())
            : object.AddComponent<VerticalLayoutGroup>();
    IfHas(settings, "spacing", [&](const Json& v) { line->spacing = UiJson::Number(v, "spacing"); });
    IfHas(settings, "controlChildWidth",
          [&](const Json& v) { line->controlChildWidth = UiJson::Flag(v, "controlChildWidth"); });
    IfHas(settings, "controlChildHeight",
          [&](const Json& v) { line->controlChildHeight = UiJson::Flag(v, "controlChildHeight"); });
    // Kept as the base type so that the alignment and padding below are written once for all
    // layout types.
    group = line;
  } else if (type == "grid") {
    static const std::map<std::string, GridLayoutGroup::Axis> axes{{"horizontal", GridLayoutGroup::Axis::Horizontal},
                                                                   {"vertical", GridLayoutGroup::Axis::Vertical}};
    // These words say which count is held fixed: "columns" with "constraintCount": 2 gives two
    // columns and as many rows as the children need.
    static const std::map<std::string, GridLayoutGroup::Constraint> constraints{
        {"flexible", GridLayoutGroup::Constraint::Flexible},
        {"columns", GridLayoutGroup::Constraint::FixedColumnCount},
        {"rows", GridLayoutGroup::Constraint::FixedRowCount}};
    auto* grid = object.AddComponent<GridLayoutGroup>();
    // The same key takes another form here: a grid wants [x, y], where a row or column wants one
    // number.
    IfHas(settings, "spacing", [&](const Json& v) { grid->spacing = UiJson::Vector2(v, "spacing"); });
    IfHas(settings, "cellSize", [&](const Json& v) { grid->cellSize = UiJson::Vector2(v, "cellSize"); });
    IfHas(settings, "startAxis", [&](const Json& v) { grid->startAxis = UiJson::Named(v, axes, "start axis"); });
    IfHas(settings, "constraint", [&](const Json& v) { grid->constraint = UiJson::Named(v, constraints, "constraint"); });
    IfHas(settings, "constraintCount",
          [&](const Json& v) { grid->constraintCount = UiJson::Integer(v, "constraintCount"); });
    group = grid;
  } else {
    // Leaves before any component is added, and guarantees that group is not null in the lines
    // below.
    throw UiLayoutError("unknown layout type \"" + type + "\"");
  }
  IfHas(settings, "childAlignment", [&](const Json& v) { group->childAlignment = UiJson::Anchor(v); });
  IfHas(settings, "padding", [&](const Json& v) {
    // All four sides must be given; there is no short form. [10, 10, 5, 5] means 10 at the left
    // and right and 5 at the top and bottom.
    if (!v.is_array() || v.size() != 4) throw UiLayoutError("padding should be [left, right, top, bottom]");
    group->padding = {UiJson::Number(v[0], "padding"), UiJson::Number(v[1], "padding"), UiJson::Number(v[2], "padding"),
                      UiJson::Number(v[3], "padding")};
  });
}

void UiLayoutComponents::AddFitter(const Json& settings, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(settings, {"horizontal", "vertical"}, where + " fit");
  auto* fitter = object.AddComponent<ContentSizeFitter>();
  // The layout offers a yes or no for each axis: true fits the axis to the preferred size, false
  // leaves it unconstrained. The other modes the fitter may have cannot be written in a layout.
  auto mode = [](bool fit) {
    return fit ? ContentSizeFitter::FitMode::PreferredSize : ContentSizeFitter::FitMode::Unconstrained;
  };
  IfHas(settings, "horizontal", [&](const Json& v) { fitter->horizontalFit = mode(UiJson::Flag(v, "fit horizontal")); });
  IfHas(settings, "vertical", [&](const Json& v) { fitter->verticalFit = mode(UiJson::Flag(v, "fit vertical")); });
}

void UiLayoutComponents::AddAnimator(const Json& settings, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(settings, {"entry", "speed", "realTime", "states"}, where + " animator");
  auto* animator = object.AddComponent<Animator>();
  // The copy needs a name. items() keeps only a reference to the object it walks, so calling it
  // directly on the temporary from value would leave the loop reading a destroyed object.
  const Json states = settings.value("states", Json::object());
  // A JSON object keeps its keys sorted, so the states are added in the order of their names, not
  // in that of the file; use "entry" to choose the first one.
  for (const auto& state : states.items()) {
    animator->AddState(state.key(), ReadClip(state.value(), where + " state " + state.key()));
  }
  // Comes after the states, so that the one it names has already been added.
  IfHas(settings, "entry", [&](const Json& v) { animator->SetEntryState(UiJson::String(v, "entry")); });
  IfHas(settings, "speed", [&](const Json& v) { animator->speed = UiJson::Number(v, "speed"); });
  IfHas(settings, "realTime", [&](const Json& v) { animator->useRealTime = UiJson::Flag(v, "realTime"); });
}

void UiLayoutComponents::AddTween(const Json& settings, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(
      settings,
      {"property", "to", "duration", "delay", "ease", "loops", "loopType", "relative", "from", "realTime", "autoPlay"},
      where + " tween");
  auto* tween = object.AddComponent<TweenAnimation>();
  // Both "property" and "to" are required. The property is read first because it decides how "to"
  // is read: a point for "position", a colour for "color".
  tween->property = UiJson::Property(settings.at("property"));
  // Being active is on or off, with nothing in between to ease through. Clip tracks, in contrast,
  // do not refuse it.
  if (tween->property == AnimatedProperty::Active) throw UiLayoutError("a tween cannot drive \"active\"");
  AnimatedValue to = UiJson::Value(tween->property, settings.at("to"));
  // The end is stored in both forms whatever the property, the vector from the first three
  // components and the colour from all four. A "color" of [1, 0.5, 0, 1] gives the colour (1, 0.5,
  // 0, 1) and the vector (1, 0.5, 0).
  tween->endValue = {to[0], to[1], to[2]};
  tween->endColor = {to[0], to[1], to[2], to[3]};
  IfHas(settings, "duration", [&](const Json& v) { tween->duration = UiJson::Number(v, "duration"); });
  IfHas(settings, "delay", [&](const Json& v) { tween->delay = UiJson::Number(v, "delay"); });
  IfHas(settings, "ease", [&](const Json& v) { tween->ease = UiJson::EaseOf(v); });
  IfHas(settings, "loops", [&](const Json& v) { tween->loops = UiJson::Integer(v, "loops"); });
  IfHas(settings, "loopType", [&](const Json& v) { tween->loopType = UiJson::Loop(v); });
  IfHas(settings, "relative", [&](const Json& v) { tween->isRelative = UiJson::Flag(v, "relative"); });
  IfHas(settings, "from", [&](const Json& v) { tween->isFrom = UiJson::Flag(v, "from"); });
  IfHas(settings, "realTime", [&](const Json& v) { tween->realTime = UiJson::Flag(v, "realTime"); });
  IfHas(settings, "autoPlay", [&](const Json& v) { tween->autoPlay = UiJson::Flag(v, "autoPlay"); });
}

// The settings go to two places: sprite, colour and aspect to the component itself, and everything
// about emission to the emitter inside it. All the work is done at once, as no setting refers to
// another object.
void UiLayoutComponents::AddParticles(const Json& settings, GameObject& object, const std::string& where) {
  UiJson::WarnUnknownKeys(settings,
                          {"sprite",    "color",     "aspect", "duration",      "loop",         "lifetime", "speed",
                           "size",      "sizeAtEnd", "colors", "colorOverLife", "rate",         "bursts",   "shape",
                           "coneAngle", "boxSize",   "center", "gravity",       "maxParticles", "seed"},
                          where + " particles");
  static const std::map<std::string, EmitterShape> shapes{{"cone", EmitterShape::Cone}, {"box", EmitterShape::Box}};
  auto* particles = object.AddComponent<UiParticleSystem>();
  ParticleEmitter& e = particles->emitter;
  IfHas(settings, "sprite", [&](const Json& v) { particles->sprite = UiJson::String(v, "sprite"); });
  IfHas(settings, "color", [&](const Json& v) { particles->color = UiJson::ColorOf(v, "color"); });
  IfHas(settings, "aspect", [&](const Json& v) { particles->aspect = UiJson::Number(v, "aspect"); });
  IfHas(settings, "duration", [&](const Json& v) { e.duration = UiJson::Number(v, "duration"); });
  IfHas(settings, "loop", [&](const Json& v) { e.loop = UiJson::Flag(v, "loop"); });
  IfHas(settings, "lifetime", [&](const Json& v) { e.startLifetime = RangeOf(v, "lifetime"); });
  IfHas(settings, "speed", [&](const Json& v) { e.startSpeed = RangeOf(v, "speed"); });
  IfHas(settings, "size", [&](const Json& v) { e.startSize = RangeOf(v, "size"); });
  IfHas(settings, "sizeAtEnd", [&](const Json& v) { e.sizeAtEnd = UiJson::Number(v, "sizeAtEnd"); });
  IfHas(settings, "colors", [&](const Json& v) {
    // The written list replaces the emitter's default colours instead of adding to them. A single
    // colour string also works, because iterating a JSON value that is not a container visits the
    // value itself once.
    e.startColors.clear();
    for (const Json& color : v) e.startColors.push_back(UiJson::ColorOf(color, "colors"));
  });
  IfHas(settings, "colorOverLife", [&](const Json& v) {
    // Replaces the default gradient as a whole. The keys are stored in the order written, without
    // sorting; [[0, "#FFFFFF"], [1, "#FFFFFF00"]] goes from opaque white at age 0 to transparent
    // white at age 1.
    e.colorOverLife.keys.clear();
    for (const Json& key : v) {
      if (!key.is_array() || key.size() != 2) throw UiLayoutError("a colour key should be [age, colour]");
      e.colorOverLife.keys.push_back({UiJson::Number(key[0], "colour age"), UiJson::ColorOf(key[1], "colour")});
    }
  });
  IfHas(settings, "rate", [&](const Json& v) { e.rateOverTime = UiJson::Number(v, "rate"); });
  IfHas(settings, "bursts", [&](const Json& v) {
    // Bursts are appended to those the emitter already has. The count must be an integer while the
    // time may be a fraction: [[0, 10], [0.5, 20]] adds a burst of 10 at time 0 and one of 20 at
    // time 0.5.
    for (const Json& burst : v) {
      if (!burst.is_array() || burst.size() != 2) throw UiLayoutError("a burst should be [time, count]");
      e.bursts.push_back({UiJson::Number(burst[0], "burst time"), UiJson::Integer(burst[1], "burst count")});
    }
  });
  IfHas(settings, "shape", [&](const Json& v) { e.shape = UiJson::Named(v, shapes, "emitter shape"); });
  IfHas(settings, "coneAngle", [&](const Json& v) { e.coneAngle = UiJson::Number(v, "coneAngle"); });
  IfHas(settings, "boxSize", [&](const Json& v) { e.boxSize = OnRect(v, "boxSize"); });
  IfHas(settings, "center", [&](const Json& v) { e.shapeCenter = OnRect(v, "center"); });
  // Written in the rectangle's axes like the size and centre above: [0, -5] becomes (0, 0, -5),
  // which pulls downwards on the screen because up is +z in the emitter.
  IfHas(settings, "gravity", [&](const Json& v) { e.gravity = OnRect(v, "gravity"); });
  IfHas(settings, "maxParticles", [&](const Json& v) { e.maxParticles = UiJson::Integer(v, "maxParticles"); });
  // The seed is read as an int and then widened, so large 64-bit seeds cannot be written. A
  // negative one wraps round in a defined way: -1 becomes 18446744073709551615, and the same
  // layout gives the same seed each time.
  IfHas(settings, "seed", [&](const Json& v) { e.randomSeed = static_cast<uint64_t>(UiJson::Integer(v, "seed")); });
}

}  // namespace engine
