#pragma once

#include "platform/engine/scene/component.h"

namespace Zarn {

/// Marks the centre of a skeleton object for the scripts.
class SkeletonCenter : public Engine::Component {
  OBJECT(Engine::Component, "Zarn.SkeletonCenter");

  static void Describe(Engine::Fields<SkeletonCenter>& fields);

  float x = 0;
  float y = 0;
};

}  // namespace Zarn
