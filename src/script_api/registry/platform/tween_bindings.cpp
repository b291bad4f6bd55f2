/*
 * Registers the tween library with the script state: functions that start or kill tweens, and the
 * types they hand back. Scripts can animate engine objects through ready-made functions, or any
 * value of their own through a getter and setter callback. Settings common to tweens are bound on
 * Motion, with Change and Sequence adding their own.
 */
#include "platform/engine/canvas/graphic.h"
#include "platform/packages/tween/tween.h"
#include "script_api/registry/wraps.h"

using namespace Tween;

namespace {

using FloatGetter = Callback<float(), "Tween.FloatGetter">;
using FloatSetter = Callback<void(float), "Tween.FloatSetter">;
using ColorGetter = Callback<Color(), "Tween.ColorGetter">;
using ColorSetter = Callback<void(Color), "Tween.ColorSetter">;

// Passes null as the first argument of To, since the value is reached only through the two
// callbacks. It is instantiated for float and Color, and both are bound as Value, so the argument
// types choose between them.
template <class Getter, class Setter, class Value>
Change& ScriptValue(Getter get, Setter set, Value end, float seconds) {
  return To(nullptr, get, set, end, seconds);
}

}  // namespace

void PlatformBindings::BindTween(State& state) {
  // The four callback types are registered as kinds here because the two Value overloads take them
  // as parameters.
  state.Enum<Easing>().Enum<Clock>().Kind<FloatGetter>().Kind<FloatSetter>().Kind<ColorGetter>().Kind<ColorSetter>();
  state.Library("Tween")
      .Function<&LocalPosition>("LocalPosition")
      .Function<&LocalScale>("LocalScale")
      .Function<&AnchoredPosition>("AnchoredPosition")
      .Function<&GraphicColor>("Color")
      .Function<&Alpha>("Alpha")
      .Function<&ScriptValue<FloatGetter, FloatSetter, float>, &ScriptValue<ColorGetter, ColorSetter, Color>>("Value")
      .Function<&KillByTarget>("KillByTarget")
      .Function<&KillById>("KillById");
  state.Class<Motion>()
      .Method<&Motion::SetDelay>("SetDelay")
      .Method<&Motion::SetClock>("SetClock")
      .Method<&Motion::SetTarget>("SetTarget")
      .Method<&Motion::SetId>("SetId")
      .Method<&Motion::OnUpdate>("OnUpdate")
      .Method<&Motion::OnComplete>("OnComplete")
      .Method<&Motion::OnKill>("OnKill")
      .Method<&Motion::Kill>("Kill")
      .Variable<&Motion::IsActive>("isActive");
  state.Class<Change>().Method<&Change::SetEasing>("SetEasing").Method<&Change::SetLoops>("SetLoops");
  state.Class<Sequence>()
      .Method<&Sequence::Append>("Append")
      .Method<&Sequence::Join>("Join")
      .Method<&Sequence::AppendInterval>("AppendInterval")
      .Method<&Sequence::AppendCallback>("AppendCallback")
      .Constructors<&NewSequence>();
}
