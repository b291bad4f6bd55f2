#pragma once

#include <map>
#include <optional>

#include "platform/engine/animation/keyframes.h"
#include "platform/engine/animation/playhead.h"
#include "platform/engine/scene/stored_type.h"

namespace Engine {

/// What an `Animator` plays: clips of keyed stored fields, and layers of states that show them. From a ".animator"
/// file; docs/animation.md has the format.
class StateMachine : public Asset {
  OBJECT(Asset, "Engine.StateMachine");

  struct Curve {
    /// From the animator's object.
    std::string path;
    /// Both are null for a curve that switches the object on and off.
    const Type* component = nullptr;
    const Field* field = nullptr;
    Keyframes keys;
  };

  struct Clip {
    float length = 1;
    bool loop = false;
    std::vector<Curve> curves;
    std::vector<AnimationEvent> events;
  };

  struct State {
    std::string name;
    const Clip* clip;
    float speed;
  };

  struct Transition {
    /// Null for any state but `to`.
    const State* from;
    const State* to;
    /// Whichever of these two are given must hold.
    std::string trigger;
    std::optional<float> exitTime;
    float fade;
  };

  struct Layer {
    /// Null when there is none of that name.
    const State* Find(std::string_view name) const;

    std::vector<State> states;
    std::vector<Transition> transitions;
    const State* start;
  };

  explicit StateMachine(const Json& json);

  const std::vector<Layer>& Layers() const { return m_layers; }

 private:
  Layer ReadLayer(const Json& json) const;

  /// That of a state without a clip.
  Clip m_stillness;
  std::map<std::string, Clip> m_clips;
  std::vector<Layer> m_layers;
};

}  // namespace Engine
