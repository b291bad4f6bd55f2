/*
 * Reads clips and layers of states from JSON and resolves each name in it, of components, fields,
 * clips and states, to a pointer, so that playing needs no lookup by name for them. Clips are read
 * first, then each layer's states, then its start and transitions, since each stage points into
 * the one before. A wrong name or key therefore fails on loading, not in play.
 */
#include "platform/engine/animation/state_machine.h"

#include "platform/base/failure.h"
#include "platform/engine/assets/importer.h"

namespace Engine {
namespace {

// The outer function parses the text, and the maker that it returns carries the parsed JSON along.
// The machine itself is only built when the maker is called, and needs nothing from the resolver.
const Importer kStateMachines({".animator"}, {&StateMachine::kType}, [](AssetFile file) -> Importer::Maker {
  return [json = Json::Parse(AsText(file.content))](const AssetResolver&) -> Importer::Assets {
    return {New<StateMachine>(json)};
  };
});

StateMachine::Curve ReadCurve(const Json& json) {
  json.AllowOnly({"path", "component", "field", "keys"});
  StateMachine::Curve curve{.path = json["path"].TextOr("."), .keys = Keyframes::FromJson(json["keys"])};
  if (curve.keys.IsEmpty()) json["keys"].Refuse("at least one key");
  const std::string& fieldName = json["field"].Text();
  // Only without a component does "active" mean the object's own switch; with one, it is looked up
  // as a field like any other.
  if (fieldName == "active" && !json["component"]) return curve;

  const std::string typeName = json["component"].TextOr(Transform::kType.Name());
  const StoredType* stored = StoredType::Find(typeName);
  if (!stored || !stored->GetType().IsA(Component::kType)) Fail("there is no component \"{}\"", typeName);
  curve.component = &stored->GetType();
  curve.field = stored->GetFields().Find(fieldName);
  if (!curve.field) Fail("{} has no field \"{}\"", typeName, fieldName);
  // Fewer numbers than the field holds are allowed: a run then keeps the field's remaining ones.
  if (curve.keys.NumberCount() > curve.field->NumberCount()) {
    Fail("the field \"{}\" holds {} numbers, not {}", fieldName, curve.field->NumberCount(), curve.keys.NumberCount());
  }
  return curve;
}

StateMachine::Clip ReadClip(const Json& json) {
  json.AllowOnly({"length", "loop", "curves", "events"});
  StateMachine::Clip clip{.loop = json["loop"].BoolOr(false), .events = AnimationEvent::ListFromJson(json["events"])};
  // The events are sorted, so the last one is the latest. With a last event at 0.5 and keys that
  // end at 1.2, a clip without a "length" lasts 1.2 seconds.
  float end = clip.events.empty() ? 0 : clip.events.back().time;
  for (const Json& curve : json["curves"].Elements()) {
    end = std::max(end, clip.curves.emplace_back(ReadCurve(curve)).keys.EndTime());
  }
  clip.length = AnimationLength(json, end);
  return clip;
}

}  // namespace

const StateMachine::State* StateMachine::Layer::Find(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? nullptr : &*found;
}

StateMachine::StateMachine(const Json& json) {
  json.AllowOnly({"clips", "layers"});
  for (const auto& clip : json["clips"].Members()) {
    // States keep pointers to these clips; a map leaves its elements in place as it grows.
    m_clips[clip.first] = Concerning("clip " + clip.first, [&] { return ReadClip(clip.second); });
  }
  for (const Json& layer : json["layers"].Elements()) m_layers.push_back(ReadLayer(layer));
  if (m_layers.empty()) json["layers"].Refuse("at least one layer");
}

StateMachine::Layer StateMachine::ReadLayer(const Json& json) const {
  json.AllowOnly({"start", "states", "transitions"});
  Layer layer;
  for (const auto& [name, state] : json["states"].Members()) {
    state.AllowOnly({"clip", "speed"});
    // A state without a clip still has a length of 1 to play through, but no curves to write.
    const Clip* clip = &m_stillness;
    if (state["clip"]) {
      const auto found = m_clips.find(state["clip"].Text());
      if (found == m_clips.end()) Fail("there is no clip \"{}\"", state["clip"].Text());
      clip = &found->second;
    }
    layer.states.push_back({name, clip, state["speed"].FloatOr(1)});
  }

  // Gives pointers into the layer's states, so it may only be used once all of them have been
  // added: a growing vector would move them. Moving the layer keeps them valid, but a copy would
  // still point into the original's states.
  const auto stateNamed = [&](const Json& name) {
    const State* state = layer.Find(name.Text());
    if (!state) Fail("there is no state \"{}\"", name.Text());
    return state;
  };
  layer.start = stateNamed(json["start"]);
  for (const Json& way : json["transitions"].Elements()) {
    way.AllowOnly({"from", "to", "trigger", "exitTime", "fade"});
    if (!way["trigger"] && !way["exitTime"]) way.Refuse("a transition with a trigger or an exit time");
    layer.transitions.push_back(
        {way["from"] ? stateNamed(way["from"]) : nullptr, stateNamed(way["to"]), way["trigger"].TextOr(""),
         way["exitTime"] ? std::optional(way["exitTime"].Float()) : std::nullopt, way["fade"].FloatOr(0)});
  }
  return layer;
}

}  // namespace Engine
