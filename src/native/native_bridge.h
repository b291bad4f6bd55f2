#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/string_map.h"
#include "platform/base/text.h"

namespace Zarn {

/// Calls between the host and the static methods of Java classes, each with one string map or none.
/// Java's class names are in slash form: "com/zarn/lib/Device".
class NativeBridge : public Object {
  OBJECT(Object, "Zarn.NativeBridge");

  using Name = const OptionalText&;
  using Map = const Ref<StringMap>&;
  using HostOperation = std::function<void(Ref<StringMap>)>;

  /// Lets Java call the host. Its calls come through the run loop, and reach only the operations entered here.
  static void Init();
  static void AddHostOperation(std::string className, std::string methodName, HostOperation operation);
  /// The classes that Java may name besides those of the operations entered, for the text of a call that finds none.
  static void AddHostClasses(const std::vector<std::string>& names);

  static void CallStaticVoidMethod(Name className, Name methodName, Map map);
  static int CallStaticIntMethod(Name className, Name methodName, Map map);
  static float CallStaticFloatMethod(Name className, Name methodName, Map map);
  static std::int64_t CallStaticLongMethod(Name className, Name methodName, Map map);
  static double CallStaticDoubleMethod(Name className, Name methodName, Map map);
  static OptionalText CallStaticStringMethod(Name className, Name methodName, Map map);
  static bool CallStaticBoolMethod(Name className, Name methodName, Map map);

  /// The same with the map inside its wrapper. No wrapper is no map.
  using Wrapper = const Ref<BrivoDirectoryStringString>&;
  static void CallStaticVoidMethodByBrivo(Name className, Name methodName, Wrapper wrapper);
  static bool CallStaticBoolMethodByBrivo(Name className, Name methodName, Wrapper wrapper);
};

}  // namespace Zarn
