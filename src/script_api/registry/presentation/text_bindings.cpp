/*
 * Exposes text lookup and word filtering to scripts; Replace needs a filter object, the other
 * functions are called without one, and EnableArabic is written through its setter.
 */
#include "presentation/text/lang.h"
#include "presentation/text/word_filter.h"
#include "script_api/registry/wraps.h"

using namespace Zarn;

void Zarn_LangWrap::Register(State& state) {
  state.Class<Lang>()
      .Function<&Lang::Unload>("Unload")
      .Function<&Lang::Get>("Get")
      .StaticVariable<&Lang::EnableArabic, &Lang::SetEnableArabic>("EnableArabic");
}

void Zarn_WordFilterWrap::Register(State& state) {
  state.Class<WordFilter>()
      .Function<&WordFilter::GetInstance>("GetInstance")
      .Function<&WordFilter::Filter>("Filter")
      .Method<&WordFilter::Replace>("Replace");
}
