/*
 * Routes requests for destruction: Destroy hands a living object to the world with its delay,
 * while DestroyImmediate has it destroyed within the call.
 */
#include "platform/engine/scene/engine_object.h"

#include "platform/base/failure.h"
#include "platform/engine/scene/world.h"

namespace Engine {

std::string EngineObject::ToString() const { return fmt::format("{} ({})", Name(), GetType().Name()); }

void EngineObject::Retire() {
  if (IsDestroyed()) return;
  World::Get().KeepForThisFrame(*this);
  MarkDestroyed();
}

Ref<Asset> Asset::Clone() const { Fail("{} cannot be copied", ToString()); }

void Asset::DestroyNow() {
  // Retiring comes first, so OnDestroy already finds the asset destroyed, and a DestroyImmediate
  // on it from there does nothing.
  Retire();
  OnDestroy();
}

void Destroy(EngineObject* object, float delay) {
  if (object && !object->IsDestroyed()) World::Get().DestroyLater(*object, delay);
}

void DestroyImmediate(EngineObject* object) {
  if (object && !object->IsDestroyed()) object->DestroyNow();
}

}  // namespace Engine
