#include "platform/engine/physics/collider_2d.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

void PlatformBindings::BindPhysics(State& state) {
  state.Class<Collider2D>().Variable<&Collider2D::offset>("offset");
  state.Class<BoxCollider2D>().Variable<&BoxCollider2D::size>("size");
  state.Class<PolygonCollider2D>().Variable<&PolygonCollider2D::points>("points");
}
