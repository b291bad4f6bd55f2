#pragma once

#include "platform/base/callback.h"
#include "platform/base/text.h"
#include "platform/engine/scene/component.h"

namespace Zarn {

/// Fetches images from the web and keeps each as "<id>.png" in the writable folder, to deliver when a later download
/// fails. There is one component and one callback for all downloads, those of the last `Cache`.
class CacheImage : public Object {
  OBJECT(Object, "Zarn.CacheImage");

  /// Receives the image file as Base64, its width and its height.
  using CacheEvent = Callback<void(std::string, int, int), "Engine.Events.Action_string_int_int">;

  /// The downloads run as routines of `component`, and end with it.
  static Ref<CacheImage> Cache(Engine::Component* component, CacheEvent callback);

  /// Without an address the cached copy is delivered. Where there is neither an image nor a copy, that is logged and no
  /// callback comes. An id that is no plain file name is a failure.
  void DownLoad(const OptionalText& url, const std::string& identifyId) const;
};

}  // namespace Zarn
