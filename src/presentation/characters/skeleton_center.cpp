/*
 * Keeps two coordinates as stored fields; nothing here acts on them.
 */
#include "presentation/characters/skeleton_center.h"

#include "platform/engine/scene/fields.h"

namespace Zarn {

STORED_TYPE(SkeletonCenter);

void SkeletonCenter::Describe(Engine::Fields<SkeletonCenter>& fields) {
  fields.Add("x", &SkeletonCenter::x).Add("y", &SkeletonCenter::y);
}

}  // namespace Zarn
