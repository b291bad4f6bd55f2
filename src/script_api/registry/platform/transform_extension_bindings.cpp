/*
 * Adds free extension functions as script methods on Component and Transform. The using directives
 * bring both extension namespaces into scope, so the functions are named without qualification.
 */
#include "script_api/extensions/transform_extensions.h"
#include "script_api/registry/wraps.h"

using namespace Zarn::ComponentExtensions;
using namespace Zarn::TransformExtensions;

void PlatformBindings::BindTransformExtensions(State& state) {
  state.Class<Engine::Component>().Method<&SetActive>("SetActive").Method<&ActiveSelf>("ActiveSelf");
  // The script names here differ from those in BindTransform, which binds the same class, so a
  // script sees both sets. A new entry should avoid the names used there.
  state.Class<Transform>()
      .Method<&SetLocalPositionXYZ>("SetLocalPositionXYZ")
      .Method<&SetPositionXYZ>("SetPositionXYZ")
      .Method<&SetLocalRotation>("SetLocalRotation")
      .Method<&SetLocalEulerAngles>("SetLocalEulerAngles")
      .Method<&SetLocalScale>("SetLocalScale")
      .Method<&SetLocalScaleXYZ>("SetLocalScaleXYZ")
      .Method<&GetLocalScale>("GetLocalScale")
      .Method<&GetLocalScaleXYZ>("GetLocalScaleXYZ")
      .Method<&GetPositionXYZ>("GetPositionXYZ")
      .Method<&GetLocalPositionXYZ>("GetLocalPositionXYZ")
      .Method<&TransformPointXYZ>("TransformPointXYZ")
      .Method<&GetRectTransform>("GetRectTransform")
      .Method<&RemoveAllChildren>("RemoveAllChildren")
      .Method<&DoTrajectoryWithTargetSpeedG>("DoTrajectoryWithTargetSpeedG")
      .Method<&DoTrajectoryWithTargetDurationG>("DoTrajectoryWithTargetDurationG");
}
